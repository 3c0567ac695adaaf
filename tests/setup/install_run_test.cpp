// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/install_run.h"

#include <gtest/gtest.h>

#include <chrono>

#include "setup/machine_registry.h"
#include "setup/shell_link.h"
#include "setup_fixture.h"
#include "szdd_encoder.h"

namespace lobirex::setup {
namespace {

using test::sjis;

constexpr const char* kPackageScript = R"([Title]
Setup=テスト
UnSetup=テスト アプリ
[ProgramID]
ID=TESTAPP
[DefaultFolder]
Folder=(Prg)ソフト\TestApp\
[Extend]
SetupSpeed=5
UnSetupOption=1,0,0,0
[MakeFolder]
Folder1=(App)DATA
[CopyFile]
File1=(App)README.TX_
File2=(Sys)SHARED.DLL,/S
File3=(Sys)CTRL.OCX,/S /R
File4=(App)DATA\INFO.DAT|(From)\sub\INFO.DAT
File5=(App)CONFIG.INI,/C
File6=(App)PROG.EXE
[ShortCut]
Make1=(App)PROG.EXE
Make2=(App)PROG.EXE,-x
Name2=(Dsk)テスト
[Registry]
Key1=(Local)Software\TestApp
Name1=Path
Value1=(Str)(App)(Pdd)
Key2=Software\TestApp
Name2=Count
Value2=(Dwd)$10
Key3=(Cuser)Software\TestApp\
Name3=Bin
Value3=(Bin)1A2B
[IniFile]
Data1=Settings,Folder,(App),(App)APP.INI
[Relate]
Name1=lxc
File1=open,(App)PROG.EXE,%1,,0
[DeleteRegistry]
Key1=(Local)Software\TestApp
[AddDeleteFile]
File1=(App)LOG.TXT
[Support]
Publisher=Maker
DisplayVersion=1.0
[ExecuteFile]
File=(App)README.TXT
)";

const char* const kReadme = "Read me, read me, read me: this text repeats, repeats, repeats.\r\n";

class InstallRunTest : public testing::SetupFixture {
 protected:
  void SetUp() override {
    writeScript(kPackageScript);
    writeMedia("README.TX_", testing::szddEncode(kReadme, false, 'T'));
    writeMedia("SHARED.DLL", "new shared");
    writeMedia("CTRL.OCX", "control");
    writeMedia("sub/INFO.DAT", "info");
    writeMedia("CONFIG.INI", "[Config]\r\n");
    writeMedia("PROG.EXE", "program");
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
  RunState install() {
    const StartupResult r = start();
    EXPECT_EQ(r.outcome, StartupOutcome::InstallPages);
    if (!machine().files().FolderExists(sjis(kApp))) m_ui.pushAnswer("Yes");  // create it
    m_ui.pushAnswer("Yes");                                                   // the association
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
  EXPECT_TRUE(IsShellLinkFile(machine().mapper(),
                              sjis("C:\\Documents and Settings\\user\\Desktop\\テスト.lnk")));
  EXPECT_TRUE(IsShellLinkFile(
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
  // Information, survey, one folder, six files, two links; the disk check is skipped because
  // "(App)README.TX_" is looked for under its whole text.
  EXPECT_EQ(m_ui.totalPause(), 500 + 1000 + 5 * 11);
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

}  // namespace
}  // namespace lobirex::setup
