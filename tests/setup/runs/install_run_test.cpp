// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/install_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

#include "platform/fs/files.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/win_reboot.h"
#include "setup/runs/fixture_package.h"
#include "setup/runs/setup_fixture.h"
#include "setup/script/szdd_encoder.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

using test::sjis;
using testing::kPackageScript;
using testing::kReadme;

class InstallRunTest : public testing::SetupFixture {
 protected:
  void SetUp() override {
    testing::writePackageMedia(m_temp.path() / "media");
    // A newer copy of the shared library is there already, with one user.
    write("C:\\WINDOWS\\system32\\SHARED.DLL", "installed newer");
    std::filesystem::last_write_time(
        host("C:\\WINDOWS\\system32\\SHARED.DLL"),
        std::filesystem::file_time_type::clock::now() + std::chrono::hours(24));
    setSharedCount("C:\\WINDOWS\\system32\\SHARED.DLL", 1);
    // An existing association of the extension, with a subkey the install leaves alone.
    registry::Registry cr(machine().registry(), registry::RootKey::ClassesRoot);
    cr.OpenKey(".lxc", true);
    cr.WriteString("", "OldType");
    cr.CloseKey();
    cr.OpenKey(".lxc\\ShellNew", true);
    cr.WriteString("NullFile", "");
    cr.CloseKey();
  }

  void setSharedCount(const char* path, int count) {
    registry::Registry reg(machine().registry(), registry::RootKey::LocalMachine);
    reg.OpenKey(kSharedDllsKey, true);
    reg.WriteInteger(path, count);
    reg.CloseKey();
  }
  int sharedCount(const char* path) { return GetSharedDllCount(machine().registry(), path); }

  // One start and one install with the proposed choices; the association is accepted.
  RunState install(bool associationAsked = true) {
    const StartupResult r = start();
    EXPECT_EQ(r.outcome, StartupOutcome::InstallPages);
    if (!machine().files().FolderExists(sjis(kApp))) m_ui.pushAnswer("Yes");  // create it
    if (associationAsked) m_ui.pushAnswer("Yes");
    const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
    removeWorkFolders(machine());
    EXPECT_EQ(m_ui.pendingAnswers(), 0u);
    return state;
  }

  static constexpr const char* kApp = "C:\\Program Files\\ソフト\\TestApp\\";
  std::string app(const char* name) { return std::string(kApp) + name; }
  bool noWorkFolderLeft() {
    return !std::filesystem::exists(
        host("C:\\Documents and Settings\\user\\Local Settings\\Temp\\QRTMP1"));
  }
};

constexpr const char* kGoldenLog = R"([Information]
Message1=Quorra Setup Lynx UnSetup(UnInstall) Initialize File
Message2=！！！　警告　！！！
Message3=このファイルをエディタなどで書き換えたり、削除しないでください。
Message4=書き換えた場合、アンインストール動作の保証はできません。

[Title]
UnSetup=テスト アプリ

[SetupFolder]
Folder=C:\Program Files\ソフト\TestApp\

[DeleteFolder]
Folder1=C:\Program Files\ソフト\TestApp\DATA\

[DeleteFile]
File1=C:\Program Files\ソフト\TestApp\README.TXT
File2=C:\WINDOWS\system32\SHARED.DLL,/S%s
File3=C:\WINDOWS\system32\CTRL.OCX,/S /R%s
File4=C:\Program Files\ソフト\TestApp\DATA\INFO.DAT
File5=C:\Program Files\ソフト\TestApp\CONFIG.INI,/C
File6=C:\Program Files\ソフト\TestApp\PROG.EXE
File7=C:\Program Files\ソフト\TestApp\UNSETUP.INI

[DeleteShortCut]
File1=C:\Documents and Settings\user\Start Menu\Programs\PROG.EXE.lnk
File2=C:\Documents and Settings\user\Desktop\テスト.lnk

[DeleteRegistry]
Key1=(Local)Software\TestApp

[AddDeleteFile]
File1=C:\Program Files\ソフト\TestApp\LOG.TXT

[RestoreRelate]
Key1=lxc,OldType

[UnSetupOption]
CheckBox=1,0,0,0

[BeforeUnInstall]

[Extend]
SetupString=インストール
UnSetupString=アンインストール

[UnSetupRegistryKey]
Key=SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\テスト アプリ

[ProgramID]
ID=TESTAPP
)";

std::string goldenLog(const char* sharedMarks) {
  char buf[4096];
  std::snprintf(buf, sizeof buf, kGoldenLog, sharedMarks, sharedMarks);
  return buf;
}

constexpr const char* kGoldenStatus =
    "インストールの情報を作成しています．．．完了\r\n"
    "インストールに必要な容量を調べています．．．完了\r\n"
    "インストールフォルダをチェックしています．．．完了\r\n"
    "フォルダを作成しています．．．完了\r\n"
    "ファイルをコピーしています．．．完了\r\n"
    "ショートカットを作成しています．．．完了\r\n"
    "レジストリキーを作成しています．．．完了\r\n"
    "INIファイルを設定しています．．．完了\r\n"
    "関連付けを設定しています．．．完了\r\n"
    "アンインストール情報を更新しています．．．完了\r\n"
    "\r\n【処理完了】\r\n"
    "　プログラムのアンインストールは、「プログラム(アプリケーション)の追加と削除」から行うこと"
    "ができます。\r\n"
    "　「次へ(N)」をクリックして、インストールを完了してください。\r\n";

