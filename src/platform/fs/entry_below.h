// SPDX-License-Identifier: GPL-3.0-or-later
// An entry below a base folder reached without following a link, for the code that changes or
// reads it through the calls relative to its folder (unlinkat, mkdirat, renameat, fstatat).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/fs/file_descriptor.h"
#include "platform/fs/files.h"

namespace lobirex::fs {

// The folder that holds an entry, opened folder by folder from a base without following a
// link, and the entry's name in it. What is done through it acts inside that folder: a folder
// on the way that is swapped for a link afterwards cannot lead it anywhere else.
struct EntryBelow {
  int error = 0;  // 0, or the errno of opening the folder (ELOOP or ENOTDIR: a link on the way)
  std::shared_ptr<const Fd> handle;  // the folder, shared with the FoldersBelow that keeps it
  std::string name;
  // The folder's descriptor, for the calls relative to it (-1 when it did not open).
  int folder() const { return handle ? handle->get() : -1; }
};

// Opens the folder of `relative` below `base`, as replaceFileBelow does. `relative` is a plain
// path below `base`: absolute or with ".." it is refused (EINVAL). `base` itself is opened as
// given, links and all.
EntryBelow openEntryBelow(const std::filesystem::path& base, const std::filesystem::path& relative);

// Opens entries below one base folder as openEntryBelow does, keeping the folders it opened
// for the next entries in them. A kept folder is used again only while its path still leads
// to it (the same folder, and no link anywhere on the way): a look at each folder of the path
// instead of opening every one of them from the base. A folder moved away or swapped for a link
// is opened afresh from the base, without following a link.
class FoldersBelow {
 public:
  explicit FoldersBelow(std::filesystem::path base) : m_base(std::move(base)) {}

  EntryBelow open(const std::filesystem::path& relative);
  // Closes every kept folder.
  void clear() { m_kept.clear(); }

 private:
  struct Kept {
    std::shared_ptr<const Fd> folder;
    dev_t device = 0;
    ino_t inode = 0;
  };
  static constexpr std::size_t kMostKept = 16;

  bool stillLeadsTo(const std::filesystem::path& parent, const Kept& kept) const;

  std::filesystem::path m_base;
  std::unordered_map<std::string, Kept> m_kept;  // by the folder's path below the base
};

// The folder `name` of the open folder `dir`, never through a link (ELOOP or ENOTDIR): not
// valid, with errno set, when it cannot be opened.
Fd openFolderAt(int dir, const std::string& name);

// Makes the folders of `relative` below `base` that are missing, each made in the one before
// and opened without following a link, so a link on the way (ELOOP or ENOTDIR) stops it
// before anything is made where the link leads. `relative` is a plain path below `base`:
// absolute or with ".." it is refused (EINVAL). `base` itself is opened as given, links and
// all. Returns 0 or the errno of the failing step.
int makeFoldersBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     mode_t mode = 0777);

// readFileAt for the entry, or the error of opening its folder.
FileBytes readFileAt(const EntryBelow& entry,
                     std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// readFileHeadAt for the entry, or the error of opening its folder.
FileBytes readFileHeadAt(const EntryBelow& entry, std::size_t count);

// readFile for the file `relative` below the folder `base`, as replaceFileBelow reaches it:
// each folder of `relative` opened without following a link (ELOOP or ENOTDIR), and a link at
// the file's own name not read through (ELOOP). `base` itself is opened as given.
FileBytes readFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                        std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// The names in the open folder `dir` but "." and "..". Returns 0 or the errno.
int listFolder(int dir, std::vector<std::string>& names);

}  // namespace lobirex::fs
