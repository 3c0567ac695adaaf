// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/system_folders.h"

#include <gtest/gtest.h>

#include "setup/machine/machine_registry.h"
#include "setup/machine/root_fixture.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

// Builds the folder table from the fixture's configured folders, its machine registry and the
// setup folder, and checks each value. It also checks the fallbacks used when configured folders
// are removed or the registry changes, the fatal startup errors, the older family's copying of
// per-user folders, and isProtectedFolder. table() reopens the registry on each call, so helpers
// that edit the config or the registry take effect on the next table().
constexpr const char* kUser = "C:\\Documents and Settings\\user\\";
constexpr const char* kAll = "C:\\Documents and Settings\\All Users\\";

class SystemFoldersTest : public testing::RootFixture {
 protected:
  FolderTable table() {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    return buildFolderTable(*m_root, *m_mapper, store, m_mapper->sourceFolder());
  }
  void setProgramFilesDir(std::string_view value) {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(kCurrentVersionKey, true));
    // An ASSERT in a void helper returns only from the helper, so the test goes on with the old
    // value.
    reg.WriteString("ProgramFilesDir", value);
  }
  // Removing the entry from the root's config leaves the table to its fallbacks.
  void forget(const char* folder) { m_root->config().folders.erase(folder); }
  void older() { m_root->config().version = {"notNT", 4, 10, 0x040A08AE, ""}; }
};

TEST_F(SystemFoldersTest, TheNewMachinesTable) {
  const FolderTable t = table();
  const FolderValues& f = t.folders;
  const Text user = kUser;
  const Text all = kAll;
  EXPECT_EQ(t.startupErrors, "");
  EXPECT_FALSE(t.shfolderDll);
  EXPECT_EQ(f.App, "(App)");
  EXPECT_EQ(f.Set, "");
  // Table values all end in a backslash, unlike what GetSpecialFolder returns below.
  EXPECT_EQ(f.Tmp, user + "Local Settings\\Temp\\");
  EXPECT_EQ(f.Win, "C:\\WINDOWS\\");
  EXPECT_EQ(f.Sys, "C:\\WINDOWS\\system32\\");
  EXPECT_EQ(f.Prg, "C:\\Program Files\\");
  EXPECT_EQ(f.Myd, user + "My Documents\\");
  EXPECT_EQ(f.Boo, "C:\\");
  EXPECT_EQ(f.Edr, "D:\\");
  EXPECT_EQ(f.Smn, user + "Start Menu\\");
  EXPECT_EQ(f.Sta, user + "Start Menu\\Programs\\");
  EXPECT_EQ(f.Dsk, user + "Desktop\\");
  EXPECT_EQ(f.Sup, user + "Start Menu\\Programs\\Startup\\");
  EXPECT_EQ(f.Sen, user + "SendTo\\");
  EXPECT_EQ(f.C_Smn, all + "Start Menu\\");
  EXPECT_EQ(f.C_Sta, all + "Start Menu\\Programs\\");
  EXPECT_EQ(f.C_Dsk, all + "Desktop\\");
  EXPECT_EQ(f.C_Sup, all + "Start Menu\\Programs\\Startup\\");
  EXPECT_EQ(f.C_Myd, all + "Documents\\");
  EXPECT_EQ(GetSpecialFolder(*m_root, 36), "C:\\WINDOWS") << "as the shell gives it";
  EXPECT_EQ(GetSpecialFolder(*m_root, 3), "") << "no such folder here";
  EXPECT_EQ(GetSpecialFolder(*m_root, SetupRoot::kTempFolder), "");
}

TEST_F(SystemFoldersTest, ProgramFilesFallbacks) {
  forget("ProgramFiles");
  // With the configured folder gone, the registry's ProgramFilesDir is used, and a backslash is
  // added to it.
  EXPECT_EQ(table().folders.Prg, "C:\\Program Files\\") << "from the registry";
  std::filesystem::create_directories(c() / "Apps");
  setProgramFilesDir("C:\\Apps");
  EXPECT_EQ(table().folders.Prg, "C:\\Apps\\");
  setProgramFilesDir("C:\\Missing");
  // A registry value naming a folder that does not exist is passed over for "Program Files" on the
  // Windows folder's drive, as the E: case below shows.
  EXPECT_EQ(table().folders.Prg, "C:\\Program Files\\") << "the Windows drive";
  setProgramFilesDir("");
  m_root->config().folders["Windows"] = "E:\\WINNT\\";
  EXPECT_EQ(table().folders.Prg, "E:\\Program Files\\");
  m_root->config().folders["ProgramFiles"] = "C:\\Gone\\";
  // A configured folder is also passed over when it is missing on disk.
  EXPECT_EQ(table().folders.Prg, "E:\\Program Files\\") << "a special folder that is not there";
}

