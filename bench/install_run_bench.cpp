// SPDX-License-Identifier: GPL-3.0-or-later
// The whole install run (start-up, survey, copy, records) with the scripted windows and no
// pauses: a package of 10,000 files of 1 KB (files per second), and one 200 MB
// SZDD-compressed file (expanded megabytes per second). Each iteration installs into a new
// machine root.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "setup/install_run.h"
#include "setup/startup.h"
#include "setup/szdd_encoder.h"
#include "support/scripted_setup_run_ui.h"

namespace {

namespace stdfs = std::filesystem;
using namespace lobirex::setup;

void put(const stdfs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Installs the package in `media` into a fresh root under `dir`; false when the run did not
// finish.
bool installOnce(const stdfs::path& dir, const stdfs::path& media, int iteration) {
  const stdfs::path rootFolder = dir / ("root" + std::to_string(iteration));
  auto opened = SetupRoot::open(rootFolder);
  if (!opened.root) return false;
  ScriptedSetupRunUi ui;
  RecordingProgramRunner runner;
  SetupMachine machine(*opened.root, media, ui.messages(), runner);
  const StartupResult start =
      runStartup(machine, {std::nullopt, stdfs::read_symlink("/proc/self/exe")});
  if (start.outcome != StartupOutcome::InstallPages) return false;
  ui.pushAnswer("Yes");  // create the install folder
  ui.pushAnswer("No");   // no details (a failure is reported below)
  const RunState state = RunSetup(machine, ui, choicesOf(start.screen));
  removeWorkFolders(machine);
  if (state.FailureCount != 0) std::cerr << state.FailureLog.substr(0, 400) << "\n";
  return state.End == RunEnd::Finished && state.FailureCount == 0;
}

// One install per iteration, each into a new root that is removed outside the timing.
void installEachIteration(benchmark::State& state, const stdfs::path& dir) {
  int iteration = 0;
  for (auto _ : state) {
    if (!installOnce(dir, dir / "media", ++iteration)) {
      state.SkipWithError("install failed");
      break;
    }
    state.PauseTiming();
    stdfs::remove_all(dir / ("root" + std::to_string(iteration)));
    state.ResumeTiming();
  }
}

struct BenchFolder {
  BenchFolder()
      : path(stdfs::temp_directory_path() / ("lobirex-install-" + std::to_string(::getpid()))) {
    stdfs::create_directories(path / "media");
  }
  ~BenchFolder() { stdfs::remove_all(path); }
  stdfs::path path;
};

void BM_InstallSmallFiles(benchmark::State& state) {
  constexpr int kFiles = 10000;
  BenchFolder folder;
  std::string script =
      "[DefaultFolder]\r\nFolder=C:\\Bench\\\r\n[Extend]\r\nSetupSpeed=1\r\n[CopyFile]\r\n";
  const std::string kilobyte(1024, 'x');
  for (int i = 1; i <= kFiles; ++i) {
    const std::string name = "F" + std::to_string(100000 + i) + ".DAT";
    script += "File" + std::to_string(i) + "=(App)\\" + name + "\r\n";
    put(folder.path / "media" / name, kilobyte);
  }
  put(folder.path / "media" / "SETUP.INI", script);
  installEachIteration(state, folder.path);
  state.counters["files/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFiles,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InstallSmallFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InstallLargeSzdd(benchmark::State& state) {
  constexpr std::size_t kSize = 200u << 20;
  BenchFolder folder;
  {
    std::string data;
    data.reserve(kSize);
    std::mt19937 rng(7);
    while (data.size() < kSize) {
      if (rng() % 2 == 0) {
        data += "Key" + std::to_string(rng() % 1000) + "=Value\r\n";
      } else {
        for (int i = 0; i < 32; ++i) data.push_back(static_cast<char>(rng()));
      }
    }
    data.resize(kSize);
    put(folder.path / "media" / "DATA.BI_", lobirex::setup::testing::szddEncode(data, false, 'N'));
  }
  put(folder.path / "media" / "SETUP.INI",
      "[DefaultFolder]\r\nFolder=C:\\Bench\\\r\n[CopyFile]\r\nFile1=(App)\\DATA.BI_\r\n");
  installEachIteration(state, folder.path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_InstallLargeSzdd)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
