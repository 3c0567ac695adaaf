// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every atomic replacement shares: the folder opened without links, what stands
// at the target, and the temporary file beside it that a rename puts in its place.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/file_descriptor.h"

namespace lobirex::fs::detail {

// Opens the folder of `relative` below `base`, each folder without following a link (a
// link there fails with ELOOP or ENOTDIR), and gives the last part of `relative` as `name`.
// `relative` must be a plain path below `base`: absolute or with ".." it is refused (EINVAL).
// Returns 0 or the errno.
int openFolderBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                    Fd& folder, std::string& name);

// What a replacement finds at its target, and the mode the new file takes.
struct Target {
  bool exists = false;
  mode_t mode = 0666;     // less the umask, as for any new file
  bool keepMode = false;  // a regular file stands there: the new one takes its mode bits
};

// What a link standing at the target means to a replacement.
enum class LinkAtTarget { Refused, ReplacedItself };

// Looks at `name` in `dir`: a folder is refused with EISDIR, a pipe, a device or a socket
// (and a link, when refused) with EEXIST, a regular file that may not be written with its
// errno, unless `ownReadOnly` lets one of the caller's own whose owner write bit is off
// through. Returns 0 when a replacement may go ahead.
int examineTarget(int dir, const std::string& name, LinkAtTarget links, Target& target,
                  bool ownReadOnly = false);

// A temporary file beside the target, named after it with a mark of the program's own
// (".NAME.lobirex-xxxxxxxx.tmp"), created exclusively and locked for as long as it is in use,
// so that a sweep by another replacement leaves it alone.
struct TempFile {
  std::string name;
  Fd fd;    // open for writing
  Fd lock;  // holds the lock; a descriptor of its own, so `fd` may be closed first
};

// Creates a temporary file for `name` in `dir` with `mode`. Returns 0 or the errno.
int createTempFile(int dir, const std::string& name, mode_t mode, TempFile& temp);

// Removes the temporary files of `name` that replacements left behind when they were killed
// before their rename: ours by name (the mark included) and owner, regular files, and not
// locked. A file of the user's own that only looks like one (".notes.20240101.tmp") stays.
void removeStaleTemps(int dir, const std::string& name);
// The same for the temporary files of every name in `dir`, in one reading of the folder;
// returns the names removed.
std::vector<std::string> removeStaleTemps(int dir);

}  // namespace lobirex::fs::detail
