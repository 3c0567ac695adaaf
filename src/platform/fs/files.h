// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and atomic replacement. Errors come back as errno values
// (0 for success); classicFileError() turns them into the numbers users are shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace lobirex::fs {

struct FileBytes {
  int error = 0;          // errno, 0 when read
  std::string bytes;      // the whole file when error is 0
  bool tooLarge = false;  // the file is longer than the reader's bound (error EFBIG)
};

// Reads a whole regular file. Folders, devices and pipes are refused (EISDIR, ENXIO)
// instead of blocking or reading without end.
// A file longer than `maxBytes` is refused before anything is read (EFBIG, tooLarge), so
// a huge or sparse file costs neither time nor memory.
FileBytes readFile(const std::filesystem::path& path,
                   std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// Replaces the file at `target` with `bytes` so that readers see either the old or the
// new content, never a mixture: the bytes go to a new temporary file in the same folder,
// are flushed to the disk, and the temporary file is renamed over the target. A failure
// at any step leaves the old file as it was and removes the temporary file.
// A symbolic link is saved through: the file it finally names is replaced in that file's
// folder and the link stays; a dangling link creates its file when that folder exists.
// Only a regular file is replaced: a folder is refused with EISDIR, anything else (a pipe,
// a device, a socket) with EEXIST, and nothing is written. An existing file keeps its
// permission bits; a file that may not be written (EACCES) is not replaced. Temporary files
// of the same name left behind by a save that was killed are removed first (ours by name
// and owner, and not in use by a running save). Returns 0 or the errno of the failing step.
int replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace lobirex::fs
