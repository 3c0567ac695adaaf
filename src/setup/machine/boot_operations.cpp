// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/boot_operations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fs/entry_below.h"
#include "platform/fs/files.h"
#include "setup/script/map_string.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

// One operation a line: "from" TAB "to" (empty for a deletion). Windows paths cannot hold
// a tab or a line break, so the CP932 bytes stand as they are.
const stdfs::path kListName = stdfs::path("state") / "pending-operations";

stdfs::path listPath(const SetupRoot& root) {
  return root.folder() / kListName;
}

// The list as it stands below the root: its folder is never reached through a link, and a
// link at its own name is no list of ours (ELOOP).
fs::FileBytes readList(const SetupRoot& root) {
  return fs::readFileBelow(root.folder(), kListName);
}

std::vector<std::string_view> lines(std::string_view bytes) {
  std::vector<std::string_view> out;
  while (!bytes.empty()) {
    const auto lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (line.ends_with('\r')) line.remove_suffix(1);
    out.push_back(line);
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
  return out;
}

// A boot deletes a file, or a folder when it is empty; a link goes as itself.
bool deleteAtBoot(const PathMapper& mapper, std::string_view path) {
  const MappedPath m = mapper.map(path);
  if (m.error != 0 || m.readOnly || !m.exists || m.isDriveRoot) return false;
  const fs::EntryBelow entry = mapper.entryOf(m.host);
  return entry.error == 0 &&
         ::unlinkat(entry.folder(), entry.name.c_str(), m.isFolder ? AT_REMOVEDIR : 0) == 0;
}

// Moves the entry `from` to `to`, each reached through its folder as entryOf() opens it.
bool renameEntry(const PathMapper& mapper, const stdfs::path& from, const stdfs::path& to) {
  const fs::EntryBelow f = mapper.entryOf(from);
  const fs::EntryBelow t = mapper.entryOf(to);
  return f.error == 0 && t.error == 0 &&
         ::renameat(f.folder(), f.name.c_str(), t.folder(), t.name.c_str()) == 0;
}

bool replaceAtBoot(const PathMapper& mapper, std::string_view from, std::string_view to) {
  const MappedPath f = mapper.map(from);
  const MappedPath t = mapper.map(to);
  if (f.error != 0 || t.error != 0 || f.readOnly || t.readOnly || !f.exists || f.isFolder ||
      t.isFolder || !t.parentExists) {
    return false;
  }
  return renameEntry(mapper, f.host, t.host);
}

}  // namespace

std::vector<PendingOperation> readPendingOperations(const SetupRoot& root) {
  std::vector<PendingOperation> ops;
  const fs::FileBytes file = readList(root);
  if (file.error != 0) return ops;
  for (const std::string_view line : lines(file.bytes)) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    ops.push_back({Text(line.substr(0, tab)), Text(line.substr(tab + 1))});
  }
  return ops;
}

bool addPendingOperation(const SetupRoot& root, const PendingOperation& op) {
  if (op.from.empty() || op.from.find_first_of("\t\r\n") != Text::npos ||
      op.to.find_first_of("\t\r\n") != Text::npos) {
    return false;
  }
  // A link at the list's name holds nothing of ours: the new list replaces it.
  const fs::FileBytes file = readList(root);
  if (file.error != 0 && file.error != ENOENT && file.error != ELOOP) return false;
  std::string bytes = file.bytes;
  if (!bytes.empty() && !bytes.ends_with('\n')) bytes += '\n';
  bytes += op.from + "\t" + op.to + "\n";
  return root.replaceFile(listPath(root), bytes, {.durability = fs::Durability::Flushed}) == 0;
}

int runBootOperations(const SetupRoot& root, const PathMapper& mapper) {
  // A boot changes folders behind the mapper's back: what it keeps of them is dropped
  // before and after.
  mapper.forgetFolders();
  struct Forget {
    const PathMapper& mapper;
    ~Forget() { mapper.forgetFolders(); }
  } forget{mapper};
  int failed = 0;
  for (const PendingOperation& op : readPendingOperations(root)) {
    const bool ok =
        op.to.empty() ? deleteAtBoot(mapper, op.from) : replaceAtBoot(mapper, op.from, op.to);
    if (!ok) ++failed;
  }
  if (const fs::EntryBelow list = fs::openEntryBelow(root.folder(), kListName); list.error == 0) {
    ::unlinkat(list.folder(), list.name.c_str(), 0);
  }

  if (root.config().version.platform == "NT") return failed;
  const Text win = AddBackslash(root.specialFolder(36), "B");
  const MappedPath ini = mapper.map(win + "WININIT.INI");
  if (ini.error != 0 || !ini.exists || ini.isFolder || ini.isLink) return failed;
  const fs::EntryBelow iniEntry = mapper.entryOf(ini.host);
  const fs::FileBytes file = fs::readFileAt(iniEntry);
  if (file.error != 0) return failed + 1;
  bool inRename = false;
  for (const std::string_view raw : lines(file.bytes)) {
    const std::string_view line = raw;
    if (line.starts_with('[')) {
      inRename = MapString(line, kMapUpperCase).starts_with("[RENAME]");
      continue;
    }
    const auto eq = line.find('=');
    if (!inRename || eq == std::string_view::npos) continue;
    const Text key = MapString(line.substr(0, eq), kMapUpperCase);
    const std::string_view value = line.substr(eq + 1);
    bool ok = true;
    if (key == "NUL" || key == "DIRNUL") {
      ok = value.empty() || deleteAtBoot(mapper, value);
    } else {
      ok = replaceAtBoot(mapper, value, line.substr(0, eq));
    }
    if (!ok) ++failed;
  }
  const MappedPath bak = mapper.map(win + "WININIT.BAK");
  if (bak.error != 0 || !renameEntry(mapper, ini.host, bak.host)) {
    ::unlinkat(iniEntry.folder(), iniEntry.name.c_str(), 0);
  }
  return failed;
}

}  // namespace lobirex::setup
