// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers of the installer: text written readably in UTF-8 and turned into its CP932
// bytes, and one set of folder values.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "setup/script/folder_macros.h"

namespace lobirex::setup::test {

inline std::string sjis(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

// Folder values as the start-up leaves them, (App) set by a run; (Sen) is a failed lookup.
inline FolderValues sampleFolders() {
  FolderValues f;
  f.App = "C:\\Prog\\";
  f.Win = "C:\\WINDOWS\\";
  f.Sys = "C:\\WINDOWS\\SYSTEM\\";
  f.Sta = "C:\\Menu\\Programs\\";
  f.Dsk = "C:\\Desk\\";
  f.Sup = "C:\\Up\\";
  f.Sen = "\\";
  f.C_Dsk = "D:\\All\\";
  return f;
}

}  // namespace lobirex::setup::test