constexpr const char* kGoldenMachineHive = R"(; Lobirex registry hive HKLM.reg
[SOFTWARE]
[SOFTWARE\Classes]
[SOFTWARE\Classes\.lxc]
@=sz:"lxc_auto_file"
[SOFTWARE\Classes\.lxc\ShellNew]
"NullFile"=sz:""
[SOFTWARE\Classes\lxc_auto_file]
@=sz:"lxc File"
[SOFTWARE\Classes\lxc_auto_file\DefaultIcon]
@=sz:"C:\\Program Files\\ソフト\\TestApp\\PROG.EXE,0"
[SOFTWARE\Classes\lxc_auto_file\shell]
[SOFTWARE\Classes\lxc_auto_file\shell\open]
[SOFTWARE\Classes\lxc_auto_file\shell\open\command]
@=sz:"\"C:\\Program Files\\ソフト\\TestApp\\PROG.EXE\" %1 "
[SOFTWARE\Microsoft]
[SOFTWARE\Microsoft\Windows]
[SOFTWARE\Microsoft\Windows\CurrentVersion]
"ProgramFilesDir"=sz:"C:\\Program Files"
[SOFTWARE\Microsoft\Windows\CurrentVersion\SharedDLLs]
"C:\\WINDOWS\\system32\\CTRL.OCX"=dword:00000001
"C:\\WINDOWS\\system32\\SHARED.DLL"=dword:00000002
[SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall]
[SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\テスト アプリ]
"DisplayIcon"=sz:"C:\\WINDOWS\\UNQRLYNX.EXE"
"DisplayName"=sz:"テスト アプリ"
"DisplayVersion"=sz:"1.0"
"Publisher"=sz:"Maker"
"UninstallString"=expand:"C:\\WINDOWS\\UNQRLYNX.EXE \"C:\\Program Files\\ソフト\\TestApp\\UNSETUP.INI\""
[SOFTWARE\TestApp]
"Path"=sz:"C:\\Program Files\\ソフト\\TestApp"
; Lobirex registry hive HKCU.reg
[Software]
[Software\TestApp]
"Bin"=hex:2b,1a,00,00
"Count"=dword:00000010
; Lobirex registry hive HKU.reg
)";

TEST_F(InstallRunTest, FixturePackageInstallsAndIsRecorded) {
  const RunState state = install();
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(state.FailureCount, 0) << text::utf8FromCp932(state.FailureLog);
  EXPECT_EQ(read(app("UNSETUP.INI")), crlf(goldenLog("")));
  EXPECT_EQ(state.StatusLog, sjis(kGoldenStatus));
  EXPECT_EQ(machine().registry().dump(), kGoldenMachineHive);

  EXPECT_EQ(read(app("README.TXT")), kReadme);
  EXPECT_EQ(read("C:\\WINDOWS\\system32\\SHARED.DLL"), "installed newer");
  EXPECT_EQ(read(app("DATA\\INFO.DAT")), "info");
  EXPECT_TRUE(isShellLinkFile(machine().mapper(),
                              sjis("C:\\Documents and Settings\\user\\Desktop\\テスト.lnk")));
  EXPECT_TRUE(isShellLinkFile(
      machine().mapper(), "C:\\Documents and Settings\\user\\Start Menu\\Programs\\PROG.EXE.lnk"));
  EXPECT_EQ(read(app("APP.INI")),
            crlf("[Settings]\nFolder=C:\\Program Files\\ソフト\\TestApp\\\n"));
  EXPECT_EQ(read("C:\\WINDOWS\\QORRA98.INI"),
            crlf("[TESTAPP]\nFolder=C:\\Program Files\\ソフト\\TestApp\\\n"));
  EXPECT_EQ(read("C:\\WINDOWS\\UNQRLYNX.EXE"), "MZ program");

  ASSERT_EQ(m_runner.journal().size(), 1u);
  EXPECT_TRUE(m_runner.journal()[0].document);
  EXPECT_EQ(m_runner.journal()[0].start.program, host(app("README.TXT")));
  EXPECT_TRUE(noWorkFolderLeft());
  // The control's registration cannot load it here and says so; nothing else is asked.
  EXPECT_EQ(m_ui.callsOf("messageBox").size(), 3u);
  EXPECT_EQ(m_ui.callsOf("finalPage").at(0).text,
            sjis("インストールを完了しました。\r\n\r\n【インストーラ終了後、以下のプログラムが"
                 "実行されます。】\r\n\r\n(ShellExecute APIを利用します。)\r\n"
                 "C:\\Program Files\\ソフト\\TestApp\\README.TXT "));
  EXPECT_EQ(m_ui.texts("gauge").back(), "(6/6)");
  // A compressed entry is copied from its expanded scratch file, and its line says so.
  const auto progress = m_ui.texts("progressText");
  const Text copyLine =
      sjis("【コピー元】EXPAND.QRT\r\n【コピー先】") + sjis(app("README.TXT")) + "\r\n";
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(),
                          [&](const Text& t) { return t.find(copyLine) != Text::npos; }));
  // Information, survey, one folder, six files, two links; the disk check is skipped because
  // "(App)README.TX_" is looked for under its whole text.
  EXPECT_EQ(m_ui.totalPause(), 500 + 1000 + 5 * 11);
}

TEST_F(InstallRunTest, AnOlderInstallerLeavesANewerUninstallerInPlace) {
  // The installed uninstaller is a day old; the running installer was built two days ago.
  const auto now = std::filesystem::file_time_type::clock::now();
  write("C:\\WINDOWS\\UNQRLYNX.EXE", "newer uninstaller");
  std::filesystem::last_write_time(host("C:\\WINDOWS\\UNQRLYNX.EXE"), now - std::chrono::hours(24));
  const std::filesystem::path program = m_temp.path() / "old-setup.bin";
  writeHost(program, "MZ older program");
  std::filesystem::last_write_time(program, now - std::chrono::hours(48));
  const StartupResult r = runStartup(machine(), {std::nullopt, program});
  ASSERT_EQ(r.outcome, StartupOutcome::InstallPages);
  m_ui.pushAnswer("Yes");  // create the install folder
  m_ui.pushAnswer("Yes");  // the association
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(read("C:\\WINDOWS\\UNQRLYNX.EXE"), "newer uninstaller");
}

