// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test-support program and collects its standard output and exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace lobirex::data::testing {

struct ToolRun {
  int exit = -1;
  std::string out;
};

// `program` with `args` through the shell; standard error is dropped.
inline ToolRun runTool(const std::string& program, const std::string& args) {
  ToolRun r;
  const std::string command = program + " " + args + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 256> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace lobirex::data::testing
