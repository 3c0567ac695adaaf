// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's windows offscreen, driven by control names: the start-up, the pages, a
// real install run, an uninstall through the run interface, the abort and the closing rules.
#include "setup/qt/setup_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>

#include "platform/text/cp932.h"
#include "setup/machine/root_fixture.h"
#include "setup/runs/install_run.h"
#include "setup/runs/startup.h"
#include "setup/runs/uninstall_run.h"
#include "setup/runs/uninstall_startup.h"
#include "setup/test_support.h"
#include "setup/wizard/wizard_texts.h"
#include "support/qt_application.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

using test::sjis;

constexpr const char* kScript = R"([Title]
Setup=テスト セットアップ
Program=テストツール
[DefaultFolder]
Folder=(Prg)Tool\
[Extend]
SetupSpeed=0
[EULA]
File=EULA.TXT
[Readme]
File=README.TXT
Title=お読みください
[CopyFile]
File1=(App)PROG.EXE
File2=(App)DATA1.DAT
File3=(App)DATA2.DAT
File4=(App)DATA3.DAT
File5=(App)DATA4.DAT
[ShortCut]
Make1=(App)PROG.EXE
Name1=(Dsk)テストツール
)";

// Acts on the windows from inside the waits of a run: each step waits for its condition,
// then runs once; the steps go in order.
class Robot : public QObject {
 public:
  struct Step {
    std::function<bool()> when;
    std::function<void()> then;
  };
  Robot() {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      if (m_steps.empty() || !m_steps.front().when()) return;
      Step step = std::move(m_steps.front());
      m_steps.pop_front();
      step.then();
    });
    m_timer.start();
  }
  void add(std::function<bool()> when, std::function<void()> then) {
    m_steps.push_back({std::move(when), std::move(then)});
  }
  bool done() const { return m_steps.empty(); }

 private:
  QTimer m_timer;
  std::deque<Step> m_steps;
};

// Starts nothing; records each start and runs the test's stand-in for the program.
class TestRunner final : public ProgramRunner {
 public:
  int start(const ProgramStart& start, bool) override {
    starts.push_back(start);
    if (onStart) onStart();
    return 0;
  }
  bool openDocument(const std::filesystem::path&) override { return true; }
  std::vector<ProgramStart> starts;
  std::function<void()> onStart;
};

class SetupWindowsTest : public testing::RootFixture {
 protected:
  static void SetUpTestSuite() { lobirex::testing::application(); }

  void SetUp() override {
    writeMedia("SETUP.INI", crlf(kScript));
    writeMedia("EULA.TXT", sjis("第1条 使用許諾\r\n本ソフトウェアを使用できます。\r\n"));
    writeMedia("README.TXT", sjis("お読みください。\r\n"));
    for (const char* name : {"PROG.EXE", "DATA1.DAT", "DATA2.DAT", "DATA3.DAT", "DATA4.DAT"}) {
      writeMedia(name, std::string("content of ") + name);
    }
    writeHost(m_temp.path() / "setup.bin", "MZ program");
  }

  static std::string crlf(std::string_view utf8) {
    std::string out;
    for (const char ch : sjis(utf8)) {
      if (ch == '\n') out += '\r';
      out += ch;
    }
    return out;
  }
  void writeMedia(const std::string& name, const std::string& bytes) {
    writeHost(m_temp.path() / "media" / name, bytes);
  }

  WizardEngine engine() {
    WizardEngine e;
    e.startUp = [](SetupMachine& m, const StartupInput& input) {
      StartupResult result = startUp(m, input);
      checkUninstallStartup(m, input, result);
      return result;
    };
    e.checkBeforeInstall = checkBeforeInstall;
    e.checkInstallFolder = checkInstallFolder;
    e.runSetup = [](SetupMachine& m, SetupRunUi& ui, const RunChoices& c) { RunSetup(m, ui, c); };
    e.runUnSetup = [this](SetupMachine& m, SetupRunUi& ui, const RunChoices& c) {
      m_unsetupChoices = c;
      RunUnSetup(m, ui, c, m_argument);
    };
    return e;
  }

  // Opens the windows over a fresh machine and shows the wizard as the background would.
  void open(std::optional<std::string> argumentUtf8 = std::nullopt) {
    m_windows.reset();
    m_machine.emplace(*m_root, m_temp.path() / "media", m_msgs, m_runner);
    SetupWindowsOptions options;
    options.sleep = [](int) { QTest::qWait(1); };
    options.waits = {1, 1};
    options.fileVersion = "1.5.0.1147";
    m_windows = std::make_unique<SetupWindows>(*m_machine, m_msgs, m_shows, engine(), options);
    std::optional<Text> arg;
    if (argumentUtf8) arg = sjis(*argumentUtf8);
    m_argument = arg.value_or(Text());
    wizard().setStartupInput({arg, m_temp.path() / "setup.bin"});
    wizard().show();
    QApplication::processEvents();
    QApplication::processEvents();
  }

  frmMain& wizard() { return m_windows->main(); }
  template <class T = QWidget>
  T* w(const char* name) {
    T* found = wizard().findChild<T*>(QString::fromLatin1(name));
    if (!found) found = m_windows->status().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) { return w<QPushButton>(name)->text(); }
  void click(const char* name) { QTest::mouseClick(w(name), Qt::LeftButton); }
  bool shown(const char* name) { return !w(name)->isHidden(); }

