// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/uninstall_guards.h"

#include <gtest/gtest.h>

#include "setup/machine/machine_registry.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/system_folders.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

// Besides the installed files, this fixture puts UNSETUP.INI files in C:\Quorra and at a share
// root. With those logs present, a refusal in boundInstallFolder comes from the folder rule and
// not from a missing log.
class UninstallGuardsTest : public testing::RootFixture {
 protected:
  UninstallGuardsTest() {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    m_folders = buildFolderTable(*m_root, *m_mapper, store, m_mapper->sourceFolder()).folders;
    m_app = sjis("C:\\Program Files\\ソフト\\TestApp\\");
    // The install folder is also placed in the folder table that the guard receives.
    m_folders.App = m_app;
    writeHost(appHost() / "UNSETUP.INI", "[SetupFolder]\r\n");
    writeHost(appHost() / "TESTAPP.EXE", "MZ");
    writeHost(appHost() / "Help" / "a.hlp", "x");
    writeHost(c() / "WINDOWS" / "system32" / "SHARED.DLL", "MZ");
    writeHost(c() / "WINDOWS" / "WIN.INI", "[windows]\r\n");
    writeHost(c() / "Quorra" / "UNSETUP.INI", "");
    writeHost(m_root->uncFolder() / "SRV" / "SHARE" / "UNSETUP.INI", "");
  }
  stdfs::path appHost() const { return c() / "Program Files" / "ソフト" / "TestApp"; }
  // A new guard is built on each call from the mapper, the folder table and m_app.
  UninstallGuard guard() const { return UninstallGuard(*m_mapper, m_folders, m_app); }

  FolderValues m_folders;
  Text m_app;
};

TEST_F(UninstallGuardsTest, TheLogIsBoundToTheFolderItLiesIn) {
  const Text log = m_app + "UNSETUP.INI";
  // The folder is returned only when the log lies directly in it. The second call shows that a
  // folder written with other letter case, forward slashes and no trailing backslash still comes
  // back as m_app.
  EXPECT_EQ(boundInstallFolder(*m_mapper, m_folders, log, m_app), m_app);
  EXPECT_EQ(boundInstallFolder(*m_mapper, m_folders, log, sjis("c:/program files/ソフト/testapp")),
            m_app)
      << "spelled otherwise, the same folder";
  struct Case {
    const char* name;
    std::string log;
    std::string folder;
  };
  // Every case below must give nullopt: empty or relative folders, system-wide folders, a drive or
  // share root, a folder that does not hold the log, a pattern, or a log that does not exist.
  const Case cases[] = {
      {"(1) empty", log, ""},
      {"a lone backslash", log, "\\"},
      {"relative", log, sjis("Program Files\\ソフト\\TestApp\\")},
      {"(2) the Windows folder", "C:\\WINDOWS\\WIN.INI", "c:/windows/"},
      {"(3) a drive root through ..", "C:\\setup-root.ini", "C:\\WINDOWS\\..\\"},
      {"(4) a share root", "\\\\SRV\\SHARE\\UNSETUP.INI", "\\\\SRV\\SHARE\\"},
      {"(5) the program files folder", m_folders.Prg + "UNSETUP.INI", m_folders.Prg},
      {"(6) the profiles", "C:\\Documents and Settings\\UNSETUP.INI",
       "C:\\Documents and Settings\\"},
      {"(7) another folder", log, "C:\\Quorra\\"},
      {"a pattern", log, sjis("C:\\Program Files\\ソフト\\Test*\\")},
      {"a missing log", m_app + "GONE.INI", m_app},
  };
  // These writes make the logs named in the cases above exist, so each of those cases is refused
  // by the folder rule alone.
  writeHost(c() / "Documents and Settings" / "UNSETUP.INI", "");
  writeHost(c() / "Program Files" / "UNSETUP.INI", "");
  writeHost(c() / "setup-root.ini", "");
  for (const Case& k : cases) {
    EXPECT_EQ(boundInstallFolder(*m_mapper, m_folders, k.log, k.folder), std::nullopt) << k.name;
  }
  // Alias links to the real install folder and the log exists through it, yet the folder is still
  // refused.
  stdfs::create_symlink(appHost(), c() / "Alias");
  writeHost(c() / "Alias2" / "UNSETUP.INI", "");
  EXPECT_EQ(boundInstallFolder(*m_mapper, m_folders, "C:\\Alias\\UNSETUP.INI", "C:\\Alias\\"),
            std::nullopt)
      << "a link is no install folder";
}

