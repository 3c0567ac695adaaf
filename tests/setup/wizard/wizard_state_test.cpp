// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/wizard/wizard_state.h"

#include <gtest/gtest.h>

#include "setup/test_support.h"
#include "setup/wizard/wizard_texts.h"

namespace lobirex::setup {
namespace {

using test::sjis;

// A wizard without widgets: the caption and the flags it keeps between clicks, and what the
// last clicks showed and ran.
struct Walk {
  WizardClick click;
  std::vector<WizardPage> pages;
  std::vector<WizardAction> actions;
  std::vector<WizardMessage> messages;
  bool eventEnabled = false;

  // Install mode starts with all four flags set, so the first press shows the title page.
  // Uninstall mode starts with only ReadmePending set and the uninstall continue caption already
  // on the button, so the first press goes past the title, to the readme page or straight to the
  // folder page.
  explicit Walk(bool install = true) {
    click.installMode = install;
    click.S = sjis("インストール");
    click.U = sjis("アンインストール");
    click.Program = "Tool";
    if (install) {
      click.flags = {true, true, true, true};
    } else {
      click.flags.ReadmePending = true;
      click.caption = continueCaption(click.U);
    }
  }

  // One click: runs the state machine on `click`, then copies back the flags, checker state,
  // visible title and caption the step returns, so consecutive presses walk the wizard's states as
  // the real dialog would.
  WizardStep press() {
    const WizardStep step = btnEventClick(click);
    click.flags = step.flags;
    click.CheckerDone = step.CheckerDone;
    // A checker result set by a test reaches exactly one press; the next press sees none again.
    click.checker.reset();
    // Messages pile up over all presses, so a walk can check at its end that none was shown.
    messages.insert(messages.end(), step.messages.begin(), step.messages.end());
    if (step.enableEvent) eventEnabled = true;
    // Only presses that switch the page are recorded, so `pages` lists the page sequence without
    // repeats from steps that kept the page.
    if (step.page != WizardPage::Unchanged) pages.push_back(step.page);
    // The title stays visible only while steps leave the page unchanged; any other page hides it.
    click.titleVisible = step.page == WizardPage::Title ||
                         (click.titleVisible && step.page == WizardPage::Unchanged);
    if (step.eventCaption) click.caption = *step.eventCaption;
    // The step's optional eventEnabled overrides enableEvent from the line above when both are
    // present.
    if (step.eventEnabled) eventEnabled = *step.eventEnabled;
    // Every press records its action, None included.
    actions.push_back(step.action);
    return step;
  }
};

// The plain install path: title, folder, RunSetup, and on the finish caption ReleaseRun, with no
// message shown at any step.
TEST(WizardState, InstallWithoutAgreementReadmeOrChecker) {
  Walk w;
  const WizardStep title = w.press();
  EXPECT_EQ(title.page, WizardPage::Title);
  EXPECT_EQ(title.titleMessage, welcomeText("Tool", w.click.S, true));
  EXPECT_EQ(title.endCaption, sjis("インストール終了(&E)"));
  EXPECT_EQ(w.click.caption, sjis("インストール続行(&C)"));

  const WizardStep folder = w.press();
  EXPECT_TRUE(folder.hideForASecond);
  EXPECT_EQ(folder.page, WizardPage::Folder);
  EXPECT_EQ(folder.action, WizardAction::None);
  EXPECT_EQ(w.click.caption, sjis("インストール開始(&S)"));

  EXPECT_EQ(w.press().action, WizardAction::RunSetup);
  // The run shows its final page and waits for the button.
  w.click.caption = finishCaption(w.click.S);
  const WizardStep done = w.press();
  EXPECT_EQ(done.action, WizardAction::ReleaseRun);
  // eventEnabled is optional: comparing with false checks that it is set, and set to false.
  EXPECT_EQ(done.eventEnabled, false);
  EXPECT_EQ(done.page, WizardPage::Unchanged);
  EXPECT_TRUE(w.messages.empty());
}

TEST(WizardState, InstallWithAgreementAndReadme) {
  // With the agreement box shown the step leaves the event button alone; with it hidden, nothing
  // is left to tick, so the step enables the button itself.
  for (const bool boxHidden : {false, true}) {
    SCOPED_TRACE(boxHidden);
    Walk w;
    w.click.agreementExists = true;
    w.click.agreementBoxHidden = boxHidden;
    w.click.readmeExists = true;
    w.click.readmeTitle = sjis("お読みください");
    // The first press shows the title; the agreement page follows on the second.
    w.press();
    const WizardStep agreement = w.press();
    EXPECT_EQ(agreement.page, WizardPage::Agreement);
    EXPECT_EQ(agreement.readmeCaption, sjis("使用許諾契約書"));
    EXPECT_EQ(agreement.endCaption, sjis("同意しない(&N)"));
    EXPECT_EQ(agreement.showAgreementBox, !boxHidden);
    EXPECT_EQ(agreement.eventEnabled, boxHidden);
    EXPECT_FALSE(agreement.restoreMemo);
    EXPECT_EQ(w.click.caption, sjis("同意する(&A)"));

    const WizardStep readme = w.press();
    EXPECT_TRUE(readme.restoreMemo);
    EXPECT_EQ(readme.page, WizardPage::Readme);
    EXPECT_EQ(readme.readmeCaption, sjis("お読みください"));
    EXPECT_EQ(readme.endCaption, sjis("インストール終了(&E)"));
    EXPECT_EQ(w.click.caption, sjis("インストール続行(&C)"));

    EXPECT_EQ(w.press().page, WizardPage::Folder);
    EXPECT_EQ(w.press().action, WizardAction::RunSetup);
    EXPECT_EQ(w.pages, (std::vector<WizardPage>{WizardPage::Title, WizardPage::Agreement,
                                                WizardPage::Readme, WizardPage::Folder}));
  }
}

// The checker runs once, between the title and the folder page. Its accepted result moves straight
// on to the folder page with an information box carrying the checker's text unchanged.
TEST(WizardState, CheckerThatLetsTheInstallGoOnOnce) {
  Walk w;
  w.click.checkerExists = true;
  w.press();
  // The press that asks for the checker keeps the page and leaves CheckerDone false until a result
  // comes back.
  const WizardStep ask = w.press();
  EXPECT_EQ(ask.action, WizardAction::RunChecker);
  EXPECT_EQ(ask.page, WizardPage::Unchanged);
  EXPECT_FALSE(w.click.CheckerDone);

  // The checker's reply is handed in by the test and consumed by the next press.
  w.click.checker = CheckerResult{"ContinueInstall", sjis("一行目\r\n二行目")};
  const WizardStep go = w.press();
  EXPECT_TRUE(go.CheckerDone);
  EXPECT_EQ(go.endEnabled, true);
  EXPECT_EQ(go.messages,
            (std::vector<WizardMessage>{{sjis("一行目\r\n二行目"), sjis("情報"), 0x40}}));
  EXPECT_EQ(go.page, WizardPage::Folder);
  // The checker is not asked for again.
  EXPECT_EQ(w.press().action, WizardAction::RunSetup);
}

TEST(WizardState, DeadEnds) {
  // The checker refuses (no result file gives an empty Result): only ending remains.
  for (const char* result : {"", "StopInstall", "continueinstall"}) {
    Walk w;
    w.click.checkerExists = true;
    w.press();
    w.press();
    // The checker's text is empty here: the warning text below is fixed and does not come from the
    // checker.
    w.click.checker = CheckerResult{result, ""};
    const WizardStep refused = w.press();
    EXPECT_EQ(refused.action, WizardAction::None) << result;
    EXPECT_FALSE(refused.enableEvent);
    EXPECT_EQ(refused.page, WizardPage::Unchanged);
    EXPECT_EQ(refused.focus, WizardFocus::End);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].caption, sjis("警告"));
    EXPECT_EQ(refused.messages[0].flags, 0x30);
    EXPECT_EQ(refused.messages[0].text,
              sjis("インストールチェック機能により、インストールは続行不可能と判断されました。"
                   "\r\n詳細については、プログラム配布者へご確認ください。\r\n"
                   "インストールを続行することはできません。"));
  }
  // The fatal screen's caption and any caption no state knows do nothing.
  for (const std::string& caption : {sjis("処理開始(&S)"), sjis("同意する(&A)"), std::string()}) {
    Walk w;
    // Flags are cleared so only the caption selects a state.
    w.click.flags = {};
    w.click.caption = caption;
    const WizardStep step = w.press();
    EXPECT_EQ(step.action, WizardAction::None);
    EXPECT_EQ(step.page, WizardPage::Unchanged);
    EXPECT_FALSE(step.eventCaption);
  }
  // A refused install folder keeps the folder page, with the focus in the folder box.
  Walk w;
  w.press();
  w.press();
  // The folder check fails on the press with the start caption.
  w.click.folderAccepted = false;
  const WizardStep refused = w.press();
  EXPECT_EQ(refused.action, WizardAction::None);
  EXPECT_EQ(refused.focus, WizardFocus::Folder);
  EXPECT_EQ(
      refused.messages,
      (std::vector<WizardMessage>{
          {sjis("このフォルダにはインストールできません。\r\n別のフォルダを指定してください。"),
           sjis("フォルダ指定エラー"), 0x30}}));
  // The caption stays the start caption, so the next press tries the folder again.
  EXPECT_EQ(w.click.caption, sjis("インストール開始(&S)"));
}