TEST_F(InstallRunTest, ReinstallMergesTheLogAndCountsSharedFilesAgain) {
  install();
  restart();
  const RunState state = install();
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(read(app("UNSETUP.INI")), crlf(goldenLog("/S")));
  EXPECT_EQ(sharedCount("C:\\WINDOWS\\system32\\SHARED.DLL"), 3);
  EXPECT_EQ(sharedCount("C:\\WINDOWS\\system32\\CTRL.OCX"), 2);
  EXPECT_TRUE(noWorkFolderLeft());
}

TEST_F(InstallRunTest, FileInUseIsReplacedAtTheRestart) {
  write(app("PROG.EXE"), "old running program");
  std::filesystem::last_write_time(
      host(app("PROG.EXE")),
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  const auto locked = host(app("PROG.EXE"));
  machine().files().setFaultHook(
      [locked](const std::filesystem::path& p) { return p == locked ? 32 : 0; });
  const RunState state = install();
  EXPECT_TRUE(state.LockedFileSeen);
  EXPECT_NE(state.StatusLog.find(sjis("ファイルをコピーしています．．．ロックファイルあり\r\n")),
            std::string::npos);
  EXPECT_NE(read(app("UNSETUP.INI")).find(sjis("File6=" + app("PROG.EXE"))), std::string::npos);
  const auto page = m_ui.callsOf("finalOptions").at(0);
  EXPECT_EQ(page.text, sjis("はい、Windowsを再起動します。(&Y)"));
  EXPECT_EQ(page.caption, sjis("いいえ、Windowsは再起動せずに、プログラムを実行します。(&N)"));
  // The first option restarts; the restart carries out the replacement, and nothing is run.
  EXPECT_EQ(restartRequests(*m_root), std::vector<int>{2});
  machine().files().setFaultHook({});
  EXPECT_EQ(read(app("PROG.EXE")), "program");
  EXPECT_TRUE(m_runner.journal().empty());
}

TEST_F(InstallRunTest, RegistryFailureStillLeavesTheLogOfWhatWasDone) {
  {
    registry::Registry reg(machine().registry(), registry::RootKey::CurrentUser);
    reg.OpenKey("Software\\Other", true);
    reg.WriteString("x", "y");
    reg.CloseKey();
  }
  restart();
  std::filesystem::permissions(m_root->registryFolder() / "HKCU.reg",
                               std::filesystem::perms::owner_read);
  const RunState state = install(false);
  EXPECT_EQ(state.End, RunEnd::PlatformError);
  const std::string log = read(app("UNSETUP.INI"));
  EXPECT_NE(log.find(sjis("File1=" + app("README.TXT"))), std::string::npos);
  EXPECT_NE(log.find(sjis("File2=C:\\Documents and Settings\\user\\Desktop\\テスト.lnk")),
            std::string::npos);
  // The script's removal lists and the log itself are there, though the run never got to them.
  EXPECT_NE(log.find("[DeleteRegistry]\r\nKey1=(Local)Software\\TestApp\r\n"), std::string::npos);
  EXPECT_NE(log.find(sjis("File7=" + app("UNSETUP.INI"))), std::string::npos);
  const auto box = m_ui.callsOf("messageBox").back();
  EXPECT_EQ(box.text, "<Registry> Software\\TestApp\r\n" + GetErrorText(kErrorAccessDenied));
  EXPECT_EQ(m_ui.calls().back().what, "endWizard");
  EXPECT_EQ(m_ui.calls().back().number, 1);
  EXPECT_TRUE(m_runner.journal().empty());
}

TEST_F(InstallRunTest, BrokenCompressedFileIsAFailureAndNotRecorded) {
  const std::string whole = testing::szddEncode(kReadme, false, 'T');
  writeMedia("README.TX_", whole.substr(0, whole.size() / 2));
  const StartupResult r = start();
  m_ui.pushAnswer("Yes");  // create the folder
  m_ui.pushAnswer("Yes");  // the association
  m_ui.pushAnswer("Yes");  // show the details
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.FailureCount, 1);
  EXPECT_FALSE(std::filesystem::exists(host(app("README.TXT"))));
  EXPECT_EQ(read(app("UNSETUP.INI")).find("README"), std::string::npos);
  EXPECT_NE(state.StatusLog.find(sjis("ファイルをコピーしています．．．一部失敗")),
            std::string::npos);
  EXPECT_EQ(m_ui.callsOf("detailsPage").at(0).text, state.FailureLog);
  EXPECT_EQ(m_ui.callsOf("detailsPage").at(0).caption, sjis("作成・コピー処理失敗　詳細表示"));
}

TEST_F(InstallRunTest, CancelAtADiskChangeStopsTheRunAndEndsTheWizard) {
  writeScript(R"([DefaultFolder]
Folder=C:\App
[CopyFile]
File1=(App)PROG.EXE
File2=(Dch)(App)DISK2.DAT
)");
  const StartupResult r = start();
  m_ui.pushAnswer("Yes");     // create the folder
  m_ui.pushAnswer("OK");      // disk 2, but it is not there
  m_ui.pushAnswer("Cancel");  // asked again for disk 2
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.End, RunEnd::Stopped);
  const auto boxes = m_ui.callsOf("messageBox");
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1].text, sjis("2枚目のディスクに交換してください。"));
  EXPECT_EQ(boxes[2].text, boxes[1].text);
  EXPECT_EQ(boxes[3].text, sjis("インストールを続行できませんでした。"));
  EXPECT_EQ(m_ui.calls().back().what, "endWizard");
  EXPECT_EQ(m_ui.calls().back().number, 0);
  EXPECT_TRUE(std::filesystem::exists(host("C:\\App\\PROG.EXE")));
  EXPECT_FALSE(std::filesystem::exists(host("C:\\App\\UNSETUP.INI")));
}

