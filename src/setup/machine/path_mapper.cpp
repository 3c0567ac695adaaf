// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/path_mapper.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/text/cp932.h"
#include "setup/script/map_string.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

constexpr std::size_t kMaxPath = 259;  // characters of a Win32 path, without its end mark
constexpr std::size_t kMaxName = 255;

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isLead(char c) {
  return text::isCp932LeadByte(static_cast<std::uint8_t>(c));
}

// Checks every character: no control bytes, none of < > " |, a colon only after a drive
// letter, "*" and "?" only where a pattern may stand (checked later), and whole
// double-byte characters.
bool validCharacters(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (isLead(s[i])) {
      if (i + 1 >= s.size()) return false;
      const auto t = static_cast<unsigned char>(s[i + 1]);
      if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7F || std::strchr("<>\"|", c) != nullptr) return false;
    if (c == ':' && !(i == 1 && isAsciiLetter(s[0]))) return false;
  }
  return true;
}

// The single-byte separators split the text into names (a trail byte 0x5C stays inside its
// character).
std::vector<std::string> splitNames(std::string_view s) {
  std::vector<std::string> names(1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (isLead(s[i]) && i + 1 < s.size()) {
      names.back() += s.substr(i, 2);
      ++i;
    } else if (isSeparator(s[i])) {
      names.emplace_back();
    } else {
      names.back().push_back(s[i]);
    }
  }
  return names;
}

// CON, NUL, COM1 and the like name devices in any folder and with any extension.
bool isDeviceName(std::string_view name) {
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr const char* kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* d : kDevices) {
    if (base == d) return true;
  }
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '1' && base[3] <= '9';
}

// The name as Win32 keeps it: trailing dots and blanks go. A wildcard keeps one dot of them,
// which is part of the pattern: "*." stands for the names without a dot, not for every name.
std::string trimmedName(std::string name) {
  const bool wild = name.find_first_of("*?") != std::string::npos;
  bool dot = false;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
    dot = dot || name.back() == '.';
    name.pop_back();
  }
  if (wild && dot) name.push_back('.');
  return name;
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> hostName(std::string_view cp932) {
  bool ok = true;
  std::string utf8 = text::utf8FromCp932(cp932, &ok);
  if (!ok) return std::nullopt;
  return utf8;
}

// The form a name is looked up by: its CP932 spelling upper-cased as MapString does. Most
// names are ASCII, which CP932 spells byte for byte: they need no conversion. nullopt for a
// name CP932 cannot spell (no Windows name finds it).
std::optional<Text> upperKey(const std::string& utf8) {
  if (isAscii(utf8)) {
    Text upper = utf8;
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return upper;
  }
  bool ok = true;
  const Text spelled = text::cp932FromUtf8(utf8, &ok);
  if (!ok) return std::nullopt;
  return MapString(spelled, kMapUpperCase);
}

// `dir` + "/" + `name` (a folder path keeps no "/" at its end but the root's).
std::string joined(const std::string& dir, const std::string& name) {
  std::string out;
  out.reserve(dir.size() + 1 + name.size());
  out = dir;
  if (out.empty() || out.back() != '/') out += '/';
  out += name;
  return out;
}

bool isRealFolder(const stdfs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// `path` below `base` as relative names, or nullopt when it is not below it.
std::optional<stdfs::path> below(const stdfs::path& path, const stdfs::path& base) {
  const stdfs::path rel = path.lexically_relative(base);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return rel;
}

// `path` below `base` when it starts with `base` and a separator: how map() builds its host
// paths, so no further normalising is needed (a ".." left in it is refused on opening).
std::optional<stdfs::path> textuallyBelow(const stdfs::path& path, const stdfs::path& base) {
  const std::string& p = path.native();
  std::string prefix = base.native();
  if (prefix.empty()) return std::nullopt;
  if (prefix.back() != '/') prefix += '/';
  if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return stdfs::path(p.substr(prefix.size()));
}

stdfs::path absoluteNormal(const stdfs::path& p) {
  std::error_code ec;
  stdfs::path a = stdfs::absolute(p, ec).lexically_normal();
  if (!a.has_filename() && a.has_parent_path() && a != a.root_path()) a = a.parent_path();
  return a;
}

}  // namespace