// The bare continue caption, with no noun, releases the run in either mode.
TEST(WizardState, FailureDetailsPageReleasesTheRun) {
  for (const bool install : {true, false}) {
    Walk w(install);
    w.click.flags = {};
    w.click.caption = sjis("続行(&C)");
    const WizardStep step = w.press();
    EXPECT_EQ(step.action, WizardAction::ReleaseRun);
    EXPECT_EQ(step.eventEnabled, false);
  }
}

// Uninstall either shows its own readme first or goes straight to the folder page. The folder page
// leaves the end caption unset, unlike install's pages.
TEST(WizardState, UninstallWithAndWithoutItsReadme) {
  for (const bool readme : {false, true}) {
    SCOPED_TRACE(readme);
    Walk w(false);
    w.click.readmeExists = readme;
    if (readme) {
      const WizardStep r = w.press();
      EXPECT_EQ(r.page, WizardPage::Readme);
      EXPECT_EQ(r.readmeCaption, sjis("アンインストールの前にお読みください。"));
      EXPECT_EQ(r.endCaption, sjis("アンインストール終了(&E)"));
      EXPECT_EQ(w.click.caption, sjis("アンインストール続行(&C)"));
    }
    const WizardStep removal = w.press();
    EXPECT_EQ(removal.page, WizardPage::Folder);
    EXPECT_FALSE(removal.endCaption);
    EXPECT_EQ(w.click.caption, sjis("アンインストール開始(&S)"));
    EXPECT_EQ(w.press().action, WizardAction::RunUnSetup);
    // The finish caption is set by hand, as in the install walk.
    w.click.caption = finishCaption(w.click.U);
    EXPECT_EQ(w.press().action, WizardAction::ReleaseRun);
  }
}

