// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/fs/file_descriptor.h"

namespace lobirex::fs {
namespace {

std::string tempNameFor(const std::string& name, unsigned long salt) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  for (int i = 0; i < 8; ++i) {
    suffix.push_back(kDigits[salt % 36]);
    salt /= 36;
  }
  return "." + name + "." + suffix + ".tmp";
}

}  // namespace

FileBytes readFile(const std::filesystem::path& path) {
  FileBytes result;
  // Non-blocking open: a pipe without a writer must not hang the program here.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) {
    result.error = errno;
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.error = errno;
    return result;
  }
  if (S_ISDIR(st.st_mode)) {
    result.error = EISDIR;
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = ENXIO;
    return result;
  }
  result.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = errno;
      result.bytes.clear();
      return result;
    }
    if (n == 0) break;
    result.bytes.append(buf, static_cast<std::size_t>(n));
  }
  return result;
}

int replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return EISDIR;
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;

  // What stands at the target now decides the mode; a link is not followed.
  mode_t mode = 0666;  // less the umask, as for any new file
  bool keepMode = false;
  struct stat st {};
  if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (S_ISREG(st.st_mode)) {
      if (::faccessat(dir.get(), name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
      mode = st.st_mode & 07777;
      keepMode = true;
    }
  } else if (errno != ENOENT) {
    return errno;
  }

  std::random_device random;
  std::string tempName;
  Fd temp;
  for (int attempt = 0; attempt < 100 && !temp.valid(); ++attempt) {
    tempName = tempNameFor(name, (static_cast<unsigned long>(random()) << 16) ^ random());
    const int fd = ::openat(dir.get(), tempName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      temp.reset(fd);
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  if (!temp.valid()) return EEXIST;

  int err = writeAll(temp.get(), bytes);
  if (err == 0 && keepMode && ::fchmod(temp.get(), mode) != 0) err = errno;
  if (err == 0 && ::fsync(temp.get()) != 0) err = errno;
  const int closeErr = temp.close();
  if (err == 0) err = closeErr;
  if (err == 0 && ::renameat(dir.get(), tempName.c_str(), dir.get(), name.c_str()) != 0) {
    err = errno;
  }
  if (err != 0) {
    ::unlinkat(dir.get(), tempName.c_str(), 0);
    return err;
  }
  // The rename itself lasts only once the folder is on the disk; the new content is in
  // place already, so a failure here is not reported.
  ::fsync(dir.get());
  return 0;
}

}  // namespace lobirex::fs
