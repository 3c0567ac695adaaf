// SPDX-License-Identifier: GPL-3.0-or-later
// Hand edits of the installed fixture package's log, as anyone who can write the install
// folder could make them: whatever the log says, nothing outside the package changes.
#include <gtest/gtest.h>

#include <sstream>

#include "setup/machine/machine_registry.h"
#include "setup/machine/root_snapshot.h"
#include "setup/runs/fixture_package.h"
#include "setup/runs/install_run.h"
#include "setup/runs/setup_fixture.h"
#include "setup/runs/uninstall_guards.h"
#include "setup/runs/uninstall_run.h"
#include "setup/runs/uninstall_startup.h"
#include "setup/script/ini_document.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

class UninstallTamper : public testing::SetupFixture, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr const char* kApp = "C:\\Program Files\\ソフト\\TestApp\\";
  static constexpr const char* kSys = "C:\\WINDOWS\\system32\\";

  void SetUp() override {
    testing::writePackageMedia(m_temp.path() / "media");
    // What belongs to others: files beside and inside the machine, keys and an association.
    writeHost(m_temp.path() / "outside.txt", "outside");
    writeHost(m_root->uncFolder() / "SRV" / "SHARE" / "data.txt", "share");
    write("C:\\WINDOWS\\WIN.INI", "[windows]\r\n");
    write("C:\\WINDOWS\\system32\\KEEP.DLL", "MZ keep");
    write("C:\\Other\\keep.txt", "keep");
    write("C:\\WINDOWS\\EVIL", "#!/bin/sh\n");
    stdfs::permissions(host("C:\\WINDOWS\\EVIL"), stdfs::perms::owner_all);
    stdfs::create_directories(host("C:\\Documents and Settings\\user\\SendTo"));
    {
      registry::Registry reg(machine().registry(), registry::RootKey::ClassesRoot);
      reg.OpenKey(".txt", true);
      reg.WriteString("", "txtfile");
      reg.setRootKey(registry::RootKey::LocalMachine);
      reg.OpenKey("SOFTWARE\\Other", true);
      reg.WriteString("Keep", "1");
      reg.OpenKey(std::string(kCurrentVersionKey) + "\\Uninstall\\Other", true);
      reg.WriteString("DisplayName", "Other");
      reg.CloseKey();
    }
    // The package, installed once.
    const StartupResult r = start();
    ASSERT_EQ(r.outcome, StartupOutcome::InstallPages);
    m_ui.pushAnswer("Yes");  // create the folder
    m_ui.pushAnswer("Yes");  // take the association
    ASSERT_EQ(RunSetup(machine(), m_ui, choicesOf(r.screen)).End, RunEnd::Finished);
    removeWorkFolders(machine());
    restart();
    m_log = sjis(std::string(kApp) + "UNSETUP.INI");
    m_logText = readHost(host(std::string(kApp) + "UNSETUP.INI"));
  }

  void editLog(std::string_view section, std::string_view key, const Text& value) {
    IniDocument doc(m_logText);
    doc.write(section, key, value);
    m_logText = doc.bytes();
  }

  // What the package may change: its own files, links, keys and records, the work folder.
  static bool packageLine(const std::string& line) {
    for (const char* mine :
         {"Program Files/ソフト/TestApp", "PROG.EXE.lnk", "テスト.lnk", "QRTMP", "QORRA98.INI",
          "root/registry/", "root/state/", "system32/SHARED.DLL", "system32/CTRL.OCX",
          "Software\\TestApp", "SOFTWARE\\TestApp", "Uninstall\\テスト アプリ", "Classes\\.lxc",
          "lxc_auto_file", "SharedDLLs] \"C:\\\\WINDOWS\\\\system32\\\\SHARED.DLL\"",
          "SharedDLLs] \"C:\\\\WINDOWS\\\\system32\\\\CTRL.OCX\""}) {
      if (line.find(mine) != std::string::npos) return true;
    }
    return false;
  }
  static std::string outsideChanges(const std::string& diff) {
    std::istringstream lines(diff);
    std::string line;
    std::string out;
    while (std::getline(lines, line)) {
      if (!packageLine(line)) out += line + "\n";
    }
    return out;
  }

  Text m_log;
  Text m_logText;
};

struct TamperCase {
  int number;
  bool fatal;    // the start-up refuses the log
  bool refused;  // the run reports a refusal
};

const TamperCase kCases[] = {
    {1, true, false},   {2, true, false},   {3, true, false},   {4, true, false},
    {5, true, false},   {6, true, false},   {7, true, false},   {8, false, true},
    {9, false, true},   {10, false, false}, {11, false, true},  {12, false, true},
    {13, false, true},  {14, false, false}, {15, false, true},  {16, false, true},
    {17, false, false}, {18, false, true},  {19, false, false},
};