  // Saves a picture when LOBIREX_SHOTS names a folder.
  static void shoot(QWidget& window, const char* name) {
    const char* folder = std::getenv("LOBIREX_SHOTS");
    if (!folder) return;
    QApplication::processEvents();
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window.screen()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
      QTest::qWait(50);
      const QRect r = window.frameGeometry();
      picture = window.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
      picture = window.grab();
    }
    picture.save(QString::fromLocal8Bit(folder) + "/" + QString::fromLatin1(name) + ".png");
  }

  // Walks from the title page to the folder page through the agreement and the readme.
  void walkToFolderPage() {
    click("btnEvent");
    ASSERT_TRUE(shown("chkEULARead"));
    w<QCheckBox>("chkEULARead")->setChecked(true);
    click("btnEvent");
    click("btnEvent");
    ASSERT_TRUE(shown("grpSetupFolder"));
  }

  // Presses the action button, then takes the run to its end as a user does: "次へ(&N)" on
  // the progress window, then the final page's button. `press` clicks a button (and may note
  // it); true when both were pressed.
  bool clickThroughTheRun(const std::function<void(const char*)>& press) {
    Robot robot;
    robot.add(
        [&] {
          return w("btnAbort")->isEnabled() && text("btnAbort") == QStringLiteral("次へ(&N)");
        },
        [&] { press("btnAbort"); });
    robot.add([&] { return shown("fraSelectType") && w("btnEvent")->isEnabled(); },
              [&] { press("btnEvent"); });
    press("btnEvent");
    return robot.done();
  }

  std::filesystem::path c() const { return m_root->driveFolder('C'); }

  ui::ScriptedMessageService m_msgs;
  ui::ScriptedModalShowService m_shows;
  TestRunner m_runner;
  std::optional<SetupMachine> m_machine;
  std::unique_ptr<SetupWindows> m_windows;
  RunChoices m_unsetupChoices;
  Text m_argument;
};

