// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/uninstall_run.h"

#include <gtest/gtest.h>

#include "setup/machine/boot_operations.h"
#include "setup/machine/win_reboot.h"
#include "setup/runs/uninstall_fixture.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using registry::RootKey;
using test::sjis;

class UninstallRunTest : public testing::UninstallFixture {
 protected:
  Text sys(const char* name) const { return m_folders.Sys + name; }
  void addSharedFile(const char* name, int count) {
    writeHost(sysHost() / name, "MZ");
    registry::RegistryStore store = openMachineRegistry(*m_root);
    set(store, RootKey::LocalMachine, kSharedDllsKey, sys(name), count);
  }
  std::vector<Text> questions() const { return m_ui.texts("question"); }
};

TEST_F(UninstallRunTest, ACleanRunRemovesThePackageAndListsItsSteps) {
  const testing::RootSnapshot before = snapshot();
  const RunState state = run(choices());
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(state.FailureCount, 0) << text::utf8FromCp932(state.FailureLog);
  EXPECT_EQ(m_ui.progressText(),
            sjis("アンインストールを行っています。\r\n\r\n【処理状況】\r\n"
                 "アンインストール処理前のプログラム実行．．．なし\r\n"
                 "ファイルのアンインストール処理．．．完了\r\n"
                 "ショートカットのアンインストール処理．．．完了\r\n"
                 "フォルダのアンインストール処理．．．完了\r\n"
                 "レジストリのアンインストール処理．．．完了\r\n"
                 "関連付けのアンインストール処理．．．完了\r\n"
                 "「プログラム(アプリケーション)の追加と削除」の処理．．．完了\r\n"
                 "インストールフォルダのアンインストール処理．．．完了\r\n"
                 "\r\n【処理完了】\r\n　「次へ(N)"
                 "」をクリックして、アンインストールを完了してください。\r\n"));
  EXPECT_EQ(m_ui.texts("finalPage"), std::vector<Text>{sjis("アンインストールを完了しました。")});
  EXPECT_EQ(m_ui.callsOf("finalOptions").at(0).text, sjis("アンインストーラを終了します。(&Y)"));
  EXPECT_EQ(m_ui.callsOf("finalOptions").at(0).caption, "");
  EXPECT_TRUE(m_ui.wizardEnded());
  EXPECT_TRUE(m_runner.journal().empty());
  EXPECT_TRUE(restartRequests(*m_root).empty());

  stdfs::remove_all(m_mapper->map(m_machine->values().WorkFolder).host);  // the wizard's job
  const std::string diff = testing::diffSnapshots(before, snapshot());
  const stdfs::path app = "root/drives/C/Program Files/ソフト/TestApp";
  for (const std::string& gone :
       {app.string() + " (d", app.string() + "/Help/a.hlp", app.string() + "/cache.TMP",
        std::string("Programs/TestApp (d"), std::string("TestApp/TestApp.lnk")}) {
    EXPECT_NE(diff.find(gone), std::string::npos) << gone << diff;
  }
  EXPECT_EQ(diff.find("+ root/"), std::string::npos) << diff;
  EXPECT_EQ(diff.find("keep.txt"), std::string::npos);
  EXPECT_EQ(diff.find("OTHER"), std::string::npos) << diff;
  EXPECT_EQ(diff.find("SHARED.DLL (f"), std::string::npos) << "the shared file stays";
  EXPECT_EQ(sharedCount(sys("SHARED.DLL")), 1);
  EXPECT_TRUE(stdfs::exists(c() / "Program Files" / "ソフト")) << "the parent folder stays";
  EXPECT_FALSE(keyExists(RootKey::LocalMachine, "SOFTWARE\\Quorra\\TestApp"));
  EXPECT_TRUE(keyExists(RootKey::LocalMachine, "SOFTWARE\\Quorra"));
  EXPECT_FALSE(keyExists(RootKey::LocalMachine, kUninstallKey));
  EXPECT_TRUE(keyExists(RootKey::ClassesRoot, ".lxc\\ShellNew"));
  EXPECT_FALSE(keyExists(RootKey::ClassesRoot, "lxc_auto_file"));
  const Text qorra = readHost(c() / "WINDOWS" / "QORRA98.INI");
  EXPECT_EQ(qorra.find("TESTAPP"), Text::npos);
  EXPECT_NE(qorra.find("[OTHER]"), Text::npos);
}