// When both nouns are the same, the captions alone cannot tell the modes apart, so installMode
// chooses between RunSetup and RunUnSetup.
TEST(WizardState, OneNounForBothModesDispatchesByTheMode) {
  for (const bool install : {true, false}) {
    Walk w(install);
    w.click.S = w.click.U = sjis("処理");
    w.click.flags = {};
    w.click.caption = sjis("処理開始(&S)");
    EXPECT_EQ(w.press().action, install ? WizardAction::RunSetup : WizardAction::RunUnSetup);
    w.click.caption = sjis("処理続行(&C)");
    EXPECT_EQ(w.press().page, WizardPage::Folder);
    EXPECT_EQ(w.click.caption, sjis("処理開始(&S)"));
  }
  // The other mode's captions are no state of this run.
  Walk w;
  w.click.flags = {};
  w.click.caption = startCaption(w.click.U);
  EXPECT_EQ(w.press().action, WizardAction::None);
}

// A stored name's leading backslash is dropped when joined to a folder, while a name without one
// is joined as is. Install reads the readme under the given root. Uninstall reads
// BeforeUnInstallReadme under SetupFolder, and gives an empty path until both are set.
TEST(WizardState, FilesOfTheTextPages) {
  PresentationValues v;
  EXPECT_EQ(agreementFile(v, "D:\\"), "");
  v.EulaFile = "\\EULA.TXT";
  EXPECT_EQ(agreementFile(v, "D:\\"), "D:\\EULA.TXT");
  v.ReadmeFile = "README.TXT";
  EXPECT_EQ(readmeFile(v, true, "D:\\"), "D:\\README.TXT");
  EXPECT_EQ(readmeFile(v, false, "D:\\"), "");
  v.SetupFolder = "C:\\Tool\\";
  EXPECT_EQ(readmeFile(v, false, "D:\\"), "");
  v.BeforeUnInstallReadme = "\\BYE.TXT";
  EXPECT_EQ(readmeFile(v, false, "D:\\"), "C:\\Tool\\BYE.TXT");
}

}  // namespace
}  // namespace lobirex::setup
