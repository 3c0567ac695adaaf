// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

// The child is given the test's own environment through this, so PATH and any variables the test
// set reach it.
extern char** environ;

namespace lobirex::testing {

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args,
                               StdErr err) {
  int pipe[2];
  // O_CLOEXEC keeps both ends out of the child except where dup2 copies the write end. If the pipe
  // fails, the object stays unstarted (m_pid and m_out -1) and finish() returns exit -1.
  if (::pipe2(pipe, O_CLOEXEC) != 0) return;
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The argv pointers point into `words`, which must not change until posix_spawnp has copied
  // them.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // posix_spawn, not fork: the Qt tests run threads, and only exec is safe after their fork.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With stdin on /dev/null, a program that reads its input sees the end at once instead of
  // waiting.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  if (err == StdErr::Merge) {
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  // posix_spawnp searches PATH and reports failure by its return value, so pid is reset rather
  // than trusted.
  if (::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);  // the child holds the write end now: the output ends when it does
  if (pid <= 0) {
    ::close(pipe[0]);
    return;
  }
  m_pid = pid;
  m_out = pipe[0];
}

RunningProgram::~RunningProgram() {
  if (m_out >= 0) ::close(m_out);
  if (m_pid > 0) {
    // A child that has already exited but is not reaped can still be sent the signal; reap() then
    // collects it.
    kill(SIGKILL);
    reap();
  }
}

std::string RunningProgram::readSome() {
  if (m_out < 0) return {};
  std::array<char, 4096> buf{};
  for (;;) {
    // Blocks until the child writes or every write end is closed; 0 (the end) and any error other
    // than EINTR both give an empty piece.
    const ssize_t n = ::read(m_out, buf.data(), buf.size());
    if (n > 0) return std::string(buf.data(), static_cast<std::size_t>(n));
    if (n < 0 && errno == EINTR) continue;
    return {};
  }
}

void RunningProgram::kill(int signal) {
  if (m_pid > 0) ::kill(m_pid, signal);
}

ProgramRun RunningProgram::finish() {
  ProgramRun run;
  if (m_pid <= 0) return run;
  // The output is drained before waiting: a child blocked on a full pipe would never exit while
  // the parent waits.
  for (std::string piece = readSome(); !piece.empty(); piece = readSome()) run.out += piece;
  ::close(m_out);
  m_out = -1;
  const std::optional<int> status = reap();
  if (status && WIFEXITED(*status)) run.exit = WEXITSTATUS(*status);
  // A program ended by a signal keeps exit at -1.
  if (status && WIFSIGNALED(*status)) run.signal = WTERMSIG(*status);
  return run;
}

std::optional<int> RunningProgram::reap() {
  int status = 0;
  pid_t waited = -1;
  do {
    waited = ::waitpid(m_pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  // Cleared even when waitpid fails, so the destructor never signals a pid that may be reused.
  m_pid = -1;
  if (waited < 0) return std::nullopt;
  return status;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      StdErr err) {
  // finish() has reaped the child, so the temporary's destructor finds m_pid -1 and kills nothing.
  return RunningProgram(program, args, err).finish();
}

}  // namespace lobirex::testing
