// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and atomic replacement. Errors come back as errno values
// (0 for success); classicFileError() turns them into the numbers users are shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::fs {

// Whether an open follows a symbolic link at the path itself. NoFollow refuses it (ELOOP),
// for files inside a folder tree where a link is never a way through.
enum class Links { Follow, NoFollow };

// A regular file opened for reading, or why not: folders (EISDIR) and devices, pipes and
// sockets (ENXIO) are refused instead of blocking or reading without end.
struct OpenedFile {
  int fd = -1;    // owned by the caller when error is 0; close it with ::close or fs::Fd
  int error = 0;  // errno, 0 when opened
  std::uint64_t size = 0;
};
OpenedFile openRegularFile(const std::filesystem::path& path, Links links = Links::Follow);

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
                   std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max(),
                   Links links = Links::Follow);

// readFile for the file `name` of the open folder `dir`, never through a link that stands at
// the name (ELOOP).
FileBytes readFileAt(int dir, const std::string& name,
                     std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// The first `count` bytes of a regular file (fewer when it is shorter), for a look at its
// header without reading the rest.
FileBytes readFileHead(const std::filesystem::path& path, std::size_t count,
                       Links links = Links::Follow);

// readFileHead for the file `name` of the open folder `dir`, never through a link that stands
// at the name (ELOOP).
FileBytes readFileHeadAt(int dir, const std::string& name, std::size_t count);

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

// Whether a replacement waits for the disk. Flushed: the new file and then its folder are
// synced before the call returns, so a crash afterwards finds the new content. Unflushed:
// the system writes them when it likes; the replacement is still atomic (old or new, never a
// mixture) for every reader while the system runs, for a file written often whose last
// state is what counts.
enum class Durability { Flushed, Unflushed };

struct ReplaceOptions {
  Durability durability = Durability::Flushed;
  // Only a new file: nothing is written when anything stands at the target (EEXIST).
  bool exclusive = false;
  // First remove the temporary files of this name that killed replacements left behind.
  // That reads the whole folder: a caller that fills a folder of thousands of files, or
  // writes one file again and again, sweeps once or not at all (a killed replacement leaves
  // one temporary file, which the next sweep of its name removes).
  bool sweepStaleTemps = true;
  // A file of the caller's own whose owner write bit is off is replaced all the same, as its
  // owner could set the bit first: the rename replaces the entry and nothing is written into
  // the old file, so its other names (hard links) keep it as it was.
  bool replaceReadOnly = false;
};

// Removes from the open folder `dir` the temporary files of every name that killed
// replacements left behind (the names the replacements above give them; regular files of
// ours, not in use by a running replacement), reading the folder once. Nothing else in it is
// touched. Returns the names removed.
std::vector<std::string> removeStaleTemps(int dir);

// Replaces the file `relative` below the folder `base` as replaceFileAtomically does, but
// never through a symbolic link: each folder of `relative` is opened without following one
// (a link there fails with ELOOP or ENOTDIR, a missing folder with ENOENT), and a link that
// stands at the target itself is an entry of its own, replaced by the new file, so the
// file it names is neither read nor written and a dangling one creates nothing where it
// points. `relative` is a plain path below `base`: absolute or with ".." it is refused
// (EINVAL). `base` itself is opened as given, links and all.
int replaceFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     std::string_view bytes, const ReplaceOptions& options = {});

// The content of a replacement, written by the caller into the open temporary file (a copy
// streamed from another file, with the mode and times it should have). Returns 0 or an errno,
// which abandons the replacement.
using FileFiller = std::function<int(int fd)>;

// replaceFileAtomically with content that `fill` writes: a large file made as it is written,
// never held whole in memory. A filler that throws leaves no temporary file behind, and the
// exception goes on to the caller.
int replaceFileAtomically(const std::filesystem::path& target, const FileFiller& fill);

// replaceFileBelow with content that `fill` writes.
int replaceFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     const FileFiller& fill, const ReplaceOptions& options = {});

// replaceFileBelow for the entry `name` of the open folder `dir`, for a caller that holds the
// folder open already (as fs::EntryBelow gives it).
int replaceFileAt(int dir, const std::string& name, const FileFiller& fill,
                  const ReplaceOptions& options = {});

}  // namespace lobirex::fs