TEST_F(UninstallGuardsTest, FileEntries) {
  // win links inside the install folder to the Windows folder, and out.txt links to a path outside
  // the drive root.
  stdfs::create_symlink(c() / "WINDOWS", appHost() / "win");
  stdfs::create_symlink(m_temp.path() / "sentinel.txt", appHost() / "out.txt");
  struct Case {
    const char* name;
    std::string path;
    bool deleteFile;
    bool addDeleteFile;
  };
  // fileAllowed takes single names, including ones already gone or links (the link itself is
  // deleted). addFileAllowed also accepts patterns, but only in the last name and only inside the
  // install folder or an existing subfolder of it.
  const Case cases[] = {
      {"installed file", m_app + "TESTAPP.EXE", true, true},
      {"a shared file elsewhere", "C:\\WINDOWS\\system32\\SHARED.DLL", true, true},
      {"a file already gone", m_app + "GONE.TXT", true, true},
      {"a link, deleted as itself", m_app + "out.txt", true, true},
      {"(8) a pattern at the root", "C:\\*.*", false, false},
      {"(9) through a link to the Windows folder", m_app + "win\\WIN.INI", false, false},
      {"(11) a pattern in the system folder", m_folders.Sys + "*.DLL", false, false},
      {"a pattern in the install folder", m_app + "*.TMP", false, true},
      {"a pattern in a subfolder", m_app + "Help\\*.*", false, true},
      {"a pattern in a missing subfolder", m_app + "None\\*.*", false, false},
      {"a pattern above the last name", m_app + "*\\a.hlp", false, false},
      {"a pattern climbing out", m_app + "..\\*.*", false, false},
      {"relative", "TESTAPP.EXE", false, false},
      {"a bad name", "C:\\a<b", false, false},
      {"a missing drive", "Q:\\a.txt", false, false},
      {"the setup folder outside the root", "D:\\SETUP.INI", false, false},
  };
  const UninstallGuard g = guard();
  for (const Case& k : cases) {
    EXPECT_EQ(g.fileAllowed(k.path), k.deleteFile) << k.name;
    EXPECT_EQ(g.addFileAllowed(k.path), k.addDeleteFile) << k.name;
  }
  // (10) ".." stops at the drive root: the path stays inside the machine.
  EXPECT_TRUE(g.fileAllowed("C:\\..\\..\\..\\outside.txt"));
  // This shows why the check above passes: the mapper clamps the .. steps, so the path is checked
  // as C:\outside.txt.
  EXPECT_EQ(m_mapper->map("C:\\..\\..\\..\\outside.txt").windows, "C:\\outside.txt");
}

