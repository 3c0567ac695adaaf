// SPDX-License-Identifier: GPL-3.0-or-later
// What the install benchmarks share: a scratch folder with the package's media, and whole
// installs (start-up, run, work folders removed) with the scripted windows and no pauses.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "setup/runs/install_run.h"
#include "setup/runs/startup.h"
#include "support/scripted_setup_run_ui.h"

namespace lobirex::setup::bench {

inline void put(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of the temporary folder with media/ in it, removed at the end.
struct BenchFolder {
  explicit BenchFolder(const std::string& prefix)
      : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "media");
  }
  ~BenchFolder() { std::filesystem::remove_all(path); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::filesystem::path path;
};

// Installs the package in `media` into a new root at `rootFolder`; false when the run did not
// finish without a failure (the failures are written to stderr).
inline bool installOnce(const std::filesystem::path& rootFolder,
                        const std::filesystem::path& media) {
  auto opened = SetupRoot::open(rootFolder);
  if (!opened.root) return false;
  ScriptedSetupRunUi ui;
  RecordingProgramRunner runner;
  SetupMachine machine(*opened.root, media, ui.messages(), runner);
  const StartupResult start =
      runStartup(machine, {std::nullopt, std::filesystem::read_symlink("/proc/self/exe")});
  if (start.outcome != StartupOutcome::InstallPages) return false;
  ui.pushAnswer("Yes");  // create the install folder
  ui.pushAnswer("No");   // no details (a failure is reported below)
  const RunState state = RunSetup(machine, ui, choicesOf(start.screen));
  removeWorkFolders(machine);
  if (state.FailureCount != 0) std::cerr << state.FailureLog.substr(0, 400) << "\n";
  return state.End == RunEnd::Finished && state.FailureCount == 0;
}

// One install per iteration of the package in `dir`/media, each into a new root below `dir`.
// The roots stay until `dir` goes: on a file system that passes over recently freed inodes
// when it makes a file (ext4 without a journal), removing one root between iterations would
// make the next one pay for the removal.
inline void installEachIteration(benchmark::State& state, const std::filesystem::path& dir) {
  int iteration = 0;
  for (auto _ : state) {
    const std::filesystem::path root = dir / ("root" + std::to_string(++iteration));
    if (!installOnce(root, dir / "media")) {
      state.SkipWithError("install failed");
      break;
    }
  }
}

}  // namespace lobirex::setup::bench
