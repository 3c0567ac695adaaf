// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the installer writes inside its machine goes through a symbolic link: a link
// planted where a shortcut, an INI file, a hive or a state file is written never leads the
// write to a file outside the root, a folder swapped for a link after the installer looked at
// a path leads no change outside, and no machine file is read through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <iterator>

#include "platform/registry/registry.h"
#include "setup/machine/boot_operations.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/root_snapshot.h"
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

  // Lays out C:\Inst and, outside the root, a folder of the same shape; returns the latter.
  stdfs::path layOutInstAndOutside() {
    const stdfs::path outside = m_temp.path() / "outside";
    for (const stdfs::path& folder : {c() / "Inst", outside}) {
      const std::string bytes = folder == outside ? "outside" : "inside";
      stdfs::remove_all(folder);
      for (const char* name : {"a.txt", "new.dll", "ro.txt", "Sub/b.txt"}) {
        writeHost(folder / name, bytes);
      }
      ::chmod((folder / "ro.txt").c_str(), 0444);
      stdfs::create_directories(folder / "Empty");
    }
    stdfs::remove_all(c() / "Inst.moved");
    return outside;
  }

  // The moment map() has checked the `mapping`-th path whose host is `checked`, the folder
  // C:\Inst is moved aside and a link to `outside` takes its place, as another user who may
  // write the machine could do between the installer's check and its change.
  void swapInstAfterCheck(const stdfs::path& checked, int mapping, const stdfs::path& outside) {
    m_swapped = false;
    m_mapper->setMapHook([this, checked, outside, mapping, seen = 0](const MappedPath& m) mutable {
      if (m_swapped || m.host != checked || ++seen != mapping) return;
      stdfs::rename(c() / "Inst", c() / "Inst.moved");
      stdfs::create_symlink(outside, c() / "Inst");
      m_swapped = true;
    });
  }

  FolderValues m_folders;
  ui::ScriptedMessageService m_messages;
  WinFiles m_files;
  bool m_swapped = false;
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

TEST_F(MachineWritesTest, AFolderSwappedForALinkAfterTheCheckTakesNoChangeOutside) {
  using Change = std::function<void()>;
  const stdfs::path inst = c() / "Inst";
  const struct {
    const char* name;
    stdfs::path checked;  // the host path after whose check the folder is swapped
    int mapping;          // which check of it (the last before the change)
    Change change;
  } cases[] = {
      {"delete", inst / "a.txt", 2, [this] { m_files.DeleteFiles("C:\\Inst\\a.txt"); }},
      {"delete by wildcard, a folder with it", inst, 1,
       [this] { m_files.DeleteFiles("C:\\Inst\\*.*"); }},
      {"remove a folder", inst / "Empty", 1,
       [this] { m_files.RemoveFolder("C:\\Inst\\Empty", ""); }},
      {"make a folder", inst / "New", 3, [this] { m_files.ForceFolders("C:\\Inst\\New"); }},
      {"clear read-only before a copy", inst / "ro.txt", 1,
       [this] { m_files.CopyFileOver("C:\\Quorra\\quorra.exe", "C:\\Inst\\ro.txt"); }},
      {"delete at the boot", inst / "a.txt", 1,
       [this] {
         ASSERT_TRUE(addPendingOperation(*m_root, {"C:\\Inst\\a.txt", ""}));
         runBootOperations(*m_root, *m_mapper);
       }},
      {"replace at the boot", inst / "a.txt", 1,
       [this] {
         ASSERT_TRUE(addPendingOperation(*m_root, {"C:\\Inst\\new.dll", "C:\\Inst\\a.txt"}));
         runBootOperations(*m_root, *m_mapper);
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const stdfs::path outside = layOutInstAndOutside();
    const auto before = testing::takeSnapshot(outside, m_root->registryFolder());
    swapInstAfterCheck(k.checked, k.mapping, outside);
    k.change();
    m_mapper->setMapHook({});
    ASSERT_TRUE(m_swapped);
    EXPECT_EQ(
        testing::diffSnapshots(before, testing::takeSnapshot(outside, m_root->registryFolder())),
        "");
    stdfs::remove(inst);
  }
}

// The registry folder swapped for a link after the start checked it: the hives of the machine
// already open are not written where the link leads, and a machine opened afterwards reads
// nothing from there.
TEST_F(MachineWritesTest, ARegistryFolderSwappedForALinkLeadsNoHiveOutside) {
  const stdfs::path outside = m_temp.path() / "outside";
  const std::string outsideHive = "[Software\\Outside]\n\"Value\"=sz:\"outside\"\n";
  writeHost(outside / "HKCU.reg", outsideHive);
  registry::RegistryStore store = openMachineRegistry(*m_root);
  stdfs::rename(m_root->registryFolder(), m_temp.path() / "registry.moved");
  stdfs::create_directory_symlink(outside, m_root->registryFolder());

  {
    registry::Registry reg(store, registry::RootKey::CurrentUser);
    EXPECT_THROW(reg.CreateKey("Software\\Quorra"), registry::RegistryError);
  }
  registry::Registry reg(store, registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey(kCurrentVersionKey, false));
  reg.WriteString("ProgramFilesDir", "C:\\Elsewhere");
  EXPECT_THROW(reg.CloseKey(), registry::RegistryError);
  EXPECT_THROW(openMachineRegistry(*m_root), registry::RegistryError);
  EXPECT_EQ(
      registry::RegistryStore(m_root->folder(), SetupRoot::kRegistryFolder).dump().find("Outside"),
      std::string::npos);

  EXPECT_EQ(readHost(outside / "HKCU.reg"), outsideHive);
  EXPECT_EQ(std::distance(stdfs::directory_iterator(outside), {}), 1);
}

TEST_F(MachineWritesTest, NoMachineFileIsReadThroughALink) {
  const stdfs::path outside = layOutInstAndOutside();
  // A copy's source whose folder is swapped after the check: outside bytes never land inside.
  swapInstAfterCheck(c() / "Inst" / "a.txt", 1, outside);
  m_files.CopyFileOver("C:\\Inst\\a.txt", "C:\\Desk\\a.txt");
  m_mapper->setMapHook({});
  ASSERT_TRUE(m_swapped);
  EXPECT_NE(readHost(c() / "Desk" / "a.txt"), "outside");

  // Links standing at the names of a hive, the boot's list and the restart record: what
  // they name is not read as the machine's own.
  writeHost(outside / "HKCU.reg", "[Software\\Outside]\n\"Value\"=sz:\"outside\"\n");
  writeHost(outside / "list", "C:\\Desk\\a.txt\t\n");
  writeHost(outside / "restarts", "2\n");
  stdfs::create_symlink(outside / "HKCU.reg", m_root->registryFolder() / "HKCU.reg");
  stdfs::create_symlink(outside / "list", m_root->stateFolder() / "pending-operations");
  stdfs::create_symlink(outside / "restarts", m_root->stateFolder() / "restarts");
  EXPECT_EQ(registry::RegistryStore(m_root->registryFolder()).dump().find("Outside"),
            std::string::npos);
  EXPECT_TRUE(readPendingOperations(*m_root).empty());
  EXPECT_TRUE(restartRequests(*m_root).empty());
  writeHost(c() / "Desk" / "a.txt", "inside");
  runBootOperations(*m_root, *m_mapper);
  EXPECT_TRUE(stdfs::exists(c() / "Desk" / "a.txt"));
}

}  // namespace
}  // namespace lobirex::setup
