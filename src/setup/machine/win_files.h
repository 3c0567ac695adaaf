// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's file and folder operations with Windows semantics over the path mapper:
// copying over a file, LZ expansion, deleting by name or wildcard, removing folders,
// creating folder paths, free space, and replacing or deleting files at the next boot.
// Results are Win32 error codes (0 for success) or Booleans.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/fs/file_descriptor.h"
#include "platform/ui/message_service.h"
#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_root.h"
#include "setup/machine/win_ini.h"
#include "setup/script/folder_macros.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

struct ExpandedFile {
  int error = 0;     // 0, or why the expansion failed (the destination is then untouched)
  Text scratch;      // the expanded copy, to be copied over the destination
  Text destination;  // the destination, with AUTO.EXT replaced by the recorded name
  Text text() const { return scratch + "," + destination; }
};

class WinFiles {
 public:
  // Stands for another program holding a file open: a non-zero code for a host path makes
  // every operation on that path fail with it (32 for a file in use).
  using FaultHook = std::function<int(const std::filesystem::path& host)>;
  // Runs with the path given to DeleteFiles before anything is deleted, once the path names
  // an existing file or holds a wildcard; it unregisters a control or library first.
  using BeforeDelete = std::function<void(const Text& path)>;
  // Runs with the destination's host path when a copy has looked at what stands there, before
  // it writes anything; tests change the disk at that moment, as another program could.
  using AfterLook = std::function<void(const std::filesystem::path& host)>;

  // (Tmp) and (Win) are read from `folders` when used, so they may be set after this.
  WinFiles(const SetupRoot& root, PathMapper& mapper, const FolderValues& folders,
           ui::MessageService& messages);

  void setFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }
  void setBeforeDelete(BeforeDelete hook) { m_beforeDelete = std::move(hook); }
  void setAfterLook(AfterLook hook) { m_afterLook = std::move(hook); }

  // An existing entry that is not a folder (a link counts as a file of its own).
  bool FileExists(std::string_view path) const;
  // A search of the folder finds an entry; an empty drive root is therefore "not found".
  bool FolderExists(std::string_view path) const;

  int CopyFileOver(std::string_view source, std::string_view destination);
  // CopyFileOver from a file of the host that the machine may have no name for (the running
  // program): the copy keeps its date and execute bits all the same. A link at `source` is
  // followed, as the host's own programs are reached through links.
  int CopyHostFileOver(const std::filesystem::path& source, std::string_view destination);
  ExpandedFile ExpandLzFile(std::string_view source, std::string_view destination);
  int DeleteFiles(std::string_view path);
  int RemoveFolder(std::string_view folder, std::string_view patterns);
  bool ForceFolders(std::string_view path);
  bool ReplaceLockedFile(std::string_view source, std::string_view destination);
  bool DeleteAtReboot(std::string_view path);
  bool GetFreeSpaceEx(std::string_view path, std::int64_t& freeBytes) const;
  bool GetFreeSpace(std::string_view path, std::int64_t& freeBytes) const;
  // There are no 8.3 names here: the long path as found on the disk, "" when missing.
  Text GetShortPath(std::string_view path) const;

  // Replaces a whole file of the machine (a mapped host path), never through a link, and
  // tells the mapper, whose kept folder names would otherwise miss a file made within the
  // folder time's last tick. 0 or an errno value.
  int replaceFile(const std::filesystem::path& host, const fs::FileFiller& fill,
                  const fs::ReplaceOptions& options);
  int replaceFile(const std::filesystem::path& host, std::string_view bytes,
                  const fs::ReplaceOptions& options);
  // Makes the folder `host` of the machine (a mapped host path) in its parent as entryOf()
  // opens it, never through a link, and tells the mapper. 0 or an errno value.
  int makeFolder(const std::filesystem::path& host, mode_t mode);

 private:
  int fault(const std::filesystem::path& host) const;
  // A file of the machine opened for reading as entryOf() reaches it, never through a link;
  // not valid, with errno set, when it cannot be opened.
  fs::Fd openMachineFile(const std::filesystem::path& host) const;
  // `fromHost`: the source is a host file outside the machine, opened by its path.
  int copyMapped(const MappedPath& from, const MappedPath& to, bool exclusive, bool fromHost);
  // Deletes `name` of the open folder `dir`, whose host path is `host`: a folder with
  // everything in it.
  int deleteEntry(int dir, const std::string& name, const std::filesystem::path& host);
  // Removes the temporary files that killed copies and replacements left in the open folder
  // `folder`, whose host path is `host`.
  void sweep(int folder, const std::filesystem::path& host);
  // sweep() the first time this run writes into the folder: one reading per folder and run.
  void sweepOnce(int folder, const std::filesystem::path& host);
  bool isNt() const { return m_root.config().version.platform == "NT"; }
  void showMoveFailure();

  const SetupRoot& m_root;
  PathMapper& m_mapper;
  const FolderValues& m_folders;
  ui::MessageService& m_messages;
  WinIniFiles m_ini;
  FaultHook m_faultHook;
  BeforeDelete m_beforeDelete;
  AfterLook m_afterLook;
  std::set<std::pair<dev_t, ino_t>> m_swept;  // the folders sweepOnce has read
};

// Whether a file name matches a Windows wildcard pattern, ignoring case: "*" any run of
// characters, "?" one character, a final ".*" also matches a name without a dot, and a final
// "." matches only a name without a dot ("*." the names without an extension).
// `steps`, when given, is increased by the steps the match took: never more than twice
// (the name's length + 1) times (the pattern's length + 1), however many stars it holds.
bool matchesWildcard(std::string_view name, std::string_view pattern, std::size_t* steps = nullptr);

}  // namespace lobirex::setup
