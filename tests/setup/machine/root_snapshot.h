// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a setup root and its surroundings for comparing before and after a run:
// every entry in and beside the root (type, size, content hash, mode, link target; links
// never followed) and the registry's dump, with a readable difference.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace lobirex::setup::testing {

struct SnapshotEntry {
  char type = '?';  // 'f' file, 'd' folder, 'l' symbolic link, 'o' anything else
  std::uintmax_t size = 0;
  std::uint64_t hash = 0;  // FNV-1a of a file's bytes
  unsigned mode = 0;       // permission bits
  std::string linkTarget;
  bool operator==(const SnapshotEntry&) const = default;
};

struct RootSnapshot {
  // By path relative to the folder taken, "/"-separated, UTF-8.
  std::map<std::string, SnapshotEntry> entries;
  // Each registry value as "<hive file> [key] value line", and each key as "<hive> [key]".
  std::set<std::string> registry;
};

// Every entry below `around` (the folder holding the root) and the registry kept in
// `registryFolder`.
RootSnapshot takeSnapshot(const std::filesystem::path& around,
                          const std::filesystem::path& registryFolder);

// One line per difference ("+ " new, "- " gone, "~ " changed), "" when equal.
std::string diffSnapshots(const RootSnapshot& before, const RootSnapshot& after);

// One line of the entry as diffSnapshots shows it.
std::string describe(const SnapshotEntry& entry);

}  // namespace lobirex::setup::testing