TEST_F(InstallRunTest, UnwritableLogFallsBackToTheNextFreeTemporaryName) {
  std::filesystem::create_directories(host(app("UNSETUP.INI")));
  write(app("UNTMP1.INI"), "older");
  const RunState state = install();
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(read(app("UNTMP1.INI")), "older");
  EXPECT_NE(read(app("UNTMP2.INI")).find(sjis("File1=" + app("README.TXT"))), std::string::npos);
  const auto boxes = m_ui.callsOf("messageBox");
  const bool told = std::any_of(boxes.begin(), boxes.end(), [](const auto& b) {
    return b.text.starts_with(sjis("インストールフォルダに仮ファイルUNTMP2.INIを作成しました\r\n"));
  });
  EXPECT_TRUE(told);
}

TEST_F(InstallRunTest, SetupOnlyWritesNoLogNorEntryButTheRecord) {
  std::string script = kPackageScript;
  script.replace(script.find("UnSetup=テスト アプリ"), std::string("UnSetup=テスト アプリ").size(),
                 "UnSetup=Tool setup only.");
  writeScript(script);
  const RunState state = install();
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_FALSE(std::filesystem::exists(host(app("UNSETUP.INI"))));
  EXPECT_FALSE(std::filesystem::exists(host("C:\\WINDOWS\\UNQRLYNX.EXE")));
  EXPECT_NE(read("C:\\WINDOWS\\QORRA98.INI").find("[TESTAPP]"), std::string::npos);
  EXPECT_EQ(machine().registry().dump().find("Uninstall\\"), std::string::npos);
  EXPECT_EQ(state.StatusLog.find(sjis("　プログラムのアンインストール")), std::string::npos);
}

TEST_F(InstallRunTest, DeclinedOverwriteIsNeitherCopiedNorRecordedNorCounted) {
  writeScript(R"([DefaultFolder]
Folder=C:\App
[CopyFile]
File1=(App)PROG.EXE,/S
File2=(App)CONFIG.INI
)");
  write("C:\\App\\PROG.EXE", "user's own");
  const StartupResult r = start();
  RunChoices choices = choicesOf(r.screen);
  choices.OverWrite = false;
  m_ui.pushAnswer("No");  // keep PROG.EXE
  const RunState state = RunSetup(machine(), m_ui, choices);
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(read("C:\\App\\PROG.EXE"), "user's own");
  const std::string log = read("C:\\App\\UNSETUP.INI");
  EXPECT_EQ(log.find("PROG.EXE"), std::string::npos);
  EXPECT_NE(log.find("File1=C:\\App\\CONFIG.INI\r\n"), std::string::npos);
  EXPECT_EQ(sharedCount("C:\\App\\PROG.EXE"), 0);
}

TEST_F(InstallRunTest, AbortLeavesCopiedFilesUnloggedAndTheOldLogInPlace) {
  write(app("UNSETUP.INI"), "old log");
  const StartupResult r = start();
  m_ui.abortAtMessages(24);  // the pause after the fourth file
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.End, RunEnd::Aborted);
  EXPECT_EQ(read(app("UNSETUP.INI")), "old log");
  EXPECT_TRUE(m_ui.callsOf("endWizard").empty());
}

TEST_F(InstallRunTest, UnusableUninstallKeyNameFallsBackToTheTitle) {
  std::string script = kPackageScript;
  script.insert(script.find("[ProgramID]"), "UnSetupKey=..\\..\\Run\n");
  writeScript(script);
  install();
  EXPECT_NE(read(app("UNSETUP.INI"))
                .find(sjis("Key=SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\テスト "
                           "アプリ\r\n")),
            std::string::npos);
  EXPECT_EQ(machine().registry().dump().find("Run"), std::string::npos);
}

TEST_F(InstallRunTest, AnExtensionIsNotTakenForALongerOneAlreadyRecorded) {
  writeScript(R"([DefaultFolder]
Folder=C:\App
[Relate]
Name1=doc
File1=open,(App)PROG.EXE,%1
)");
  write("C:\\App\\UNSETUP.INI", crlf("[RestoreRelate]\nKey1=docx,Word.Document\n"));
  {
    registry::Registry cr(machine().registry(), registry::RootKey::ClassesRoot);
    cr.OpenKey(".doc", true);
    cr.WriteString("", "OldDoc");
    cr.CloseKey();
  }
  const StartupResult r = start();
  m_ui.pushAnswer("Yes");
  RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_NE(read("C:\\App\\UNSETUP.INI")
                .find("[RestoreRelate]\r\nKey1=docx,Word.Document\r\nKey2=doc,OldDoc\r\n"),
            std::string::npos);
}

TEST_F(InstallRunTest, ARefusedFolderStopsTheRunBeforeAnythingIsWritten) {
  const StartupResult r = start();
  RunChoices choices = choicesOf(r.screen);
  choices.Folder = "C:\\WINDOWS";
  const RunState state = RunSetup(machine(), m_ui, choices);
  EXPECT_EQ(state.End, RunEnd::Stopped);
  EXPECT_EQ(m_ui.callsOf("messageBox").at(0).caption, sjis("インストール中止"));
  EXPECT_FALSE(std::filesystem::exists(host("C:\\WINDOWS\\README.TXT")));
  EXPECT_FALSE(std::filesystem::exists(host("C:\\WINDOWS\\UNSETUP.INI")));
}

