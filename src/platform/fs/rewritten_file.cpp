// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/rewritten_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace lobirex::fs {

RewrittenFile::RewrittenFile(const std::filesystem::path& base,
                             const std::filesystem::path& relative, bool sweepStaleTemps)
    : m_sweep(sweepStaleTemps) {
  m_error = detail::openFolderBelow(base, relative, m_folder, m_name);
}

RewrittenFile::~RewrittenFile() {
  dropSpare();
}

bool RewrittenFile::unchanged(const struct stat& st, const Version& v) {
  return S_ISREG(st.st_mode) && st.st_dev == v.device && st.st_ino == v.inode &&
         static_cast<std::size_t>(st.st_size) == v.size && st.st_mtim.tv_sec == v.modified.tv_sec &&
         st.st_mtim.tv_nsec == v.modified.tv_nsec;
}

void RewrittenFile::dropSpare() {
  if (!m_spare) return;
  // Removed only while its name is still the writer's file.
  struct stat st {};
  if (::fstatat(m_folder.get(), m_spare->file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      st.st_dev == m_spare->device && st.st_ino == m_spare->inode) {
    ::unlinkat(m_folder.get(), m_spare->file.name.c_str(), 0);
  }
  m_spare.reset();
}

int RewrittenFile::writeInto(Version& v, std::string_view bytes) {
  const int fd = v.file.fd.get();
  std::size_t at = std::min(v.same, bytes.size());
  while (at < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    at += static_cast<std::size_t>(n);
  }
  if (v.size > bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    return errno;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  v.same = v.size = bytes.size();
  v.modified = st.st_mtim;
  return 0;
}

int RewrittenFile::replace(std::string_view bytes, std::size_t changedFrom) {
  if (m_error != 0) return m_error;
  const int dir = m_folder.get();
  if (m_current) m_current->same = std::min(m_current->same, changedFrom);
  if (m_spare) m_spare->same = std::min(m_spare->same, changedFrom);

  // The target is either the writer's own file as it left it, or the file starts again from
  // whatever stands there (the first time, or after another program replaced or changed it).
  struct stat st {};
  const bool ours = m_current && ::fstatat(dir, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                    unchanged(st, *m_current);
  if (!ours) {
    m_current.reset();
    dropSpare();
    detail::Target target;
    if (const int err =
            detail::examineTarget(dir, m_name, detail::LinkAtTarget::ReplacedItself, target);
        err != 0) {
      return err;
    }
    m_mode = target.mode;
    m_keepMode = target.keepMode;
    if (m_sweep) detail::removeStaleTemps(dir, m_name);
    m_sweep = false;
  }
  // The spare is used again only while its name still holds it, as the writer left it.
  if (m_spare && (::fstatat(dir, m_spare->file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                  !unchanged(st, *m_spare))) {
    m_spare.reset();
  }
  if (!m_spare) {
    Version v;
    if (const int err = detail::createTempFile(dir, m_name, m_mode, v.file); err != 0) return err;
    struct stat own {};
    if ((m_keepMode && ::fchmod(v.file.fd.get(), m_mode) != 0) ||
        ::fstat(v.file.fd.get(), &own) != 0) {
      const int err = errno;
      ::unlinkat(dir, v.file.name.c_str(), 0);
      return err;
    }
    v.device = own.st_dev;
    v.inode = own.st_ino;
    v.modified = own.st_mtim;
    m_spare = std::move(v);
  }
  if (const int err = writeInto(*m_spare, bytes); err != 0) {
    dropSpare();
    return err;
  }

  // A rename replaces the entry at the target, never what a link there names.
  const char* spareName = m_spare->file.name.c_str();
  if (ours && m_exchange) {
    if (::renameat2(dir, spareName, dir, m_name.c_str(), RENAME_EXCHANGE) == 0) {
      // The names changed places: the version before is the spare now, under the spare's name.
      Version now = std::move(*m_spare);
      Version before = std::move(*m_current);
      before.file.name = std::move(now.file.name);
      m_current = std::move(now);
      m_spare = std::move(before);
      return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
      const int err = errno;
      dropSpare();
      return err;
    }
    m_exchange = false;  // the file system cannot: a new file each time from here on
  }
  if (::renameat(dir, spareName, dir, m_name.c_str()) != 0) {
    const int err = errno;
    dropSpare();
    return err;
  }
  m_current = std::move(m_spare);
  m_spare.reset();
  return 0;
}

int RewrittenFile::flush() {
  int err = 0;
  if (m_current && ::fsync(m_current->file.fd.get()) != 0) err = errno;
  dropSpare();
  m_current.reset();
  // The new entry at the target, and the spare's removal, last once the folder is synced.
  if (m_error == 0) ::fsync(m_folder.get());
  return err;
}

}  // namespace lobirex::fs
