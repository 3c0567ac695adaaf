// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/ini_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/fs/files.h"

namespace lobirex::setup {

IniFiles::Stamp IniFiles::stampOf(const std::filesystem::path& file, bool machineFile) {
  // One call: it runs before every read from the cache. A machine file's stamp is its own
  // entry's, a link's included; it only decides whether the cached content, which was read
  // without following a link, is still what stands there.
  Stamp stamp;
  struct stat st {};
  if ((machineFile ? ::lstat(file.c_str(), &st) : ::stat(file.c_str(), &st)) != 0) return stamp;
  if (!S_ISREG(st.st_mode)) {
    stamp.link = S_ISLNK(st.st_mode);
    return stamp;
  }
  stamp.exists = true;
  stamp.size = static_cast<std::uintmax_t>(st.st_size);
  stamp.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  stamp.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  return stamp;
}

IniFiles::Cached& IniFiles::load(const std::filesystem::path& file) {
  const auto [entry, added] = m_cache.try_emplace(file);
  Cached& cached = entry->second;
  if (added) cached.machineFile = m_root != nullptr && m_root->holds(file);
  const Stamp stamp = stampOf(file, cached.machineFile);
  if (cached.stamp == stamp && stamp.exists) return cached;
  // Changed by another since the last write: the next write starts from what is there.
  cached.writer.reset();
  cached.stamp = stamp;
  // A machine file is read from the root folder by folder, none of them a link: a folder
  // swapped for one since the look above gives an error, never a file outside.
  fs::FileBytes read{ENOENT, {}};
  if (stamp.exists && cached.machineFile) {
    read = m_root->readFile(file, kMaxIniFileBytes).value_or(fs::FileBytes{EROFS, {}});
  } else if (stamp.exists) {
    read = fs::readFile(file, kMaxIniFileBytes);
  }
  cached.document = IniDocument(read.error == 0 ? read.bytes : std::string());
  // A link is there but is not read: an unreadable file, not a missing one.
  cached.error = stamp.exists ? read.error : stamp.link ? ELOOP : 0;
  if (read.error != 0) cached.stamp.exists = false;
  return cached;
}

Text IniFiles::ReadIniString(std::string_view section, std::string_view key,
                             std::string_view fallback, const std::filesystem::path& file) {
  return load(file).document.readString(section, key, fallback);
}

IniReader IniFiles::reader(const std::filesystem::path& file) {
  return [this, file](std::string_view section, std::string_view key, std::string_view fallback) {
    return ReadIniString(section, key, fallback, file);
  };
}

bool IniFiles::WriteIniString(std::string_view section, std::optional<std::string_view> key,
                              std::optional<std::string_view> value,
                              const std::filesystem::path& file) {
  Cached& cached = load(file);
  // A file that is there but cannot be read is never overwritten with only the new line.
  if (cached.error != 0) return false;
  if (!cached.document.write(section, key, value)) return true;
  const std::size_t changedFrom = cached.document.takeFirstChange();
  if (!cached.writer && m_root != nullptr) {
    cached.writer = m_root->rewrittenFile(file, !cached.swept);
  }
  // Not flushed per value: the replacement alone keeps the file whole when the program is
  // killed, and flush() makes it durable where that counts.
  if (!cached.writer || cached.writer->replace(cached.document.bytes(), changedFrom) != 0) {
    // The document no longer is what the disk holds: it is read again when next used.
    m_cache.erase(file);
    return false;
  }
  cached.swept = true;
  cached.stamp = stampOf(file, cached.machineFile);
  return true;
}

void IniFiles::flush() {
  // A file has a writer from its first write until the flush (or a change by another).
  for (auto& [file, cached] : m_cache) {
    if (cached.writer) {
      cached.writer->flush();
      cached.writer.reset();
    }
  }
}

}  // namespace lobirex::setup
