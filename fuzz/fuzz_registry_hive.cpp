// SPDX-License-Identifier: GPL-3.0-or-later
// Any hive file loads without harm (bad lines are skipped), and what was loaded saves to a
// file that loads back to the same registry.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_scratch.h"
#include "platform/registry/registry.h"

namespace {

namespace stdfs = std::filesystem;
using lobirex::registry::RegistryStore;

// The hive's folder (see scratchFolder), removed when the fuzzer exits.
struct HiveFolder {
  stdfs::path path = lobirex::fuzz::scratchFolder("lobirex-fuzz-hive-");
  ~HiveFolder() {
    std::error_code ec;
    stdfs::remove_all(path, ec);
  }
};

const stdfs::path& folder() {
  static const HiveFolder hive;
  return hive.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  stdfs::remove_all(folder());
  stdfs::create_directories(folder());
  std::ofstream(folder() / "HKCU.reg", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string first;
  {
    RegistryStore store(folder());
    first = store.dump();
    store.markChanged(RegistryStore::Hive::CurrentUser);
    store.save();
  }
  RegistryStore again(folder());
  if (!again.loadProblems().empty() || again.dump() != first) std::abort();
  return 0;
}