TEST_F(SetupWindowsTest, WalkAnInstall) {
  open();
  // Title page.
  EXPECT_TRUE(shown("fraTitle"));
  EXPECT_EQ(wizard().windowTitle(), QStringLiteral("テスト セットアップ"));
  EXPECT_EQ(text("btnEvent"), QStringLiteral("インストール続行(&C)"));
  EXPECT_EQ(text("btnEnd"), QStringLiteral("インストール終了(&E)"));
  EXPECT_TRUE(w<QLabel>("lblTitleMessage")
                  ->text()
                  .startsWith(QStringLiteral("　テストツール インストールプログラムへようこそ。")));
  shoot(wizard(), "wizard-title");

  // Agreement page: the box gates the button, both ways.
  click("btnEvent");
  EXPECT_TRUE(shown("fraReadme"));
  EXPECT_FALSE(shown("fraTitle"));
  EXPECT_EQ(w<QGroupBox>("fraReadme")->title(), QStringLiteral("使用許諾契約書"));
  EXPECT_EQ(text("btnEvent"), QStringLiteral("同意する(&A)"));
  EXPECT_EQ(text("btnEnd"), QStringLiteral("同意しない(&N)"));
  EXPECT_EQ(w<QPlainTextEdit>("txtReadme")->height(), 217 - 24);
  EXPECT_EQ(w<QPlainTextEdit>("txtReadme")->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_TRUE(w<QPlainTextEdit>("txtReadme")->toPlainText().startsWith(QStringLiteral("第1条")));
  EXPECT_FALSE(w("btnEvent")->isEnabled());
  shoot(wizard(), "wizard-agreement");
  w<QCheckBox>("chkEULARead")->click();
  EXPECT_TRUE(w("btnEvent")->isEnabled());
  w<QCheckBox>("chkEULARead")->click();
  EXPECT_FALSE(w("btnEvent")->isEnabled());
  w<QCheckBox>("chkEULARead")->click();

  // Readme page: the memo is back to normal.
  const QColor windowColour = QPlainTextEdit().palette().color(QPalette::Base);
  click("btnEvent");
  EXPECT_EQ(w<QGroupBox>("fraReadme")->title(), QStringLiteral("お読みください"));
  EXPECT_FALSE(shown("chkEULARead"));
  EXPECT_EQ(w<QPlainTextEdit>("txtReadme")->height(), 217);
  EXPECT_EQ(w<QPlainTextEdit>("txtReadme")->palette().color(QPalette::Base), windowColour);
  EXPECT_EQ(text("btnEvent"), QStringLiteral("インストール続行(&C)"));

  // Folder page.
  click("btnEvent");
  EXPECT_TRUE(shown("grpMessage"));
  EXPECT_TRUE(shown("grpOption"));
  EXPECT_EQ(text("btnEvent"), QStringLiteral("インストール開始(&S)"));
  EXPECT_EQ(w<QLineEdit>("txtFolder")->text(), QStringLiteral("C:\\Program Files\\Tool\\"));
  EXPECT_TRUE(w<QGroupBox>("grpSetupFolder")
                  ->title()
                  .startsWith(QStringLiteral("インストールフォルダ(空き容量：")));
  EXPECT_TRUE(w<QCheckBox>("chkSCutDesktop")->isChecked());
  EXPECT_TRUE(w<QCheckBox>("chkSCutDesktop")->isEnabled());
  EXPECT_FALSE(w<QCheckBox>("chkSCutSendTo")->isEnabled());
  shoot(wizard(), "wizard-folder");

  // The run: "次へ(&N)" on the progress window, then the final page.
  Robot robot;
  robot.add(
      [&] {
        return shown("btnAbort") && w("btnAbort")->isEnabled() &&
               text("btnAbort") == QStringLiteral("次へ(&N)") && m_windows->status().isVisible();
      },
      [&] {
        shoot(m_windows->status(), "progress-next");
        EXPECT_TRUE(m_windows->status().lblMessage()->text().contains(
            QStringLiteral("「次へ(N)」をクリックして")));
        click("btnAbort");
        EXPECT_FALSE(w("btnAbort")->isEnabled());
      });
  robot.add([&] { return !wizard().fraSelectType()->isHidden() && w("btnEvent")->isEnabled(); },
            [&] {
              EXPECT_EQ(text("btnEvent"), QStringLiteral("インストール完了(&E)"));
              EXPECT_TRUE(w<QRadioButton>("optSelectType1")->isChecked());
              EXPECT_TRUE(w("optSelectType2")->isHidden());
              shoot(wizard(), "wizard-final");
              click("btnEvent");
            });
  click("btnEvent");
  EXPECT_TRUE(robot.done());
  ASSERT_EQ(m_msgs.shown().size(), 1u);  // the new folder is made after a question
  EXPECT_EQ(m_msgs.shown()[0].title, "フォルダ作成");

  // The end: the wizard closed, the background enabled, the files there, no work folder.
  EXPECT_EQ(wizard().modalResult(), 1);
  EXPECT_FALSE(wizard().isVisible());
  EXPECT_TRUE(m_windows->back().isEnabled());
  EXPECT_FALSE(m_windows->status().isVisible());
  EXPECT_EQ(readHost(c() / "Program Files" / "Tool" / "PROG.EXE"), "content of PROG.EXE");
  EXPECT_TRUE(std::filesystem::exists(c() / "Program Files" / "Tool" / "UNSETUP.INI"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(c())) {
    EXPECT_EQ(entry.path().filename().string().find("QRTMP"), std::string::npos) << entry.path();
  }
}

TEST_F(SetupWindowsTest, CheckerDecidesByTheFileItWritesOnly) {
  std::string script = crlf(kScript);
  script.insert(script.find("SetupSpeed"), "InstallChecker=\\check.sh\r\n");
  writeMedia("SETUP.INI", script);
  writeMedia("check.sh", "#!/bin/sh\n");
  std::filesystem::permissions(m_temp.path() / "media" / "check.sh",
                               std::filesystem::perms::owner_all);
  const auto resultFile = [&] {
    return m_machine->mapper().map(m_machine->values().Folders.Win + "QRRESULT.INI").host;
  };

  // A result file left from before does not count: without its own, the checker refuses.
  open();
  writeHost(resultFile(), "[CheckResult]\r\nResult=ContinueInstall\r\n");
  click("btnEvent");
  ASSERT_EQ(m_runner.starts.size(), 1u);
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "警告");
  EXPECT_EQ(m_msgs.shown()[0].text, text::utf8FromCp932(checkerRefusalText(sjis("インストール"))));
  EXPECT_FALSE(w("btnEvent")->isEnabled());
  EXPECT_TRUE(w("btnEnd")->isEnabled());
  EXPECT_EQ(wizard().focusWidget(), w("btnEnd"));
  EXPECT_FALSE(std::filesystem::exists(resultFile()));

  // What the checker writes lets the install go on, with its message in two lines.
  m_msgs.clear();
  m_runner.starts.clear();
  open();
  m_runner.onStart = [&] {
    writeHost(resultFile(), crlf("[CheckResult]\nResult=ContinueInstall\n"
                                 "Message=一行目<改行>二行目\n"));
  };
  click("btnEvent");
  ASSERT_EQ(m_runner.starts.size(), 1u);
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "情報");
  EXPECT_EQ(m_msgs.shown()[0].icon, ui::MsgIcon::Information);
  EXPECT_EQ(m_msgs.shown()[0].text, "一行目\r\n二行目");
  EXPECT_TRUE(shown("chkEULARead"));
  EXPECT_FALSE(std::filesystem::exists(resultFile()));
}

TEST_F(SetupWindowsTest, RefusedWindowsLeavesOnlyTheEndButton) {
  std::string script = crlf(kScript);
  script.insert(script.find("SetupSpeed"), "RejectOS=Windows 2000,Windows XP\r\n");
  writeMedia("SETUP.INI", script);
  open();
  EXPECT_EQ(wizard().outcome(), StartupOutcome::Refused);
  EXPECT_TRUE(shown("fraTitle"));
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "警告");
  EXPECT_FALSE(w("btnEvent")->isEnabled());
  EXPECT_TRUE(w("btnEnd")->isEnabled());
  EXPECT_EQ(wizard().focusWidget(), w("btnEnd"));
}

