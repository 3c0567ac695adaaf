// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace lobirex::fs {

// Several errno values share one classic number: EACCES, EROFS and EBUSY all give
// kErrPermissionDenied (70); EIO and any value not listed give kErrDeviceIo (57).
int classicFileError(int err) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kErrBadFileName;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
      return kErrPermissionDenied;
    case EISDIR:
    case ELOOP:
      return kErrPathFileAccess;
    case EEXIST:
      return kErrFileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrDiskFull;
    case EMFILE:
    case ENFILE:
      return kErrTooManyFiles;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kErrDeviceUnavailable;
    case ENOMEM:
      return kErrOutOfMemory;
    case EIO:
    default:
      return kErrDeviceIo;
  }
}

int classicFileError(int err, const std::filesystem::path& path) {
  if (err == ENOENT) {
    const std::filesystem::path folder = path.parent_path();
    struct stat st {};
    // Only ENOENT is refined: a parent folder that cannot be stat'ed either gives 76 instead of
    // 53, while a bare name such as "a.txt" has no parent and keeps 53.
    if (!folder.empty() && ::stat(folder.c_str(), &st) != 0) return kErrPathNotFound;
  }
  return classicFileError(err);
}

}  // namespace lobirex::fs
