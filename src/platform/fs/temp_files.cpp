// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>
#include <vector>

namespace lobirex::fs::detail {
namespace {

// A temporary file's name: "." + the target's name + ".lobirex-" + eight characters + ".tmp".
// The mark is what a sweep goes by: a person's own ".notes.20240101.tmp" does not have it, so
// only what a replacement made is ever taken for a leftover.
constexpr std::string_view kTempMark = ".lobirex-";
constexpr std::size_t kTempSuffixChars = 8;
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kTempTail = kTempMark.size() + kTempSuffixChars + kTempEnd.size();
constexpr char kTempDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// The part of the target's name that its temporary file's name holds: all of it, or as much
// as leaves room for the rest within the longest name a folder takes (cut before a UTF-8
// character, never inside one), so that a target of any length has its temporary file.
std::string_view nameInTemp(std::string_view name) {
  constexpr std::size_t kRoom = NAME_MAX - 1 - kTempTail;
  if (name.size() <= kRoom) return name;
  std::size_t cut = kRoom;
  // A UTF-8 character is four bytes at the most: a name that is no UTF-8 is cut anywhere.
  while (cut + 3 > kRoom && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

std::string tempNameFor(const std::string& name, unsigned long salt) {
  std::string suffix;
  for (std::size_t i = 0; i < kTempSuffixChars; ++i) {
    suffix.push_back(kTempDigits[salt % 36]);
    salt /= 36;
  }
  std::string temp = ".";
  temp += nameInTemp(name);
  temp += kTempMark;
  temp += suffix;
  temp += kTempEnd;
  return temp;
}

// True for a name of the shape tempNameFor gives, with `part` between the leading dot and the
// mark.
bool hasTempShape(std::string_view entry, std::string_view part) {
  if (entry.size() != 1 + part.size() + kTempTail || entry.front() != '.' ||
      entry.substr(1, part.size()) != part) {
    return false;
  }
  const std::string_view tail = entry.substr(1 + part.size());
  const std::string_view suffix = tail.substr(kTempMark.size(), kTempSuffixChars);
  return tail.starts_with(kTempMark) && tail.ends_with(kTempEnd) &&
         suffix.find_first_not_of(kTempDigits) == std::string_view::npos;
}

// True for a name tempNameFor(name, ...) can give.
bool isTempNameOf(std::string_view entry, const std::string& name) {
  return hasTempShape(entry, nameInTemp(name));
}

// True for a name tempNameFor gives to some target: a name a replacement can have (not empty,
// "." or "..") between the leading dot and the mark.
bool isTempName(std::string_view entry) {
  if (entry.size() <= 1 + kTempTail) return false;
  const std::string_view part = entry.substr(1, entry.size() - 1 - kTempTail);
  return part != "." && part != ".." && hasTempShape(entry, part);
}

// A salt for a temporary name: from the system's random source, one call and no state kept.
unsigned long randomSalt() {
  unsigned long salt = 0;
  if (::getrandom(&salt, sizeof salt, GRND_NONBLOCK) != sizeof salt) {
    // Too early in the boot for the random source: the time and the process still differ.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    salt = static_cast<unsigned long>(now.tv_nsec) ^
           (static_cast<unsigned long>(::getpid()) << 32) ^ static_cast<unsigned long>(now.tv_sec);
  }
  return salt;
}

}  // namespace

int openFolderBelow(const std::filesystem::path& base, const std::filesystem::path& relative,
                    Fd& folder, std::string& name) {
  if (relative.empty() || relative.has_root_path()) return EINVAL;
  std::vector<std::string> names;
  for (const auto& part : relative) {
    const std::string partName = part.string();
    if (partName == "..") return EINVAL;
    if (!partName.empty() && partName != ".") names.push_back(partName);
  }
  if (names.empty() || !relative.has_filename()) return EISDIR;
  Fd dir(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;
  // Folder by folder from the base, none of them a link.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    const int next =
        ::openat(dir.get(), names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return errno;
    dir.reset(next);
  }
  folder = std::move(dir);
  name = names.back();
  return 0;
}

int examineTarget(int dir, const std::string& name, LinkAtTarget links, Target& target,
                  bool ownReadOnly) {
  if (name.empty() || name == "." || name == "..") return EISDIR;
  target = Target{};
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? 0 : errno;
  target.exists = true;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (S_ISLNK(st.st_mode)) return links == LinkAtTarget::Refused ? EEXIST : 0;
  // Only a regular file is replaced: a pipe or a device would be swapped for a plain file.
  if (!S_ISREG(st.st_mode)) return EEXIST;
  if (::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0) {
    const int err = errno;
    // Its owner could set the write bit first; the rename writes nothing into the file.
    if (!ownReadOnly || err != EACCES || st.st_uid != ::geteuid() || (st.st_mode & S_IWUSR) != 0)
      return err;
  }
  target.mode = st.st_mode & 07777;
  target.keepMode = true;
  return 0;
}

int createTempFile(int dir, const std::string& name, mode_t mode, TempFile& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tempName = tempNameFor(name, randomSalt());
    Fd fd(::openat(dir, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   mode | S_IRUSR));
    if (!fd.valid()) {
      if (errno != EEXIST) return errno;
      continue;
    }
    Fd lock(::openat(dir, tempName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat own {};
    if (!lock.valid() || ::flock(lock.get(), LOCK_EX) != 0 || ::fstat(fd.get(), &own) != 0) {
      const int err = errno;
      ::unlinkat(dir, tempName.c_str(), 0);
      return err;
    }
    // Another replacement swept it in the moment before the lock: another name.
    if (own.st_nlink == 0) continue;
    temp.name = std::move(tempName);
    temp.fd = std::move(fd);
    temp.lock = std::move(lock);
    return 0;
  }
  return EEXIST;
}

namespace {

// Removes the entries of `dir` that `isStale` takes for temporary files that earlier saves left
// behind when they were killed before their rename: regular files of ours that are not locked.
// A save holds the lock on its temporary file from creation to rename, so a locked one is in
// use. Returns the names removed.
template <typename NameTest>
std::vector<std::string> removeStaleTempsWhere(int dir, const NameTest& isStale) {
  std::vector<std::string> removed;
  const int listFd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return removed;
  DIR* list = ::fdopendir(listFd);
  if (list == nullptr) {
    ::close(listFd);
    return removed;
  }
  while (const dirent* entry = ::readdir(list)) {
    const std::string entryName = entry->d_name;
    if (!isStale(entryName)) continue;
    // Looked at before it is opened: opening a device or a pipe can do things of its own.
    struct stat seen {};
    if (::fstatat(dir, entryName.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid()) {
      continue;
    }
    Fd fd(::openat(dir, entryName.c_str(),
                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) continue;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
      continue;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // The name must still be the file we locked.
    struct stat now {};
    if (::fstatat(dir, entryName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == st.st_dev && now.st_ino == st.st_ino &&
        ::unlinkat(dir, entryName.c_str(), 0) == 0) {
      removed.push_back(entryName);
    }
  }
  ::closedir(list);
  return removed;
}

}  // namespace

void removeStaleTemps(int dir, const std::string& name) {
  removeStaleTempsWhere(dir, [&name](std::string_view entry) { return isTempNameOf(entry, name); });
}

std::vector<std::string> removeStaleTemps(int dir) {
  return removeStaleTempsWhere(dir, isTempName);
}

}  // namespace lobirex::fs::detail