TEST_F(UninstallGuardsTest, ShortcutsMustBeLinkFiles) {
  const stdfs::path menu = c() / "Documents and Settings" / "user" / "Start Menu" / "Programs";
  writeHost(menu / "App" / "App.lnk", encodeShellLink({"C:\\a.exe", "C:\\", ""}));
  writeHost(menu / "App" / "Old.pif", encodeShellLink({"C:\\a.exe", "C:\\", ""}));
  writeHost(menu / "App" / "Fake.lnk", "MZ");
  // Sym.lnk points at a valid link file but is refused anyway, so the check looks at the entry
  // itself and not at its target.
  stdfs::create_symlink(menu / "App" / "App.lnk", menu / "App" / "Sym.lnk");
  const Text folder = m_folders.Sta + "App\\";
  struct Case {
    const char* name;
    std::string path;
    bool allowed;
  };
  // Both .lnk and .pif names are accepted, in any letter case (old.PIF finds Old.pif), if the file
  // is absent or carries a link header. A pattern or a name without that header is refused.
  const Case cases[] = {
      {"a link file", folder + "App.lnk", true},
      {"a pif link", folder + "old.PIF", true},
      {"a link already gone", folder + "Gone.lnk", true},
      {"(12) a shared library", m_folders.Sys + "SHARED.DLL", false},
      {"no link header", folder + "Fake.lnk", false},
      {"a symbolic link", folder + "Sym.lnk", false},
      {"a pattern", folder + "*.lnk", false},
  };
  const UninstallGuard g = guard();
  for (const Case& k : cases) EXPECT_EQ(g.shortcutAllowed(k.path), k.allowed) << k.name;
}

TEST_F(UninstallGuardsTest, Folders) {
  stdfs::create_symlink(m_temp.path(), appHost() / "link");
  stdfs::create_directories(c() / "Other");
  struct Case {
    const char* name;
    std::string folder;
    bool allowed;
    bool inside;
  };
  // The two answers are independent. The parent of the install folder may be removed but is not
  // inside it, while a symlinked subfolder counts as inside but may not be removed. A missing
  // subfolder gets both.
  const Case cases[] = {
      {"the install folder", m_app, true, true},
      {"a subfolder", m_app + "Help", true, true},
      {"a missing subfolder", m_app + "Gone\\", true, true},
      {"the group's folder", m_folders.Sta + "App\\", true, false},
      {"another folder", "C:\\Other\\", true, false},
      {"(13) the send-to folder", m_folders.Sen, false, false},
      {"the programs group", m_folders.Sta, false, false},
      {"the Windows folder spelled otherwise", "c:/windows", false, false},
      {"the drive", "C:\\", false, false},
      {"(19) a link to the folder holding the root", m_app + "link\\", false, true},
      {"a pattern", m_app + "*", false, false},
      {"the parent of the install folder", m_app + "..\\", true, false},
  };
  const UninstallGuard g = guard();
  for (const Case& k : cases) {
    EXPECT_EQ(g.folderAllowed(k.folder), k.allowed) << k.name;
    EXPECT_EQ(g.insideInstallFolder(k.folder), k.inside) << k.name;
  }
}

TEST_F(UninstallGuardsTest, RemovalBoxCaptions) {
  // Only one file name, with or without wildcards, is accepted. Empty text, separators, a drive
  // prefix, .. and | are refused.
  for (const char* ok : {"*.LOG", "*.*", "user.dat", "?"}) EXPECT_TRUE(isOneNamePattern(ok)) << ok;
  for (const char* bad : {"", "..\\..\\*.*", "..", "a/b", "C:*.*", "*.INI|*.*", "sub\\*.*"}) {
    EXPECT_FALSE(isOneNamePattern(bad)) << bad;
  }
}

TEST_F(UninstallGuardsTest, BeforeUninstallProgram) {
  stdfs::create_symlink(c() / "WINDOWS" / "WIN.INI", appHost() / "LINK.EXE");
  writeHost(c() / "WINDOWS" / "EVIL", "MZ");
  const UninstallGuard g = guard();
  EXPECT_TRUE(g.programAllowed(m_app + "TESTAPP.EXE"));
  // A path that climbs through Help and back still names TESTAPP.EXE. Climbing out of the folder,
  // a symlink, a missing file or a folder is refused.
  EXPECT_TRUE(g.programAllowed(m_app + "Help\\..\\TESTAPP.EXE"));
  EXPECT_FALSE(g.programAllowed(m_app + "..\\..\\..\\WINDOWS\\EVIL")) << "(18)";
  EXPECT_FALSE(g.programAllowed(m_app + "LINK.EXE"));
  EXPECT_FALSE(g.programAllowed(m_app + "GONE.EXE"));
  EXPECT_FALSE(g.programAllowed(m_app + "Help"));
}

