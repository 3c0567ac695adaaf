// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/machine_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "setup/machine/root_fixture.h"
#include "setup/machine/win_files.h"
#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

using registry::Registry;
using registry::RootKey;
using test::sjis;

// Fixture giving each test a fresh machine root, with its hives opened through openMachineRegistry
// and a WinFiles over the same root, so shared counts can look at files on the emulated C drive.
class MachineRegistryTest : public testing::RootFixture {
 protected:
  MachineRegistryTest()
      : m_store(openMachineRegistry(*m_root)), m_files(*m_root, *m_mapper, m_folders, m_messages) {
    // This file makes there.dll exist on the machine; SharedCounts relies on it, since a count for
    // a file that is already present starts at 2 rather than 1.
    writeHost(c() / "WINDOWS" / "system32" / "there.dll", "MZ");
  }
  // True only when the shared-count key opens without being created and holds a value named by
  // path; it is used to check that a count falling to zero removes its value instead of storing 0.
  bool hasCount(std::string_view path) {
    Registry reg(m_store, RootKey::LocalMachine);
    return reg.OpenKey(kSharedDllsKey, false) && reg.ValueExists(path);
  }

  registry::RegistryStore m_store;
  FolderValues m_folders;
  ui::ScriptedMessageService m_messages;
  // Declared after m_folders and m_messages because it is built from them; members initialize in
  // declaration order, so moving it higher would hand it objects not yet constructed.
  WinFiles m_files;
};

TEST_F(MachineRegistryTest, ANewMachineKnowsItsProgramFilesFolder) {
  Registry reg(m_store, RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey(kCurrentVersionKey, false));
  EXPECT_EQ(reg.ReadString("ProgramFilesDir"), "C:\\Program Files");
}

// A hive saved without the value (a first start cut short, a hive of another kind) gets it at
// the next start; a value that is there, empty or stale, stays for the start-up's fallback.
TEST_F(MachineRegistryTest, TheProgramFilesFolderIsRecordedOnlyWhereItIsMissing) {
  // Each case seeds the hive, opens the machine again and checks two stores: the one just opened
  // and one read straight from the registry folder, so a filled-in value must also be on disk.
  const struct {
    const char* name;
    std::optional<std::string> value;  // what the hive holds, nullopt for no value
    std::string expected;
  } cases[] = {
      {"missing", std::nullopt, "C:\\Program Files"},
      {"empty", "", ""},
      {"stale", "D:\\Old Programs", "D:\\Old Programs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner scope ends before the machine is opened again, so the seeded store is finished
      // with by the time openMachineRegistry reads the hive.
      registry::RegistryStore store = openMachineRegistry(*m_root);
      Registry reg(store, RootKey::LocalMachine);
      ASSERT_TRUE(reg.OpenKey(kCurrentVersionKey, true));
      if (c.value) {
        reg.WriteString("ProgramFilesDir", *c.value);
      } else {
        reg.DeleteValue("ProgramFilesDir");
      }
      // A control value: whatever the start does to ProgramFilesDir, it must leave other values of
      // the key alone.
      reg.WriteString("Other", "kept");
    }
    registry::RegistryStore store = openMachineRegistry(*m_root);
    // Reads the folder directly, without openMachineRegistry, to show what the start saved and not
    // only what it set in its open store.
    registry::RegistryStore saved(m_root->folder(), SetupRoot::kRegistryFolder);
    for (registry::RegistryStore* s : {&store, &saved}) {
      Registry reg(*s, RootKey::LocalMachine);
      ASSERT_TRUE(reg.OpenKey(kCurrentVersionKey, false));
      EXPECT_EQ(reg.ReadString("ProgramFilesDir"), c.expected);
      EXPECT_EQ(reg.ReadString("Other"), "kept");
    }
  }
}

TEST_F(MachineRegistryTest, SharedCounts) {
  const Text there = "C:\\WINDOWS\\system32\\there.dll";
  const Text missing = "C:\\WINDOWS\\system32\\missing.dll";
  // Trace: there.dll exists, so its first increment gives 2; missing.dll gives 1. Decrementing
  // missing.dll to 0 removes its value, and a further decrement returns -1 without writing
  // anything.
  EXPECT_EQ(GetSharedDllCount(m_store, there), 0);
  EXPECT_EQ(UpdateSharedDllCount(m_store, m_files, there, true), 2) << "the file is one user";
  EXPECT_EQ(UpdateSharedDllCount(m_store, m_files, missing, true), 1);
  EXPECT_EQ(UpdateSharedDllCount(m_store, m_files, there, true), 3);
  // The lookup ignores case, so a differently cased spelling finds the same count of 3.
  EXPECT_EQ(GetSharedDllCount(m_store, "c:\\windows\\SYSTEM32\\THERE.DLL"), 3);
  EXPECT_EQ(UpdateSharedDllCount(m_store, m_files, there, false), 2);
  EXPECT_EQ(UpdateSharedDllCount(m_store, m_files, missing, false), 0);
  EXPECT_FALSE(hasCount(missing)) << "a count of 0 goes";
  EXPECT_EQ(UpdateSharedDllCount(m_store, m_files, missing, false), -1);
  EXPECT_FALSE(hasCount(missing));
  // A count of the wrong type reads as none.
  {
    Registry reg(m_store, RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(kSharedDllsKey, false));
    // A string "5" where a number is expected reads as 0, not 5.
    reg.WriteString(missing, "5");
  }
  EXPECT_EQ(GetSharedDllCount(m_store, missing), 0);
  // The counts are in the hive file.
  registry::RegistryStore again = openMachineRegistry(*m_root);
  EXPECT_EQ(GetSharedDllCount(again, there), 2);
}