struct PathMapper::Found {
  std::string host;  // UTF-8 name on the disk
  Text windows;      // its CP932 spelling
  struct stat st {};
};

std::optional<PathMapper::FolderNames::Stamp> PathMapper::stampOf(const std::string& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  FolderNames::Stamp stamp;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  stamp.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  return stamp;
}

const PathMapper::FolderNames* PathMapper::folderNames(const std::string& dir) const {
  const auto stamp = stampOf(dir);
  if (!stamp) {
    m_folders.erase(dir);
    return nullptr;
  }
  const auto kept = m_folders.find(dir);
  if (kept != m_folders.end() && kept->second.stamp == *stamp) return &kept->second;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    if (kept != m_folders.end()) m_folders.erase(kept);
    return nullptr;
  }
  FolderNames names;
  names.stamp = *stamp;
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (const auto key = upperKey(entry)) names.byName[*key].insert(entry);
  }
  ::closedir(d);
  FolderNames& slot = m_folders[dir];
  slot = std::move(names);
  return &slot;
}

// The entry of `dir` that `name` means: the exact spelling, else the first (in byte order)
// that equals it ignoring case.
std::optional<PathMapper::Found> PathMapper::findEntry(const std::string& dir, const Text& name,
                                                       const std::string& utf8) const {
  Found f;
  if (::lstat(joined(dir, utf8).c_str(), &f.st) == 0) {
    f.host = utf8;
    f.windows = name;
    return f;
  }
  // A name kept from an earlier read may have gone meanwhile: the folder is then read anew.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const FolderNames* names = folderNames(dir);
    if (names == nullptr) return std::nullopt;
    const auto it = names->byName.find(MapString(name, kMapUpperCase));
    if (it == names->byName.end() || it->second.empty()) return std::nullopt;
    const std::string best = *it->second.begin();
    if (::lstat(joined(dir, best).c_str(), &f.st) == 0) {
      f.host = best;
      f.windows = text::cp932FromUtf8(best);
      return f;
    }
    m_folders.erase(dir);
  }
  return std::nullopt;
}

void PathMapper::noteChanged(const stdfs::path& host) const {
  const std::string dir = host.parent_path().native();
  const auto kept = m_folders.find(dir);
  if (kept == m_folders.end()) return;
  const auto stamp = stampOf(dir);
  const auto key = upperKey(host.filename().string());
  if (!stamp || !key) {
    m_folders.erase(kept);
    return;
  }
  struct stat st {};
  std::set<std::string>& spellings = kept->second.byName[*key];
  if (::lstat(host.c_str(), &st) == 0) {
    spellings.insert(host.filename().string());
  } else {
    spellings.erase(host.filename().string());
    if (spellings.empty()) kept->second.byName.erase(*key);
  }
  kept->second.stamp = *stamp;
}

void PathMapper::forgetFolders() const {
  m_folders.clear();
  m_rootFolders.clear();
  m_sourceFolders.clear();
}

PathMapper::PathMapper(const SetupRoot& root, const std::filesystem::path& sourceFolder)
    : m_root(root),
      m_sourceHost(absoluteNormal(sourceFolder)),
      m_rootFolders(root.folder()),
      m_sourceFolders(m_sourceHost) {
  // While m_sourceOutside is false the reverse mapping looks inside the root only.
  if (const auto inside = windowsPath(m_sourceHost)) {
    m_sourceWindows = AddBackslash(*inside, "B");
  } else {
    // Outside the root the folder is the user's choice, links and all: mapped as it resolves.
    m_sourceOutside = true;
    std::error_code ec;
    const stdfs::path resolved = stdfs::weakly_canonical(m_sourceHost, ec);
    if (!ec) m_sourceHost = resolved;
    m_sourceFolders = fs::FoldersBelow(m_sourceHost);
    while (m_sourceLetter < 'Z' && !m_root.driveFolder(m_sourceLetter).empty()) ++m_sourceLetter;
    m_sourceWindows = Text(1, m_sourceLetter) + ":\\";
  }
  m_current = m_sourceWindows;
}