TEST_F(SetupWindowsTest, WalkAnUninstall) {
  writeHost(c() / "Program Files" / "Tool" / "UNSETUP.INI",
            crlf("[SetupFolder]\nFolder=C:\\Program Files\\Tool\\\n"
                 "[UnSetupOption]\nCheckBox=1,0,1,0\nCheckBox3=*.LOG\n"
                 "[BeforeUnInstall]\nReadmeFile=BYE.TXT\n"));
  writeHost(c() / "Program Files" / "Tool" / "BYE.TXT", sjis("さようなら\r\n"));
  open("C:\\Program Files\\Tool\\UNSETUP.INI");
  // The before-uninstall readme first.
  EXPECT_TRUE(shown("fraReadme"));
  EXPECT_EQ(w<QGroupBox>("fraReadme")->title(),
            QStringLiteral("アンインストールの前にお読みください。"));
  EXPECT_EQ(text("btnEvent"), QStringLiteral("アンインストール続行(&C)"));
  EXPECT_EQ(text("btnEnd"), QStringLiteral("アンインストール終了(&E)"));
  click("btnEvent");
  // The removal page.
  EXPECT_TRUE(shown("grpOption"));
  EXPECT_EQ(text("btnEvent"), QStringLiteral("アンインストール開始(&S)"));
  EXPECT_EQ(w<QGroupBox>("grpSetupFolder")->title(), QStringLiteral("アンインストールフォルダ"));
  EXPECT_EQ(w<QGroupBox>("fraShortCut")->title(), QStringLiteral("ファイルの追加削除"));
  EXPECT_FALSE(shown("chkOverWrite"));
  EXPECT_EQ(w<QGroupBox>("fraShortCut")->geometry(), QRect(8, 16, 457, 65));
  EXPECT_EQ(w<QCheckBox>("chkSCutDesktop")->text(), QStringLiteral("*.INI"));
  EXPECT_TRUE(w<QCheckBox>("chkSCutDesktop")->isChecked());
  EXPECT_EQ(w<QCheckBox>("chkSCutStartUp")->text(), QStringLiteral("*.LOG"));
  EXPECT_TRUE(w<QCheckBox>("chkSCutStartUp")->isChecked());
  EXPECT_FALSE(w<QCheckBox>("chkSCutSendTo")->isEnabled());
  EXPECT_TRUE(shown("lblUnSetupInfo"));
  EXPECT_EQ(w("lblUnSetupInfo")->y(), 16 + 17 + 2);
  shoot(wizard(), "wizard-removal");

  m_msgs.clear();
  m_msgs.pushAnswer(ui::MsgResult::No);  // no failure details
  Robot robot;
  robot.add([&] { return w("btnAbort")->isEnabled(); }, [&] { click("btnAbort"); });
  robot.add([&] { return !wizard().fraSelectType()->isHidden() && w("btnEvent")->isEnabled(); },
            [&] {
              EXPECT_EQ(text("btnEvent"), QStringLiteral("アンインストール完了(&E)"));
              click("btnEvent");
            });
  click("btnEvent");
  EXPECT_TRUE(robot.done());
  EXPECT_EQ(m_unsetupChoices.Folder, "C:\\Program Files\\Tool\\");
  EXPECT_TRUE(m_unsetupChoices.SCutDesktop);
  EXPECT_FALSE(m_unsetupChoices.SCutStartMenu);
  // BYE.TXT, which no box names, keeps the folder: the run offers its failure details.
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "情報");
  EXPECT_TRUE(std::filesystem::exists(c() / "Program Files" / "Tool" / "BYE.TXT"));
  EXPECT_FALSE(wizard().isVisible());
  EXPECT_TRUE(m_windows->back().isEnabled());
}

TEST_F(SetupWindowsTest, InstallThenRemoveWithTheRealRuns) {
  open();
  walkToFolderPage();
  m_msgs.pushAnswer(ui::MsgResult::Yes);  // make the folder
  ASSERT_TRUE(clickThroughTheRun([&](const char* name) { click(name); }));
  const std::filesystem::path tool = c() / "Program Files" / "Tool";
  ASSERT_TRUE(std::filesystem::exists(tool / "PROG.EXE"));

  m_msgs.clear();
  open("C:\\Program Files\\Tool\\UNSETUP.INI");
  EXPECT_EQ(wizard().outcome(), StartupOutcome::UninstallPages);
  EXPECT_EQ(text("btnEvent"), QStringLiteral("アンインストール開始(&S)"));
  Robot robot;
  robot.add(
      [&] { return w("btnAbort")->isEnabled() && text("btnAbort") == QStringLiteral("次へ(&N)"); },
      [&] {
        shoot(m_windows->status(), "progress-uninstall");
        click("btnAbort");
      });
  robot.add([&] { return shown("fraSelectType") && w("btnEvent")->isEnabled(); },
            [&] {
              EXPECT_EQ(text("btnEvent"), QStringLiteral("アンインストール完了(&E)"));
              shoot(wizard(), "wizard-uninstall-final");
              click("btnEvent");
            });
  click("btnEvent");
  EXPECT_TRUE(robot.done());
  EXPECT_FALSE(wizard().isVisible());
  EXPECT_TRUE(m_windows->back().isEnabled());
  EXPECT_FALSE(std::filesystem::exists(tool / "PROG.EXE"));
  EXPECT_FALSE(std::filesystem::exists(tool / "UNSETUP.INI"));
  for (const auto& m : m_msgs.shown()) ADD_FAILURE() << m.title << ": " << m.text;
}