TEST_F(InstallRunTest, SmallScriptEdgeCases) {
  writeScript(R"([DefaultFolder]
Folder=C:\App
[CopyFile]
File1=(App)\PROG.EXE,/W
File2=(App)\CONFIG.INI
File3=(App)\MISSING.DAT
File4=(App)\CTRL.OCX
[Registry]
Key1=(Local)Software\Empty\
[Relate]
Name3=lxc
File3=open,(App)PROG.EXE
Name5=abc
[ExecuteFile]
File=WINDOWS_REBOOT
)");
  write("C:\\App\\PROG.EXE", "older but kept?");
  const StartupResult r = start();
  RunChoices choices = choicesOf(r.screen);
  choices.OverWrite = false;
  choices.HiSpeed = true;
  m_ui.pushAnswer("No");  // PROG.EXE: declined, but /W copies it all the same
  m_ui.pushAnswer("No");  // the association
  m_ui.pushAnswer("No");  // no details
  const RunState state = RunSetup(machine(), m_ui, choices);
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(m_ui.pendingAnswers(), 0u);
  EXPECT_EQ(read("C:\\App\\PROG.EXE"), "program");
  EXPECT_EQ(m_ui.texts("gauge"), (std::vector<Text>{"(1/4)", "(2/4)", "(3/4)", "(4/4)"}));
  // A missing source turns the gauge to entry numbers and skips the disk check.
  EXPECT_EQ(m_ui.callsOf("gauge").back().number, 100);
  EXPECT_EQ(state.StatusLog.find(sjis("ディスクの空き容量")), std::string::npos);
  EXPECT_NE(state.StatusLog.find(sjis("ファイルをコピーしています．．．一部失敗\r\n"
                                      "ショートカットを作成しています．．．なし\r\n"
                                      "レジストリキーを作成しています．．．完了\r\n"
                                      "INIファイルを設定しています．．．なし\r\n"
                                      "関連付けを設定しています．．．なし\r\n")),
            std::string::npos);
  EXPECT_EQ(state.FailureLog,
            sjis("<File> D:\\MISSING.DAT\r\nコピー元のファイルが見つかりません。\r\n\r\n"));
  EXPECT_TRUE(m_ui.callsOf("detailsPage").empty());
  // The key is made without a value; the declined association leaves the registry alone.
  registry::Registry lm(machine().registry(), registry::RootKey::LocalMachine);
  EXPECT_TRUE(lm.KeyExists("Software\\Empty"));
  EXPECT_EQ(machine().registry().dump().find("lxc_auto_file"), std::string::npos);
  EXPECT_NE(read("C:\\App\\UNSETUP.INI").find("[RestoreRelate]\r\n\r\n"), std::string::npos);
  // Pauses of 10 ms with the high-speed box.
  for (const auto& p : m_ui.callsOf("pause")) EXPECT_TRUE(p.number == 10 || p.number >= 500);
  // The restart is asked for and taken; no program runs.
  EXPECT_EQ(m_ui.callsOf("finalOptions").at(0).caption,
            sjis("いいえ、Windowsは再起動せずに、インストーラーを終了します。(&N)"));
  EXPECT_EQ(restartRequests(*m_root), std::vector<int>{2});
  EXPECT_TRUE(m_runner.journal().empty());
}

TEST_F(InstallRunTest, ALinkAtADestinationIsComparedByItsOwnDateAndReplaced) {
  writeScript(R"([DefaultFolder]
Folder=C:\App
[CopyFile]
File1=(App)PROG.EXE
)");
  // The link is two days old, the package's program one, and the file outside that the link
  // names is from tomorrow: only the link's own date counts.
  namespace stdfs = std::filesystem;
  const auto now = stdfs::file_time_type::clock::now();
  const stdfs::path outside = m_temp.path() / "outside" / "PROG.EXE";
  writeHost(outside, "outside");
  stdfs::last_write_time(outside, now + std::chrono::hours(24));
  stdfs::last_write_time(m_temp.path() / "media" / "PROG.EXE", now - std::chrono::hours(24));
  write("C:\\App\\keep.txt", "");
  stdfs::create_symlink(outside, host("C:\\App\\PROG.EXE"));
  const timespec twoDaysAgo{::time(nullptr) - 2 * 24 * 3600, 0};
  const timespec times[2] = {twoDaysAgo, twoDaysAgo};
  ASSERT_EQ(::utimensat(AT_FDCWD, host("C:\\App\\PROG.EXE").c_str(), times, AT_SYMLINK_NOFOLLOW),
            0);

  const StartupResult r = start();
  RunChoices choices = choicesOf(r.screen);
  choices.OverWrite = true;
  const RunState state = RunSetup(machine(), m_ui, choices);
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_FALSE(stdfs::is_symlink(host("C:\\App\\PROG.EXE")));
  EXPECT_EQ(read("C:\\App\\PROG.EXE"), "program");
  EXPECT_EQ(readHost(outside), "outside");
}

TEST_F(InstallRunTest, AFolderSwappedForALinkAfterTheCheckGetsNothingMadeOutside) {
  writeScript(R"([DefaultFolder]
Folder=C:\App
[MakeFolder]
Folder1=C:\Work\DATA
)");
  namespace stdfs = std::filesystem;
  write("C:\\App\\keep.txt", "");
  write("C:\\Work\\keep.txt", "");
  const stdfs::path outside = m_temp.path() / "outside";
  stdfs::create_directories(outside);
  // Between the run's look at C:\Work\DATA and its making it, C:\Work becomes a link outside.
  const stdfs::path work = host("C:\\Work");
  bool swapped = false;
  machine().mapper().setMapHook([&](const MappedPath& m) {
    if (swapped || m.host != work / "DATA") return;
    stdfs::rename(work, work.parent_path() / "Work.moved");
    stdfs::create_symlink(outside, work);
    swapped = true;
  });
  const StartupResult r = start();
  m_ui.pushAnswer("No");  // no details of the failure
  RunSetup(machine(), m_ui, choicesOf(r.screen));
  machine().mapper().setMapHook({});
  ASSERT_TRUE(swapped);
  EXPECT_FALSE(stdfs::exists(outside / "DATA"));
}

TEST_F(InstallRunTest, NoToTheFolderQuestionStopsWithNothingWritten) {
  const StartupResult r = start();
  m_ui.pushAnswer("No");
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.End, RunEnd::Stopped);
  const auto box = m_ui.callsOf("messageBox").back();
  EXPECT_EQ(box.text, sjis("インストールを続行できませんでした。"));
  EXPECT_EQ(box.caption, sjis("インストール中止"));
  EXPECT_FALSE(std::filesystem::exists(host(kApp)));
  EXPECT_FALSE(std::filesystem::exists(host("C:\\WINDOWS\\QORRA98.INI")));
}

