// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/fs/file_descriptor.h"

namespace lobirex::fs {
namespace {

constexpr std::size_t kTempSuffixChars = 8;
constexpr char kTempDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string tempNameFor(const std::string& name, unsigned long salt) {
  std::string suffix;
  for (std::size_t i = 0; i < kTempSuffixChars; ++i) {
    suffix.push_back(kTempDigits[salt % 36]);
    salt /= 36;
  }
  return "." + name + "." + suffix + ".tmp";
}

// True for a name tempNameFor(name, ...) can give.
bool isTempNameOf(std::string_view entry, const std::string& name) {
  const std::size_t size = 1 + name.size() + 1 + kTempSuffixChars + 4;
  if (entry.size() != size || entry.front() != '.' || entry.substr(1, name.size()) != name ||
      entry[1 + name.size()] != '.' || !entry.ends_with(".tmp")) {
    return false;
  }
  const std::string_view suffix = entry.substr(2 + name.size(), kTempSuffixChars);
  return suffix.find_first_not_of(kTempDigits) == std::string_view::npos;
}

// Follows symbolic links from `path` to the path of what they finally name, which may not
// exist (a dangling link names where its file would be). ELOOP after too many links.
int resolveLinks(std::filesystem::path& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= link.size()) return ENAMETOOLONG;  // grew meanwhile
    link.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(link);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return ELOOP;
}

// Removes the temporary files of `name` that earlier saves left behind when they were killed
// before their rename: ours by name and owner, regular files, and not locked. A save holds
// the lock on its temporary file from creation to rename, so a locked one is in use.
void removeStaleTemps(int dir, const std::string& name) {
  const int listFd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* list = ::fdopendir(listFd);
  if (list == nullptr) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = ::readdir(list)) {
    const std::string entryName = entry->d_name;
    if (!isTempNameOf(entryName, name)) continue;
    // Looked at before it is opened: opening a device or a pipe can do things of its own.
    struct stat seen {};
    if (::fstatat(dir, entryName.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid()) {
      continue;
    }
    Fd fd(::openat(dir, entryName.c_str(),
                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) continue;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
      continue;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // The name must still be the file we locked.
    struct stat now {};
    if (::fstatat(dir, entryName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
      ::unlinkat(dir, entryName.c_str(), 0);
    }
  }
  ::closedir(list);
}

}  // namespace

OpenedFile openRegularFile(const std::filesystem::path& path, Links links) {
  OpenedFile opened;
  // Non-blocking open: a pipe without a writer must not hang the program here.
  const int flags =
      O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::NoFollow ? O_NOFOLLOW : 0);
  Fd fd(::open(path.c_str(), flags));
  if (!fd.valid()) {
    opened.error = errno;
    return opened;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    opened.error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    opened.error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    opened.error = ENXIO;
  }
  if (opened.error != 0) return opened;
  opened.size = static_cast<std::uint64_t>(st.st_size);
  opened.fd = fd.get();
  fd.release();
  return opened;
}

FileBytes readFile(const std::filesystem::path& path, std::uint64_t maxBytes, Links links) {
  FileBytes result;
  const OpenedFile opened = openRegularFile(path, links);
  if (opened.error != 0) {
    result.error = opened.error;
    return result;
  }
  Fd fd(opened.fd);
  auto refuse = [&result] {
    result.error = EFBIG;
    result.tooLarge = true;
    result.bytes = std::string();
    return result;
  };
  if (opened.size > maxBytes) return refuse();
  result.bytes.reserve(static_cast<std::size_t>(opened.size));
  char buf[65536];
  for (;;) {
    const long n = readFully(fd.get(), buf, sizeof buf);
    if (n < 0) {
      result.error = errno;
      result.bytes.clear();
      return result;
    }
    // A file that grows while it is read is held to the same bound.
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return refuse();
    result.bytes.append(buf, static_cast<std::size_t>(n));
    if (static_cast<std::size_t>(n) < sizeof buf) break;  // the end of the file
  }
  return result;
}

FileBytes readFileHead(const std::filesystem::path& path, std::size_t count, Links links) {
  FileBytes result;
  const OpenedFile opened = openRegularFile(path, links);
  if (opened.error != 0) {
    result.error = opened.error;
    return result;
  }
  Fd fd(opened.fd);
  result.bytes.resize(count);
  const long n = readFully(fd.get(), result.bytes.data(), count);
  if (n < 0) {
    result.error = errno;
    result.bytes.clear();
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(n));
  return result;
}

namespace {

FileFiller writerOf(std::string_view bytes) {
  return [bytes](int fd) { return writeAll(fd, bytes); };
}

// What a link standing at the target means to a replacement.
enum class LinkAtTarget { Refused, ReplacedItself };

// Replaces `name` in the open folder `dir` by a temporary file that `fill` writes, renamed
// over it. The steps that keep old files whole and clean up after killed saves are the same for
// every caller; only what a link at the target means differs.
int replaceIn(int dir, const std::string& name, const FileFiller& fill,
              const ReplaceOptions& options, LinkAtTarget linkAtTarget) {
  if (name.empty() || name == "." || name == "..") return EISDIR;

  // What stands at the target now decides the mode. Only a regular file is replaced: a
  // pipe or a device would be swapped for a plain file.
  mode_t mode = 0666;  // less the umask, as for any new file
  bool keepMode = false;
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (options.exclusive) return EEXIST;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (S_ISLNK(st.st_mode)) {
      if (linkAtTarget == LinkAtTarget::Refused) return EEXIST;
    } else if (!S_ISREG(st.st_mode)) {
      return EEXIST;
    } else {
      if (::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
      mode = st.st_mode & 07777;
      keepMode = true;
    }
  } else if (errno != ENOENT) {
    return errno;
  }

  if (options.sweepStaleTemps) removeStaleTemps(dir, name);

  std::random_device random;
  std::string tempName;
  Fd temp;
  // Holds the lock on the temporary file until the rename, so another save does not take
  // it for a stale one. A descriptor of its own: the writing one is closed before the rename
  // to see a delayed write error.
  Fd lock;
  for (int attempt = 0; attempt < 100 && !temp.valid(); ++attempt) {
    tempName = tempNameFor(name, (static_cast<unsigned long>(random()) << 16) ^ random());
    const int fd = ::openat(dir, tempName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode | S_IRUSR);
    if (fd < 0) {
      if (errno != EEXIST) return errno;
      continue;
    }
    temp.reset(fd);
    lock.reset(::openat(dir, tempName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat own {};
    if (!lock.valid() || ::flock(lock.get(), LOCK_EX) != 0 || ::fstat(fd, &own) != 0) {
      const int err = errno;
      ::unlinkat(dir, tempName.c_str(), 0);
      return err;
    }
    // Another save removed it in the moment before the lock: start again under another name.
    if (own.st_nlink == 0) temp.reset(-1);
  }
  if (!temp.valid()) return EEXIST;

  const bool flush = options.durability == Durability::Flushed;
  // The mode first: a filler may set a mode and times of its own.
  int err = keepMode && ::fchmod(temp.get(), mode) != 0 ? errno : 0;
  if (err == 0) err = fill(temp.get());
  if (err == 0 && flush && ::fsync(temp.get()) != 0) err = errno;
  const int closeErr = temp.close();
  if (err == 0) err = closeErr;
  if (err == 0) {
    // A rename replaces the entry at the target, never what a link there names.
    const int moved = options.exclusive
                          ? ::renameat2(dir, tempName.c_str(), dir, name.c_str(), RENAME_NOREPLACE)
                          : ::renameat(dir, tempName.c_str(), dir, name.c_str());
    if (moved != 0) err = errno;
  }
  if (err != 0) {
    ::unlinkat(dir, tempName.c_str(), 0);
    return err;
  }
  // The rename itself lasts only once the folder is on the disk; the new content is in
  // place already, so a failure here is not reported.
  if (flush) ::fsync(dir);
  return 0;
}

}  // namespace

int replaceFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
  // A link is saved through: the file it names is replaced in its own folder, the link kept.
  std::filesystem::path target = requested;
  if (const int err = resolveLinks(target); err != 0) return err;
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return EISDIR;
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;
  // A link that appeared since it was resolved is not followed a second time.
  return replaceIn(dir.get(), name, writerOf(bytes), ReplaceOptions{}, LinkAtTarget::Refused);
}

int replaceFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     std::string_view bytes, const ReplaceOptions& options) {
  return replaceFileBelow(base, relative, writerOf(bytes), options);
}

int replaceFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     const FileFiller& fill, const ReplaceOptions& options) {
  if (relative.empty() || relative.has_root_path()) return EINVAL;
  std::vector<std::string> names;
  for (const auto& part : relative) {
    const std::string name = part.string();
    if (name == "..") return EINVAL;
    if (!name.empty() && name != ".") names.push_back(name);
  }
  if (names.empty() || !relative.has_filename()) return EISDIR;
  Fd dir(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;
  // Folder by folder from the base, none of them a link.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    const int next =
        ::openat(dir.get(), names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return errno;
    dir.reset(next);
  }
  return replaceIn(dir.get(), names.back(), fill, options, LinkAtTarget::ReplacedItself);
}

}  // namespace lobirex::fs
