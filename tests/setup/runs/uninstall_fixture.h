// SPDX-License-Identifier: GPL-3.0-or-later
// A machine with a small package installed by hand (its files, shared files, link, keys,
// association and uninstall log) and sentinels around it, ready for the uninstall run;
// the log can be edited before the run, as an attacker with write access would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "setup/machine/machine_registry.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/root_snapshot.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/system_folders.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/uninstall_run.h"
#include "setup/script/ini_document.h"
#include "setup/test_support.h"
#include "support/scripted_setup_run_ui.h"

namespace lobirex::setup::testing {

// Builds a small installed package by hand under the test root. It lays down files in a non-ASCII
// Program Files folder, two system DLLs, a Start Menu link and a QORRA98.INI section, plus
// registry keys for the app, its uninstall entry and an .lxc association, with unrelated files and
// keys beside them that tests can check are left alone. The constructor also puts defaultLog into
// m_logText. A test may change that text with editLog and then call run, which writes the text to
// disk and calls RunUnSetup. Afterwards snapshot, sharedCount and keyExists read the resulting
// state back from the root.
class UninstallFixture : public RootFixture {
 protected:
  static constexpr const char* kUninstallKey =
      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TestApp";

  // Each block opens its own RegistryStore, scoped to that block. The folder table has to be
  // filled first, because defaultLog and link read m_folders.Sys and m_folders.Sta.
  UninstallFixture() {
    {
      registry::RegistryStore store = openMachineRegistry(*m_root);
      m_folders = buildFolderTable(*m_root, *m_mapper, store, m_mapper->sourceFolder()).folders;
    }
    // m_app is the machine-side spelling and appHost the host-side spelling of the same folder;
    // the two must agree, or the log entries name files that do not exist.
    m_app = test::sjis("C:\\Program Files\\ソフト\\TestApp\\");
    m_log = m_app + "UNSETUP.INI";
    writeHost(appHost() / "TESTAPP.EXE", "MZ app");
    writeHost(appHost() / "README.TXT", "readme");
    writeHost(appHost() / "Help" / "a.hlp", "help");
    // cache.TMP is not listed under [DeleteFile]; only the *.TMP pattern under [AddDeleteFile]
    // names it.
    writeHost(appHost() / "cache.TMP", "tmp");
    writeHost(sysHost() / "SHARED.DLL", "MZ shared");
    // OTHER.DLL, WIN.INI and keep.txt are named by no log entry, so tests can check that they
    // survive the run.
    writeHost(sysHost() / "OTHER.DLL", "MZ other");
    writeHost(c() / "WINDOWS" / "WIN.INI", "[windows]\r\n");
    writeHost(c() / "Other" / "keep.txt", "keep");
    writeHost(linkHost(), encodeShellLink({m_app + "TESTAPP.EXE", m_app, ""}));
    // The [OTHER] section points at a folder that is not the install folder, so it sits next to
    // the app's own [TESTAPP] section as an entry for tests to compare against.
    writeHost(c() / "WINDOWS" / "QORRA98.INI",
              "[TESTAPP]\r\nFolder=" + m_app + "\r\n[OTHER]\r\nFolder=C:\\Other\\\r\n");
    {
      registry::RegistryStore store = openMachineRegistry(*m_root);
      set(store, registry::RootKey::LocalMachine, kSharedDllsKey, m_folders.Sys + "SHARED.DLL", 2);
      set(store, registry::RootKey::LocalMachine, "SOFTWARE\\Quorra\\TestApp", "Path", m_app);
      set(store, registry::RootKey::LocalMachine, "SOFTWARE\\Other", "Keep", "1");
      set(store, registry::RootKey::LocalMachine, kUninstallKey, "DisplayName", "TestApp");
      set(store, registry::RootKey::LocalMachine,
          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other", "DisplayName", "x");
      set(store, registry::RootKey::ClassesRoot, ".lxc", "", "lxc_auto_file");
      set(store, registry::RootKey::ClassesRoot, ".lxc\\ShellNew", "NullFile", "");
      set(store, registry::RootKey::ClassesRoot, "lxc_auto_file\\shell\\open\\command", "",
          m_app + "TESTAPP.EXE %1");
      set(store, registry::RootKey::ClassesRoot, ".txt", "", "txtfile");
      set(store, registry::RootKey::ClassesRoot, "CLSID\\{0001}", "", "other");
    }
    // m_logDefault keeps the unedited text, so a test can still reach it after editLog has changed
    // m_logText.
    m_logText = m_logDefault = defaultLog();
  }

  std::filesystem::path appHost() const { return c() / "Program Files" / "ソフト" / "TestApp"; }
  std::filesystem::path sysHost() const { return c() / "WINDOWS" / "system32"; }
  std::filesystem::path linkHost() const {
    return c() / "Documents and Settings" / "user" / "Start Menu" / "Programs" / "TestApp" /
           "TestApp.lnk";
  }
  // This is the machine-side name of linkHost. It matches only while m_folders.Sta maps to the
  // host Start Menu\Programs folder that linkHost builds.
  Text link() const { return m_folders.Sta + "TestApp\\TestApp.lnk"; }

  // OpenKey is called with true and is asserted. ASSERT_TRUE inside a void helper returns only
  // from the helper, so the constructor carries on after a failed write.
  static void set(registry::RegistryStore& store, registry::RootKey root, const std::string& key,
                  const std::string& name, const std::string& value) {
    registry::Registry reg(store, root);
    ASSERT_TRUE(reg.OpenKey(key, true)) << key;
    reg.WriteString(name, value);
  }
  static void set(registry::RegistryStore& store, registry::RootKey root, const std::string& key,
                  const std::string& name, int value) {
    registry::Registry reg(store, root);
    ASSERT_TRUE(reg.OpenKey(key, true)) << key;
    reg.WriteInteger(name, value);
  }

  // The log names the app's files, including File4 with the ,/S suffix on the shared DLL and File5
  // which is the log itself. It removes the Help subfolder as well as the app folder and restores
  // the lxc association. Its last section names kUninstallKey.
  Text defaultLog() const {
    const Text crlf = "\r\n";
    return "[SetupFolder]" + crlf + "Folder=" + m_app + crlf +  //
           "[ProgramID]" + crlf + "ID=TESTAPP" + crlf +         //
           "[DeleteFile]" + crlf +                              //
           "File1=" + m_app + "TESTAPP.EXE" + crlf +            //
           "File2=" + m_app + "README.TXT" + crlf +             //
           "File3=" + m_app + "Help\\a.hlp" + crlf +            //
           "File4=" + m_folders.Sys + "SHARED.DLL,/S" + crlf +  //
           "File5=" + m_log + crlf +                            //
           "[AddDeleteFile]" + crlf + "File1=" + m_app + "*.TMP" + crlf + "[DeleteShortCut]" +
           crlf + "File1=" + link() + crlf +                      //
           "[DeleteFolder]" + crlf + "Folder1=" + m_app + crlf +  //
           "Folder2=" + m_app + "Help\\" + crlf +                 //
           "[DeleteRegistry]" + crlf + "Key1=(Local)SOFTWARE\\Quorra\\TestApp" + crlf +
           "[RestoreRelate]" + crlf + "Key1=lxc,lxcfile" + crlf +  //
           "[UnSetupRegistryKey]" + crlf + "Key=" + kUninstallKey + crlf + "[UnSetupOption]" +
           crlf + "CheckBox=0,0,0,0" + crlf;
  }

  // Sets one key of the log (an absent value deletes the key, an absent key the section).
  void editLog(std::string_view section, std::optional<std::string_view> key,
               std::optional<std::string_view> value) {
    // The log is parsed from the current m_logText on every call, so successive edits build on
    // each other.
    IniDocument doc(m_logText);
    doc.write(section, key, value);
    m_logText = doc.bytes();
  }

  // Writes the log where it is named and as the working copy, then runs the uninstall.
  // `prepare` sees the machine before the run (fault hooks and the like).
  RunState run(const RunChoices& choices, std::optional<Text> logPath = std::nullopt,
               const std::function<void(SetupMachine&)>& prepare = {}) {
    // When no logPath is given, the log goes to m_log. EXPECT_EQ does not stop the test, so the
    // run still goes ahead if the path fails to map.
    const Text logAt = logPath.value_or(m_log);
    const auto hostLog = m_mapper->map(logAt);
    EXPECT_EQ(hostLog.error, 0);
    writeHost(hostLog.host, m_logText);
    // emplace replaces any earlier machine, so a test can call run more than once and each run
    // starts from fresh StartupValues.
    m_machine.emplace(*m_root, m_temp.path() / "media", m_ui.messages(), m_runner);
    StartupValues& v = m_machine->values();
    v.SetupMode = "UNSETUP";
    v.Folders = m_folders;
    v.WorkFolder = m_folders.Tmp + "QRTMP1\\";
    v.WorkIniFile = v.WorkFolder + "UNSETUP.INI";
    // The same text lands in two places: at logAt, which is passed to RunUnSetup, and at
    // WorkIniFile inside the temp work folder.
    writeHost(m_mapper->map(v.WorkIniFile).host, m_logText);
    // prepare is called after both copies are written and the values are set, so it sees the
    // machine exactly as RunUnSetup will.
    if (prepare) prepare(*m_machine);
    return RunUnSetup(*m_machine, m_ui, choices, logAt);
  }
  // Folder is always m_app; the two flags set only the desktop and Start Menu shortcut choices.
  RunChoices choices(bool first = false, bool second = false) const {
    RunChoices c;
    c.Folder = m_app;
    c.SCutDesktop = first;
    c.SCutStartMenu = second;
    return c;
  }

  RootSnapshot snapshot() const { return takeSnapshot(m_temp.path(), m_root->registryFolder()); }
  // sharedCount and keyExists open the machine registry again on each call instead of keeping a
  // store open.
  int sharedCount(const Text& path) {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    return GetSharedDllCount(store, path);
  }
  bool keyExists(registry::RootKey root, const std::string& key) {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, root);
    return reg.KeyExists(key);
  }

  FolderValues m_folders;
  Text m_app;
  Text m_log;
  Text m_logText;
  Text m_logDefault;
  ScriptedSetupRunUi m_ui;
  RecordingProgramRunner m_runner;
  // Stays empty until run is called; after that it holds the machine of the latest run.
  std::optional<SetupMachine> m_machine;
};

}  // namespace lobirex::setup::testing
