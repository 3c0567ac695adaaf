// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/folder_macros.h"

#include <gtest/gtest.h>

#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sampleFolders;

// Macros are matched without regard to case, so "(sys)" and "(WIN)" expand like their capitalised
// forms. Each macro gives the value that the sample folders set for it, and text with no macro
// comes back unchanged.
TEST(FolderMacros, ExpandsInFixedOrderIgnoringCase) {
  const FolderValues f = sampleFolders();
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"(sys)x.dll", "C:\\WINDOWS\\SYSTEM\\x.dll"},
      {"(App)\\bin\\(WIN)a.ini", "C:\\Prog\\bin\\C:\\WINDOWS\\a.ini"},
      {"(Dsk)Tool", "C:\\Desk\\Tool"},
      {"(Sen)Tool", "\\Tool"},
      {"(C_Dsk)Tool", "D:\\All\\Tool"},
      {"(Set)x", "x"},
      {"no macro", "no macro"},
  };
  // The input text is streamed after a failed check so the report names the case that failed.
  for (const auto& c : cases) EXPECT_EQ(ExpandFolderMacros(c.text, f), c.expected) << c.text;
}

// The value of (App) itself names (Win), and that inner macro is expanded too: "(App)a" becomes
// "(Win)Prog\a" and then "C:\WINDOWS\Prog\a".
TEST(FolderMacros, ValueNamingLaterMacroIsExpandedAgainButOwnNameEnds) {
  FolderValues f = sampleFolders();
  f.App = "(Win)Prog\\";
  EXPECT_EQ(ExpandFolderMacros("(App)a", f), "C:\\WINDOWS\\Prog\\a");
  // Before a run starts (App) stands for itself.
  EXPECT_EQ(ExpandFolderMacros("(App)a", FolderValues{}), "(App)a");
}

// The folder part keeps everything through the last backslash or drive colon, and the name is the
// rest. In Shift JIS the character 表 ends in the byte of a backslash, so the split has to step
// over double-byte characters rather than search bytes.
TEST(FolderMacros, PathParts) {
  const struct {
    std::string path;
    std::string folder;
    std::string name;
  } cases[] = {
      {"C:\\A\\b.txt", "C:\\A\\", "b.txt"},
      {"C:b.txt", "C:", "b.txt"},
      {"b.txt", "", "b.txt"},
      {"C:\\A\\", "C:\\A\\", ""},
      {test::sjis("C:\\表"), "C:\\", test::sjis("表")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extractFilePath(c.path), c.folder) << c.path;
    EXPECT_EQ(extractFileName(c.path), c.name) << c.path;
  }
}

}  // namespace
}  // namespace lobirex::setup