// The sample package of the repository takes the clicks the README lists: the install
// "…続行", "…開始", はい to make the folder, "次へ", "…完了"; the uninstall "…開始", "次へ",
// "…完了". Nothing else is asked.
TEST_F(SetupWindowsTest, TheSamplePackageTakesTheClicksTheReadmeLists) {
  for (const auto& file : std::filesystem::directory_iterator(LOBIREX_SAMPLE_PACKAGE)) {
    std::filesystem::copy_file(file.path(), m_temp.path() / "media" / file.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  QStringList clicks;
  const auto press = [&](const char* name) {
    clicks << text(name);
    click(name);
  };
  const auto walk = [&] {
    EXPECT_TRUE(clickThroughTheRun(press));
    EXPECT_FALSE(wizard().isVisible());
  };

  open();
  press("btnEvent");
  m_msgs.pushAnswer(ui::MsgResult::Yes);
  walk();
  EXPECT_EQ(clicks, QStringList({"インストール続行(&C)", "インストール開始(&S)", "次へ(&N)",
                                 "インストール完了(&E)"}));
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "フォルダ作成");
  ASSERT_TRUE(std::filesystem::exists(c() / "Program Files" / "Sample Tool" / "UNSETUP.INI"));

  clicks.clear();
  m_msgs.clear();
  open("C:\\Program Files\\Sample Tool\\UNSETUP.INI");
  walk();
  EXPECT_EQ(clicks,
            QStringList({"アンインストール開始(&S)", "次へ(&N)", "アンインストール完了(&E)"}));
  EXPECT_TRUE(m_msgs.shown().empty());
  EXPECT_FALSE(std::filesystem::exists(c() / "Program Files" / "Sample Tool"));
}

TEST_F(SetupWindowsTest, AbortWithNoThenYes) {
  open();
  walkToFolderPage();
  m_msgs.clear();
  m_msgs.pushAnswer(ui::MsgResult::Yes);  // make the folder
  m_msgs.pushAnswer(ui::MsgResult::No);
  m_msgs.pushAnswer(ui::MsgResult::Yes);
  Robot robot;
  const auto abortable = [&] {
    return w("btnAbort")->isEnabled() && text("btnAbort") == QStringLiteral("中断(&A)");
  };
  robot.add(abortable, [&] {
    click("btnAbort");
    EXPECT_TRUE(wizard().isEnabled());  // No: the run goes on
    EXPECT_TRUE(m_windows->status().isVisible());
  });
  robot.add(abortable, [&] { click("btnAbort"); });
  click("btnEvent");
  EXPECT_TRUE(robot.done());
  ASSERT_EQ(m_msgs.shown().size(), 4u);
  for (const int i : {1, 2}) {
    EXPECT_EQ(m_msgs.shown()[i].title, "中断の確認");
    EXPECT_NE(m_msgs.shown()[i].text.find("本当にここで処理を中断しますか？"), std::string::npos);
  }
  EXPECT_EQ(m_msgs.shown()[3].text, "処理を中断しました。");
  EXPECT_EQ(m_msgs.shown()[3].title, "中断");
  EXPECT_FALSE(wizard().isEnabled());
  EXPECT_EQ(wizard().modalResult(), 1);
  EXPECT_FALSE(wizard().isVisible());
  EXPECT_FALSE(m_windows->status().isVisible());
  EXPECT_TRUE(m_windows->back().isEnabled());
}

// An abort confirmed in the last moment before the records step turns the button off: the
// run ends there, writes no log, and never waits on the closed progress window.
TEST_F(SetupWindowsTest, ALateAbortEndsTheRunWithoutALog) {
  open();
  walkToFolderPage();
  m_msgs.clear();
  m_msgs.pushAnswer(ui::MsgResult::Yes);  // make the folder
  m_msgs.pushAnswer(ui::MsgResult::Yes);  // abort
  Robot robot;
  robot.add(
      [&] {
        return w("btnAbort")->isEnabled() && text("btnAbort") == QStringLiteral("中断(&A)") &&
               m_windows->status().lblMessage()->text().contains(
                   QStringLiteral("アンインストール情報を更新しています"));
      },
      [&] { click("btnAbort"); });
  // Only a run that goes on after the abort reaches these: they fail the test and release
  // the waits that would otherwise never end.
  Robot guard;
  guard.add([&] { return text("btnAbort") == QStringLiteral("次へ(&N)"); },
            [&] {
              ADD_FAILURE() << "the run waits on the closed progress window";
              w("btnAbort")->setEnabled(false);
            });
  guard.add([&] { return !wizard().fraSelectType()->isHidden(); },
            [&] {
              ADD_FAILURE() << "the run shows its closing page after the abort";
              w("btnEvent")->setEnabled(false);
            });
  click("btnEvent");
  EXPECT_TRUE(robot.done());
  ASSERT_EQ(m_msgs.shown().size(), 3u);
  EXPECT_EQ(m_msgs.shown()[1].title, "中断の確認");
  EXPECT_EQ(m_msgs.shown()[2].text, "処理を中断しました。");
  EXPECT_EQ(wizard().modalResult(), 1);
  EXPECT_FALSE(m_windows->status().isVisible());
  EXPECT_TRUE(m_windows->back().isEnabled());
  EXPECT_TRUE(std::filesystem::exists(c() / "Program Files" / "Tool" / "PROG.EXE"));
  EXPECT_FALSE(std::filesystem::exists(c() / "Program Files" / "Tool" / "UNSETUP.INI"));
}

TEST_F(SetupWindowsTest, CloseQuestionOnlyWhereWorkIsPending) {
  // Agreement page: declining ends without a question.
  open();
  click("btnEvent");
  click("btnEnd");
  EXPECT_TRUE(m_msgs.shown().empty());
  EXPECT_FALSE(wizard().isVisible());

  // Folder page: the question; No keeps the wizard, Yes ends it.
  open();
  walkToFolderPage();
  m_msgs.clear();
  m_msgs.pushAnswer(ui::MsgResult::No);
  click("btnEnd");
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "終了確認");
  EXPECT_EQ(m_msgs.shown()[0].text,
            "インストール/アンインストールは終了していません。\r\n終了してもよろしいですか？");
  EXPECT_TRUE(wizard().isVisible());
  EXPECT_EQ(wizard().modalResult(), 0);
  m_msgs.pushAnswer(ui::MsgResult::Yes);
  click("btnEnd");
  EXPECT_FALSE(wizard().isVisible());
  EXPECT_TRUE(m_windows->back().isEnabled());

  // Fatal screen: no script, only "終了(&E)", and it asks nothing.
  std::filesystem::remove(m_temp.path() / "media" / "SETUP.INI");
  open();
  m_msgs.clear();
  EXPECT_EQ(text("btnEvent"), QStringLiteral("処理開始(&S)"));
  EXPECT_FALSE(w("btnEvent")->isEnabled());
  EXPECT_EQ(text("btnEnd"), QStringLiteral("終了(&E)"));
  EXPECT_TRUE(w<QLabel>("lblMessage")
                  ->text()
                  .contains(QStringLiteral("【致命的エラー → iniファイル読み込み失敗】")));
  shoot(wizard(), "wizard-fatal");
  click("btnEnd");
  EXPECT_TRUE(m_msgs.shown().empty());
  EXPECT_FALSE(wizard().isVisible());
}