TEST_F(InstallRunTest, ALogThatCannotBeSavedAnywhereIsReportedAsAFailure) {
  // The setup folder is read-only from inside the machine: nothing can be written there.
  writeScript(R"([DefaultFolder]
Folder=D:\sub\
[CopyFile]
File1=(App)\PROG.EXE,/S
)");
  const StartupResult r = start();
  m_ui.pushAnswer("Yes");  // show the details
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.End, RunEnd::Finished);
  EXPECT_EQ(state.FailureCount, 2);
  EXPECT_NE(state.FailureLog.find("<SetupFile> D:\\sub\\UNSETUP.INI\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(m_temp.path() / "media" / "sub" / "UNTMP1.INI"));
  // The copy failed, so nobody counts as a user of the shared file.
  EXPECT_EQ(sharedCount("D:\\sub\\PROG.EXE"), 0);
}

TEST_F(InstallRunTest, AShortcutThatCannotBeMadeIsReportedNotRecorded) {
  std::filesystem::create_directories(
      host("C:\\Documents and Settings\\user\\Start Menu\\Programs\\PROG.EXE.lnk"));
  if (!machine().files().FolderExists(sjis(kApp))) m_ui.pushAnswer("Yes");
  const StartupResult r = start();
  m_ui.pushAnswer("Yes");  // the association
  m_ui.pushAnswer("No");   // no details
  const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
  EXPECT_EQ(state.FailureCount, 1);
  EXPECT_EQ(state.FailureLog,
            "<ShortCut> C:\\Documents and Settings\\user\\Start Menu\\Programs\\PROG.EXE.lnk\r\n" +
                GetErrorText(kErrorAccessDenied) + "\r\n");
  const std::string log = read(app("UNSETUP.INI"));
  EXPECT_NE(log.find(sjis("[DeleteShortCut]\r\nFile1=C:\\Documents and "
                          "Settings\\user\\Desktop\\テスト.lnk\r\n\r\n")),
            std::string::npos);
}

// A script whose log would grow past what the uninstaller reads: a long install folder, and
// removal entries that name it five times each.
std::string longLogScript(int entries) {
  std::string script = "[DefaultFolder]\nFolder=C:\\" + std::string(200, 'L') +
                       "\\\n[MakeFolder]\nFolder1=(App)DATA\n[AddDeleteFile]\n";
  for (int n = 1; n <= entries; ++n) {
    script += "File" + std::to_string(n) + "=(App)(App)(App)(App)(App)X" + std::to_string(n) + "\n";
  }
  return script;
}
const std::string kLongFolder = "C:\\" + std::string(200, 'L') + "\\";

// The bound is counted before the run and holds the log it writes, first and merged; the
// limit refuses from one byte below the bound, before the folder question or any write.
TEST_F(InstallRunTest, ALogThatCouldPassTheLimitIsRefusedBeforeAnythingIsDone) {
  writeScript(longLogScript(300));
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "over the first log" : "first install");
    restart();
    const StartupResult r = start();
    const RunChoices choices = choicesOf(r.screen);
    ASSERT_EQ(choices.Folder, kLongFolder);
    const std::uint64_t bound = uninstallLogBound(machine(), choices);
    const std::uint64_t partial = uninstallLogBound(machine(), choices, 4096);
    EXPECT_GT(partial, 4096u);
    EXPECT_LT(partial, bound) << "the count stops once it passes the limit";
    const std::string before = machine().registry().dump();
    const RunState refused = RunSetup(machine(), m_ui, choices, bound - 1);
    EXPECT_EQ(refused.End, RunEnd::Stopped);
    const auto box = m_ui.callsOf("messageBox").back();
    EXPECT_EQ(box.caption, sjis("インストール中止"));
    EXPECT_EQ(box.text, sjis("インストールで作成するアンインストール情報ファイル「UNSETUP.INI」が、"
                             "読み込める大きさの上限(" +
                             std::to_string(bound - 1) +
                             "Byte)を超える可能性があります。\r\n"
                             "詳細については、プログラム配布者へご確認ください。\r\n"
                             "インストールを続行することはできません。"));
    EXPECT_EQ(m_ui.calls().back().what, "endWizard");
    EXPECT_EQ(machine().files().FolderExists(kLongFolder), again);
    EXPECT_EQ(std::filesystem::exists(host(kLongFolder + "DATA")), again);
    EXPECT_EQ(machine().registry().dump(), before);
    const std::string log = again ? read(kLongFolder + "UNSETUP.INI") : "";

    if (!again) m_ui.pushAnswer("Yes");  // create the folder
    EXPECT_EQ(RunSetup(machine(), m_ui, choices, bound).End, RunEnd::Finished);
    removeWorkFolders(machine());
    EXPECT_EQ(m_ui.pendingAnswers(), 0u);
    const std::string written = read(kLongFolder + "UNSETUP.INI");
    EXPECT_LE(written.size(), bound);
    // Near the first log itself: a package just below the limit is not turned away.
    if (!again) {
      EXPECT_GE(written.size() + 1024 + 512, bound);
    } else {
      EXPECT_EQ(written, log) << "the merged log lists every entry once";
    }
  }
  // The fixture package's log, with its links, files, keys and association.
  restart();
  testing::writePackageMedia(m_temp.path() / "media");
  const StartupResult r = start();
  const std::uint64_t bound = uninstallLogBound(machine(), choicesOf(r.screen));
  restart();
  install();
  EXPECT_LE(read(app("UNSETUP.INI")).size(), bound);
}