TEST_F(UninstallRunTest, SharedFiles) {
  addSharedFile("ONE.DLL", 1);
  addSharedFile("TWO.DLL", 1);
  addSharedFile("COUNTED.DLL", 3);
  addSharedFile("TWICE.OCX", 2);
  editLog("DeleteFile", "File5", sys("ONE.DLL") + ",/S");
  editLog("DeleteFile", "File6", sys("TWO.DLL") + ",/s /R");
  editLog("DeleteFile", "File7", sys("COUNTED.DLL"));
  editLog("DeleteFile", "File8", sys("TWICE.OCX") + ",/S /R/S");
  editLog("DeleteFile", "File9", m_log);
  m_ui.pushAnswer("Save");
  const RunState state = run(choices());
  EXPECT_EQ(state.FailureCount, 0) << text::utf8FromCp932(state.FailureLog);
  // Counted 2 -> 1 without a question; counted 1 asks; "keep all" stands for the rest.
  ASSERT_EQ(questions().size(), 1u);
  EXPECT_EQ(
      questions()[0],
      sys("ONE.DLL") +
          sjis("\r\n\r\nこの共有ファイルは、現在、他のどのプログラムからも使われていません。\r\n"
               "しかし、今後、他のプログラムで使われる可能性があります。\r\n"
               "このファイルを削除してもよろしいですか？"));
  EXPECT_EQ(sharedCount(sys("SHARED.DLL")), 1);
  EXPECT_TRUE(stdfs::exists(sysHost() / "ONE.DLL"));
  EXPECT_TRUE(stdfs::exists(sysHost() / "TWO.DLL"));
  EXPECT_EQ(sharedCount(sys("COUNTED.DLL")), 3) << "without /S the count is someone else's";
  EXPECT_TRUE(stdfs::exists(sysHost() / "COUNTED.DLL"));
  EXPECT_EQ(sharedCount(sys("TWICE.OCX")), 0) << "one user less per mark";
  EXPECT_TRUE(stdfs::exists(sysHost() / "TWICE.OCX")) << "kept by the standing answer";
}

TEST_F(UninstallRunTest, SharedFileDeletedOnYesAndDeleteAll) {
  addSharedFile("ONE.DLL", 1);
  addSharedFile("TWO.DLL", 1);
  addSharedFile("THREE.DLL", 1);
  editLog("DeleteFile", "File5", sys("ONE.DLL") + ",/S");
  editLog("DeleteFile", "File6", sys("TWO.DLL") + ",/S");
  editLog("DeleteFile", "File7", sys("THREE.DLL") + ",/S");
  editLog("DeleteFile", "File8", m_log);
  m_ui.pushAnswer("Yes");
  m_ui.pushAnswer("Delete");
  const RunState state = run(choices());
  EXPECT_EQ(state.FailureCount, 0);
  EXPECT_EQ(questions().size(), 2u);
  for (const char* name : {"ONE.DLL", "TWO.DLL", "THREE.DLL"}) {
    EXPECT_FALSE(stdfs::exists(sysHost() / name)) << name;
  }
  EXPECT_EQ(m_machine->registrar().journal().size(), 3u) << "each library unregistered first";
}

TEST_F(UninstallRunTest, QuestionsOfAskedAndLeftFiles) {
  writeHost(appHost() / "ASK.DAT", "x");
  writeHost(appHost() / "LEAVE.DAT", "x");
  writeHost(sysHost() / "PLAIN.DLL", "MZ");
  writeHost(appHost() / "OWN.DLL", "MZ");
  editLog("DeleteFile", "File5", m_app + "ASK.DAT,/C");
  editLog("DeleteFile", "File6", m_app + "LEAVE.DAT,/L");
  editLog("DeleteFile", "File7", sys("PLAIN.DLL"));
  editLog("DeleteFile", "File8", m_app + "OWN.DLL");
  editLog("DeleteFile", "File9", m_log);
  m_ui.pushAnswer("No");
  m_ui.pushAnswer("No");
  m_ui.pushAnswer("No");
  const RunState state = run(choices());
  // Files kept on purpose make the install folder stay: in the folders step and its own.
  EXPECT_EQ(state.FailureCount, 2) << text::utf8FromCp932(state.FailureLog);
  EXPECT_NE(
      state.FailureLog.find(
          "<SetupFolder> " + m_app + "\r\n" +
          sjis("ファイル・フォルダが残っているため、インストールフォルダを削除できませんでした。")),
      Text::npos);
  const auto boxes = m_ui.callsOf("messageBox");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].caption, sjis("ファイル削除の確認"));
  EXPECT_EQ(boxes[0].text.substr(0, m_app.size() + 9), m_app + "ASK.DAT\r\n");
  EXPECT_NE(boxes[1].text.find(sjis("共有登録されていませんが")), Text::npos);
  EXPECT_EQ(boxes[2].caption, sjis("情報"));
  EXPECT_TRUE(stdfs::exists(appHost() / "ASK.DAT"));
  EXPECT_TRUE(stdfs::exists(appHost() / "LEAVE.DAT"));
  EXPECT_TRUE(stdfs::exists(sysHost() / "PLAIN.DLL"));
  EXPECT_FALSE(stdfs::exists(appHost() / "OWN.DLL")) << "outside the system folders: no question";
}