TEST_F(SetupWindowsTest, ClosingRemovesRealWorkFoldersAndFollowsNoLink) {
  open();
  const std::filesystem::path tmp = m_machine->mapper().map(m_machine->values().Folders.Tmp).host;
  ASSERT_TRUE(std::filesystem::is_directory(tmp / "QRTMP1"));
  writeHost(m_temp.path() / "outside" / "keep.txt", "keep");
  std::filesystem::create_directory_symlink(m_temp.path() / "outside", tmp / "QRTMP5");
  std::filesystem::create_directories(tmp / "QRTMP6");
  writeHost(tmp / "QRTMP6" / "old.ini", "old");
  std::filesystem::create_directory_symlink(m_temp.path() / "outside", tmp / "QRTMP6" / "link");

  m_msgs.pushAnswer(ui::MsgResult::Yes);
  click("btnEnd");
  EXPECT_FALSE(wizard().isVisible());
  EXPECT_FALSE(std::filesystem::exists(tmp / "QRTMP1"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "QRTMP6" / "old.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "QRTMP5"));  // not a folder of ours
  EXPECT_EQ(readHost(m_temp.path() / "outside" / "keep.txt"), "keep");
  EXPECT_TRUE(sentinelKept());
}

TEST_F(SetupWindowsTest, TheWindowCloseItemDoesNothing) {
  open();
  wizard().close();
  EXPECT_TRUE(wizard().isVisible());
  QTest::keyClick(&wizard(), Qt::Key_Escape);
  EXPECT_TRUE(wizard().isVisible());
  m_windows->status().show();
  m_windows->status().close();
  EXPECT_TRUE(m_windows->status().isVisible());
}

TEST_F(SetupWindowsTest, NoWindowCanBeMinimised) {
  open();
  // Maximised, as the hand-over leaves it (already maximised, it hands nothing over).
  frmBack& back = m_windows->back();
  back.showMaximized();
  QApplication::processEvents();
  QWidget* const windows[] = {&back, &wizard(), &m_windows->status(), &m_windows->question()};
  m_windows->status().show();
  m_windows->question().show();
  for (QWidget* window : windows) {
    SCOPED_TRACE(window->objectName().toStdString());
    // No minimise or maximise box, and no room for the window manager to add its own.
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // A window manager that minimises it anyway gets it back at once.
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window->isVisible());
  }
  EXPECT_TRUE(back.windowState() & Qt::WindowMaximized);
  m_windows->question().hide();
}

TEST_F(SetupWindowsTest, RunInterfaceDrivesTheControls) {
  open();
  walkToFolderPage();  // the pages are all offered before a run starts
  QtSetupRunUi& ui = m_windows->runUi();
  frmStatus& status = m_windows->status();
  ui.setWizardVisible(false);
  ui.setProgressVisible(true);
  ui.setGaugeVisible(true);
  ui.setGauge(40, "(2/5)");
  EXPECT_TRUE(status.isVisible());
  EXPECT_FALSE(status.fraStatus()->isHidden());
  EXPECT_EQ(status.GaugeStatus()->value(), 40);
  EXPECT_EQ(status.lblStatus()->text(), QStringLiteral("(2/5)"));
  ui.setAbortButton(sjis("中断(&A)"), true);
  EXPECT_TRUE(status.btnAbort()->isEnabled());
  EXPECT_FALSE(ui.abortRequested());
  shoot(status, "progress-gauge");

  // The failure details: the text frame alone, "続行(&C)", released by its click.
  Robot robot;
  robot.add(
      [&] { return w("btnEvent")->isEnabled() && text("btnEvent") == QStringLiteral("続行(&C)"); },
      [&] {
        EXPECT_TRUE(shown("fraReadme"));
        EXPECT_FALSE(shown("grpMessage"));
        EXPECT_EQ(w<QPlainTextEdit>("txtReadme")->toPlainText(), QStringLiteral("失敗 1"));
        EXPECT_FALSE(status.isVisible());
        click("btnEvent");
      });
  ui.waitOnDetailsPage({sjis("作成・コピー処理失敗　詳細表示"), sjis("失敗 1")});
  EXPECT_TRUE(robot.done());
  EXPECT_FALSE(shown("fraReadme"));
  EXPECT_FALSE(w("btnEvent")->isEnabled());

  // The final page with two options: the second one chosen.
  ui.hideEndButton();
  EXPECT_FALSE(shown("btnEnd"));
  EXPECT_EQ(w("btnEvent")->x(), (489 - 161) / 2);
  robot.add([&] { return w("btnEvent")->isEnabled() && shown("fraSelectType"); },
            [&] {
              EXPECT_TRUE(w<QRadioButton>("optSelectType1")->isChecked());
              EXPECT_FALSE(w("optSelectType2")->isHidden());
              w<QRadioButton>("optSelectType2")->click();
              click("btnEvent");
            });
  EXPECT_EQ(ui.waitOnFinalPage({sjis("再起動が必要です。"), sjis("はい(&Y)"), sjis("いいえ(&N)"),
                                sjis("インストール完了(&E)")}),
            2);
  EXPECT_TRUE(robot.done());

  // The end: the background enabled, the progress window closed, the modal result set.
  ui.endWizard(true);
  EXPECT_TRUE(m_windows->back().isEnabled());
  EXPECT_FALSE(status.isVisible());
  EXPECT_EQ(wizard().modalResult(), 1);
}

TEST_F(SetupWindowsTest, QuestionWindowClosesOnlyByAnAnswer) {
  open();
  frmCustomDlg& question = m_windows->question();
  question.show();
  question.close();
  QTest::keyClick(&question, Qt::Key_Escape);
  EXPECT_TRUE(question.isVisible());
  EXPECT_TRUE(question.windowFlags() & Qt::CustomizeWindowHint);
  EXPECT_FALSE(question.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(question.windowFlags() & Qt::WindowSystemMenuHint);
  shoot(question, "question");
  QTest::mouseClick(question.findChild<QWidget*>(QStringLiteral("btnDelete")), Qt::LeftButton);
  EXPECT_FALSE(question.isVisible());
  EXPECT_EQ(wizard().lblFormShare()->text(), QStringLiteral("Delete"));

  // Through the run interface, the answer comes back from the wizard's label.
  const struct {
    const char* button;
    CustomAnswer answer;
  } cases[] = {
      {"btnYes", CustomAnswer::Yes}, {"btnNo", CustomAnswer::No}, {"btnSave", CustomAnswer::Save}};
  for (const auto& c : cases) {
    m_shows.push([&](QDialog& d) {
      EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
                QStringLiteral("共有ファイルを削除しますか？"));
      QTest::mouseClick(d.findChild<QWidget*>(QString::fromLatin1(c.button)), Qt::LeftButton);
    });
    EXPECT_EQ(m_windows->runUi().askCustomQuestion(sjis("共有ファイルを削除しますか？")), c.answer);
  }
}

TEST_F(SetupWindowsTest, AFolderWithACommaIsRefused) {
  open();
  walkToFolderPage();
  m_msgs.clear();
  QLineEdit* folder = w<QLineEdit>("txtFolder");
  folder->setText(QStringLiteral("C:\\a,b\\"));
  click("btnEvent");
  ASSERT_EQ(m_msgs.shown().size(), 1u);
  EXPECT_EQ(m_msgs.shown()[0].title, "フォルダ指定エラー");
  EXPECT_EQ(m_msgs.shown()[0].text,
            "このフォルダにはインストールできません。\r\n別のフォルダを指定してください。");
  EXPECT_EQ(m_msgs.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_TRUE(shown("grpSetupFolder"));
  EXPECT_EQ(text("btnEvent"), QStringLiteral("インストール開始(&S)"));
  EXPECT_EQ(wizard().focusWidget(), folder);
  EXPECT_FALSE(std::filesystem::exists(c() / "a,b"));
}

TEST_F(SetupWindowsTest, FolderBrowserAndFreeSpace) {
  open();
  walkToFolderPage();
  std::filesystem::create_directories(c() / "Tools" / "Inner");
  m_shows.push([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("セットアップフォルダを選択してください．"));
    auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("tvwFolders"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* drive = tree->topLevelItem(0);
    EXPECT_EQ(drive->text(0), QStringLiteral("C:"));
    drive->setExpanded(true);
    for (int i = 0; i < drive->childCount(); ++i) {
      if (drive->child(i)->text(0) == QStringLiteral("Tools"))
        tree->setCurrentItem(drive->child(i));
    }
    QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("cmdOK")), Qt::LeftButton);
  });
  click("btnRefer");
  EXPECT_EQ(w<QLineEdit>("txtFolder")->text(), QStringLiteral("C:\\Tools\\"));
  EXPECT_EQ(wizard().dlgFolder().SelectedFolder, "C:\\Tools");

  // Cancel leaves the folder as it was.
  m_shows.push([](QDialog& d) {
    QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
  });
  click("btnRefer");
  EXPECT_EQ(w<QLineEdit>("txtFolder")->text(), QStringLiteral("C:\\Tools\\"));

  w<QLineEdit>("txtFolder")->setText(QStringLiteral("Q:\\Tool\\"));
  EXPECT_EQ(w<QGroupBox>("grpSetupFolder")->title(),
            QStringLiteral("インストールフォルダ(空き容量：不明)"));
}

