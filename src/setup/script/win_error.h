// SPDX-License-Identifier: GPL-3.0-or-later
// The installer reports file and folder failures as Win32 error codes (0 for success),
// which callers compare by value and show with GetErrorText.
#pragma once

#include <string>

namespace lobirex::setup {

constexpr int kErrorSuccess = 0;
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorTooManyOpenFiles = 4;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorNotEnoughMemory = 8;
constexpr int kErrorInvalidData = 13;
constexpr int kErrorNotSameDevice = 17;
constexpr int kErrorWriteProtect = 19;
constexpr int kErrorGenFailure = 31;
constexpr int kErrorSharingViolation = 32;
constexpr int kErrorFileExists = 80;
constexpr int kErrorDiskFull = 112;
constexpr int kErrorInvalidName = 123;
constexpr int kErrorDirNotEmpty = 145;
constexpr int kErrorAlreadyExists = 183;
constexpr int kErrorBadExeFormat = 193;
constexpr int kErrorFilenameTooLong = 206;

// What an errno means for the operation that met it. A missing entry is "file not found"
// unless the folder it should be in is missing too (`folderMissing`); an existing one is
// "already exists" for a folder being created (`creatingFolder`), else "file exists".
int win32FromErrno(int err, bool folderMissing = false, bool creatingFolder = false);

// The message for a code, in full-width CP932 and ending in CR LF; "" for 0. Codes without a
// text of their own get a general one with the number.
std::string GetErrorText(int code);

}  // namespace lobirex::setup