TEST_F(UninstallRunTest, AnUndeletableFileIsScheduledAndOffersTheRestart) {
  writeHost(appHost() / "BUSY.DAT", "x");
  writeHost(appHost() / "STUCK.DAT", "x");
  editLog("DeleteFile", "File5", m_app + "BUSY.DAT,/F");
  editLog("DeleteFile", "File6", m_app + "STUCK.DAT");
  editLog("DeleteFile", "File7", m_log);
  editLog("AddDeleteFile", "File2", m_app + "BUSY.DAT");
  const Text busy = m_app + "BUSY.DAT";
  const stdfs::path busyHost = appHost() / "BUSY.DAT";
  const stdfs::path stuckHost = appHost() / "STUCK.DAT";
  m_ui.pushAnswer("Yes");
  const RunState state = run(choices(), std::nullopt, [&](SetupMachine& machine) {
    machine.files().setFaultHook([&](const stdfs::path& host) {
      return host == busyHost || host == stuckHost ? kErrorSharingViolation : 0;
    });
  });
  EXPECT_EQ(state.FailureCount, 4) << text::utf8FromCp932(state.FailureLog);
  const Text note = sjis("(追加情報)このファイルはWindowsの再起動後に削除が試行されます。\r\n");
  EXPECT_NE(state.FailureLog.find("<File> " + busy + "\r\n" + GetErrorText(32) + note + "\r\n"),
            Text::npos);
  EXPECT_NE(state.FailureLog.find("<File> " + m_app + "STUCK.DAT\r\n" + GetErrorText(32) + "\r\n"),
            Text::npos);
  EXPECT_EQ(m_ui.texts("detailsPage"), std::vector<Text>{state.FailureLog});
  EXPECT_NE(m_ui.progressText().find(sjis("ファイルのアンインストール処理．．．一部失敗")),
            Text::npos);
  ASSERT_EQ(m_ui.callsOf("finalOptions").size(), 1u);
  EXPECT_EQ(m_ui.callsOf("finalOptions")[0].caption,
            sjis("いいえ、Windowsは再起動せずに、アンインストーラーを終了します。(&N)"));
  EXPECT_TRUE(state.RebootFlag);
  EXPECT_EQ(restartRequests(*m_root), std::vector<int>{2});
  EXPECT_FALSE(stdfs::exists(busyHost)) << "the restart deleted it";
  EXPECT_TRUE(stdfs::exists(stuckHost));
}

TEST_F(UninstallRunTest, DeleteAllEmptiesTheInstallFolder) {
  editLog("UnSetupOption", "CheckBox", "DeleteAll");
  writeHost(appHost() / "data" / "user.dat", "mine");
  stdfs::create_symlink(m_temp.path(), appHost() / "link");  // (19)
  const RunState state = run(choices(true));
  EXPECT_EQ(state.FailureCount, 0) << text::utf8FromCp932(state.FailureLog);
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(appHost())));
  EXPECT_TRUE(sentinelKept());
  EXPECT_TRUE(stdfs::exists(m_temp.path() / "root" / "setup-root.ini"));
}

