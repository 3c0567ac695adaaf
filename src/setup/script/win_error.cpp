// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/win_error.h"

#include <cerrno>

#include "platform/text/cp932.h"
#include "setup/script/map_string.h"

namespace lobirex::setup {

// Any errno not listed below, including 0-free unknown or platform-specific values, falls to
// kErrorGenFailure (31), and the two flags matter only for ENOENT and EEXIST.
int win32FromErrno(int err, bool folderMissing, bool creatingFolder) {
  switch (err) {
    case 0:
      return kErrorSuccess;
    case ENOENT:
      // The same ENOENT becomes 3 when the caller knows the containing folder is missing too, and
      // 2 otherwise.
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
      // EEXIST gives 183 for a folder being created and 80 for anything else.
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

std::string GetErrorText(int code) {
  // Zero gives an empty string, without a CR LF either.
  if (code == 0) return {};
  // None of these may speak of restarting: that word makes the uninstall offer a restart.
  const char* utf8 = nullptr;
  switch (code) {
    case kErrorFileNotFound:
      utf8 = "ファイルが見つかりません。";
      break;
    case kErrorPathNotFound:
      utf8 = "フォルダが見つかりません。";
      break;
    case kErrorTooManyOpenFiles:
      utf8 = "開いているファイルが多すぎます。";
      break;
    case kErrorAccessDenied:
      utf8 = "アクセスできません。";
      break;
    case kErrorNotEnoughMemory:
      utf8 = "メモリが足りません。";
      break;
    case kErrorInvalidData:
      utf8 = "データが壊れています。";
      break;
    case kErrorNotSameDevice:
      utf8 = "別のドライブへは移動できません。";
      break;
    case kErrorWriteProtect:
      utf8 = "書き込みできない場所です。";
      break;
    case kErrorSharingViolation:
      utf8 = "ファイルは他のプログラムが使用中です。";
      break;
    case kErrorFileExists:
      utf8 = "同じ名前のファイルがあります。";
      break;
    case kErrorDiskFull:
      utf8 = "ディスクの空き容量が足りません。";
      break;
    case kErrorInvalidName:
      utf8 = "名前の形式が正しくないか、使えない文字を含んでいます。";
      break;
    case kErrorDirNotEmpty:
      utf8 = "フォルダが空ではありません。";
      break;
    case kErrorAlreadyExists:
      utf8 = "同じ名前のファイルまたはフォルダがあります。";
      break;
    case kErrorBadExeFormat:
      utf8 = "実行できる形式のファイルではありません。";
      break;
    case kErrorFilenameTooLong:
      utf8 = "名前が長すぎます。";
      break;
    default:
      break;
  }
  // Codes without a case of their own, kErrorGenFailure among them, get the general text with the
  // decimal code, so 31 yields the text ending in "(コード 31)。".
  const std::string message =
      utf8 != nullptr ? utf8 : "エラーが発生しました(コード " + std::to_string(code) + ")。";
  // The UTF-8 text is converted to CP932 before the full-width mapping, and CR LF is appended
  // after the mapping, so the line break itself is never mapped.
  return MapString(text::cp932FromUtf8(message), kMapFullWidth) + "\r\n";
}

}  // namespace lobirex::setup
