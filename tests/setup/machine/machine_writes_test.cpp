// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the installer writes inside its machine goes through a symbolic link: a link
// planted where a shortcut, an INI file, a hive or a state file is written never leads the
// write to a file outside the root.
#include <gtest/gtest.h>

#include <functional>

#include "platform/registry/registry.h"
#include "setup/machine/boot_operations.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/win_files.h"
#include "setup/machine/win_ini.h"
#include "setup/machine/win_reboot.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

class MachineWritesTest : public testing::RootFixture {
 protected:
  MachineWritesTest() : m_files(*m_root, *m_mapper, m_folders, m_messages) {
    m_folders.Tmp = "C:\\TEMP\\";
    m_folders.Win = "C:\\WINDOWS\\";
    writeHost(c() / "Quorra" / "quorra.exe", "program");
    stdfs::create_directories(c() / "Desk");
  }

  FolderValues m_folders;
  ui::ScriptedMessageService m_messages;
  WinFiles m_files;
};

TEST_F(MachineWritesTest, ALinkAtTheWrittenNameLeadsNowhereOutside) {
  using Write = std::function<void()>;
  const struct {
    const char* name;
    stdfs::path link;  // below the root
    Write write;
  } cases[] = {
      {"shortcut", "drives/C/Desk/EVIL.lnk",
       [this] {
         CreateShortCut(m_files, *m_mapper, "NT", "C:\\Quorra\\quorra.exe", "C:\\Desk\\EVIL", "",
                        "");
       }},
      {"INI file", "drives/C/WINDOWS/QORRA98.INI",
       [this] {
         WinIniFiles ini(*m_mapper, m_folders);
         ini.WriteIniString("Quorra", "Folder", "C:\\Quorra\\", "QORRA98.INI");
       }},
      {"hive", "registry/HKCU.reg",
       [this] {
         registry::RegistryStore store(m_root->registryFolder());
         registry::Registry reg(store, registry::RootKey::CurrentUser);
         ASSERT_TRUE(reg.OpenKey("Software\\Quorra", true));
         reg.WriteString("Folder", "C:\\Quorra\\");
         reg.CloseKey();
       }},
      {"restart record", "state/restarts",
       [this] { TWinReboot(*m_root, *m_mapper).RebootWindows(2); }},
      {"boot operations", "state/pending-operations",
       [this] {
         addPendingOperation(*m_root, {"C:\\Quorra\\quorra.exe", ""});
       }},
  };
  for (const auto& k : cases) {
    // One link to a file outside, one dangling link to where a new one would be made.
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (dangling ? " (dangling link)" : ""));
      const stdfs::path link = m_root->folder() / k.link;
      const stdfs::path outside = m_temp.path() / (dangling ? "planted" : "sentinel.txt");
      stdfs::remove(link);
      stdfs::create_symlink(outside, link);
      k.write();
      EXPECT_TRUE(sentinelKept());
      EXPECT_FALSE(stdfs::exists(m_temp.path() / "planted"));
    }
  }
}

TEST_F(MachineWritesTest, AShortcutReplacesALinkAtItsNameLikeAnyOtherFile) {
  // A link is a file of its own in the machine: the shortcut takes its place, as a copy
  // over it would.
  stdfs::create_symlink(m_temp.path() / "sentinel.txt", c() / "Desk" / "Tool.lnk");
  EXPECT_EQ(
      CreateShortCut(m_files, *m_mapper, "NT", "C:\\Quorra\\quorra.exe", "C:\\Desk\\Tool", "", ""),
      "C:\\Desk\\Tool.lnk");
  EXPECT_FALSE(stdfs::is_symlink(c() / "Desk" / "Tool.lnk"));
  EXPECT_TRUE(isShellLinkFile(*m_mapper, "C:\\Desk\\Tool.lnk"));
  EXPECT_TRUE(sentinelKept());
}

TEST_F(MachineWritesTest, WritesAreRefusedOutsideTheRootAndThroughALinkedFolder) {
  EXPECT_EQ(m_root->replaceFile(m_temp.path() / "sentinel.txt", "x", {}), EROFS);
  EXPECT_EQ(m_root->replaceFile(m_root->folder() / ".." / "planted", "x", {}), EROFS);
  // A folder that is a link: C:\Out names a folder outside the root.
  stdfs::create_directories(m_temp.path() / "out");
  stdfs::create_symlink(m_temp.path() / "out", c() / "Out");
  EXPECT_NE(m_root->replaceFile(c() / "Out" / "new.txt", "x", {}), 0);
  EXPECT_FALSE(stdfs::exists(m_temp.path() / "out" / "new.txt"));
  EXPECT_TRUE(sentinelKept());

  // A root whose registry or state folder is a link is not opened: its hives would be
  // written outside.
  for (const char* own : {"registry", "state"}) {
    SCOPED_TRACE(own);
    const stdfs::path root = m_temp.path() / (std::string("linked-") + own);
    stdfs::create_directories(root);
    stdfs::create_symlink(m_temp.path() / "out", root / own);
    EXPECT_FALSE(SetupRoot::open(root).root);
  }
}

}  // namespace
}  // namespace lobirex::setup