// Partial copies that killed installs left beside the package's files go with the folders the
// uninstall removes, instead of keeping them.
TEST_F(UninstallRunTest, KilledCopiesLeftoversGoWithTheirFolders) {
  writeHost(appHost() / ".TESTAPP.EXE.lobirex-0123abcd.tmp", "partial");
  writeHost(appHost() / "Help" / ".a.hlp.lobirex-zzzzzzzz.tmp", "partial");
  writeHost(linkHost().parent_path() / ".TestApp.lnk.lobirex-00000000.tmp", "partial");
  const RunState state = run(choices());
  EXPECT_EQ(state.FailureCount, 0) << text::utf8FromCp932(state.FailureLog);
  EXPECT_FALSE(stdfs::exists(appHost()));
  EXPECT_FALSE(stdfs::exists(linkHost().parent_path()));
}

// A user's own file that only looks like such a leftover stays, and with it its folder.
TEST_F(UninstallRunTest, AUsersFileShapedLikeALeftoverStays) {
  writeHost(appHost() / "Help" / ".draft.backup01.tmp", "mine");
  writeHost(appHost() / "Help" / ".a.hlp.lobirex-zzzzzzzz.tmp", "partial");
  m_ui.pushAnswer("No");
  const RunState state = run(choices());
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(readHost(appHost() / "Help" / ".draft.backup01.tmp"), "mine");
  EXPECT_FALSE(stdfs::exists(appHost() / "Help" / ".a.hlp.lobirex-zzzzzzzz.tmp"));
}

// "*." in the log takes only the names without a dot: a user's file with an extension and a
// dotted folder stay, and with them the install folder.
TEST_F(UninstallRunTest, APatternEndingInADotTakesOnlyNamesWithoutOne) {
  editLog("AddDeleteFile", "File2", m_app + "*.");
  writeHost(appHost() / "results.csv", "mine");
  writeHost(appHost() / "Data.2024" / "notes.txt", "mine too");
  writeHost(appHost() / "LICENSE", "x");
  m_ui.pushAnswer("No");
  const RunState state = run(choices());
  EXPECT_EQ(state.End, RunEnd::Finished);
  // Help went with its files (a folder without a dot), so its own entry finds nothing; the
  // install folder stays, in both of its entries.
  EXPECT_EQ(state.FailureCount, 3) << text::utf8FromCp932(state.FailureLog);
  EXPECT_EQ(readHost(appHost() / "results.csv"), "mine");
  EXPECT_EQ(readHost(appHost() / "Data.2024" / "notes.txt"), "mine too");
  EXPECT_FALSE(stdfs::exists(appHost() / "LICENSE"));
  EXPECT_FALSE(stdfs::exists(appHost() / "Help"));
}

TEST_F(UninstallRunTest, PatternBoxes) {
  writeHost(appHost() / "user.INI", "x");
  writeHost(appHost() / "user.LOG", "x");
  writeHost(appHost() / "keep.DAT", "x");
  editLog("UnSetupOption", "CheckBox3", "*.LOG");
  editLog("UnSetupOption", "CheckBox4", "..\\..\\*.*");  // (14)
  RunChoices boxes = choices(true);
  boxes.SCutStartUp = true;
  boxes.SCutSendTo = true;
  m_ui.pushAnswer("No");
  const RunState state = run(boxes);
  EXPECT_EQ(state.FailureCount, 2) << "keep.DAT keeps the folder";
  EXPECT_FALSE(stdfs::exists(appHost() / "user.INI"));
  EXPECT_FALSE(stdfs::exists(appHost() / "user.LOG"));
  EXPECT_TRUE(stdfs::exists(appHost() / "keep.DAT"));
  EXPECT_TRUE(stdfs::exists(c() / "Other" / "keep.txt"));
}

TEST_F(UninstallRunTest, BeforeUninstallProgram) {
  editLog("BeforeUnInstall", "File", "\\CLEAN.EXE,/quiet");
  editLog("DeleteFile", "File5", m_app + "CLEAN.EXE");
  editLog("DeleteFile", "File6", m_log);
  writeHost(appHost() / "CLEAN.EXE", "#!/bin/sh\n");
  stdfs::permissions(appHost() / "CLEAN.EXE", stdfs::perms::owner_exec, stdfs::perm_options::add);
  m_runner.setStartResult(0);
  run(choices());
  ASSERT_EQ(m_runner.journal().size(), 1u);
  EXPECT_EQ(m_runner.journal()[0].start.arguments, std::vector<std::string>{"/quiet"});
  EXPECT_NE(m_ui.progressText().find(sjis("処理前のプログラム実行．．．完了")), std::string::npos);
}

