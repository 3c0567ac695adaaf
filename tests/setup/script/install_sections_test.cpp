// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/install_sections.h"

#include <gtest/gtest.h>

#include "setup/script/ini_document.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

// The script has gaps in its numbering, a registry Name3 with no Key3, an empty Contact value, and
// a DeleteRegistry value written with a macro.
const IniDocument kScript(
    "[CopyFile]\r\nFile1=(App)a.exe\r\nFile2=(Sys)b.dll,/S\r\nFile4=(App)d.txt\r\n"
    "[MakeFolder]\r\nFolder1=(App)Data\r\n"
    "[ShortCut]\r\nMake1=(App)a.exe\r\nMake2=(App)b.exe,-x\r\nName2=(Dsk)B\r\nName3=(Dsk)C\r\n"
    "[Registry]\r\nKey1=(Local)Software\\Q\\\r\nName1=Path\r\nValue1=(Str)(App)(Pdd)\r\n"
    "Key2=Software\\Q\r\nValue2=(Int)7\r\nName3=orphan\r\n"
    "[IniFile]\r\nData1=S,K,(App),(Win)q.ini\r\n"
    "[DeleteRegistry]\r\nKey1=(App)Kept as written\r\n"
    "[AddDeleteFile]\r\nFile1=(App)extra.log\r\n"
    "[Support]\r\nComments=c\r\nPublisher=p\r\nContact=\r\n"
    "[Title]\r\nUnSetupKey=QKey\r\n");

TEST(InstallSections, ReadsEachSectionByItsRule) {
  const FolderValues f = test::sampleFolders();
  const IniReader read = kScript.reader();

  // The list stops at the first missing number, so File4 is never read after File3 is found
  // absent.
  const auto files = readCopyFiles(read, f, "A:\\");
  ASSERT_EQ(files.size(), 2u);  // File3 is missing: File4 is never reached
  EXPECT_EQ(files[1].Destination, "C:\\WINDOWS\\SYSTEM\\b.dll");
  EXPECT_EQ(files[1].Flags, "/S");
  // A made folder always ends in a backslash.
  EXPECT_EQ(readMakeFolders(read, f), (std::vector<Text>{"C:\\Prog\\Data\\"}));

  const auto links = readShortCuts(read, f);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].LinkPath, "C:\\Menu\\Programs\\a.exe");  // Name1 missing: "Default"
  EXPECT_EQ(links[1].Box, ShortCutBox::Desktop);
  EXPECT_EQ(links[1].Arguments, "-x");

  // Entries are read by number until Key3 is missing, so the orphan Name3 is ignored. Key1 loses
  // its root prefix and trailing backslash. Entry 2 has no Name2, so its name is empty. In Value1,
  // (Pdd) removes the trailing backslash that (App) brings.
  const auto values = readRegistryEntries(read, f);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].Key.Root, RegistryRoot::LocalMachine);
  EXPECT_EQ(values[0].Key.SubKey, "Software\\Q");
  EXPECT_EQ(values[0].Name, "Path");
  EXPECT_EQ(values[0].Data.String, "C:\\Prog");
  EXPECT_EQ(values[1].Name, "");
  EXPECT_EQ(values[1].Data.Number, 7u);

  const auto ini = readIniFileEntries(read, f);
  ASSERT_EQ(ini.size(), 1u);
  EXPECT_EQ(ini[0].File, "C:\\WINDOWS\\q.ini");
  // DeleteRegistry keys are kept exactly as written, with no macro expansion.
  EXPECT_EQ(readDeleteRegistryKeys(read), (std::vector<Text>{"(App)Kept as written"}));
  EXPECT_EQ(readAddDeleteFiles(read, f), (std::vector<Text>{"C:\\Prog\\extra.log"}));
  // Publisher comes before Comments, and the empty Contact value is left out.
  EXPECT_EQ(readSupportValues(read),
            (std::vector<std::pair<Text, Text>>{{"Publisher", "p"}, {"Comments", "c"}}));

  // With no separate display name, Display copies Key. With an empty script, both fall back to the
  // title passed in.
  const UninstallEntryNames names = readUninstallEntryNames(read, "Title");
  EXPECT_EQ(names.Key, "QKey");
  EXPECT_EQ(names.Display, "QKey");
  const UninstallEntryNames fallback = readUninstallEntryNames(IniDocument().reader(), "Title");
  EXPECT_EQ(fallback.Key, "Title");
  EXPECT_EQ(fallback.Display, "Title");
}

}  // namespace
}  // namespace lobirex::setup
