// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/uninstall_guards.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/cp932.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/system_folders.h"
#include "setup/script/map_string.h"

namespace lobirex::setup {
namespace {

bool hasWildcard(std::string_view path) {
  // A wildcard anywhere counts, including in a folder name.
  return path.find_first_of("*?") != std::string_view::npos;
}

// "X:\" or "X:/" at the start, or two separators (a share).
bool isFullPath(std::string_view path) {
  const auto sep = [](char c) { return c == '\\' || c == '/'; };
  // "C:\Prog" and "C:/Prog" pass, "C:Prog" fails on its third character, "\\srv\share" passes
  // through the second test, and "\Prog" fails.
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 &&
      path[1] == ':' && sep(path[2])) {
    return true;
  }
  return path.size() >= 2 && sep(path[0]) && sep(path[1]);
}

// The names of a registry path as the registry class splits it (byte-wise at "\", the
// outer separators ignored); nullopt for an empty name inside.
std::optional<std::vector<std::string>> registryNames(std::string_view key) {
  while (key.starts_with('\\')) key.remove_prefix(1);
  while (key.ends_with('\\')) key.remove_suffix(1);
  std::vector<std::string> names;
  while (!key.empty()) {
    const std::size_t cut = key.find('\\');
    const std::string_view part = key.substr(0, cut);
    // Only a doubled inner separator gives an empty name here, since the outer separators were
    // stripped above.
    if (part.empty()) return std::nullopt;
    // Names are folded through the registry class, so the comparisons below match in the same way
    // that class does.
    names.push_back(registry::foldName(part));
    key = cut == std::string_view::npos ? std::string_view() : key.substr(cut + 1);
  }
  return names;
}

std::vector<std::string> foldedNames(std::string_view key) {
  // A key that does not split gives an empty list.
  return registryNames(key).value_or(std::vector<std::string>{});
}

// `names` equals `limit` or lies above it.
bool atOrAbove(const std::vector<std::string>& names, const std::vector<std::string>& limit) {
  // More names than the limit means lying below it. Names {SOFTWARE} against the limit {SOFTWARE,
  // CLASSES, CLSID} give true, as a prefix; an empty name list is also at or above every limit.
  if (names.size() > limit.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] != limit[i]) return false;
  }
  return true;
}

Text uninstallKey() {
  return Text(kCurrentVersionKey) + "\\Uninstall";
}

}  // namespace

Text refusalReason() {
  // The reason line is converted to CP932 on each call.
  return text::cp932FromUtf8("安全のため、この項目は処理しませんでした。");
}

Text refusalBlock(std::string_view tag, std::string_view item) {
  return Text(tag) + " " + Text(item) + "\r\n" + refusalReason() + "\r\n\r\n";
}

std::optional<Text> boundInstallFolder(const PathMapper& mapper, const FolderValues& folders,
                                       std::string_view logPath, std::string_view setupFolder) {
  // A relative or wildcard setup folder never binds.
  if (!isFullPath(setupFolder) || hasWildcard(setupFolder)) return std::nullopt;
  const MappedPath log = mapper.map(logPath);
  // The log must be an existing, writable file rather than a folder.
  if (log.error != 0 || !log.exists || log.isFolder || log.readOnly) return std::nullopt;
  const MappedPath named = mapper.map(AddBackslash(setupFolder, "B"));
  if (named.error != 0 || !named.exists || !named.isFolder || named.isLink || named.readOnly ||
      named.isDriveRoot) {
    return std::nullopt;
  }
  const Text folder = AddBackslash(named.windows, "B");
  // Canonical forms are compared, so only the folder that actually holds the log is accepted.
  if (PathMapper::canonicalFolder(extractFilePath(log.windows)) !=
      PathMapper::canonicalFolder(folder)) {
    return std::nullopt;
  }
  // The folder returned is the one found on disk, and it is checked against the protected folders
  // before it is returned.
  if (isProtectedFolder(folders, folder)) return std::nullopt;
  return folder;
}

bool isOneNamePattern(std::string_view caption) {
  if (caption.empty()) return false;
  // Byte-wise on purpose: a trail byte 0x5C or 0x7C refuses the caption, never lets it by.
  if (caption.find_first_of("\\/:|") != std::string_view::npos) return false;
  // ".." anywhere is refused, so "a..b" fails too.
  return caption.find("..") == std::string_view::npos;
}

UninstallGuard::UninstallGuard(const PathMapper& mapper, const FolderValues& folders,
                               std::string_view installFolder)
    : m_mapper(mapper),
      m_folders(folders),
      m_installCanonical(PathMapper::canonicalFolder(installFolder)) {}

std::optional<MappedPath> UninstallGuard::reach(std::string_view path, bool allowPattern) const {
  // Relative paths never reach the mapper, so every check built on reach refuses them.
  if (!isFullPath(path)) return std::nullopt;
  MappedPath m = m_mapper.map(path, allowPattern);
  // A mapping error or a read-only path refuses the entry.
  if (m.error != 0 || m.readOnly) return std::nullopt;
  return m;
}