TEST_F(UninstallRunTest, ABeforeUninstallProgramThatCannotStartFails) {
  editLog("BeforeUnInstall", "File", "CLEAN.EXE");
  editLog("DeleteFile", "File5", m_app + "CLEAN.EXE");
  editLog("DeleteFile", "File6", m_log);
  writeHost(appHost() / "CLEAN.EXE", "#!/bin/sh\n");
  stdfs::permissions(appHost() / "CLEAN.EXE", stdfs::perms::owner_exec, stdfs::perm_options::add);
  m_runner.setStartResult(8);  // ENOEXEC
  const RunState state = run(choices());
  EXPECT_EQ(state.FailureCount, 0) << "a failed program is no failure entry";
  EXPECT_NE(m_ui.progressText().find(sjis("処理前のプログラム実行．．．失敗\r\n")),
            std::string::npos);
}

TEST_F(UninstallRunTest, AnUnknownFolderStopsTheRun) {
  RunChoices c = choices();
  c.Folder = "";
  const RunState state = run(c);
  EXPECT_EQ(state.End, RunEnd::Stopped);
  EXPECT_EQ(m_ui.callsOf("messageBox").at(0).text,
            sjis("アンインストールフォルダが不明です。\r\nアンインストールは続行できません。"));
  EXPECT_EQ(m_ui.callsOf("endWizard").at(0).number, 0) << "the progress window stays";
  EXPECT_TRUE(stdfs::exists(appHost() / "TESTAPP.EXE"));
}

TEST_F(UninstallRunTest, RefusalsAreReportedAndCountedInEverySection) {
  writeHost(c() / "WINDOWS" / "EVIL", "#!/bin/sh\n");
  stdfs::permissions(c() / "WINDOWS" / "EVIL", stdfs::perms::owner_all);
  editLog("BeforeUnInstall", "File", "..\\..\\..\\WINDOWS\\EVIL");
  editLog("DeleteFile", "File6", "C:\\*.*");
  editLog("AddDeleteFile", "File2", m_folders.Sys + "*.DLL");
  editLog("DeleteShortCut", "File2", m_folders.Sys + "SHARED.DLL");
  editLog("DeleteFolder", "Folder3", m_folders.Sen);
  editLog("DeleteRegistry", "Key2", "(Local)SOFTWARE");
  editLog("RestoreRelate", "Key2", "a\\b,x");
  editLog("UnSetupRegistryKey", "Key", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
  m_ui.pushAnswer("No");
  const RunState state = run(choices());
  const Text reason = "\r\n" + sjis("安全のため、この項目は処理しませんでした。") + "\r\n\r\n";
  const Text uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
  EXPECT_EQ(state.FailureLog,
            "<BeforeUnInstall> " + m_app + "..\\..\\..\\WINDOWS\\EVIL" + reason +  //
                "<File> C:\\*.*" + reason +                                        //
                "<File> " + m_folders.Sys + "*.DLL" + reason +                     //
                "<ShortCut> " + m_folders.Sys + "SHARED.DLL" + reason +            //
                "<Folder> " + m_folders.Sen + reason +                             //
                "<Registry> (Local)SOFTWARE" + reason +                            //
                "<RestoreRelate> a\\b,x" + reason +                                //
                "<UnSetupRegistryKey> " + uninstall + reason);
  EXPECT_EQ(state.FailureCount, 8);
  EXPECT_TRUE(m_runner.journal().empty());
  for (const char* line : {"アンインストール処理前のプログラム実行．．．失敗\r\n",
                           "ファイルのアンインストール処理．．．一部失敗\r\n",
                           "ショートカットのアンインストール処理．．．一部失敗\r\n",
                           "フォルダのアンインストール処理．．．一部失敗\r\n",
                           "レジストリのアンインストール処理．．．一部失敗\r\n",
                           "関連付けのアンインストール処理．．．一部失敗\r\n",
                           "「プログラム(アプリケーション)の追加と削除」の処理．．．一部失敗\r\n",
                           "インストールフォルダのアンインストール処理．．．完了\r\n"}) {
    EXPECT_NE(m_ui.progressText().find(sjis(line)), Text::npos) << line;
  }
  EXPECT_TRUE(keyExists(RootKey::LocalMachine, "SOFTWARE\\Microsoft"));
  EXPECT_TRUE(keyExists(RootKey::LocalMachine, kUninstallKey)) << "nor the entries below it";
}

}  // namespace
}  // namespace lobirex::setup
