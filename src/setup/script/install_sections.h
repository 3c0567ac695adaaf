// SPDX-License-Identifier: GPL-3.0-or-later
// The install sections of the script read into typed entries: each reader takes the lists
// by their reading rule (numbered list, fixed range, single keys) and parses every entry
// with the folder values as they stand when the install run reads it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "setup/script/script_values.h"

namespace lobirex::setup {

std::vector<CopyFileEntry> readCopyFiles(const IniReader& read, const FolderValues& folders,
                                         std::string_view sourceFolder);
std::vector<Text> readMakeFolders(const IniReader& read, const FolderValues& folders);

// [ShortCut] up to the first empty Make<n>; a missing Name<n> is "Default".
std::vector<ShortCutEntry> readShortCuts(const IniReader& read, const FolderValues& folders);

// [Registry] up to the first empty Key<n>.
struct RegistryEntry {
  RegistryKeyRef Key;
  Text Name;  // empty: the key's default value
  RegistryData Data;
};
std::vector<RegistryEntry> readRegistryEntries(const IniReader& read, const FolderValues& folders);

std::vector<IniFileEntry> readIniFileEntries(const IniReader& read, const FolderValues& folders);

// [DeleteRegistry] Key<n> as written, for the uninstall log.
std::vector<Text> readDeleteRegistryKeys(const IniReader& read);
// [AddDeleteFile] File<n>, macros expanded.
std::vector<Text> readAddDeleteFiles(const IniReader& read, const FolderValues& folders);

// [Support]: the non-empty values by name, in the fixed order of the uninstall entry.
std::vector<std::pair<Text, Text>> readSupportValues(const IniReader& read);

// [Title] UnSetupKey (default the uninstall title) and UnSetupDisplay (default the key).
struct UninstallEntryNames {
  Text Key;
  Text Display;
};
UninstallEntryNames readUninstallEntryNames(const IniReader& read, std::string_view titleUnSetup);

}  // namespace lobirex::setup