// The entries of an earlier log are carried into the new one: a log that is there but
// cannot be read would lose them, so the run refuses it where it refuses a log too large. A
// link in its place is such a log (machine files are never read through a link), and so is
// one whose copy in the work folder, which its entries are read from, cannot be made.
TEST_F(InstallRunTest, AnEarlierLogThatCannotBeReadIsRefusedBeforeAnythingIsDone) {
  const std::string entries = "[DeleteFile]\r\nFile1=C:\\KEPT.DAT\r\n";
  const std::filesystem::path outside = m_temp.path() / "outside.ini";
  const auto log = [&] { return host(app("UNSETUP.INI")); };
  const struct {
    const char* name;
    std::function<void()> prepare;  // after the start
    const char* problem;
    const char* cause;
  } cases[] = {
      {"above the bound",
       [&] {
         write(app("UNSETUP.INI"), entries);
         std::filesystem::resize_file(log(), kMaxIniFileBytes + 1);
       },
       "既存の「UNSETUP.INI」が読み込めません。",
       "ファイルが読み込める大きさの上限(67108864Byte)を超えています。"},
      {"a link",
       [&] {
         writeHost(outside, entries);
         std::filesystem::create_directories(log().parent_path());
         std::filesystem::create_symlink(outside, log());
       },
       "既存の「UNSETUP.INI」が読み込めません。", "アクセスできません。"},
      {"no copy in the work folder",
       [&] {
         write(app("UNSETUP.INI"), entries);
         std::filesystem::create_directories(host(machine().values().WorkFolder + "UNSETUPB.INI"));
       },
       "既存の「UNSETUP.INI」を作業フォルダにコピーできません。", "アクセスできません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(host(kApp));
    const StartupResult r = start();
    c.prepare();
    const std::filesystem::file_status before = std::filesystem::symlink_status(log());
    const auto size = std::filesystem::file_size(log());
    const std::size_t boxesBefore = m_ui.callsOf("messageBox").size();
    const RunState state = RunSetup(machine(), m_ui, choicesOf(r.screen));
    EXPECT_EQ(state.End, RunEnd::Stopped);
    const auto boxes = m_ui.callsOf("messageBox");
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.back().caption, sjis("インストール中止"));
    EXPECT_EQ(boxes.back().text,
              sjis(app("UNSETUP.INI") + "\r\n\r\n" + c.problem + "\r\n" + c.cause +
                   "\r\nこのままインストールを行うと、以前のインストールのアンインストール情報が"
                   "失われます。\r\nインストールを続行することはできません。"));
    EXPECT_EQ(std::filesystem::symlink_status(log()).type(), before.type());
    EXPECT_EQ(std::filesystem::file_size(log()), size);
    EXPECT_FALSE(std::filesystem::exists(host(app("README.TXT"))));
    EXPECT_FALSE(std::filesystem::exists(host("C:\\WINDOWS\\QORRA98.INI")));
    EXPECT_FALSE(std::filesystem::exists(host("C:\\WINDOWS\\UNQRLYNX.EXE")));
  }
  EXPECT_EQ(readHost(outside), entries);
}

// The run's windows answered by another, noting at every moment they handle messages what
// the hive's file holds and how many values the INI file holds.
class DiskWatch final : public SetupRunUi {
 public:
  DiskWatch(SetupRunUi& inner, std::filesystem::path hive, std::filesystem::path ini)
      : m_inner(inner), m_hive(std::move(hive)), m_ini(std::move(ini)) {}
  std::set<std::string> hiveFiles;
  std::set<std::size_t> iniValueCounts;

  ui::MessageService& messages() override { return m_inner.messages(); }
  void setWizardVisible(bool v) override { m_inner.setWizardVisible(v); }
  void setProgressVisible(bool v) override { m_inner.setProgressVisible(v); }
  void hideEndButton() override { m_inner.hideEndButton(); }
  void setProgressText(const Text& t) override { m_inner.setProgressText(t); }
  void setGaugeVisible(bool v) override { m_inner.setGaugeVisible(v); }
  void setGauge(int p, const Text& c) override { m_inner.setGauge(p, c); }
  void setAbortButton(const Text& c, bool e) override { m_inner.setAbortButton(c, e); }
  void processMessages() override {
    m_inner.processMessages();
    note();
  }
  bool abortRequested() const override { return m_inner.abortRequested(); }
  void waitForNext() override { m_inner.waitForNext(); }
  void waitOnDetailsPage(const DetailsPage& p) override { m_inner.waitOnDetailsPage(p); }
  int waitOnFinalPage(const FinalPage& p) override { return m_inner.waitOnFinalPage(p); }
  CustomAnswer askCustomQuestion(const Text& q) override { return m_inner.askCustomQuestion(q); }
  void pause(int ms) override {
    m_inner.pause(ms);
    note();
  }
  void endWizard(bool c) override { m_inner.endWizard(c); }

 private:
  void note() {
    if (std::filesystem::exists(m_hive)) hiveFiles.insert(fs::readFile(m_hive).bytes);
    const std::string ini = fs::readFile(m_ini).bytes;
    std::size_t values = 0;
    for (std::size_t at = ini.find("Key"); at != std::string::npos; at = ini.find("Key", at + 1)) {
      ++values;
    }
    iniValueCounts.insert(values);
  }

  SetupRunUi& m_inner;
  std::filesystem::path m_hive;
  std::filesystem::path m_ini;
};

// A hive is written once for a step of many values; an INI file still takes each value when
// it is written.
TEST_F(InstallRunTest, TheRegistryStepWritesItsHiveOnceAndIniValuesOneByOne) {
  std::string script = "[DefaultFolder]\nFolder=C:\\App\n[Registry]\n";
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    script +=
        "Key" + n + "=Software\\Step\nName" + n + "=V" + n + "\nValue" + n + "=(Dwd)" + n + "\n";
  }
  script += "[IniFile]\n";
  for (int i = 1; i <= 20; ++i) {
    const std::string n = std::to_string(i);
    script += "Data" + n + "=S,Key" + n + "," + n + ",(App)STEP.INI\n";
  }
  writeScript(script);
  const StartupResult r = start();
  m_ui.pushAnswer("Yes");  // create the folder
  DiskWatch watch(m_ui, m_root->registryFolder() / "HKCU.reg", host("C:\\App\\STEP.INI"));
  EXPECT_EQ(RunSetup(machine(), watch, choicesOf(r.screen)).End, RunEnd::Finished);
  EXPECT_EQ(watch.hiveFiles.size(), 1u) << "the hive was written once for its 40 values";
  EXPECT_GE(watch.iniValueCounts.size(), 20u) << "each INI value is in the file at once";
  registry::RegistryStore store(m_root->registryFolder());
  registry::Registry reg(store, registry::RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software\\Step", false));
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(reg.ReadInteger("V" + std::to_string(i)), i);
}

