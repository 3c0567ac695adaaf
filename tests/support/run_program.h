// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program from a test: no shell between, so arguments need no quoting; its standard
// output collected, its standard input empty.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace lobirex::testing {

// Where the program's standard error goes: into the collected output, in the order the two
// were written, or nowhere.
enum class StdErr { Merge, Drop };

struct ProgramRun {
  int exit = -1;    // the exit status; -1 when the program did not exit or did not start
  int signal = 0;   // the signal that ended it; 0 when none did
  std::string out;  // what it wrote to its standard output (and error, merged)
};

// `program` (a path, or a name looked up in PATH) with `args`, run to its end.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      StdErr err = StdErr::Merge);

// A program started and left running, for a test that acts while it runs (stops it at a
// moment of its choosing); runProgram() is start() and finish(). A program still running
// when the object goes is killed and reaped, so no test leaves one behind.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& args,
                 StdErr err = StdErr::Merge);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return m_pid > 0; }
  // The next piece of output as it comes, waiting for it; empty at the end of the output.
  std::string readSome();
  void kill(int signal = SIGKILL);
  // Waits for the end; the output not read yet and how the program ended.
  ProgramRun finish();

 private:
  std::optional<int> reap();  // the wait status; nullopt when there was no child to wait for

  pid_t m_pid = -1;
  int m_out = -1;  // the read end of the output pipe
};

}  // namespace lobirex::testing
