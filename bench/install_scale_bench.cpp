// SPDX-License-Identifier: GPL-3.0-or-later
// How the install run's cost grows with its script: packages of 1,000 to 100,000 small files,
// of 1,000 and 10,000 registry values and of 1,000 and 10,000 INI values in one file, each
// installed whole (start-up, survey, the steps, records) with the scripted windows and no
// pauses, into a new machine root per iteration. Compare the rates of one kind at 1x and 10x,
// and the INI values with the same number of files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "install_bench.h"

namespace {

using namespace lobirex::setup;
using bench::BenchFolder;
using bench::put;

constexpr const char* kHead =
    "[DefaultFolder]\r\nFolder=C:\\Bench\\\r\n[Extend]\r\nSetupSpeed=1\r\n";

void run(benchmark::State& state, const BenchFolder& folder, const char* unit) {
  bench::installEachIteration(state, folder.path);
  state.counters[unit] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
      benchmark::Counter::kIsRate);
}

void BM_SmallFiles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchFolder folder("lobirex-scale-");
  std::string script = std::string(kHead) + "[CopyFile]\r\n";
  const std::string bytes(100, 'x');
  for (int i = 1; i <= n; ++i) {
    const std::string name = "F" + std::to_string(1000000 + i) + ".DAT";
    script += "File" + std::to_string(i) + "=(App)\\" + name + "\r\n";
    put(folder.path / "media" / name, bytes);
  }
  put(folder.path / "media" / "SETUP.INI", script);
  run(state, folder, "files/s");
}
BENCHMARK(BM_SmallFiles)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SmallFiles)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_SmallFiles)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Values of three types under keys of 100 values each, in two hives.
void BM_RegistryValues(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchFolder folder("lobirex-scale-");
  std::string script = std::string(kHead) + "[Registry]\r\n";
  for (int i = 1; i <= n; ++i) {
    const std::string k = std::to_string(i);
    const char* root = i % 2 == 0 ? "(Local)" : "(Cuser)";
    script += "Key" + k + "=" + root + "Software\\Bench\\K" + std::to_string(i / 100) + "\r\n";
    script += "Name" + k + "=Value" + k + "\r\n";
    switch (i % 3) {
      case 0:
        script += "Value" + k + "=(Str)(App)FILE" + k + ".DAT\r\n";
        break;
      case 1:
        script += "Value" + k + "=(Dwd)" + k + "\r\n";
        break;
      default:
        script += "Value" + k + "=(Bin)1A2B\r\n";
        break;
    }
  }
  put(folder.path / "media" / "SETUP.INI", script);
  run(state, folder, "values/s");
}
BENCHMARK(BM_RegistryValues)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_RegistryValues)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// Values of one INI file in sections of 100 keys.
void BM_IniValues(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchFolder folder("lobirex-scale-");
  std::string script = std::string(kHead) + "[IniFile]\r\n";
  for (int i = 1; i <= n; ++i) {
    const std::string k = std::to_string(i);
    script += "Data" + k + "=Section" + std::to_string(i / 100) + ",Key" + k + ",(App)FILE" + k +
              ".DAT,(App)BENCH.INI\r\n";
  }
  put(folder.path / "media" / "SETUP.INI", script);
  run(state, folder, "values/s");
}
BENCHMARK(BM_IniValues)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_IniValues)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
