// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/startup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <iterator>
#include <system_error>

#include "setup/machine/machine_registry.h"
#include "setup/runs/setup_fixture.h"

namespace lobirex::setup {
namespace {

using test::sjis;

// Each restart() drops the SetupMachine so that the next start() builds a fresh one over the same
// root. That fresh machine reads the script written just before it, while m_ui and its recorded
// calls carry over.
class Startup : public testing::SetupFixture {};

// A new machine writes its registry when it is made: a registry folder that cannot take the
// hive (here a file stands in its place) gives no machine but the file and the cause.
TEST_F(Startup, AMachineWhoseRegistryCannotBeWrittenIsNotMadeButTold) {
  std::filesystem::remove_all(m_root->registryFolder());
  // A plain file at the registry folder's path makes writing HKLM.reg fail with ENOTDIR.
  writeHost(m_root->registryFolder(), "no folder");
  const SetupMachine::Opened opened =
      SetupMachine::open(*m_root, m_temp.path() / "media", m_ui.messages(), m_runner);
  EXPECT_FALSE(opened.machine);
  // The error joins the hive's full path and the system text for the errno, as
  // std::generic_category words it.
  EXPECT_EQ(opened.error, "cannot write " + (m_root->registryFolder() / "HKLM.reg").string() +
                              ": " + std::generic_category().message(ENOTDIR));
}

// A hive that is there but cannot be read would end the first run that writes it, after the
// files were copied: no machine is made, the hive's file and the cause are told, and nothing
// is written, not even the new machine's HKLM.reg.
TEST_F(Startup, AHiveThatCannotBeReadIsToldAtTheStartAndNothingIsWritten) {
  const std::filesystem::path folder = m_root->registryFolder();
  // Each case plants a hive that exists but cannot be read and gives the errno expected. A folder
  // at the hive's name gives EISDIR; a file one byte above kMaxHiveBytes gives EFBIG.
  const struct {
    const char* hive;
    std::function<void(const std::filesystem::path&)> plant;
    int error;
  } cases[] = {
      {"HKCU.reg", [](const auto& file) { std::filesystem::create_directories(file); }, EISDIR},
      {"HKLM.reg",
       [](const auto& file) {
         writeHost(file, "[SOFTWARE]\n");
         // resize_file grows the file without writing the added bytes, so passing the bound costs
         // nothing.
         std::filesystem::resize_file(file, registry::RegistryStore::kMaxHiveBytes + 1);
       },
       EFBIG},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.hive);
    std::filesystem::remove_all(folder);
    // The registry folder is emptied for each case so that only the planted hive is in it.
    std::filesystem::create_directories(folder);
    k.plant(folder / k.hive);
    const SetupMachine::Opened opened =
        SetupMachine::open(*m_root, m_temp.path() / "media", m_ui.messages(), m_runner);
    EXPECT_FALSE(opened.machine);
    EXPECT_EQ(opened.error, "cannot read " + (folder / k.hive).string() + ": " +
                                std::generic_category().message(k.error));
    // Exactly one entry remains, the planted hive: the refused open wrote no HKLM.reg of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
  // The oversized HKLM.reg keeps its size, so the refused open never rewrote it.
  EXPECT_EQ(std::filesystem::file_size(folder / "HKLM.reg"),
            registry::RegistryStore::kMaxHiveBytes + 1);
}

TEST_F(Startup, InstallModeCopiesScriptAndProgramIntoAPrivateWorkFolder) {
  writeScript("[Title]\nSetup=テスト\n");
  const StartupResult r = start();
  ASSERT_EQ(r.outcome, StartupOutcome::InstallPages);
  const StartupValues& v = machine().values();
  EXPECT_EQ(v.SetupMode, "SETUP");
  EXPECT_EQ(v.SourceFolder, "D:\\");
  // The work folder is the first free QRTMPn under the machine's temp folder, QRTMP1 on a fresh
  // machine. The script is copied into it as SETUP.INI and the program as SETUPB.EXE.
  EXPECT_EQ(v.WorkFolder, v.Folders.Tmp + "QRTMP1\\");
  EXPECT_EQ(v.WorkIniFile, v.WorkFolder + "SETUP.INI");
  EXPECT_EQ(v.TitleSetup, sjis("テスト"));
  // With no UnSetup line in [Title], the uninstall title takes the setup title.
  EXPECT_EQ(v.TitleUnSetup, sjis("テスト"));
  EXPECT_EQ(readHost(machine().mapper().map(v.WorkFolder + "SETUPB.EXE").host), "MZ program");
  // Only the owner's permission bits are set on the work folder (owner_all, that is 0700).
  EXPECT_EQ(std::filesystem::status(machine().mapper().map(v.WorkFolder).host).permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(r.screen.lblTitleA2, "Quorra Setup Lynx(on Windows XP)");
  EXPECT_EQ(r.screen.wizardCaption, sjis("テスト"));
  EXPECT_EQ(r.screen.txtFolder.caption, "C:\\Program Files\\");
  EXPECT_TRUE(r.screen.txtFolder.enabled);
  EXPECT_EQ(r.screen.btnEnd.caption, sjis("インストール終了(&E)"));
  EXPECT_EQ(r.screen.lblMessage, sjis("インストールを行います。\r\n"));
  EXPECT_TRUE(r.screen.clickAction);
  // All four wizard pages start out pending, and the start-up makes no window call at all.
  EXPECT_TRUE(v.Pages.TitlePending && v.Pages.EulaPending && v.Pages.ReadmePending &&
              v.Pages.OptionPending);
  EXPECT_TRUE(m_ui.calls().empty());
}

TEST_F(Startup, TheProgramsCopyKeepsItsDateAndExecuteBitsFromInsideOrOutsideTheMachine) {
  writeScript("[Title]\nSetup=テスト\n");
  // The date is set 48 hours back, so a copy stamped with the current time would show up as a
  // mismatch.
  const auto built = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  // Beside the script (the setup drive), and in a folder the machine has no name for.
  for (const std::filesystem::path& program :
       {m_temp.path() / "media" / "setup", m_temp.path() / "build" / "setup"}) {
    SCOPED_TRACE(program);
    writeHost(program, "MZ program");
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    std::filesystem::last_write_time(program, built);
    restart();
    // The copy keeps the date and the owner's execute bit both for a program beside the script and
    // for one in a host folder the machine has no drive for.
    ASSERT_EQ(runStartup(machine(), {std::nullopt, program}).outcome, StartupOutcome::InstallPages);
    const auto copy = host(text::utf8FromCp932(machine().values().WorkFolder) + "SETUPB.EXE");
    EXPECT_EQ(readHost(copy), "MZ program");
    EXPECT_EQ(std::filesystem::last_write_time(copy), built);
    EXPECT_NE(std::filesystem::status(copy).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
  }
}

TEST_F(Startup, ModeComesFromTheArgumentsExactFileName) {
  write("C:\\Old\\UNSETUP.INI",
        crlf("[SetupFolder]\nFolder=C:\\Old\\\n[Title]\nUnSetup=古い\n[UnSetupOption]\n"
             "CheckBox=1,0,1,0\nCheckBox3=ログ\n"));
  writeScript("[Title]\nSetup=新しい\n");
  {
    // Uninstall mode comes only from an argument whose file name is exactly UNSETUP.INI. The log
    // then supplies the caption, the folder and the boxes.
    const StartupResult r = start("C:\\Old\\UNSETUP.INI");
    ASSERT_EQ(r.outcome, StartupOutcome::UninstallPages);
    EXPECT_EQ(machine().values().WorkIniFile, machine().values().WorkFolder + "UNSETUP.INI");
    EXPECT_EQ(r.screen.wizardCaption, sjis("古い"));
    EXPECT_EQ(r.screen.txtFolder.caption, "C:\\Old\\");
    EXPECT_TRUE(r.screen.txtFolder.readOnly);
    EXPECT_EQ(r.screen.btnEvent.caption, sjis("アンインストール続行(&C)"));
    EXPECT_EQ(r.screen.chkSCutDesktop.caption, "*.INI");
    // CheckBox=1,0,1,0 sets the boxes in order: desktop checked, start menu unchecked, start-up
    // checked and enabled. The send-to box is not enabled.
    EXPECT_TRUE(r.screen.chkSCutDesktop.checked);
    EXPECT_FALSE(r.screen.chkSCutStartMenu.checked);
    EXPECT_TRUE(r.screen.chkSCutStartUp.checked && r.screen.chkSCutStartUp.enabled);
    EXPECT_FALSE(r.screen.chkSCutSendTo.enabled);
    EXPECT_EQ(r.screen.lblMessage,
              sjis("アンインストールを行います。\r\n\r\n開始するには、「アンインストール開始(S)」"
                   "を選択してください。\r\n"));
    EXPECT_TRUE(machine().values().Pages.ReadmePending);
    // Uninstall skips the title page but keeps the readme page pending.
    EXPECT_FALSE(machine().values().Pages.TitlePending);
  }
  restart();
  // The lowercase name does not select uninstall, so the start installs from SETUP.INI again.
  const StartupResult r = start("C:\\Old\\unsetup.ini");
  EXPECT_EQ(r.outcome, StartupOutcome::InstallPages);
  EXPECT_EQ(machine().values().SetupMode, "SETUP");
  EXPECT_EQ(r.screen.wizardCaption, sjis("新しい"));
  // QRTMP1 from the first start is still there, so this start takes QRTMP2.
  EXPECT_EQ(machine().values().WorkFolder, machine().folders().Tmp + "QRTMP2\\");
}

TEST_F(Startup, WorkFolderIsTheFirstFreeNumberAndNeverOneInUse) {
  writeScript("[Title]\n");
  const Text tmp = sjis("C:\\Documents and Settings\\user\\Local Settings\\Temp\\");
  std::filesystem::create_directories(machine().mapper().map(tmp + "QRTMP1").host);
  std::filesystem::create_directories(machine().mapper().map(tmp + "QRTMP2").host);
  start();
  // With QRTMP1 and QRTMP2 present, the first free number is 3.
  EXPECT_EQ(machine().values().WorkFolder, tmp + "QRTMP3\\");

  // With all 99 taken, none is reused (its stale script would be read).
  for (int n = 1; n <= 99; ++n) {
    std::filesystem::create_directories(
        machine().mapper().map(tmp + "QRTMP" + std::to_string(n)).host);
  }
  restart();
  const StartupResult r = start();
  EXPECT_EQ(r.outcome, StartupOutcome::FatalError);
  // When no work folder can be made, the script cannot be read either, so both fatal lines are
  // listed in that order.
  EXPECT_EQ(r.startupErrors, sjis("【致命的エラー → 作業フォルダ作成失敗】\r\n"
                                  "【致命的エラー → iniファイル読み込み失敗】\r\n"));
}

TEST_F(Startup, MissingScriptGivesTheFatalScreen) {
  std::filesystem::remove(m_temp.path() / "media" / "SETUP.INI");
  const StartupResult r = start();
  EXPECT_EQ(r.outcome, StartupOutcome::FatalError);
  EXPECT_EQ(r.screen.lblMessage,
            sjis("【致命的エラー → iniファイル読み込み失敗】\r\n\r\n処理は続行できません。"));
  EXPECT_EQ(r.screen.btnEvent.caption, sjis("処理開始(&S)"));
  // The fatal screen disables the start button and leaves only the end button usable. clickAction
  // is false, so the main button does nothing.
  EXPECT_FALSE(r.screen.btnEvent.enabled);
  EXPECT_EQ(r.screen.btnEnd.caption, sjis("終了(&E)"));
  EXPECT_TRUE(r.screen.btnEnd.enabled);
  EXPECT_TRUE(r.screen.showGroups);
  EXPECT_FALSE(r.screen.clickAction);
}

// Scripts and logs are read whole: one above the bound is refused as unreadable, before it
// is copied or read (a sparse file costs the test nothing).
TEST_F(Startup, AScriptOrLogAboveTheReadBoundIsUnreadable) {
  const auto grow = [](const std::filesystem::path& file) {
    // The size is kMaxIniFileBytes + 1, the smallest size that is refused.
    std::filesystem::resize_file(file, kMaxIniFileBytes + 1);
  };
  writeScript("[Title]\nSetup=x\n");
  grow(m_temp.path() / "media" / "SETUP.INI");
  write("C:\\Old\\UNSETUP.INI", crlf("[SetupFolder]\nFolder=C:\\Old\\\n"));
  grow(host("C:\\Old\\UNSETUP.INI"));
  // The empty argument reads SETUP.INI for an install; the log path reads UNSETUP.INI for an
  // uninstall. Both end fatal, and neither leaves a work copy.
  for (const std::optional<std::string>& argument :
       {std::optional<std::string>(), std::optional<std::string>("C:\\Old\\UNSETUP.INI")}) {
    SCOPED_TRACE(argument.value_or("install"));
    restart();
    const StartupResult r = start(argument);
    EXPECT_EQ(r.outcome, StartupOutcome::FatalError);
    EXPECT_EQ(r.startupErrors, sjis("【致命的エラー → iniファイル読み込み失敗】\r\n"));
    EXPECT_FALSE(machine().files().FileExists(machine().values().WorkIniFile));
  }
  // Any other INI file above it reads as missing and is never rewritten.
  write("C:\\WINDOWS\\BIG.INI", "[S]\r\nK=1\r\n");
  grow(host("C:\\WINDOWS\\BIG.INI"));
  // A read of the oversized file returns the default "none", and a write returns false, leaving
  // the file's size as it was.
  EXPECT_EQ(machine().ini().ReadIniString("S", "K", "none", "BIG.INI"), "none");
  EXPECT_FALSE(machine().ini().WriteIniString("S", "K", std::string_view("2"), "BIG.INI"));
  EXPECT_EQ(std::filesystem::file_size(host("C:\\WINDOWS\\BIG.INI")), kMaxIniFileBytes + 1);
}

TEST_F(Startup, ScriptValuesTable) {
  struct Case {
    const char* script;
    const char* credits;
    int stepDelay;
    const char* message;
  };
  const Case cases[] = {
      {"[Title]\n", "Quorra Setup Lynx\r\nLobirex setup for Linux", 350,
       "インストールを行います。\r\n"},
      {"[Title]\nCopyRight2=二行目\n[Extend]\nSetupSpeed=0\n", "\r\n二行目", 1,
       "インストールを行います。\r\n"},
      {"[Title]\nCopyRight1=一行目\n[Extend]\nSetupSpeed=abc\n[TopMessage]\nMessage3=三\n",
       "一行目\r\n", 350, "\r\n\r\n三\r\n\r\n\r\n"},
      {"[Extend]\nSetupSpeed=20\nSetupString=セットアップ\n",
       "Quorra Setup Lynx\r\nLobirex setup for Linux", 20, "セットアップを行います。\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    writeScript(c.script);
    restart();
    const StartupResult r = start();
    EXPECT_EQ(r.screen.credits, sjis(c.credits));
    EXPECT_EQ(machine().values().StepDelay, c.stepDelay);
    EXPECT_EQ(r.screen.lblMessage, sjis(c.message));
  }
}

TEST_F(Startup, LockedChoicesAndShortcutBoxes) {
  // Only "False" locks; a box is offered by the run's own entries, "Default" by the start menu.
  const char* script =
      "[ShortCut]\nMake1=(App)A.EXE\nMake2=(App)B.EXE\nName2=(Dsk)B\nMake3=(App)C.EXE\n"
      "Name3=(Smn)C\n[Extend]\nEnabled=%s\n";
  // Only "False", with exactly that case, locks the folder box, the browse button, the high-speed
  // box and the shortcut boxes. "false" leaves them all enabled.
  for (const char* enabled : {"false", "False"}) {
    SCOPED_TRACE(enabled);
    char buf[256];
    // The filled script stays well under the 256 bytes of buf.
    std::snprintf(buf, sizeof buf, script, enabled);
    writeScript(buf);
    restart();
    const StartupResult r = start();
    const bool locked = std::string(enabled) == "False";
    EXPECT_TRUE(r.screen.chkSCutStartMenu.checked);
    // Make1 has no name, so it goes to the start menu by default. Name2 carries (Dsk) and Name3
    // carries (Smn), so the desktop and start-menu boxes are checked. No entry names the start-up
    // folder, so that box is neither checked nor enabled.
    EXPECT_TRUE(r.screen.chkSCutDesktop.checked);
    EXPECT_FALSE(r.screen.chkSCutStartUp.checked);
    EXPECT_FALSE(r.screen.chkSCutStartUp.enabled);
    EXPECT_EQ(r.screen.chkSCutStartMenu.enabled, !locked);
    EXPECT_EQ(r.screen.chkSCutDesktop.enabled, !locked);
    EXPECT_EQ(r.screen.txtFolder.enabled, !locked);
    EXPECT_EQ(r.screen.btnRefer.enabled, !locked);
    EXPECT_EQ(r.screen.chkHiSpeed.enabled, !locked);
  }
}

TEST_F(Startup, RejectOsSearchesTheRunningNameInsideTheList) {
  // The running system is named "Windows 98". The list "Windows 98<SE>" contains that name and so
  // refuses, while "Windows 95" does not.
  m_root->config().version = {"notNT", 4, 10, 1998, ""};  // "Windows 98"
  for (const char* reject : {"Windows 98<SE>", "Windows 95"}) {
    SCOPED_TRACE(reject);
    writeScript(std::string("[Extend]\nRejectOS=") + reject + "\n");
    restart();
    const StartupResult r = start();
    const bool refused = std::string(reject) == "Windows 98<SE>";
    EXPECT_EQ(r.outcome, refused ? StartupOutcome::Refused : StartupOutcome::InstallPages);
    EXPECT_EQ(r.screen.focusEnd, refused);
  }
  // Across both starts only the refusal showed a box, a warning.
  const auto boxes = m_ui.callsOf("messageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            sjis("このオペレーティングシステムへのインストールは、プログラム配布者により認められ"
                 "ていません。\r\n詳細については、プログラム配布者へご確認ください。\r\n"
                 "インストールを続行することはできません。"));
  EXPECT_EQ(boxes[0].caption, sjis("警告"));
}

TEST_F(Startup, PreviousInstallChecks) {
  write("C:\\Program Files\\App\\PROG.EXE", "x");
  write("C:\\WINDOWS\\QORRA98.INI", crlf("[MYAPP]\nFolder=C:\\Gone\\\n"));
  struct Case {
    const char* caution;
    StartupOutcome outcome;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {"UnInstallCheckEx=\\PROG.EXE", StartupOutcome::Refused, "エラー",
       "インストーラはチェック対象プログラムを検出しました。\r\nインストールを続行するためには"
       "、前バージョンのアンインストールを行う必要があります。"},
      {"UnInstallCheckEx=idcheck:MYAPP", StartupOutcome::Refused, "エラー",
       "インストーラはチェック対象プログラム識別子を検出しました。\r\n【不明なタイトル】\r\n"
       "インストールを続行するためには、上記プログラムのアンインストールを行う必要があります。"},
      {"UnInstallCheck=PROG.EXE", StartupOutcome::InstallPages, "警告",
       "インストーラはチェック対象プログラムを検出しました。\r\nパッケージ配布者は、前バージョン"
       "のプログラムのアンインストールを推奨しています。\r\nインストールはこのまま続行できますが"
       "、予期せぬ結果を招く可能性があります。\r\nできる限り中断して、前バージョンのアンインスト"
       "ールを行うことをお勧めします。"},
      {"UnInstallCheckEx=IDCheck:OTHER\nUnInstallCheck=\\NOTHERE.EXE", StartupOutcome::InstallPages,
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caution);
    writeScript(std::string("[DefaultFolder]\nFolder=(Prg)App\n[Caution]\n") + c.caution + "\n");
    restart();
    // m_ui outlives restart(), so the boxes are counted before each start and only the new ones
    // are checked.
    const std::size_t before = m_ui.callsOf("messageBox").size();
    const StartupResult r = start();
    EXPECT_EQ(r.outcome, c.outcome);
    const auto boxes = m_ui.callsOf("messageBox");
    if (c.text == nullptr) {
      EXPECT_EQ(boxes.size(), before);
      continue;
    }
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().text, sjis(c.text));
    EXPECT_EQ(boxes.back().caption, sjis(c.caption));
  }
}

TEST_F(Startup, FolderProposalFromRecordRegistryAndIniFile) {
  {
    registry::Registry reg(machine().registry(), registry::RootKey::CurrentUser);
    reg.OpenKey("Software\\Maker", true);
    reg.WriteString("Path", "C:\\User");
    reg.WriteInteger("Number", 5);
    reg.CloseKey();
    registry::Registry lm(machine().registry(), registry::RootKey::LocalMachine);
    lm.OpenKey("Software\\Maker", true);
    lm.WriteString("Path", "C:\\Machine");
    lm.CloseKey();
  }
  write("C:\\WINDOWS\\QORRA98.INI", crlf("[ID1]\nFolder=C:\\Earlier\\\n"));
  write("C:\\cfg.ini", crlf("[S]\nK=(Win)FromIni\n"));
  struct Case {
    const char* keys;
    const char* folder;
  };
  // With no keys the proposal is C:\Program Files\. A ProgramID record gives its Folder, and
  // ReferRegistry takes precedence over the record. A key read plain reads HKCU, while (Local)
  // reads HKLM. An integer value is skipped, so the default stays. ReferIniFile takes precedence
  // over the registry, and its (Win) expands to C:\WINDOWS\. Each chosen folder gets a trailing
  // backslash.
  const Case cases[] = {
      {"", "C:\\Program Files\\"},
      {"[ProgramID]\nID=ID1\n", "C:\\Earlier\\"},
      {"[ProgramID]\nID=ID1\n[DefaultFolder]\nReferRegistry=\\Software\\Maker\\,Path\n",
       "C:\\User\\"},
      {"[DefaultFolder]\nReferRegistry=(Local)Software\\Maker,Path\n", "C:\\Machine\\"},
      {"[DefaultFolder]\nReferRegistry=Software\\Maker,Number\n", "C:\\Program Files\\"},
      {"[DefaultFolder]\nReferRegistry=(Local)Software\\Maker,Path\nReferIniFile=S,K,C:\\cfg.ini\n",
       "C:\\WINDOWS\\FromIni\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    writeScript(std::string("[Title]\n") + c.keys);
    restart();
    EXPECT_EQ(start().screen.txtFolder.caption, c.folder);
  }
}

TEST_F(Startup, DeleteAllOffersOneRemovalBox) {
  write("C:\\Old\\UNSETUP.INI",
        crlf("[SetupFolder]\nFolder=C:\\Old\n[UnSetupOption]\nCheckBox=DeleteAll\n[Extend]\n"
             "UnSetupString=削除\n"));
  const StartupResult r = start("C:\\Old\\UNSETUP.INI");
  ASSERT_EQ(r.outcome, StartupOutcome::UninstallPages);
  // Folder=C:\Old has no trailing backslash, and the proposal adds one.
  EXPECT_EQ(r.screen.txtFolder.caption, "C:\\Old\\");
  // With DeleteAll, only the first box is shown, checked and enabled, as the removal box.
  // UnSetupString (削除) takes the place of the usual word in the end button, the group title and
  // the box captions.
  EXPECT_EQ(r.screen.chkSCutDesktop.caption, sjis("削除フォルダ以下の全ファイル・フォルダ"));
  EXPECT_TRUE(r.screen.chkSCutDesktop.checked && r.screen.chkSCutDesktop.enabled);
  for (const StartupControl* box :
       {&r.screen.chkSCutStartMenu, &r.screen.chkSCutStartUp, &r.screen.chkSCutSendTo}) {
    EXPECT_FALSE(box->visible || box->checked);
  }
  EXPECT_EQ(r.screen.btnEnd.caption, sjis("削除終了(&E)"));
  EXPECT_EQ(r.screen.grpSetupFolder, sjis("削除フォルダ"));
  EXPECT_FALSE(r.screen.chkOverWrite.visible);
  EXPECT_EQ(
      r.screen.lblUnSetupInfo.caption,
      sjis("　削除フォルダの中で、コピーされたファイル以外に追加削除するファイルをチェック(選択)"
           "してください。"));
}

}  // namespace
}  // namespace lobirex::setup
