// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen folder macros of installer scripts, (App) to (C_Myd), and their expansion.
#pragma once

#include <string_view>

#include "setup/script/setup_text.h"

namespace lobirex::setup {

// One value per macro. The start-up fills all but App and Set, each ending in a backslash
// (a failed lookup leaves a lone backslash); App is the literal "(App)" until a run starts,
// Set is empty until the install run starts.
struct FolderValues {
  Text App = "(App)";
  Text Prg;
  Text Win;
  Text Sys;
  Text Tmp;
  Text Boo;
  Text Set;
  Text Edr;
  Text Smn;
  Text Sta;
  Text Dsk;
  Text Sup;
  Text Sen;
  Text Myd;
  Text C_Smn;
  Text C_Sta;
  Text C_Dsk;
  Text C_Sup;
  Text C_Myd;
};

// Every macro, in the fixed order App .. C_Myd, replaced (ignoring case) by its value with
// ReplaceText; a value that holds a later macro's name is expanded again by that macro.
Text ExpandFolderMacros(std::string_view text, const FolderValues& folders);

}  // namespace lobirex::setup
