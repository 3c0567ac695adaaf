// SPDX-License-Identifier: GPL-3.0-or-later
// The classic numbered file errors through which every reader and writer reports a
// failure to the user, and the mapping of the system's errno values onto them.
#pragma once

#include <filesystem>

namespace lobirex::fs {

constexpr int kErrOutOfMemory = 7;
constexpr int kErrBadFileName = 52;
constexpr int kErrFileNotFound = 53;
constexpr int kErrBadFileMode = 54;
constexpr int kErrFileAlreadyOpen = 55;
constexpr int kErrDeviceIo = 57;
constexpr int kErrFileAlreadyExists = 58;
constexpr int kErrDiskFull = 61;
constexpr int kErrInputPastEnd = 62;
constexpr int kErrBadFileNameOrNumber = 64;
constexpr int kErrTooManyFiles = 67;
constexpr int kErrDeviceUnavailable = 68;
constexpr int kErrPermissionDenied = 70;
constexpr int kErrDiskNotReady = 71;
constexpr int kErrPathFileAccess = 75;
constexpr int kErrPathNotFound = 76;

// The classic error number of an errno value; 0 for 0. A value with no closer meaning
// counts as a device I/O error, so the user is always told something.
int classicFileError(int err);

// As above, but a missing file whose folder is missing too is "path not found", as a
// write into a folder that does not exist is.
int classicFileError(int err, const std::filesystem::path& path);

}  // namespace lobirex::fs
