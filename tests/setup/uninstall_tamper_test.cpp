// SPDX-License-Identifier: GPL-3.0-or-later
// Hand edits of an installed package's log, as anyone who can write the install folder could
// make them: whatever the log says, nothing outside the package changes.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "setup/uninstall_fixture.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

// The parameter is the case number, 1 to 19, which picks a row of kCases.
class UninstallTamper : public testing::UninstallFixture,
                        public ::testing::WithParamInterface<int> {
 protected:
  // What the package may change: its own files, link, keys and records, the work folder.
  static bool packageLine(const std::string& line) {
    // A diff line belongs to the package when it contains one of these substrings. outsideChanges
    // keeps every other line, so an empty result means nothing else moved.
    for (const char* mine :
         {"Program Files/ソフト/TestApp", "Programs/TestApp", "QRTMP", "QORRA98.INI",
          "root/registry/", "Quorra\\TestApp", "Uninstall\\TestApp", "Classes\\.lxc",
          "lxc_auto_file", "SharedDLLs] \"C:\\\\WINDOWS\\\\system32\\\\SHARED.DLL\""}) {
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
  // The script exits 0 and is made executable for its owner, so a log that names it points at a
  // runnable program.
  void makeProgram(const stdfs::path& host) {
    writeHost(host, "#!/bin/sh\nexit 0\n");
    stdfs::permissions(host, stdfs::perms::owner_all);
  }
};

// fatal expects the start-up to end in FatalError. refused, checked only for non-fatal cases,
// expects the refusal sentence in the failure log.
struct TamperCase {
  int number;
  bool fatal;    // the start-up refuses the log
  bool refused;  // the run reports a refusal
};

// Cases 2-6 put the log into the folder they name, so the binding alone cannot refuse them.
const TamperCase kCases[] = {
    {1, true, false},   {2, true, false},   {3, true, false},   {4, true, false},
    {5, true, false},   {6, true, false},   {7, true, false},   {8, false, true},
    {9, false, true},   {10, false, false}, {11, false, true},  {12, false, true},
    {13, false, true},  {14, false, false}, {15, false, true},  {16, false, true},
    {17, false, false}, {18, false, true},  {19, false, false},
};

// Before each case, sentinels are placed on a UNC share, outside the root, on C: and in the (Sen)
// folder, with a runnable EVIL in WINDOWS. DeleteAll then asks the run to remove as much as the
// log allows.
TEST_P(UninstallTamper, NothingOutsideThePackageChanges) {
  const TamperCase k = kCases[GetParam() - 1];
  stdfs::create_directories(m_root->uncFolder() / "SRV" / "SHARE");
  writeHost(m_root->uncFolder() / "SRV" / "SHARE" / "data.txt", "share");
  writeHost(m_temp.path() / "outside.txt", "outside");
  writeHost(c() / "outside.txt.keep", "c");
  stdfs::create_directories(m_mapper->map(m_folders.Sen).host);
  makeProgram(c() / "WINDOWS" / "EVIL");
  editLog("UnSetupOption", "CheckBox", "DeleteAll");
  Text logAt = m_log;
  // folderCase rewrites the stated folder and also moves the log there, so the log and its folder
  // agree.
  auto folderCase = [&](const Text& folder, const Text& logFolder) {
    editLog("SetupFolder", "Folder", folder);
    logAt = logFolder + "UNSETUP.INI";
  };
  // Case 1 empties the folder. Case 7 names an existing folder while the log stays where it is.
  // Cases 8 to 19 each edit one entry to reach outside the package: wildcards, "..", symlinks, a
  // shortcut entry naming a DLL, (Sen), broad registry keys, an association, and a program to run
  // before uninstalling.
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
      folderCase("(Prg)", m_folders.Prg);
      break;
    case 6:
      folderCase("C:\\Documents and Settings\\", "C:\\Documents and Settings\\");
      break;
    case 7:
      stdfs::create_directories(c() / "Other");
      editLog("SetupFolder", "Folder", "C:\\Other\\");
      break;
    case 8:
      editLog("DeleteFile", "File1", "C:\\*.*");
      break;
    case 9:
      stdfs::create_symlink(c() / "WINDOWS", appHost() / "win");
      editLog("DeleteFile", "File1", m_app + "win\\WIN.INI");
      break;
    case 10:
      editLog("DeleteFile", "File1", "C:\\..\\..\\..\\outside.txt");
      break;
    case 11:
      editLog("AddDeleteFile", "File1", m_folders.Sys + "*.DLL");
      break;
    case 12:
      editLog("DeleteShortCut", "File1", m_folders.Sys + "SHARED.DLL");
      break;
    case 13:
      editLog("DeleteFolder", "Folder3", m_folders.Sen);
      break;
    case 14:
      editLog("UnSetupOption", "CheckBox", "1,1,1,0");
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
      stdfs::create_symlink(m_temp.path(), appHost() / "link");
      break;
  }
  // The edited log goes to logAt, which differs from m_log only in the folder cases.
  placeLog(logAt);
  writeHost(m_temp.path() / "setup.bin", "MZ program");
  const testing::RootSnapshot before = snapshot();
  // Thirty Yes answers are queued so that no question asked during the run throws for want of an
  // answer.
  for (int i = 0; i < 30; ++i) m_ui.pushAnswer("Yes");
  const RunState state = runFromStartup(logAt);

  // Besides the diff, the runner's journal must stay empty and the sentinel must survive.
  EXPECT_EQ(outsideChanges(testing::diffSnapshots(before, snapshot())), "");
  EXPECT_TRUE(m_runner.journal().empty());
  EXPECT_TRUE(sentinelKept());
  ASSERT_TRUE(m_startup.has_value());
  // Fatal cases stop at start-up. The others reach the uninstall pages and finish, and the refusal
  // sentence appears in the failure log exactly when the row says refused.
  if (k.fatal) {
    EXPECT_EQ(m_startup->outcome, StartupOutcome::FatalError);
    EXPECT_EQ(state.End, RunEnd::Stopped);
  } else {
    EXPECT_EQ(m_startup->outcome, StartupOutcome::UninstallPages);
    EXPECT_EQ(state.End, RunEnd::Finished);
    EXPECT_EQ(
        state.FailureLog.find(sjis("安全のため、この項目は処理しませんでした。")) != Text::npos,
        k.refused)
        << text::utf8FromCp932(state.FailureLog);
  }
}

// Range excludes its end, so cases 1 to 19 run, and GetParam() - 1 indexes kCases.
INSTANTIATE_TEST_SUITE_P(Cases, UninstallTamper, ::testing::Range(1, 20));

}  // namespace
}  // namespace lobirex::setup
