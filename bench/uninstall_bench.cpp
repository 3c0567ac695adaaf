// SPDX-License-Identifier: GPL-3.0-or-later
// Uninstalling a package of 10,000 files of 1 KB (100 of them shared files in the system
// folder, each counted once and deleted on a standing answer): the whole run from the log,
// with the scripted windows and no pauses. The package is laid out again, untimed, before
// each run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "setup/machine/machine_registry.h"
#include "setup/machine/system_folders.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/uninstall_run.h"
#include "support/scripted_setup_run_ui.h"

namespace {

namespace stdfs = std::filesystem;
using namespace lobirex;
using namespace lobirex::setup;

// The first kShared indices become shared DLLs in the system folder, and the rest become plain
// files in the application folder.
constexpr int kFiles = 10000;
constexpr int kShared = 100;

void write(const stdfs::path& p, const std::string& bytes) {
  // The temporary stream writes the whole string and closes when the statement ends.
  std::ofstream(p, std::ios::binary) << bytes;
}

// Lays out the installed package and returns its log.
std::string layOut(const SetupRoot& root, const FolderValues& folders) {
  const stdfs::path c = root.driveFolder('C');
  const stdfs::path app = c / "Program Files" / "App";
  const stdfs::path sys = c / "WINDOWS" / "system32";
  stdfs::create_directories(app);
  const std::string kb(1024, 'x');
  const Text appFolder = "C:\\Program Files\\App\\";
  std::string log = "[SetupFolder]\r\nFolder=" + appFolder + "\r\n[DeleteFile]\r\n";
  registry::RegistryStore store = openMachineRegistry(root);
  registry::Registry reg(store, registry::RootKey::LocalMachine);
  // Without the shared-count key no shared file could be counted, so layout aborts.
  if (!reg.OpenKey(kSharedDllsKey, true)) std::abort();
  int n = 0;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "F" + std::to_string(i) + ".DAT";
    // For i below 100 the file is S<i>.DLL with a registry count of 1 and a ",/S" log entry.
    // Otherwise it is F<i>.DAT, so the application folder gets the 9,900 names F100.DAT to
    // F9999.DAT.
    if (i < kShared) {
      const std::string dll = "S" + std::to_string(i) + ".DLL";
      write(sys / dll, kb);
      reg.WriteInteger(folders.Sys + dll, 1);
      // n numbers the entries across both kinds; i = 0 gives "File1=" followed by the system
      // folder, S0.DLL and ",/S".
      log += "File" + std::to_string(++n) + "=" + folders.Sys + dll + ",/S\r\n";
    } else {
      write(app / name, kb);
      log += "File" + std::to_string(++n) + "=" + appFolder + name + "\r\n";
    }
  }
  reg.CloseKey();
  // After the loop n is 10,000, so the log's own file is listed as File10001.
  log += "File" + std::to_string(++n) + "=" + appFolder + "UNSETUP.INI\r\n";
  log += "[DeleteFolder]\r\nFolder1=" + appFolder + "\r\n";
  write(app / "UNSETUP.INI", log);
  return log;
}

void BM_UninstallTenThousandFiles(benchmark::State& state) {
  const stdfs::path dir =
      stdfs::temp_directory_path() / ("lobirex-bench-uninstall-" + std::to_string(::getpid()));
  // This clears anything left in the folder from an earlier run that had the same process id.
  stdfs::remove_all(dir);
  stdfs::create_directories(dir / "media");
  auto opened = SetupRoot::open(dir / "root");
  if (!opened.root) {
    state.SkipWithError("no root");
    return;
  }
  const SetupRoot& root = *opened.root;
  for (auto _ : state) {
    // Everything up to ResumeTiming is rebuilt untimed each iteration: a UI holding the standing
    // "Delete" answer, a recording runner, the folder table and the laid-out package.
    state.PauseTiming();
    ScriptedSetupRunUi ui;
    ui.pushAnswer("Delete");
    RecordingProgramRunner runner;
    FolderValues folders;
    {
      // The mapper and this store are confined to the block, so the store is gone before layOut
      // opens its own on the same root.
      const PathMapper mapper(root, dir / "media");
      registry::RegistryStore store = openMachineRegistry(root);
      folders = buildFolderTable(root, mapper, store, "D:\\").folders;
    }
    const std::string log = layOut(root, folders);
    auto machine = std::make_unique<SetupMachine>(root, dir / "media", ui.messages(), runner);
    StartupValues& v = machine->values();
    v.SetupMode = "UNSETUP";
    v.Folders = folders;
    v.WorkFolder = v.Folders.Tmp + "QRTMP1\\";
    v.WorkIniFile = v.WorkFolder + "UNSETUP.INI";
    // The log is also written as the work folder's UNSETUP.INI, at the host path the machine maps
    // it to.
    stdfs::create_directories(machine->mapper().map(v.WorkFolder).host);
    write(machine->mapper().map(v.WorkIniFile).host, log);
    RunChoices choices;
    choices.Folder = "C:\\Program Files\\App\\";
    state.ResumeTiming();
    // Only this call is timed.
    const RunState result =
        RunUnSetup(*machine, ui, choices, "C:\\Program Files\\App\\UNSETUP.INI");
    // Any failure counted by the run marks the benchmark skipped.
    if (result.FailureCount != 0) state.SkipWithError("the run failed");
  }
  // kIsRate divides the total by elapsed seconds, which UseRealTime makes wall-clock time; three
  // iterations of 10,000 files in 6 seconds would give 5,000 files/s.
  state.counters["files/s"] =
      benchmark::Counter(static_cast<double>(kFiles) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  stdfs::remove_all(dir);
}
BENCHMARK(BM_UninstallTenThousandFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
