// SPDX-License-Identifier: GPL-3.0-or-later
// The data_read test-support program: its output and exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_folder.h"

namespace {

using lobirex::testing::ProgramRun;
using lobirex::testing::StdErr;

// Runs the data_read program built at LOBIREX_DATA_READ with these arguments, dropping its
// standard error.
ProgramRun run(const std::vector<std::string>& args) {
  return lobirex::testing::runProgram(LOBIREX_DATA_READ, args, StdErr::Drop);
}

// Each point prints as a line of two number items, each led by a space or its minus sign and
// followed by a space. A given start of 1 lands on the header and prints nothing with exit 0. A
// missing file or a folder exits 1.
TEST(DataReadTool, PrintsPointsAsNumberItems) {
  lobirex::fs::testing::TempFolder dir;
  const auto file = dir / "a.pdt";
  std::ofstream(file, std::ios::binary) << "deg dB x\r\n-180 2.5 7\r\n0.25,-12.5,8\r\n";
  const struct {
    std::vector<std::string> args;
    int exit;
    std::string out;
  } cases[] = {
      {{}, 0, "-180  2.5 \n 0.25 -12.5 \n"},
      {{"--acol", "3", "--rcol", "1"}, 0, " 7 -180 \n 8  0.25 \n"},
      {{"--start", "3"}, 0, " 0.25 -12.5 \n"},
      {{"--start", "1"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args{file.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun r = run(args);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_EQ(r.out, c.out);
  }
  EXPECT_EQ(run({(dir / "missing").string()}).exit, 1);
  EXPECT_EQ(run({dir.path().string()}).exit, 1);
}

}  // namespace