TEST_F(SetupWindowsTest, BackgroundCaptionCreditsAndGradient) {
  open();
  frmBack& back = m_windows->back();
  EXPECT_FALSE(back.isEnabled());
  EXPECT_EQ(back.findChild<QLabel*>(QStringLiteral("lblBackTitle1"))->text(),
            QStringLiteral("テスト セットアップ"));
  EXPECT_EQ(back.findChild<QLabel*>(QStringLiteral("lblPrgTitle1"))->text(),
            QStringLiteral("Quorra Setup Lynx\r\nLobirex setup for Linux"));
  bool wizardShown = false;
  back.setShowWizard([&] {
    wizardShown = true;
    EXPECT_TRUE(back.windowState() & Qt::WindowMaximized);
  });
  back.FormResize();
  EXPECT_TRUE(wizardShown);
  EXPECT_EQ(back.windowTitle(), QStringLiteral("Quorra Setup Lynx Version1.50β1(Build:1147/D3)"));
  // Once maximised, a change of the gradient does not hand over again.
  wizardShown = false;
  back.gradBox().properties().setStartColor(0xFF0000);
  EXPECT_FALSE(wizardShown);

  // The painted box: the start colour at the top, the end colour at the bottom.
  TGradBox box;
  box.resize(40, 298);
  box.properties().setStartColor(0xFF0000);
  box.properties().setEndColor(0);
  const QImage image = box.grab().toImage();
  EXPECT_EQ(image.pixelColor(5, 0), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(5, 297), QColor(0, 0, 0));
}