bool PathMapper::setCurrentFolder(std::string_view windowsFolder) {
  const MappedPath m = map(windowsFolder);
  if (m.error != 0) return false;
  m_current = AddBackslash(m.windows, "B");
  return true;
}

MappedPath PathMapper::map(std::string_view path, bool allowPattern) const {
  MappedPath r;
  if (path.empty()) {
    r.error = kErrorPathNotFound;
    return r;
  }
  if (!validCharacters(path)) {
    r.error = kErrorInvalidName;
    return r;
  }
  // The form decides the base: a drive, a share, the current drive, the current folder.
  Base base;
  std::string_view rest;
  const bool drive = path.size() >= 2 && path[1] == ':';
  if (drive) {
    if (path.size() == 2 || !isSeparator(path[2])) {  // "C:rel" depends on hidden state
      r.error = kErrorInvalidName;
      return r;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    base.windows = Text(1, letter) + ":\\";
    if (m_sourceOutside && letter == m_sourceLetter) {
      base.host = m_sourceHost;
      base.readOnly = true;
    } else {
      base.host = m_root.driveFolder(letter);
    }
    rest = path.substr(3);
  } else if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
    const std::vector<std::string> names = splitNames(path.substr(2));
    if (names.size() < 2 || names[0].empty() || names[1].empty() || names[0] == "." ||
        names[0] == ".." || names[1] == "." || names[1] == ".." || isDeviceName(names[1])) {
      r.error = kErrorInvalidName;
      return r;
    }
    base.host = m_root.uncFolder();
    for (int i = 0; i < 2; ++i) {
      const auto utf8 = hostName(names[static_cast<std::size_t>(i)]);
      if (!utf8 || names[static_cast<std::size_t>(i)].find_first_of("*?") != std::string::npos) {
        r.error = kErrorInvalidName;
        return r;
      }
      const auto found =
          isRealFolder(base.host)
              ? findEntry(base.host.native(), names[static_cast<std::size_t>(i)], *utf8)
              : std::nullopt;
      base.host = found ? base.host / found->host : stdfs::path();
      if (!found || !S_ISDIR(found->st.st_mode)) {
        r.error = kErrorPathNotFound;  // no such server or share
        return r;
      }
      base.windows += "\\" + found->windows;
    }
    base.windows = "\\" + base.windows + "\\";
    const std::size_t skip = 2 + names[0].size() + 1 + names[1].size();
    rest = skip < path.size() ? path.substr(skip + 1) : std::string_view();
  } else if (isSeparator(path[0])) {
    // The root of the current drive or share.
    // (A trail byte 5C in a server name is no separator.)
    std::size_t end = 2;
    if (m_current.starts_with("\\\\")) {
      const int serverEnd = MBPos("\\", m_current, 3);
      end = static_cast<std::size_t>(MBPos("\\", m_current, serverEnd + 1) - 1);
    }
    return map(m_current.substr(0, end) + std::string(path), allowPattern);
  } else {
    return map(m_current + std::string(path), allowPattern);
  }
  if (base.host.empty() || !isRealFolder(base.host)) {
    r.error = kErrorPathNotFound;
    return r;
  }

  // Normalise the names.
  std::vector<std::string> names;
  for (std::string& name : splitNames(rest)) {
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    name = trimmedName(std::move(name));
    if (name.empty()) continue;
    if (isDeviceName(name)) {
      r.error = kErrorInvalidName;
      return r;
    }
    if (name.size() > kMaxName) {
      r.error = kErrorFilenameTooLong;
      return r;
    }
    names.push_back(std::move(name));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool wild = names[i].find_first_of("*?") != std::string::npos;
    if (wild && (!allowPattern || i + 1 != names.size())) {
      r.error = kErrorInvalidName;
      return r;
    }
    if (wild) {
      r.pattern = names[i];
      names.pop_back();
    }
  }
  std::size_t length = base.windows.size();
  for (const auto& n : names) length += n.size() + 1;
  if (length > kMaxPath + 1) {
    r.error = kErrorFilenameTooLong;
    return r;
  }

  // Walk the disk without following a link. The host path grows as a plain string: this runs
  // for every file operation, and a path object parses itself again at each name.
  r.readOnly = base.readOnly;
  std::string host = base.host.native();
  r.windows = base.windows;
  r.isDriveRoot = names.empty();
  bool folderThere = true;
  r.exists = true;
  r.isFolder = true;
  r.parentExists = true;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto utf8 = hostName(names[i]);
    if (!utf8) {
      r.error = kErrorInvalidName;
      return r;
    }
    if (utf8->size() > NAME_MAX) {
      r.error = kErrorFilenameTooLong;
      return r;
    }
    const bool last = i + 1 == names.size();
    const auto found = folderThere ? findEntry(host, names[i], *utf8) : std::nullopt;
    if (!isPathDelimiterAt(r.windows, r.windows.size() - 1)) r.windows += '\\';
    if (found) {
      host = joined(host, found->host);
      r.windows += found->windows;
      if (!last && !S_ISDIR(found->st.st_mode)) {
        r.error = kErrorPathNotFound;  // a file or a link is no way through
        return r;
      }
    } else {
      host = joined(host, *utf8);
      r.windows += names[i];
    }
    if (last) {
      r.parentExists = folderThere;
      r.exists = found.has_value();
      r.isFolder = found && S_ISDIR(found->st.st_mode);
      r.isLink = found && S_ISLNK(found->st.st_mode);
    }
    folderThere = found.has_value();
  }
  r.host = std::move(host);
  if (r.host.native().size() >= PATH_MAX) r.error = kErrorFilenameTooLong;
  if (m_mapHook && r.error == 0) m_mapHook(r);
  return r;
}

