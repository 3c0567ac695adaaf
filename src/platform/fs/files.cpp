// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fs/file_descriptor.h"
#include "platform/fs/temp_files.h"

namespace lobirex::fs {
namespace {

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

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// What `open` gave, kept when it is a regular file. Opened non-blocking: a pipe without a
// writer must not hang the program.
OpenedFile regularFileOf(int openedFd) {
  OpenedFile opened;
  Fd fd(openedFd);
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
  opened.fd = fd.release();
  return opened;
}

FileBytes readOpened(const OpenedFile& opened, std::uint64_t maxBytes) {
  FileBytes result;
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

// The first `count` bytes of what was opened (fewer when it is shorter).
FileBytes readHead(const OpenedFile& opened, std::size_t count) {
  FileBytes result;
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

}  // namespace

OpenedFile openRegularFile(const std::filesystem::path& path, Links links) {
  return regularFileOf(
      ::open(path.c_str(), kReadFlags | (links == Links::NoFollow ? O_NOFOLLOW : 0)));
}

FileBytes readFile(const std::filesystem::path& path, std::uint64_t maxBytes, Links links) {
  return readOpened(openRegularFile(path, links), maxBytes);
}

FileBytes readFileAt(int dir, const std::string& name, std::uint64_t maxBytes) {
  return readOpened(regularFileOf(::openat(dir, name.c_str(), kReadFlags | O_NOFOLLOW)), maxBytes);
}

FileBytes readFileHead(const std::filesystem::path& path, std::size_t count, Links links) {
  return readHead(openRegularFile(path, links), count);
}

FileBytes readFileHeadAt(int dir, const std::string& name, std::size_t count) {
  return readHead(regularFileOf(::openat(dir, name.c_str(), kReadFlags | O_NOFOLLOW)), count);
}

namespace {

FileFiller writerOf(std::string_view bytes) {
  return [bytes](int fd) { return writeAll(fd, bytes); };
}

using detail::LinkAtTarget;

// Replaces `name` in the open folder `dir` by a temporary file that `fill` writes, renamed
// over it. The steps that keep old files whole and clean up after killed saves are the same for
// every caller; only what a link at the target means differs.
int replaceIn(int dir, const std::string& name, const FileFiller& fill,
              const ReplaceOptions& options, LinkAtTarget linkAtTarget) {
  detail::Target target;
  const int found = detail::examineTarget(dir, name, linkAtTarget, target, options.replaceReadOnly);
  if (options.exclusive && target.exists) return EEXIST;
  if (found != 0) return found;

  if (options.sweepStaleTemps) detail::removeStaleTemps(dir, name);

  // Holds the lock on the temporary file until the rename, so another save does not take
  // it for a stale one; the writing descriptor is closed before the rename to see a delayed
  // write error.
  detail::TempFile temp;
  if (const int err = detail::createTempFile(dir, name, target.mode, temp); err != 0) return err;

  const bool flush = options.durability == Durability::Flushed;
  // The mode first: a filler may set a mode and times of its own.
  int err = target.keepMode && ::fchmod(temp.fd.get(), target.mode) != 0 ? errno : 0;
  if (err == 0) {
    try {
      err = fill(temp.fd.get());
    } catch (...) {
      // A filler that ran out of memory, say: the old file stays, and no partial one.
      ::unlinkat(dir, temp.name.c_str(), 0);
      throw;
    }
  }
  if (err == 0 && flush && ::fsync(temp.fd.get()) != 0) err = errno;
  const int closeErr = temp.fd.close();
  if (err == 0) err = closeErr;
  if (err == 0) {
    // A rename replaces the entry at the target, never what a link there names.
    const int moved = options.exclusive
                          ? ::renameat2(dir, temp.name.c_str(), dir, name.c_str(), RENAME_NOREPLACE)
                          : ::renameat(dir, temp.name.c_str(), dir, name.c_str());
    if (moved != 0) err = errno;
  }
  if (err != 0) {
    ::unlinkat(dir, temp.name.c_str(), 0);
    return err;
  }
  // The rename itself lasts only once the folder is on the disk; the new content is in
  // place already, so a failure here is not reported.
  if (flush) ::fsync(dir);
  return 0;
}

}  // namespace

int replaceFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
  return replaceFileAtomically(requested, writerOf(bytes));
}

int replaceFileAtomically(const std::filesystem::path& requested, const FileFiller& fill) {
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
  return replaceIn(dir.get(), name, fill, ReplaceOptions{}, LinkAtTarget::Refused);
}

int replaceFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     std::string_view bytes, const ReplaceOptions& options) {
  return replaceFileBelow(base, relative, writerOf(bytes), options);
}

int replaceFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     const FileFiller& fill, const ReplaceOptions& options) {
  Fd dir;
  std::string name;
  if (const int err = detail::openFolderBelow(base, relative, dir, name); err != 0) return err;
  return replaceFileAt(dir.get(), name, fill, options);
}

int replaceFileAt(int dir, const std::string& name, const FileFiller& fill,
                  const ReplaceOptions& options) {
  return replaceIn(dir, name, fill, options, LinkAtTarget::ReplacedItself);
}

std::vector<std::string> removeStaleTemps(int dir) {
  return detail::removeStaleTemps(dir);
}

}  // namespace lobirex::fs
