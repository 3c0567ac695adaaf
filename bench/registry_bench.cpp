// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a machine hive of 100,000 values (1,000 keys of 100 values: strings
// with Japanese text, numbers and binary data, as shared-file counts and associations give).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/registry/registry.h"
#include "platform/text/cp932.h"

namespace {

namespace stdfs = std::filesystem;
using lobirex::registry::Registry;
using lobirex::registry::RegistryStore;
using lobirex::registry::RootKey;

// 1,000 keys of 100 values each gives the 100,000 values that SetItemsProcessed counts per
// iteration.
constexpr int kKeys = 1000;
constexpr int kValuesPerKey = 100;

stdfs::path benchFolder() {
  std::string pattern = (stdfs::temp_directory_path() / "lobirex-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates the folder; with no folder no benchmark can
  // run, so a failure aborts.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

void fill(RegistryStore& store) {
  const std::string japanese = lobirex::text::cp932FromUtf8("表示ソフト設定");
  Registry reg(store, RootKey::LocalMachine);
  for (int k = 0; k < kKeys; ++k) {
    // Opening with true names Key0 to Key999 in turn. The same 100 value names repeat under every
    // key.
    reg.OpenKey("SOFTWARE\\Quorra\\Key" + std::to_string(k), true);
    for (int v = 0; v < kValuesPerKey; ++v) {
      const std::string name = "C:\\Program Files\\Quorra\\lib" + std::to_string(v) + ".dll";
      // The types rotate by v % 3, so of each key's 100 values 34 are strings (v = 0, 3, …, 99),
      // 33 integers and 33 binary.
      switch (v % 3) {
        case 0:
          // The string is the converted text followed by k * v, for example k = 2, v = 3 gives the
          // text plus "6".
          reg.WriteString(name, japanese + std::to_string(k * v));
          break;
        case 1:
          reg.WriteInteger(name, k * v);
          break;
        default:
          reg.WriteBinaryData(name, "\x01\x02\x03\x04\x05\x06\x07\x08");
      }
    }
  }
  reg.CloseKey();
}

void BM_LoadHive(benchmark::State& state) {
  const stdfs::path folder = benchFolder();
  {
    // The filling store lives only in this block, so it is gone before the timed loop builds fresh
    // stores over the same folder.
    RegistryStore store(folder);
    fill(store);
  }
  for (auto _ : state) {
    // Constructing the store on the folder is the timed load; the child count of the machine root
    // goes to DoNotOptimize so the load is not discarded.
    RegistryStore store(folder);
    benchmark::DoNotOptimize(store.hiveRoot(RegistryStore::Hive::LocalMachine).children.size());
  }
  state.SetItemsProcessed(state.iterations() * kKeys * kValuesPerKey);
  stdfs::remove_all(folder);
}
BENCHMARK(BM_LoadHive)->Unit(benchmark::kMillisecond);

void BM_SaveHive(benchmark::State& state) {
  const stdfs::path folder = benchFolder();
  RegistryStore store(folder);
  fill(store);
  for (auto _ : state) {
    // Each iteration marks the machine hive changed again before saving, so every save call sees
    // the same changed state.
    store.markChanged(RegistryStore::Hive::LocalMachine);
    store.save();
  }
  state.SetItemsProcessed(state.iterations() * kKeys * kValuesPerKey);
  stdfs::remove_all(folder);
}
BENCHMARK(BM_SaveHive)->Unit(benchmark::kMillisecond);

}  // namespace