TEST(UninstallRegistryLimits, DeleteRegistryEntries) {
  struct Case {
    const char* entry;
    bool allowed;
  };
  // A leading backslash and a trailing backslash are tolerated, but an empty segment is not.
  // Shallow keys and the shared system keys are refused, while one named child of Uninstall or of
  // CLSID is accepted.
  const Case cases[] = {
      {"(Local)SOFTWARE\\Quorra\\TestApp", true},
      {"(Local)\\SOFTWARE\\Quorra\\", true},
      {"(Local)SOFTWARE", false},  // (15)
      {"(Local)SOFTWARE\\Microsoft", false},
      {"(Local)SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false},
      {"(Local)software\\microsoft\\windows\\currentversion\\uninstall", false},
      {"(Local)SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TestApp", true},
      {"(Local)SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs", false},
      {"(Local)SOFTWARE\\Classes", false},
      {"(Local)SOFTWARE\\Classes\\CLSID", false},
      {"(Class)CLSID", false},
      {"(Class)", false},
      {"(Class)CLSID\\{0000}", true},
      {"(Class).lxc", true},
      {"(Local)SYSTEM\\CurrentControlSet\\Services\\X", false},
      {"(Local)SOFTWARE\\\\Quorra", false},
      {"Software\\Quorra", true},
      {"Software", false},
      {"(Cuser)Software\\Quorra", true},
      {"(Users).DEFAULT\\Software\\Quorra", true},
      {"(Users).DEFAULT\\Software", false},
      {"(Users)", false},
  };
  for (const Case& k : cases) {
    const RegistryEntryName name = splitDeleteRegistryEntry(k.entry);
    EXPECT_EQ(deleteRegistryAllowed(name.rootName, name.key), k.allowed) << k.entry;
  }
  // An entry with no root prefix is read as (Cuser), and the key part is the text that follows the
  // prefix.
  EXPECT_EQ(splitDeleteRegistryEntry("Software\\X").rootName, "(Cuser)");
  EXPECT_EQ(splitDeleteRegistryEntry("(Local)SOFTWARE\\X").key, "SOFTWARE\\X");
}

TEST(UninstallRegistryLimits, UninstallEntryAndExtensions) {
  const Text uninstall = Text(kCurrentVersionKey) + "\\Uninstall";
  // The key must be exactly one non-empty name under CurrentVersion\Uninstall, in any characters.
  // An extension must be non-empty and must not contain a backslash.
  EXPECT_TRUE(uninstallKeyAllowed(uninstall + "\\TestApp"));
  EXPECT_TRUE(uninstallKeyAllowed(uninstall + "\\" + sjis("テスト")));
  EXPECT_FALSE(uninstallKeyAllowed(uninstall + "\\")) << "(16)";
  EXPECT_FALSE(uninstallKeyAllowed(uninstall));
  EXPECT_FALSE(uninstallKeyAllowed(uninstall + "\\A\\B"));
  EXPECT_FALSE(uninstallKeyAllowed("SOFTWARE\\Quorra\\TestApp"));
  EXPECT_FALSE(uninstallKeyAllowed(""));
  EXPECT_TRUE(relateExtensionAllowed("lxc"));
  EXPECT_FALSE(relateExtensionAllowed(""));
  EXPECT_FALSE(relateExtensionAllowed("lxc\\shell"));
}

TEST(UninstallRefusal, Block) {
  // The block is the label, a space, the path and CRLF, then the fixed message and two CRLFs,
  // which leave a blank line after each block.
  EXPECT_EQ(refusalBlock("<File>", "C:\\*.*"),
            "<File> C:\\*.*\r\n" + sjis("安全のため、この項目は処理しませんでした。") + "\r\n\r\n");
}

}  // namespace
}  // namespace lobirex::setup
