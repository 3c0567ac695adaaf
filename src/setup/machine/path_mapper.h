// SPDX-License-Identifier: GPL-3.0-or-later
// Windows paths (CP932) to host paths inside the setup root, and back. Paths are normalised
// as Win32 does ("/" is a separator, "." goes, ".." stops at the drive or share root,
// trailing dots and blanks of a name go, but a wildcard keeps one dot of them, as "*."
// means the names without a dot); existing entries are found ignoring case (an
// exact spelling wins), new ones take the given spelling. A symbolic link is an entry of its
// own, never a way through: nothing outside the root can be reached but the setup folder,
// which is mapped read-only as its own drive when it lies outside the root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/fs/entry_below.h"
#include "setup/machine/setup_root.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

struct MappedPath {
  int error = 0;               // 0, or 123 (bad name), 206 (too long), 3 (no way there)
  std::filesystem::path host;  // the entry on the host (for a pattern: its folder)
  Text windows;                // "C:\A\b.txt" as found on the disk (for a pattern: its folder)
  Text pattern;                // the wildcard name of a pattern, else ""
  bool exists = false;         // the entry (or a pattern's folder) is there (a link counts)
  bool parentExists = false;   // the folder holding it is there
  bool isFolder = false;       // it exists and is a folder (not a link to one)
  bool isLink = false;         // it exists and is a symbolic link (never read through)
  bool readOnly = false;       // inside the setup folder seen from outside the root
  bool isDriveRoot = false;    // "C:\" or "\\server\share\" (for a pattern: its folder)
};

class PathMapper {
 public:
  // `sourceFolder` is the setup folder on the host: inside the root it is reached through
  // its own drive; outside it becomes drive D: (or the next letter the root does not map).
  PathMapper(const SetupRoot& root, const std::filesystem::path& sourceFolder);

  // The emulated current folder that relative paths and "\..." start from; by default the
  // setup folder. A folder that cannot be mapped is refused (false).
  bool setCurrentFolder(std::string_view windowsFolder);
  const Text& currentFolder() const { return m_current; }
  // The setup folder as a Windows folder ending in "\".
  const Text& sourceFolder() const { return m_sourceWindows; }
  char sourceDrive() const { return m_sourceLetter; }
  // The machine whose paths this maps, and which writes its files.
  const SetupRoot& root() const { return m_root; }

  // Maps a path. With `allowPattern`, "*" and "?" may stand in the last name; the result
  // then names that name's folder and carries the name in `pattern`.
  MappedPath map(std::string_view windowsPath, bool allowPattern = false) const;

  // The Windows path of a host path inside a drive, a share or the setup folder; nullopt
  // for any other place and for a name CP932 cannot spell.
  std::optional<Text> windowsPath(const std::filesystem::path& host) const;

  // The folder that holds the entry `host` (a path map() gave), opened from the root without
  // following a link, and the entry's name in it. What the installer changes in the machine,
  // and the machine files it reads, it reaches through this folder with the calls relative to
  // it: a folder swapped for a link after map() looked at the path fails to open (ELOOP or
  // ENOTDIR) instead of leading outside. A change is made below the root only (EROFS
  // elsewhere); a read may also open the setup folder outside the root, from that folder.
  enum class EntryUse { Change, Read };
  fs::EntryBelow entryOf(const std::filesystem::path& host, EntryUse use = EntryUse::Change) const;

  // Runs at the end of every map() that found its way, with the result. Tests set it to
  // change the disk between the check a mapping is and what the caller then does, as another
  // program could.
  using MapHook = std::function<void(const MappedPath&)>;
  void setMapHook(MapHook hook) { m_mapHook = std::move(hook); }

  // The form in which two folders compare equal: upper case, ending in "\".
  static Text canonicalFolder(std::string_view windowsPath);

  // Finding a name ignoring case reads its folder once; what was read is kept for the run
  // and used while the folder is unchanged on the disk. A change the installer makes itself
  // is told here (the host entry that was made, replaced or removed), so a folder it fills
  // is not read again for every new name. Other changes are seen by the folder's time, and
  // forgetFolders() drops everything kept: after a program the run starts, and after the
  // boot operations.
  void noteChanged(const std::filesystem::path& host) const;
  void forgetFolders() const;

 private:
  struct Base {
    std::filesystem::path host;
    Text windows;  // "C:\" or "\\server\share\"
    bool readOnly = false;
  };

  // The names of one folder by their upper-case CP932 form, each with its spellings on the
  // disk in byte order (the first is the one a look-up finds).
  struct FolderNames {
    struct Stamp {
      std::uint64_t device = 0, inode = 0;
      std::int64_t seconds = 0, nanoseconds = 0;
      bool operator==(const Stamp&) const = default;
    };
    Stamp stamp;
    std::unordered_map<Text, std::set<std::string>> byName;
  };
  struct Found;
  std::optional<Found> findEntry(const std::string& dir, const Text& name,
                                 const std::string& utf8) const;
  const FolderNames* folderNames(const std::string& dir) const;
  static std::optional<FolderNames::Stamp> stampOf(const std::string& dir);

  const SetupRoot& m_root;
  mutable std::unordered_map<std::string, FolderNames> m_folders;
  std::filesystem::path m_sourceHost;
  bool m_sourceOutside = false;
  char m_sourceLetter = 'D';
  Text m_sourceWindows;
  Text m_current;
  MapHook m_mapHook;
  // The folders entryOf() opened, kept for the next entries in them.
  mutable fs::FoldersBelow m_rootFolders;
  mutable fs::FoldersBelow m_sourceFolders;
};

}  // namespace lobirex::setup
