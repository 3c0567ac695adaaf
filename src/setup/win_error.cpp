// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/win_error.h"

#include <cerrno>

namespace lobirex::setup {

// Errno 0 yields kErrorSuccess, and any errno without a case of its own yields kErrorGenFailure.
int win32FromErrno(int err, bool folderMissing, bool creatingFolder) {
  switch (err) {
    case 0:
      return kErrorSuccess;
    case ENOENT:
      // With folderMissing, a missing entry is reported as a missing path (3) rather than a
      // missing file (2).
      return folderMissing ? kErrorPathNotFound : kErrorFileNotFound;
    case ENOTDIR:
      return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP:  // a link met where a file was expected: links are never followed
      return kErrorAccessDenied;
    case EROFS:
      return kErrorWriteProtect;
    case EBUSY:
    case ETXTBSY:
      return kErrorSharingViolation;
    case EEXIST:
      // A folder being created that already exists gets 183; anything else gets 80.
      return creatingFolder ? kErrorAlreadyExists : kErrorFileExists;
    case ENOSPC:
    case EDQUOT:
      return kErrorDiskFull;
    case EINVAL:
    case EILSEQ:
      return kErrorInvalidName;
    case ENOTEMPTY:
      return kErrorDirNotEmpty;
    case ENAMETOOLONG:
      return kErrorFilenameTooLong;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case ENOMEM:
      return kErrorNotEnoughMemory;
    case EXDEV:
      return kErrorNotSameDevice;
    default:
      return kErrorGenFailure;
  }
}

}  // namespace lobirex::setup
