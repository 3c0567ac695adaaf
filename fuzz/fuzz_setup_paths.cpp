// SPDX-License-Identifier: GPL-3.0-or-later
// Any Windows path either is refused or maps inside the setup root (or the setup folder
// beside it), and the path it was normalised to maps to the same place again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "setup/machine/path_mapper.h"

namespace {

namespace stdfs = std::filesystem;
using namespace lobirex::setup;

struct Machine {
  stdfs::path base;
  std::optional<SetupRoot> root;
  std::optional<PathMapper> mapper;

  Machine() {
    base = stdfs::temp_directory_path() / ("lobirex-fuzz-paths-" + std::to_string(::getpid()));
    stdfs::remove_all(base);
    stdfs::create_directories(base / "media");
    std::ofstream(base / "media" / "SETUP.INI") << "[Title]\r\n";
    root = SetupRoot::open(base / "root").root;
    // Without a root every input would be meaningless, so the process stops here.
    if (!root) std::abort();
    const stdfs::path c = root->driveFolder('C');
    stdfs::create_directories(root->uncFolder() / "srv" / "share");
    stdfs::create_directories(c / "ソフト");
    // The link lets an input try to reach host paths through drive C.
    stdfs::create_symlink("/", c / "hostlink");
    std::ofstream(c / "WINDOWS" / "Readme.txt") << "x";
    mapper.emplace(*root, base / "media");
  }
  ~Machine() { stdfs::remove_all(base); }

  // The check is purely lexical, and links are not followed. For example, base/root/C/x gives
  // "root/C/x", which is inside, while base/../etc gives "../etc", which is outside.
  bool inside(const stdfs::path& host) const {
    const auto rel = host.lexically_normal().lexically_relative(base);
    return !rel.empty() && (*rel.begin() == "root" || *rel.begin() == "media");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so the costly machine is built on the first input only.
  static Machine machine;
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  for (const bool pattern : {false, true}) {
    const MappedPath m = machine.mapper->map(path, pattern);
    // A refused path passes. Only accepted ones must stay inside and map again.
    if (m.error != 0) continue;
    if (!machine.inside(m.host)) std::abort();
    // The normalised Windows path, with the pattern rejoined by a backslash, must map to the same
    // host and Windows path, so normalising is idempotent.
    const MappedPath again =
        machine.mapper->map(m.windows + (m.pattern.empty() ? "" : "\\" + m.pattern), pattern);
    if (again.error != 0 || again.host != m.host || again.windows != m.windows) std::abort();
  }
  return 0;
}
