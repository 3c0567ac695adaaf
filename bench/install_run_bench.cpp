// SPDX-License-Identifier: GPL-3.0-or-later
// The whole install run (start-up, survey, copy, records) with the scripted windows and no
// pauses: a package of 10,000 files of 1 KB (files per second), and one 200 MB
// SZDD-compressed file (expanded megabytes per second). Each iteration installs into a new
// machine root.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "install_bench.h"
#include "setup/script/szdd_encoder.h"

namespace {

using namespace lobirex::setup;
using bench::BenchFolder;
using bench::installEachIteration;
using bench::put;

void BM_InstallSmallFiles(benchmark::State& state) {
  constexpr int kFiles = 10000;
  BenchFolder folder("lobirex-install-");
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
  BenchFolder folder("lobirex-install-");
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