// Every moment of a small install at which the user could click "中断(&A)": while the
// button is on, the abort ends the run with no log, no record and no wait on the closed
// windows; at any other moment the click does nothing and the run finishes.
class InstallAbortTest : public testing::RootFixture {
 protected:
  struct Outcome {
    RunEnd end = RunEnd::Finished;
    bool logWritten = false;
    bool recorded = false;  // QORRA98.INI or the uninstall entry
    std::vector<ScriptedSetupRunUi::Call> calls;
  };

  // One install into a fresh root, the user aborting at `moment` (0: never).
  Outcome install(int moment) {
    auto opened = SetupRoot::open(m_temp.path() / ("root" + std::to_string(moment)));
    EXPECT_TRUE(opened.root.has_value());
    ScriptedSetupRunUi ui;
    RecordingProgramRunner runner;
    SetupMachine machine(*opened.root, m_temp.path() / "media", ui.messages(), runner);
    writeHost(m_temp.path() / "setup.bin", "MZ program");
    const StartupResult r = runStartup(machine, {std::nullopt, m_temp.path() / "setup.bin"});
    EXPECT_EQ(r.outcome, StartupOutcome::InstallPages);
    ui.pushAnswer("Yes");  // create the folder
    ui.pushAnswer("Yes");  // the association
    ui.abortAtMessages(moment);
    Outcome out;
    out.end = RunSetup(machine, ui, choicesOf(r.screen)).End;
    removeWorkFolders(machine);
    const auto c = opened.root->driveFolder('C');
    out.logWritten = std::filesystem::exists(c / "App" / "UNSETUP.INI");
    out.recorded = std::filesystem::exists(c / "WINDOWS" / "QORRA98.INI") ||
                   machine.registry().dump().find("UninstallString") != std::string::npos;
    out.calls = ui.calls();
    return out;
  }
};

TEST_F(InstallAbortTest, EveryMomentOfTheRun) {
  writeHost(m_temp.path() / "media" / "SETUP.INI", test::sjis(R"([Title]
UnSetup=App
[ProgramID]
ID=APP
[DefaultFolder]
Folder=C:\App\
[MakeFolder]
Folder1=(App)DATA
[CopyFile]
File1=(App)A.TXT
File2=(App)DATA\B.TXT
[ShortCut]
Make1=(App)A.TXT
[Registry]
Key1=(Local)Software\App
Name1=Path
Value1=(Str)(App)
[IniFile]
Data1=Settings,Folder,(App),(App)APP.INI
[Relate]
Name1=lxa
File1=open,(App)A.TXT,%1
)"));
  writeHost(m_temp.path() / "media" / "A.TXT", "a");
  writeHost(m_temp.path() / "media" / "B.TXT", "b");

  // The table of moments, from a run without an abort: which of them find the button on.
  const Outcome reference = install(0);
  ASSERT_EQ(reference.end, RunEnd::Finished);
  ASSERT_TRUE(reference.logWritten);
  std::vector<bool> buttonOn{false};  // moment 0 is no moment
  bool on = false;
  int lastOnBeforeRecords = 0;
  for (const auto& call : reference.calls) {
    if (call.what == "abortButton") {
      if (on && call.number == 0) lastOnBeforeRecords = static_cast<int>(buttonOn.size()) - 1;
      on = call.number != 0 && call.text == test::sjis("中断(&A)");
    } else if (call.what == "messages" || call.what == "pause") {
      buttonOn.push_back(on);
    }
  }
  // The late moments are there: the records step's own message processing comes last.
  ASSERT_GT(lastOnBeforeRecords, 10);
  ASSERT_TRUE(buttonOn[static_cast<std::size_t>(lastOnBeforeRecords)]);

  int aborted = 0;
  for (int moment = 1; moment < static_cast<int>(buttonOn.size()); ++moment) {
    SCOPED_TRACE("moment " + std::to_string(moment));
    const Outcome o = install(moment);
    if (buttonOn[static_cast<std::size_t>(moment)]) {
      ++aborted;
      EXPECT_EQ(o.end, RunEnd::Aborted);
      EXPECT_FALSE(o.logWritten);
      EXPECT_FALSE(o.recorded);
      const auto abortAt = std::find_if(o.calls.begin(), o.calls.end(),
                                        [](const auto& call) { return call.what == "abort"; });
      ASSERT_NE(abortAt, o.calls.end());
      for (auto it = abortAt; it != o.calls.end(); ++it) {
        EXPECT_NE(it->what, "endWizard") << "the abort has ended the wizard already";
      }
    } else {
      EXPECT_EQ(o.end, RunEnd::Finished);
      EXPECT_TRUE(o.logWritten);
    }
  }
  EXPECT_GT(aborted, 10);
}

TEST(CheckInstallFolder, RefusesFoldersTheLogOrTheSystemCannotTake) {
  const FolderValues folders = test::sampleFolders();
  struct Case {
    const char* folder;
    bool refused;
  };
  const Case cases[] = {
      {"C:\\Prog\\Tool\\", false},
      {"\\\\server\\share\\Tool\\", false},
      {"C:\\Prog,1\\", true},
      {"C:\\A|B\\", true},
      {"C:\\(win)X\\", true},
      {"Tool\\", true},
      {"\\\\server\\", true},
      {"C:\\", true},
      {"C:\\WINDOWS\\", true},
      {"C:\\Menu\\", true},
      {"C:\\WINDOWS\\SYSTEM\\Tool\\", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(!checkInstallFolder(folders, c.folder).empty(), c.refused);
  }
}

}  // namespace
}  // namespace lobirex::setup
