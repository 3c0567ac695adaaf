// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/fs/entry_below.h"
#include "platform/fs/file_descriptor.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "setup/machine/boot_operations.h"
#include "setup/script/lz_expand.h"
#include "setup/script/map_string.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

using fs::Fd;

// What a missing entry means: "file not found" in an existing folder, else "path not found".
int missingCode(const MappedPath& m) {
  return m.parentExists ? kErrorFileNotFound : kErrorPathNotFound;
}

int copyBytes(int in, int out) {
  // The kernel copies without a buffer of ours where it can; elsewhere (another file system,
  // an older kernel) the bytes go through one.
  for (bool first = true;; first = false) {
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
    if (n > 0) continue;
    if (n == 0) return 0;
    if (errno == EINTR) continue;
    if (!first || (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
                   errno != EPERM)) {
      return errno;
    }
    break;
  }
  std::vector<char> buf(1 << 18);
  for (;;) {
    const ssize_t n = ::read(in, buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    if (const int err =
            fs::writeAll(out, std::string_view(buf.data(), static_cast<std::size_t>(n))))
      return err;
  }
}

// Gives a written copy the source's execute bits (on top of owner-writable, "archive
// only") and modification time.
int finishCopy(int fd, const struct stat& source) {
  if (::fchmod(fd, 0644 | (source.st_mode & 0111)) != 0) return errno;
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  if (::futimens(fd, times) != 0) return errno;
  return 0;
}

constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

bool hasWildcard(std::string_view path) {
  return MBPos("*", path) > 0 || MBPos("?", path) > 0;
}

// One character of CP932 text at `i` (one or two bytes).
std::size_t charLength(std::string_view s, std::size_t i) {
  return text::isCp932LeadByte(static_cast<std::uint8_t>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// Matches from the start of both, backing up only to the last "*" met: a later star takes
// over the work of every one before it, so the steps are at most the name's characters
// times the pattern's. "?" and every other pattern character stand for one whole character
// of the name.
bool matchWhole(std::string_view name, std::string_view pattern, std::size_t& steps) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starP = std::string_view::npos;  // the pattern after the last star met
  std::size_t starN = 0;                       // where the name goes on after that star
  while (n < name.size()) {
    ++steps;
    if (p < pattern.size() && pattern[p] == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      starP = p;
      starN = n;
      continue;
    }
    if (p < pattern.size()) {
      const std::size_t pl = charLength(pattern, p);
      const std::size_t nl = charLength(name, n);
      if ((pattern[p] == '?' && pl == 1) || pattern.substr(p, pl) == name.substr(n, nl)) {
        p += pl;
        n += nl;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    // The last star takes one character more.
    starN += charLength(name, starN);
    n = starN;
    p = starP;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool matchesWildcard(std::string_view name, std::string_view pattern, std::size_t* steps) {
  std::size_t own = 0;
  std::size_t& count = steps != nullptr ? *steps : own;
  const Text n = MapString(name, kMapUpperCase);
  Text p = MapString(pattern, kMapUpperCase);
  // A final dot stands for the end of a name without one: "*." matches "README", not "a.txt".
  if (p.ends_with('.')) {
    if (n.find('.') != Text::npos) return false;
    p.pop_back();
  }
  if (matchWhole(n, p, count)) return true;
  // "name.*" also matches "name", so "*.*" matches every name.
  return p.ends_with(".*") && n.find('.') == Text::npos &&
         matchWhole(n, std::string_view(p).substr(0, p.size() - 2), count);
}

WinFiles::WinFiles(const SetupRoot& root, PathMapper& mapper, const FolderValues& folders,
                   ui::MessageService& messages)
    : m_root(root),
      m_mapper(mapper),
      m_folders(folders),
      m_messages(messages),
      m_ini(mapper, folders) {}

int WinFiles::fault(const std::filesystem::path& host) const {
  return m_faultHook ? m_faultHook(host) : 0;
}

bool WinFiles::FileExists(std::string_view path) const {
  const MappedPath m = m_mapper.map(path);
  return m.error == 0 && m.exists && !m.isFolder;
}

bool WinFiles::FolderExists(std::string_view path) const {
  const MappedPath m = m_mapper.map(RemoveBackslash(path, "B") + "\\*.*", true);
  if (m.error != 0 || !m.exists || !m.isFolder) return false;
  if (!m.isDriveRoot) return true;  // every other folder lists its "." entry
  DIR* d = ::opendir(m.host.c_str());
  if (d == nullptr) return false;
  bool any = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") {
      any = true;
      break;
    }
  }
  ::closedir(d);
  return any;
}

Fd WinFiles::openMachineFile(const std::filesystem::path& host) const {
  const fs::EntryBelow entry = m_mapper.entryOf(host, PathMapper::EntryUse::Read);
  if (entry.error != 0) {
    errno = entry.error;
    return Fd();
  }
  return Fd(::openat(entry.folder(), entry.name.c_str(), kReadFlags));
}

int WinFiles::copyMapped(const MappedPath& from, const MappedPath& to, bool exclusive,
                         bool fromHost) {
  if (!from.exists) return missingCode(from);
  if (from.isFolder || to.isFolder || to.isDriveRoot) return kErrorAccessDenied;
  if (to.readOnly) return kErrorWriteProtect;
  if (!to.parentExists) return kErrorPathNotFound;
  if (exclusive && to.exists) return kErrorFileExists;
  if (const int code = fault(from.host)) return code;
  if (const int code = fault(to.host)) return code;
  Fd in = fromHost ? Fd(::open(from.host.c_str(), kReadFlags)) : openMachineFile(from.host);
  if (!in.valid()) return win32FromErrno(errno);
  struct stat src {};
  if (::fstat(in.get(), &src) != 0) return win32FromErrno(errno);
  if (!S_ISREG(src.st_mode)) return kErrorAccessDenied;
  const fs::EntryBelow dest = m_mapper.entryOf(to.host);
  if (dest.error != 0) return win32FromErrno(dest.error);
  struct stat dst {};
  const bool seen = ::fstatat(dest.folder(), dest.name.c_str(), &dst, AT_SYMLINK_NOFOLLOW) == 0;
  if (m_afterLook) m_afterLook(to.host);
  // A copy onto itself writes nothing, so it can never truncate the file.
  if (seen && dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) return 0;
  // A read-only destination is not made writable first: the rename below replaces the entry
  // (a read-only file of the user's own included) and the copy's mode is set on the new file.
  // A mode changed by name here could reach another file put there since the look.
  sweepOnce(dest.folder(), to.host.parent_path());
  // Written beside the destination, in the folder looked at above, and renamed over it, never
  // through a link: a link at the destination is replaced like any file. Copies are not
  // flushed one by one, and a copy does not read its whole folder for what killed copies left
  // there (a package fills folders of thousands of files): sweepOnce did that for the run.
  const auto fill = [&](int fd) {
    if (const int err = copyBytes(in.get(), fd)) return err;
    return finishCopy(fd, src);
  };
  const int err = fs::replaceFileAt(dest.folder(), dest.name, fill,
                                    {.durability = fs::Durability::Unflushed,
                                     .exclusive = exclusive,
                                     .sweepStaleTemps = false,
                                     .replaceReadOnly = true});
  if (err == 0) m_mapper.noteChanged(to.host);
  return win32FromErrno(err);
}

int WinFiles::CopyFileOver(std::string_view source, std::string_view destination) {
  const MappedPath from = m_mapper.map(source);
  if (from.error != 0) return from.error;
  const MappedPath to = m_mapper.map(destination);
  if (to.error != 0) return to.error;
  return copyMapped(from, to, false, false);
}

int WinFiles::CopyHostFileOver(const std::filesystem::path& source, std::string_view destination) {
  const MappedPath to = m_mapper.map(destination);
  if (to.error != 0) return to.error;
  std::error_code ec;
  MappedPath from;
  from.host = stdfs::weakly_canonical(source, ec);
  if (ec || source.empty()) return kErrorFileNotFound;
  struct stat st {};
  from.exists = ::lstat(from.host.c_str(), &st) == 0;
  from.parentExists = from.exists || ::lstat(from.host.parent_path().c_str(), &st) == 0;
  from.isFolder = from.exists && S_ISDIR(st.st_mode);
  return copyMapped(from, to, false, true);
}

ExpandedFile WinFiles::ExpandLzFile(std::string_view source, std::string_view destination) {
  ExpandedFile result;
  result.destination = Text(destination);
  const MappedPath from = m_mapper.map(source);
  if (from.error != 0) {
    result.error = from.error;
    return result;
  }
  if (!from.exists || from.isFolder) {
    result.error = from.isFolder ? kErrorAccessDenied : missingCode(from);
    return result;
  }
  if (const int code = fault(from.host)) {
    result.error = code;
    return result;
  }
  Fd in = openMachineFile(from.host);
  struct stat src {};
  if (!in.valid() || ::fstat(in.get(), &src) != 0 || !S_ISREG(src.st_mode)) {
    result.error = in.valid() ? kErrorAccessDenied : win32FromErrno(errno);
    return result;
  }
  if (extractFileName(destination) == "AUTO.EXT") {
    char head[kSzddHeaderSize];
    const ssize_t n = ::pread(in.get(), head, sizeof head, 0);
    const std::string_view headBytes(head, n > 0 ? static_cast<std::size_t>(n) : 0);
    const Text name =
        MapString(expandedFileName(extractFileName(source), headBytes), kMapUpperCase);
    result.destination = RemoveBackslash(extractFilePath(destination), "B") + "\\" + name;
  }

  result.scratch = m_folders.Tmp + "EXPAND.QRT";
  if (FileExists(result.scratch)) DeleteFiles(result.scratch);
  const MappedPath scratch = m_mapper.map(result.scratch);
  if (scratch.error != 0 || scratch.readOnly || !scratch.parentExists) {
    result.error = scratch.error != 0 ? scratch.error
                   : scratch.readOnly ? kErrorWriteProtect
                                      : kErrorPathNotFound;
    return result;
  }
  // A fixed name: made anew, never through a link someone left there; a failed expansion
  // leaves nothing.
  int expanded = 0;
  const auto fill = [&](int fd) {
    expanded = expandLzFile(in.get(), fd);
    // The copy's date is the source's, so the newer-file rule compares the right dates.
    return expanded != 0 ? EIO : finishCopy(fd, src);
  };
  const int err =
      replaceFile(scratch.host, fill, {.durability = fs::Durability::Unflushed, .exclusive = true});
  if (err != 0) result.error = expanded != 0 ? expanded : win32FromErrno(err);
  return result;
}

void WinFiles::sweepOnce(int folder, const std::filesystem::path& host) {
  struct stat st {};
  if (folder < 0 || ::fstat(folder, &st) != 0) return;
  if (m_swept.insert({st.st_dev, st.st_ino}).second) sweep(folder, host);
}

void WinFiles::sweep(int folder, const std::filesystem::path& host) {
  for (const std::string& name : fs::removeStaleTemps(folder)) m_mapper.noteChanged(host / name);
}

int WinFiles::replaceFile(const std::filesystem::path& host, const fs::FileFiller& fill,
                          const fs::ReplaceOptions& options) {
  if (const fs::EntryBelow entry = m_mapper.entryOf(host); entry.error == 0) {
    sweepOnce(entry.folder(), host.parent_path());
  }
  const int err = m_root.replaceFile(host, fill, options);
  if (err == 0) m_mapper.noteChanged(host);
  return err;
}

int WinFiles::replaceFile(const std::filesystem::path& host, std::string_view bytes,
                          const fs::ReplaceOptions& options) {
  return replaceFile(
      host, [bytes](int fd) { return fs::writeAll(fd, bytes); }, options);
}

int WinFiles::makeFolder(const std::filesystem::path& host, mode_t mode) {
  const fs::EntryBelow entry = m_mapper.entryOf(host);
  if (entry.error != 0) return entry.error;
  if (::mkdirat(entry.folder(), entry.name.c_str(), mode) != 0) return errno;
  m_mapper.noteChanged(host);
  return 0;
}

int WinFiles::deleteEntry(int dir, const std::string& name, const std::filesystem::path& host) {
  if (const int code = fault(host)) return code;
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return win32FromErrno(errno);
  if (!S_ISDIR(st.st_mode)) {
    const int code = ::unlinkat(dir, name.c_str(), 0) == 0 ? 0 : win32FromErrno(errno);
    m_mapper.noteChanged(host);
    return code;
  }
  // A folder goes with its contents; a link inside goes as a link, and a file in use stays
  // (with its folders) while the rest goes. Its entries are reached through the folder
  // itself, opened without following a link.
  const Fd folder = fs::openFolderAt(dir, name);
  if (!folder.valid()) return win32FromErrno(errno);
  std::vector<std::string> names;
  if (const int err = fs::listFolder(folder.get(), names)) return win32FromErrno(err);
  int first = 0;
  for (const std::string& entry : names) {
    const int code = deleteEntry(folder.get(), entry, host / entry);
    if (first == 0) first = code;
  }
  if (first != 0) return first;
  const int code = ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : win32FromErrno(errno);
  m_mapper.noteChanged(host);
  return code;
}

int WinFiles::DeleteFiles(std::string_view path) {
  if (!hasWildcard(path) && !FileExists(path)) return kErrorFileNotFound;
  if (m_beforeDelete) m_beforeDelete(Text(path));
  const MappedPath m = m_mapper.map(path, true);
  if (m.error != 0) return m.error;
  if (m.pattern.empty()) {
    if (m.readOnly) return kErrorWriteProtect;
    const fs::EntryBelow entry = m_mapper.entryOf(m.host);
    if (entry.error != 0) return win32FromErrno(entry.error);
    return deleteEntry(entry.folder(), entry.name, m.host);
  }
  if (!m.exists || !m.isFolder) return kErrorPathNotFound;
  const fs::EntryBelow entry = m_mapper.entryOf(m.host);
  if (entry.error != 0) return win32FromErrno(entry.error);
  const Fd folder = fs::openFolderAt(entry.folder(), entry.name);
  if (!folder.valid()) return win32FromErrno(errno);
  std::vector<std::string> names;
  if (const int err = fs::listFolder(folder.get(), names)) return win32FromErrno(err);
  // Every match is tried; the first failure is what the caller hears of.
  int first = 0;
  for (const std::string& name : names) {
    bool ok = true;
    const Text spelled = text::cp932FromUtf8(name, &ok);
    if (!ok || !matchesWildcard(spelled, m.pattern)) continue;
    const int code =
        m.readOnly ? kErrorWriteProtect : deleteEntry(folder.get(), name, m.host / name);
    if (first == 0) first = code;
  }
  return first;
}

int WinFiles::RemoveFolder(std::string_view folder, std::string_view patterns) {
  const Text base = AddBackslash(folder, "B");
  Text rest(patterns);
  while (!rest.empty()) {
    const int bar = MBPos("|", rest);
    const Text piece = bar > 0 ? StrLeft(rest, bar - 1) : rest;
    rest = bar > 0 ? StrFrom(rest, bar + 1) : Text();
    if (!piece.empty()) DeleteFiles(base + piece);
  }
  const MappedPath m = m_mapper.map(base);
  if (m.error != 0) return m.error;
  if (!m.exists) return missingCode(m);
  if (!m.isFolder || m.isDriveRoot) return kErrorAccessDenied;  // a drive stays
  if (m.readOnly) return kErrorWriteProtect;
  if (const int code = fault(m.host)) return code;
  const fs::EntryBelow entry = m_mapper.entryOf(m.host);
  if (entry.error != 0) return win32FromErrno(entry.error);
  // What killed copies left in it would keep it from going.
  if (const Fd inside = fs::openFolderAt(entry.folder(), entry.name); inside.valid()) {
    sweep(inside.get(), m.host);
  }
  if (::unlinkat(entry.folder(), entry.name.c_str(), AT_REMOVEDIR) != 0) {
    return win32FromErrno(errno);
  }
  m_mapper.noteChanged(m.host);
  return 0;
}

bool WinFiles::ForceFolders(std::string_view path) {
  const Text full = AddBackslash(path, "B");
  // Mostly the whole folder is there already: one walk instead of one per level. A path
  // with ".." goes level by level, since a level it passes through may still be made.
  if (full.find("..") == Text::npos && FolderExists(full)) return true;
  bool result = true;
  for (int at = MBPos("\\", full); at > 0; at = MBPos("\\", full, at + 1)) {
    const Text prefix = StrLeft(full, at);
    if (FolderExists(prefix)) continue;
    const MappedPath m = m_mapper.map(prefix);
    result = m.error == 0 && !m.readOnly && fault(m.host) == 0 && makeFolder(m.host, 0777) == 0;
  }
  return result;
}

void WinFiles::showMoveFailure() {
  ui::MessageRequest box;
  box.text = "MoveFileEx関数が失敗しました。";
  box.title = "内部エラー";
  box.icon = ui::MsgIcon::Warning;
  m_messages.show(box);
}

bool WinFiles::ReplaceLockedFile(std::string_view source, std::string_view destination) {
  const MappedPath from = m_mapper.map(source);
  if (from.error != 0) return false;
  Text copy;
  for (int n = 1;; ++n) {
    if (n > 9999) return false;
    copy = m_folders.Win + "QRTMP" + std::to_string(n) + ".TMP";
    const MappedPath to = m_mapper.map(copy);
    if (to.error != 0) return false;
    if (to.exists) continue;
    // Made exclusively: a name taken meanwhile (or a link left there) moves on to the next.
    const int code = copyMapped(from, to, true, false);
    if (code == kErrorFileExists) continue;
    if (code != 0) return false;
    break;
  }
  if (isNt()) {
    // The destination may be missing by then: the replacement then just puts the copy there.
    const MappedPath to = m_mapper.map(destination);
    if (to.error != 0 || !addPendingOperation(m_root, {GetShortPath(copy), to.windows})) {
      showMoveFailure();
      return false;
    }
    return true;
  }
  const Text shortDestination = GetShortPath(destination);
  const Text shortCopy = GetShortPath(copy);
  if (shortDestination.empty() || shortCopy.empty()) return false;
  // The boot reads it: on the disk before the caller goes on.
  const bool written =
      m_ini.WriteIniString("Rename", std::string_view(shortDestination),
                           std::string_view(shortCopy), m_folders.Win + "WININIT.INI");
  m_ini.flush();
  return written;
}

bool WinFiles::DeleteAtReboot(std::string_view path) {
  if (isNt()) {
    const Text full = GetShortPath(path);
    if (full.empty() || !addPendingOperation(m_root, {full, Text()})) {
      showMoveFailure();
      return false;
    }
    return true;
  }
  const MappedPath ini = m_mapper.map(m_folders.Win + "WININIT.INI");
  if (ini.error != 0 || ini.readOnly || ini.isLink) return false;
  std::string bytes;
  if (ini.exists) {
    const fs::FileBytes file =
        fs::readFileAt(m_mapper.entryOf(ini.host, PathMapper::EntryUse::Read));
    if (file.error != 0) return false;
    bytes = file.bytes;
  } else {
    bytes = "[Rename]\r\n";
  }
  const MappedPath target = m_mapper.map(path);
  const Text line =
      (target.error == 0 && target.isFolder ? "DirNul=" : "Nul=") + GetShortPath(path);
  // The new line goes before the first empty line inside [Rename], else at the end.
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto lf = bytes.find('\n', pos);
    std::string l = bytes.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
    if (l.ends_with('\r')) l.pop_back();
    lines.push_back(std::move(l));
    pos = lf == std::string::npos ? bytes.size() : lf + 1;
  }
  Text header;
  bool placed = false;
  std::string out;
  for (const std::string& l : lines) {
    if (l.starts_with('[')) header = l;
    if (!placed && l.empty() && PosText("[Rename]", header) > 0) {
      out += line + "\r\n";
      placed = true;
    }
    out += l + "\r\n";
  }
  if (!placed) out += line + "\r\n";
  return replaceFile(ini.host, out, {.durability = fs::Durability::Flushed}) == 0;
}

bool WinFiles::GetFreeSpaceEx(std::string_view path, std::int64_t& freeBytes) const {
  freeBytes = -1;
  const MappedPath m = m_mapper.map(AddBackslash(path, "B"));
  if (m.error != 0) return false;
  // The volume of the nearest folder that is there (the drive's folder at the least).
  stdfs::path host = m.host;
  struct stat st {};
  while ((::lstat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) && host.has_parent_path() &&
         host != host.parent_path()) {
    host = host.parent_path();
  }
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) return false;
  freeBytes = static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
  return true;
}

bool WinFiles::GetFreeSpace(std::string_view path, std::int64_t& freeBytes) const {
  return GetFreeSpaceEx(path, freeBytes);
}

Text WinFiles::GetShortPath(std::string_view path) const {
  const MappedPath m = m_mapper.map(path);
  if (m.error != 0 || !m.exists) return {};
  Text out = m.windows;
  if (!path.empty() && isPathDelimiterAt(path, path.size() - 1)) out = AddBackslash(out, "B");
  return out;
}

}  // namespace lobirex::setup
