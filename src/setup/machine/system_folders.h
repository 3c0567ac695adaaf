// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's special folders and the installer's folder table: the values of the folder
// macros with every fallback the start-up takes, and the folders nothing may remove.
#pragma once

#include <string_view>

#include "platform/registry/registry.h"
#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_root.h"
#include "setup/script/folder_macros.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// A special folder as the shell names it (no trailing backslash but for a drive root), or ""
// when the machine has none for the number.
Text GetSpecialFolder(const SetupRoot& root, int csidl);
// The user's temporary folder ending in "\", "" when the machine names none.
Text GetTempPath(const SetupRoot& root);
// The Windows and system folders without a trailing backslash, "" when the machine names none.
Text GetWindowsDirectory(const SetupRoot& root);
Text GetSystemDirectory(const SetupRoot& root);

struct FolderTable {
  FolderValues folders;
  // The fatal lines of a missing Windows or system folder, each ending in CR LF.
  Text startupErrors;
  // "Shfolder.dll" is in (Sys).
  bool shfolderDll = false;
};

// Fills every folder macro but (App) and (Set) for the machine, its registry and the setup
// folder `sourceFolder` (ending in "\").
FolderTable buildFolderTable(const SetupRoot& root, const PathMapper& mapper,
                             registry::RegistryStore& store, std::string_view sourceFolder);

// A drive or share root, or a folder that is, or holds, one of the system's folders:
// (Win), (Sys), (Tmp), (Prg), (Myd), (Smn), (Sta), (Dsk), (Sup), (Sen) and the all-users ones.
bool isProtectedFolder(const FolderValues& folders, std::string_view folder);

}  // namespace lobirex::setup
