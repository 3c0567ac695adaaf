// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/program_runner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace lobirex::setup {

int HostProgramRunner::start(const ProgramStart& start, bool wait) {
  std::vector<std::string> args;
  args.push_back(start.program.string());
  args.insert(args.end(), start.arguments.begin(), start.arguments.end());
  std::vector<char*> argv;
  // argv and envp point into the strings of args and env, which must stay alive until posix_spawn
  // has returned.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env;
  // An inherited entry is dropped when start.environment sets the same name, so the given value
  // wins: with LANG=C inherited and {"LANG","ja_JP"} given, only LANG=ja_JP reaches the child.
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const auto& [name, value] : start.environment) {
      replaced = replaced || entry.starts_with(name + "=");
    }
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : start.environment) env.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!start.workingFolder.empty()) {
    // The child changes folder before the program runs, and the runner's own folder stays as it
    // was.
    posix_spawn_file_actions_addchdir_np(&actions, start.workingFolder.c_str());
  }
  pid_t pid = 0;
  const int err =
      ::posix_spawn(&pid, start.program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return err;
  if (!wait) {
    // Nobody waits for it: a thread reaps it so that it leaves no zombie behind.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return 0;
  }
  // The wait polls without blocking, so that m_whileWaiting can run about every 50 ms while the
  // program is still going.
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    // The exit status is not passed on. An ended program, or a wait error other than an
    // interruption, returns 0.
    if (done == pid || (done < 0 && errno != EINTR)) return 0;
    if (m_whileWaiting) m_whileWaiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace lobirex::setup
