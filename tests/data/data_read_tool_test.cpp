// SPDX-License-Identifier: GPL-3.0-or-later
// The data_read test-support program: its output and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

struct ToolRun {
  int exit = -1;
  std::string out;
};

ToolRun run(const std::string& args) {
  ToolRun r;
  const std::string command = std::string(LOBIREX_DATA_READ) + " " + args + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 256> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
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