TEST_F(SystemFoldersTest, OtherFallbacks) {
  forget("Personal");
  forget("SendTo");
  forget("Temp");
  forget("CommonDesktop");
  const FolderValues f = table().folders;
  EXPECT_EQ(f.Myd, "C:\\My Documents\\");
  // A lone backslash is what a failed lookup leaves: an empty path given its trailing backslash.
  EXPECT_EQ(f.Sen, "\\");
  EXPECT_EQ(f.Tmp, "D:\\") << "the setup folder";
  EXPECT_EQ(f.C_Dsk, "\\") << "an all-users folder has no fallback";
}

TEST_F(SystemFoldersTest, MissingWindowsAndSystemFoldersAreFatal) {
  forget("Windows");
  FolderTable t = table();
  // Each fatal error is one CRLF-ended line, added in order, the Windows folder first and the
  // system folder second.
  EXPECT_EQ(t.startupErrors, sjis("【致命的エラー → Windowsフォルダ取得失敗】\r\n"));
  EXPECT_EQ(t.folders.Win, "\\");
  forget("System");
  t = table();
  EXPECT_EQ(t.startupErrors, sjis("【致命的エラー → Windowsフォルダ取得失敗】\r\n"
                                  "【致命的エラー → WindowsSystemフォルダ取得失敗】\r\n"));
}

TEST_F(SystemFoldersTest, TheOlderFamilyCopiesTheUsersFolders) {
  older();
  FolderValues f = table().folders;
  // Without SHFOLDER.DLL the older family has no all-users folders of its own, so each one copies
  // its per-user counterpart.
  EXPECT_EQ(f.C_Smn, f.Smn);
  EXPECT_EQ(f.C_Sta, f.Sta);
  EXPECT_EQ(f.C_Dsk, f.Dsk);
  EXPECT_EQ(f.C_Sup, f.Sup);
  EXPECT_EQ(f.C_Myd, f.Myd);
  writeHost(c() / "WINDOWS" / "system32" / "SHFOLDER.DLL", "MZ");
  const FolderTable t = table();
  EXPECT_TRUE(t.shfolderDll);
  // With the DLL in the system folder, the common documents folder gets its own value while the
  // other all-users folders are still copied.
  EXPECT_EQ(t.folders.C_Myd, Text(kAll) + "Documents\\");
  EXPECT_EQ(t.folders.C_Dsk, t.folders.Dsk);
}

TEST_F(SystemFoldersTest, ProtectedFolders) {
  const FolderValues f = table().folders;
  const struct {
    const char* folder;
    bool expected;
  } cases[] = {
      {"C:\\", true},
      {"c:", true},
      {"E:\\", true},
      {"\\\\server\\share\\", true},
      {"\\\\server\\share", true},
      {"\\\\server\\share\\dir\\", false},
      {"C:\\windows", true},
      {"C:\\WINDOWS\\SYSTEM32\\", true},
      {"C:\\WINDOWS\\Fonts\\", false},
      {"C:\\Program Files\\", true},
      {"C:\\Program Files\\Quorra\\", false},
      {"C:\\Documents and Settings\\", true},
      {"C:\\Documents and Settings\\user\\Start Menu\\Programs\\", true},
      {"C:\\Documents and Settings\\user\\Start Menu\\Programs\\Quorra\\", false},
      {"C:\\Documents and Settings\\All Users\\Desktop", true},
      {"C:\\Documents and Settings\\user\\Local Settings\\Temp\\", true},
      {"C:\\Documents and Settings\\user\\Local Settings\\Temp\\QRTMP1\\", false},
      {"C:\\Program", false},
      {"C:\\Quorra\\", false},
  };
  // Protected are drive and share roots, the profiles folder, and the table's folders in any case,
  // with or without a final backslash. Folders below them are not, and neither is a mere prefix
  // such as C:\Program.
  for (const auto& k : cases) EXPECT_EQ(isProtectedFolder(f, k.folder), k.expected) << k.folder;
  FolderValues failed = f;
  failed.Sen = "\\";
  // Without this rule a lone-backslash entry would be a prefix of every rooted path.
  EXPECT_FALSE(isProtectedFolder(failed, "\\Quorra\\")) << "a failed lookup protects nothing";
}

}  // namespace
}  // namespace lobirex::setup
