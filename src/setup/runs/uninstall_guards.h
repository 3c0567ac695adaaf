// SPDX-License-Identifier: GPL-3.0-or-later
// What an uninstall may touch, whatever its log says. Anyone who can write the install
// folder can edit the log, and nothing proves a log genuine, so each entry is checked on the
// path the mapper resolves (case, "..", "/" and links settled) before a step acts on it:
// nothing outside the root, no protected folder, no registry key beyond its limits, and
// only for the install folder the log is bound to. A refused entry is reported, not done.
#pragma once

#include <optional>
#include <string_view>

#include "setup/machine/path_mapper.h"
#include "setup/script/folder_macros.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// The reason line of a refused entry (CP932).
Text refusalReason();
// The failure block of a refused entry: `tag` + " " + item, CR LF, the reason, CR LF, CR LF
// (the shape of the other failure blocks).
Text refusalBlock(std::string_view tag, std::string_view item);

// The install folder an uninstall may act on: the folder holding the log named on the
// command line (`logPath`, a Windows path), when the log's [SetupFolder] Folder
// (`setupFolder`, macros expanded) is a full path naming that same folder, the folder lies
// below a drive or share root and is not protected. The folder as found on the disk,
// ending in "\"; nullopt when the log may not act there.
std::optional<Text> boundInstallFolder(const PathMapper& mapper, const FolderValues& folders,
                                       std::string_view logPath, std::string_view setupFolder);

// A caption of the third or fourth removal box used as a file pattern: one name, no folder
// part ("\", "/", ":", ".."), no pattern separator ("|").
bool isOneNamePattern(std::string_view caption);

// The checks on paths, for one install folder (ending in "\", as boundInstallFolder gives).
class UninstallGuard {
 public:
  UninstallGuard(const PathMapper& mapper, const FolderValues& folders,
                 std::string_view installFolder);

  // [DeleteFile]: a literal path ("*" and "?" refused) the mapper can reach in the root.
  bool fileAllowed(std::string_view path) const;
  // [AddDeleteFile]: a literal path as above, or a pattern in the last name of a folder
  // inside the install folder.
  bool addFileAllowed(std::string_view path) const;
  // [DeleteShortCut]: a literal ".lnk" or ".pif" path in the root that is a link file (a
  // file starting with the link header; a symbolic link is none). A link already gone is
  // let through, so that its absence is reported as a failure.
  bool shortcutAllowed(std::string_view link) const;
  // [DeleteFolder] and the folder of a deleted link: a folder in the root that is not
  // protected and not a symbolic link.
  bool folderAllowed(std::string_view folder) const;
  // The folder is the install folder or lies below it (where file patterns may act).
  bool insideInstallFolder(std::string_view folder) const;
  // The before-uninstall program: an existing file, not a symbolic link, inside the
  // install folder.
  bool programAllowed(std::string_view program) const;

 private:
  // The mapped path, when the mapper reaches it inside the root.
  std::optional<MappedPath> reach(std::string_view path, bool allowPattern) const;
  bool below(const Text& windowsFolder) const;

  const PathMapper& m_mapper;
  const FolderValues& m_folders;
  Text m_installCanonical;
};

// A [DeleteRegistry] entry as the run splits it: the first seven characters name the root
// when they look like "(Xxxxx)", else the whole entry is a key of the current user.
struct RegistryEntryName {
  Text rootName;
  Text key;
};
RegistryEntryName splitDeleteRegistryEntry(std::string_view entry);

// [DeleteRegistry]: the key has at least two names below its hive (HKCR counting as
// SOFTWARE\Classes, a key of HKU counted below its user), is not equal to or above the
// uninstall entries, the shared-file counts or SOFTWARE\Classes\CLSID, and is not inside
// SYSTEM.
bool deleteRegistryAllowed(std::string_view rootName, std::string_view key);
// [UnSetupRegistryKey] (under HKLM): exactly the uninstall key and one name below it.
bool uninstallKeyAllowed(std::string_view key);
// [RestoreRelate]: the extension is one non-empty registry name.
bool relateExtensionAllowed(std::string_view ext);

}  // namespace lobirex::setup
