// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/folder_macros.h"

#include <array>
#include <utility>

#include "setup/script/map_string.h"

namespace lobirex::setup {

Text ExpandFolderMacros(std::string_view text, const FolderValues& folders) {
  // The order is fixed: a value that holds a macro listed later is expanded again when that
  // macro's turn comes.
  const std::array<std::pair<std::string_view, const Text*>, 19> macros = {{
      {"(App)", &folders.App},     {"(Prg)", &folders.Prg},     {"(Win)", &folders.Win},
      {"(Sys)", &folders.Sys},     {"(Tmp)", &folders.Tmp},     {"(Boo)", &folders.Boo},
      {"(Set)", &folders.Set},     {"(Edr)", &folders.Edr},     {"(Smn)", &folders.Smn},
      {"(Sta)", &folders.Sta},     {"(Dsk)", &folders.Dsk},     {"(Sup)", &folders.Sup},
      {"(Sen)", &folders.Sen},     {"(Myd)", &folders.Myd},     {"(C_Smn)", &folders.C_Smn},
      {"(C_Sta)", &folders.C_Sta}, {"(C_Dsk)", &folders.C_Dsk}, {"(C_Sup)", &folders.C_Sup},
      {"(C_Myd)", &folders.C_Myd},
  }};
  Text out(text);
  // The upper-case text is mapped again only after a replacement: most values hold one
  // macro or none.
  Text upper = MapString(out, kMapUpperCase);
  for (const auto& [name, value] : macros) {
    // An MBPos of 0 means the macro is absent from the upper-cased text, so case is ignored;
    // "(app)Data" with App "C:\P\" becomes "C:\P\Data", and upper is mapped again.
    if (MBPos(MapString(name, kMapUpperCase), upper) == 0) continue;
    out = ReplaceText(out, name, *value);
    upper = MapString(out, kMapUpperCase);
  }
  return out;
}

}  // namespace lobirex::setup
