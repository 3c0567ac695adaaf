// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/root_snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/registry/registry.h"

namespace lobirex::setup::testing {
namespace {

namespace stdfs = std::filesystem;

// Hashes with 64-bit FNV-1a, starting from the offset basis and multiplying by the prime after
// each XOR. A file that cannot be opened reads nothing and hashes to the basis.
std::uint64_t fnv1a(const stdfs::path& file) {
  std::uint64_t h = 1469598103934665603ull;
  std::ifstream in(file, std::ios::binary);
  char buffer[65536];
  // The gcount test catches the final short block: read reports failure on it, yet gcount holds
  // its bytes. A 70000-byte file is read as 65536 bytes, then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      // The cast to unsigned char keeps bytes of 0x80 and above from sign-extending into the high
      // bits before the XOR.
      h = (h ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    }
  }
  return h;
}

// Walks depth first. The prefix builds the slash-separated key relative to the snapshot folder,
// e.g. root/drives/C/A/link. A folder the iterator cannot open adds no entries.
void walk(const stdfs::path& folder, const std::string& prefix, RootSnapshot& shot) {
  std::error_code ec;
  for (const auto& e : stdfs::directory_iterator(folder, ec)) {
    const std::string name = prefix + e.path().filename().string();
    struct stat st {};
    // lstat describes a link itself rather than its target. An entry that vanishes between listing
    // and lstat is skipped.
    if (::lstat(e.path().c_str(), &st) != 0) continue;
    SnapshotEntry entry;
    // 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the file type
    // bits, which go into type instead.
    entry.mode = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
      entry.type = 'l';
      // With the error_code overload, an unreadable link leaves linkTarget empty rather than
      // throwing.
      entry.linkTarget = stdfs::read_symlink(e.path(), ec).string();
    } else if (S_ISDIR(st.st_mode)) {
      entry.type = 'd';
    } else if (S_ISREG(st.st_mode)) {
      entry.type = 'f';
      entry.size = static_cast<std::uintmax_t>(st.st_size);
      entry.hash = fnv1a(e.path());
    } else {
      entry.type = 'o';
    }
    shot.entries[name] = entry;
    // Only real folders are entered; a link to a folder has type l. The walk therefore never
    // leaves the tree, even through the link to / in the test.
    if (entry.type == 'd') walk(e.path(), name + "/", shot);
  }
}

}  // namespace

// Produces, e.g., "f mode 644 size 5 hash ..." with the mode in octal and the hash in hex. Only
// files show size and hash, and only links show an arrow and target.
std::string describe(const SnapshotEntry& e) {
  std::ostringstream out;
  out << e.type << " mode " << std::oct << e.mode << std::dec;
  if (e.type == 'f') out << " size " << e.size << " hash " << std::hex << e.hash << std::dec;
  if (e.type == 'l') out << " -> " << e.linkTarget;
  return out.str();
}

// In the registry dump, lines starting "; " set the hive to their last word and reset the key.
// Lines starting "[" record a key, and other non-empty lines are stored with hive and key, so
// equal value lines under two keys stay distinct.
RootSnapshot takeSnapshot(const stdfs::path& around, const stdfs::path& registryFolder) {
  RootSnapshot shot;
  walk(around, "", shot);
  const registry::RegistryStore store(registryFolder);
  std::istringstream dump(store.dump());
  std::string line;
  std::string hive;
  std::string key;
  while (std::getline(dump, line)) {
    if (line.starts_with("; ")) {
      hive = line.substr(line.rfind(' ') + 1);
      key.clear();
    } else if (line.starts_with('[')) {
      key = line;
      shot.registry.insert(hive + " " + key);
    } else if (!line.empty()) {
      shot.registry.insert(hive + " " + key + " " + line);
    }
  }
  return shot;
}

// Entries are matched by path: "-" for gone, "~" for changed with both descriptions, "+" for new.
// Registry lines only appear or vanish, so a changed value shows as its old line removed and its
// new line added. Each group follows the sorted order of the map or set.
std::string diffSnapshots(const RootSnapshot& before, const RootSnapshot& after) {
  std::string out;
  for (const auto& [path, entry] : before.entries) {
    const auto it = after.entries.find(path);
    if (it == after.entries.end()) {
      out += "- " + path + " (" + describe(entry) + ")\n";
    } else if (!(it->second == entry)) {
      out += "~ " + path + " (" + describe(entry) + " => " + describe(it->second) + ")\n";
    }
  }
  for (const auto& [path, entry] : after.entries) {
    if (!before.entries.contains(path)) out += "+ " + path + " (" + describe(entry) + ")\n";
  }
  for (const std::string& line : before.registry) {
    if (!after.registry.contains(line)) out += "- registry " + line + "\n";
  }
  for (const std::string& line : after.registry) {
    if (!before.registry.contains(line)) out += "+ registry " + line + "\n";
  }
  return out;
}

}  // namespace lobirex::setup::testing
