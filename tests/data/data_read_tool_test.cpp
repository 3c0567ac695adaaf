// SPDX-License-Identifier: GPL-3.0-or-later
// The data_read test-support program: its output and exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_folder.h"
#include "tool_run.h"

namespace {

using lobirex::data::testing::ToolRun;

ToolRun run(const std::string& args) {
  return lobirex::data::testing::runTool(LOBIREX_DATA_READ, args);
}

TEST(DataReadTool, PrintsPointsAsNumberItems) {
  lobirex::fs::testing::TempFolder dir;
  const auto file = dir / "a.pdt";
  std::ofstream(file, std::ios::binary) << "deg dB x\r\n-180 2.5 7\r\n0.25,-12.5,8\r\n";
  const struct {
    std::string args;
    int exit;
    std::string out;
  } cases[] = {
      {"", 0, "-180  2.5 \n 0.25 -12.5 \n"},
      {"--acol 3 --rcol 1", 0, " 7 -180 \n 8  0.25 \n"},
      {"--start 3", 0, " 0.25 -12.5 \n"},
      {"--start 1", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun r = run(file.string() + " " + c.args);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_EQ(r.out, c.out);
  }
  EXPECT_EQ(run((dir / "missing").string()).exit, 1);
  EXPECT_EQ(run(dir.path().string()).exit, 1);
}

}  // namespace