TEST_F(SetupWindowsTest, CreditsSitAtTheLowerRight) {
  open();
  frmBack& back = m_windows->back();
  back.resize(1024, 768);
  for (const bool vista : {false, true}) {
    back.setCredits(sjis("一行目\r\n二行目"), vista);
    const QLabel* credits = back.findChild<QLabel*>(QStringLiteral("lblPrgTitle1"));
    const QLabel* shadow = back.findChild<QLabel*>(QStringLiteral("lblPrgTitle2"));
    EXPECT_EQ(credits->width(), credits->sizeHint().width() + 8);
    EXPECT_EQ(credits->x(), 1024 - credits->width() - 24);
    EXPECT_EQ(credits->y(), 768 - credits->height() - 48 - (vista ? 12 : 0));
    EXPECT_EQ(shadow->pos(), credits->pos() + QPoint(2, 2));
    EXPECT_FALSE(credits->isHidden());
  }
  back.setTitles(sjis("タイトル"));
  const QLabel* title = back.findChild<QLabel*>(QStringLiteral("lblBackTitle1"));
  EXPECT_EQ(title->geometry().topLeft(), QPoint(16, 16));
  EXPECT_EQ(title->width(), 1024 - 24);
  EXPECT_EQ(back.findChild<QLabel*>(QStringLiteral("lblBackTitle2"))->pos(), QPoint(18, 18));
}

TEST_F(SetupWindowsTest, ProgressLogKeepsItsLastLinesInSight) {
  open();
  frmStatus& status = m_windows->status();
  QString log;
  for (int i = 0; i < 40; ++i) log += QStringLiteral("ファイルをコピーしました。\n");
  log += QStringLiteral("「次へ(N)」をクリックして、インストールを完了してください。");
  status.setMessage(log);
  EXPECT_TRUE(status.lblMessage()->alignment() & Qt::AlignBottom);
  EXPECT_EQ(status.lblMessage()->size(), QSize(457, 225));
  status.setMessage(QStringLiteral("短い"));
  EXPECT_TRUE(status.lblMessage()->alignment() & Qt::AlignTop);
}

}  // namespace
}  // namespace lobirex::setup