bool UninstallGuard::below(const Text& windowsFolder) const {
  // A prefix test on canonical forms, so the install folder itself counts as below; an empty
  // install folder lets nothing through.
  return !m_installCanonical.empty() &&
         PathMapper::canonicalFolder(windowsFolder).starts_with(m_installCanonical);
}

bool UninstallGuard::fileAllowed(std::string_view path) const {
  if (hasWildcard(path)) return false;
  return reach(path, false).has_value();
}

bool UninstallGuard::addFileAllowed(std::string_view path) const {
  if (!hasWildcard(path)) return fileAllowed(path);
  const auto m = reach(path, true);
  // A pattern must map to an existing folder with a non-empty pattern part, inside the install
  // folder.
  return m && !m->pattern.empty() && m->exists && m->isFolder && below(m->windows);
}

bool UninstallGuard::shortcutAllowed(std::string_view link) const {
  if (hasWildcard(link)) return false;
  const auto m = reach(link, false);
  if (!m) return false;
  const Text upper = MapString(m->windows, kMapUpperCase);
  // The extension is tested on the upper-cased path, so ".lnk" and ".Lnk" both pass.
  if (!upper.ends_with(".LNK") && !upper.ends_with(".PIF")) return false;
  if (!m->exists) return true;
  return isShellLinkFile(m_mapper, m->windows);
}

bool UninstallGuard::folderAllowed(std::string_view folder) const {
  if (hasWildcard(folder)) return false;
  // The backslash makes the path map as a folder before the root and link tests.
  const auto m = reach(AddBackslash(folder, "B"), false);
  if (!m || m->isDriveRoot || m->isLink) return false;
  return !isProtectedFolder(m_folders, AddBackslash(m->windows, "B"));
}

bool UninstallGuard::insideInstallFolder(std::string_view folder) const {
  const auto m = reach(AddBackslash(folder, "B"), false);
  return m && below(AddBackslash(m->windows, "B"));
}

bool UninstallGuard::programAllowed(std::string_view program) const {
  if (hasWildcard(program)) return false;
  const auto m = reach(program, false);
  if (!m || !m->exists || m->isFolder || m->isLink) return false;
  // The program's own folder must lie inside the install folder.
  return below(extractFilePath(m->windows));
}

RegistryEntryName splitDeleteRegistryEntry(std::string_view entry) {
  // "(Abcde)Foo\Bar" splits into "(Abcde)" and "Foo\Bar", while an entry without the brackets goes
  // under "(Cuser)". An entry of exactly seven bracketed characters gives an empty key.
  if (entry.size() >= 7 && entry[0] == '(' && entry[6] == ')') {
    return {Text(entry.substr(0, 7)), Text(entry.substr(7))};
  }
  return {"(Cuser)", Text(entry)};
}

bool deleteRegistryAllowed(std::string_view rootName, std::string_view key) {
  auto names = registryNames(key);
  if (!names) return false;
  switch (rootKeyOfName(rootName)) {
    case registry::RootKey::ClassesRoot:
      // HKCR keys are tested as if under SOFTWARE\Classes, so the CLSID limit applies to them.
      names->insert(names->begin(), {"SOFTWARE", "CLASSES"});
      break;
    case registry::RootKey::Users:
      // A user's keys below HKU are held to the limits of the current user's.
      if (names->empty()) return false;
      // The user's own name is dropped before the tests, leaving a key in the current user's
      // terms.
      names->erase(names->begin());
      break;
    case registry::RootKey::CurrentUser:
    case registry::RootKey::LocalMachine:
      break;
  }
  // A lone hive-level name such as SOFTWARE is refused; through HKCR a single name becomes three
  // and passes this test.
  if (names->size() < 2) return false;
  if ((*names)[0] == "SYSTEM") return false;
  const std::array<std::vector<std::string>, 3> limits = {foldedNames(uninstallKey()),
                                                          foldedNames(kSharedDllsKey),
                                                          foldedNames("SOFTWARE\\Classes\\CLSID")};
  for (const auto& limit : limits) {
    // A key equal to or above any limit is refused, while keys below a limit, such as one entry
    // under the uninstall key, pass.
    if (atOrAbove(*names, limit)) return false;
  }
  return true;
}

bool uninstallKeyAllowed(std::string_view key) {
  const auto names = registryNames(key);
  const auto limit = foldedNames(uninstallKey());
  // The key must have exactly one more name than the uninstall key, and the uninstall key must be
  // a prefix of it.
  return names && names->size() == limit.size() + 1 &&
         atOrAbove(limit, *names);  // the uninstall key is right above it
}

bool relateExtensionAllowed(std::string_view ext) {
  // The extension must be non-empty and contain no backslash.
  return !ext.empty() && ext.find('\\') == std::string_view::npos;
}

}  // namespace lobirex::setup
