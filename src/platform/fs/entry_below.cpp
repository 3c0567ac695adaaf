// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/entry_below.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/fs/temp_files.h"

namespace lobirex::fs {

EntryBelow openEntryBelow(const std::filesystem::path& base,
                          const std::filesystem::path& relative) {
  EntryBelow entry;
  Fd folder;
  entry.error = detail::openFolderBelow(base, relative, folder, entry.name);
  if (entry.error == 0) entry.handle = std::make_shared<const Fd>(std::move(folder));
  return entry;
}

EntryBelow FoldersBelow::open(const std::filesystem::path& relative) {
  const std::string name = relative.filename().string();
  const std::filesystem::path parent = relative.parent_path();
  const auto kept = m_kept.find(parent.native());
  if (kept != m_kept.end() && !name.empty() && name != "." && name != "..") {
    if (stillLeadsTo(parent, kept->second)) {
      EntryBelow entry;
      entry.handle = kept->second.folder;
      entry.name = name;
      return entry;
    }
    m_kept.erase(kept);
  }
  EntryBelow entry = openEntryBelow(m_base, relative);
  struct stat st {};
  if (entry.error != 0 || ::fstat(entry.folder(), &st) != 0) return entry;
  if (m_kept.size() >= kMostKept) m_kept.clear();
  m_kept[parent.native()] = Kept{entry.handle, st.st_dev, st.st_ino};
  return entry;
}

// The kept folder is used again only when the path still reaches it as opening it afresh
// would: every folder on the way a folder and not a link (a folder moved out of the base and
// a link put in its place would otherwise lead to it outside), and the last one the same
// device and inode. The base itself is taken as given, links and all.
bool FoldersBelow::stillLeadsTo(const std::filesystem::path& parent, const Kept& kept) const {
  struct stat st {};
  if (parent.empty() && ::stat(m_base.c_str(), &st) != 0) return false;
  std::filesystem::path at = m_base;
  for (const auto& part : parent) {
    at /= part;
    if (::lstat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  }
  return st.st_dev == kept.device && st.st_ino == kept.inode;
}

Fd openFolderAt(int dir, const std::string& name) {
  return Fd(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

int makeFoldersBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                     mode_t mode) {
  if (relative.has_root_path()) return EINVAL;
  for (const auto& part : relative) {
    if (part == "..") return EINVAL;
  }
  Fd dir(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;
  for (const auto& part : relative) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    // A link at the name is an entry that stands there (EEXIST); opening it as a folder fails.
    if (::mkdirat(dir.get(), name.c_str(), mode) != 0 && errno != EEXIST) return errno;
    Fd next = openFolderAt(dir.get(), name);
    if (!next.valid()) return errno;
    dir = std::move(next);
  }
  return 0;
}

FileBytes readFileAt(const EntryBelow& entry, std::uint64_t maxBytes) {
  if (entry.error != 0) return {entry.error, {}};
  return readFileAt(entry.folder(), entry.name, maxBytes);
}

FileBytes readFileHeadAt(const EntryBelow& entry, std::size_t count) {
  if (entry.error != 0) return {entry.error, {}};
  return readFileHeadAt(entry.folder(), entry.name, count);
}

FileBytes readFileBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                        std::uint64_t maxBytes) {
  return readFileAt(openEntryBelow(base, relative), maxBytes);
}

int listFolder(int dir, std::vector<std::string>& names) {
  // The listing reads through a descriptor of its own, so `dir` stays open and where it was.
  Fd own(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!own.valid()) return errno;
  DIR* list = ::fdopendir(own.get());
  if (list == nullptr) return errno;
  own.release();
  int err = 0;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(list);
    if (e == nullptr) {
      err = errno;
      break;
    }
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(list);
  return err;
}

}  // namespace lobirex::fs