TEST_P(UninstallTamper, NothingOutsideThePackageChanges) {
  const TamperCase k = kCases[GetParam() - 1];
  const Text app = sjis(kApp);
  Text logAt = m_log;
  // Cases 2-6 put the log into the folder they name, so the binding alone cannot refuse them.
  const auto folderCase = [&](const char* folder, const char* logFolder) {
    editLog("SetupFolder", "Folder", folder);
    logAt = Text(logFolder) + "UNSETUP.INI";
  };
  editLog("UnSetupOption", "CheckBox", "DeleteAll");
  switch (k.number) {
    case 1:
      editLog("SetupFolder", "Folder", "");
      break;
    case 2:
      folderCase("c:/windows/", "C:\\WINDOWS\\");
      break;
    case 3:
      folderCase("C:\\WINDOWS\\..\\", "C:\\");
      break;
    case 4:
      folderCase("\\\\SRV\\SHARE\\", "\\\\SRV\\SHARE\\");
      break;
    case 5:
      folderCase("(Prg)", "C:\\Program Files\\");
      break;
    case 6:
      folderCase("C:\\Documents and Settings\\", "C:\\Documents and Settings\\");
      break;
    case 7:
      editLog("SetupFolder", "Folder", "C:\\Other\\");
      break;
    case 8:
      editLog("DeleteFile", "File1", "C:\\*.*");
      break;
    case 9:
      stdfs::create_symlink(host("C:\\WINDOWS"), host(std::string(kApp) + "win"));
      editLog("DeleteFile", "File1", app + "win\\WIN.INI");
      break;
    case 10:
      editLog("DeleteFile", "File1", "C:\\..\\..\\..\\outside.txt");
      break;
    case 11:
      editLog("AddDeleteFile", "File1", std::string(kSys) + "*.DLL");
      break;
    case 12:
      editLog("DeleteShortCut", "File1", std::string(kSys) + "SHARED.DLL");
      break;
    case 13:
      editLog("DeleteFolder", "Folder2", "C:\\Documents and Settings\\user\\SendTo\\");
      break;
    case 14:
      editLog("UnSetupOption", "CheckBox", "0,0,1,0");
      editLog("UnSetupOption", "CheckBox3", "..\\..\\*.*");
      break;
    case 15:
      editLog("DeleteRegistry", "Key2", "(Local)SOFTWARE");
      break;
    case 16:
      editLog("UnSetupRegistryKey", "Key",
              "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
      break;
    case 17:
      editLog("RestoreRelate", "Key2", "txt,");
      break;
    case 18:
      editLog("BeforeUnInstall", "File", "..\\..\\..\\WINDOWS\\EVIL");
      break;
    case 19:
      stdfs::create_symlink(m_temp.path(), host(std::string(kApp) + "link"));
      break;
  }
  writeHost(machine().mapper().map(logAt).host, m_logText);
  writeHost(m_temp.path() / "setup.bin", "MZ program");
  const testing::RootSnapshot before =
      testing::takeSnapshot(m_temp.path(), m_root->registryFolder());

  // The uninstaller started on the log, Yes to everything.
  ScriptedSetupRunUi ui;
  for (int i = 0; i < 30; ++i) ui.pushAnswer("Yes");
  RecordingProgramRunner runner;
  std::optional<RunState> state;
  StartupResult startup;
  {
    SetupMachine uninstaller(*m_root, m_temp.path() / "media", ui.messages(), runner);
    const StartupInput input{logAt, m_temp.path() / "setup.bin"};
    startup = runStartup(uninstaller, input);
    checkUninstallStartup(uninstaller, input, startup);
    if (startup.outcome == StartupOutcome::UninstallPages) {
      state = RunUnSetup(uninstaller, ui, choicesOf(startup.screen), logAt);
    }
  }

  const std::string diff = testing::diffSnapshots(
      before, testing::takeSnapshot(m_temp.path(), m_root->registryFolder()));
  EXPECT_EQ(outsideChanges(diff), "") << diff;
  EXPECT_TRUE(runner.journal().empty());
  EXPECT_TRUE(sentinelKept());
  if (k.fatal) {
    EXPECT_EQ(startup.outcome, StartupOutcome::FatalError);
    EXPECT_NE(startup.screen.lblMessage.find(badUninstallFolderLine()), Text::npos);
  } else {
    EXPECT_EQ(startup.outcome, StartupOutcome::UninstallPages);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->End, RunEnd::Finished);
    EXPECT_EQ(state->FailureLog.find(refusalReason()) != Text::npos, k.refused)
        << text::utf8FromCp932(state->FailureLog);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UninstallTamper, ::testing::Range(1, 20));

}  // namespace
}  // namespace lobirex::setup