TEST_F(MachineRegistryTest, ACountThatCannotBeWrittenRaises) {
  // With HKLM.reg read-only the new count cannot be saved, and the update must throw instead of
  // returning a count that was never stored.
  std::filesystem::permissions(m_root->registryFolder() / "HKLM.reg",
                               std::filesystem::perms::owner_read);
  registry::RegistryStore store = openMachineRegistry(*m_root);
  EXPECT_THROW(UpdateSharedDllCount(store, m_files, "C:\\x.dll", true), registry::RegistryError);
}

TEST_F(MachineRegistryTest, DeleteRegistryKeyByRootName) {
  const struct {
    const char* rootName;
    RootKey root;
  } cases[] = {
      {"(Class)", RootKey::ClassesRoot}, {"(Local)", RootKey::LocalMachine},
      {"(Users)", RootKey::Users},       {"(Cuser)", RootKey::CurrentUser},
      {"(local)", RootKey::CurrentUser}, {"", RootKey::CurrentUser},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rootName);
    // The prefix match is case-sensitive: "(local)" and an empty name both fall to CurrentUser,
    // like any unrecognized prefix.
    EXPECT_EQ(rootKeyOfName(std::string(k.rootName) + "Software\\x"), k.root);
    Registry reg(m_store, k.root);
    ASSERT_TRUE(reg.CreateKey("Software\\Quorra\\Sub\\Deeper"));
    ASSERT_TRUE(reg.CreateKey("Software\\Kept"));
    // The key name matches case-insensitively, and its whole subtree goes while the sibling stays;
    // deleting it again, or deleting an empty key name, still reports success.
    EXPECT_TRUE(DeleteRegistryKey(m_store, k.rootName, "software\\QUORRA"));
    EXPECT_FALSE(reg.KeyExists("Software\\Quorra"));
    EXPECT_TRUE(reg.KeyExists("Software\\Kept"));
    EXPECT_TRUE(DeleteRegistryKey(m_store, k.rootName, "Software\\Quorra")) << "missing";
    EXPECT_TRUE(DeleteRegistryKey(m_store, k.rootName, "")) << "nothing to do";
    EXPECT_TRUE(reg.KeyExists("Software\\Kept"));
  }
}

TEST_F(MachineRegistryTest, NoLibraryCanRegister) {
  Text mode = "SETUP";
  ServerRegistrar registrar(mode, m_messages);
  EXPECT_FALSE(registrar.RegisterServer("C:\\WINDOWS\\system32\\there.dll", true));
  ASSERT_EQ(m_messages.shown().size(), 1u);
  EXPECT_EQ(m_messages.shown()[0].text,
            "C:\\WINDOWS\\system32\\there.dllの読み込みに失敗しました。");
  EXPECT_EQ(m_messages.shown()[0].title, "OCX/DLL登録エラー(LoadLibrary)");
  EXPECT_EQ(m_messages.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_EQ(m_messages.shown()[0].buttons, ui::MsgButtons::Ok);
  // The test relies on the registrar seeing this later change of mode: in uninstall mode a failed
  // load shows no message but is still journaled.
  mode = "UNSETUP";
  EXPECT_FALSE(registrar.RegisterServer("C:\\gone.ocx", false));
  EXPECT_EQ(m_messages.shown().size(), 1u) << "the uninstall passes over it silently";
  const std::vector<ServerRegistrar::Call> journal = {
      {"C:\\WINDOWS\\system32\\there.dll", true, false}, {"C:\\gone.ocx", false, false}};
  EXPECT_EQ(registrar.journal(), journal);
}

TEST(IsOcxOrDll, ByContainmentInAnyCase) {
  const struct {
    const char* name;
    bool expected;
  } cases[] = {{"a.dll", true},  {"A.OCX", true},     {"X.DLL.BAK", true}, {"x.Dll", true},
               {"dll", false},   {"a.exe", false},    {"a.ocxz", true},    {"", false},
               {"a_dll", false}, {"C:\\.DLL\\", true}};
  // A match means ".dll" or ".ocx" appears anywhere in any case: "X.DLL.BAK" and "a.ocxz" pass,
  // while "dll" and "a_dll" lack the dot and fail.
  for (const auto& k : cases) EXPECT_EQ(IsOcxOrDll(k.name), k.expected) << k.name;
}

}  // namespace
}  // namespace lobirex::setup