fs::EntryBelow PathMapper::entryOf(const std::filesystem::path& host, EntryUse use) const {
  if (const auto rel = textuallyBelow(host, m_root.folder())) return m_rootFolders.open(*rel);
  if (m_sourceOutside && use == EntryUse::Read) {
    if (const auto rel = textuallyBelow(host, m_sourceHost)) return m_sourceFolders.open(*rel);
  }
  fs::EntryBelow none;
  none.error = EROFS;
  return none;
}

std::optional<Text> PathMapper::windowsPath(const std::filesystem::path& host) const {
  const stdfs::path path = absoluteNormal(host);
  const stdfs::path root = absoluteNormal(m_root.folder());
  auto spell = [](Text prefix, const stdfs::path& rel) -> std::optional<Text> {
    for (const auto& part : rel) {
      if (part == ".") continue;
      bool ok = true;
      const Text name = text::cp932FromUtf8(part.string(), &ok);
      if (!ok) return std::nullopt;
      if (!prefix.empty() && !isPathDelimiterAt(prefix, prefix.size() - 1)) prefix += '\\';
      prefix += name;
    }
    return prefix;
  };
  for (const auto& [letter, folder] : m_root.config().drives) {
    const stdfs::path drive = absoluteNormal(root / folder);
    if (path == drive) return Text(1, letter) + ":\\";
    if (const auto rel = below(path, drive)) return spell(Text(1, letter) + ":\\", *rel);
  }
  if (const auto rel = below(path, absoluteNormal(m_root.uncFolder()))) {
    auto it = rel->begin();
    if (std::distance(rel->begin(), rel->end()) < 2) return std::nullopt;
    const auto server = spell("", *it++);
    const auto share = spell("", *it++);
    if (!server || !share) return std::nullopt;
    stdfs::path tail;
    for (; it != rel->end(); ++it) tail /= *it;
    return spell("\\\\" + *server + "\\" + *share + "\\", tail);
  }
  if (m_sourceOutside) {
    const Text drive = Text(1, m_sourceLetter) + ":\\";
    std::error_code ec;
    for (const stdfs::path& p : {path, stdfs::weakly_canonical(path, ec)}) {
      if (p == m_sourceHost) return drive;
      if (const auto rel = below(p, m_sourceHost)) return spell(drive, *rel);
    }
  }
  return std::nullopt;
}

Text PathMapper::canonicalFolder(std::string_view windowsPath) {
  return AddBackslash(MapString(windowsPath, kMapUpperCase), "B");
}

}  // namespace lobirex::setup
