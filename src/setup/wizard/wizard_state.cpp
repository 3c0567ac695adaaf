// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/wizard/wizard_state.h"

#include "setup/wizard/wizard_texts.h"

namespace lobirex::setup {
namespace {

constexpr int kMbInformationOk = 0x40;
constexpr int kMbWarningOk = 0x30;

// Only the page and the action caption are set; the End caption, the button states and the focus
// stay as they were.
void showFolderPage(WizardStep& step, std::string_view noun) {
  step.page = WizardPage::Folder;
  step.eventCaption = startCaption(noun);
}

// Step 8: the captions of this run's mode only, so a script giving both nouns one text
// still tells install from uninstall.
void dispatch(const WizardClick& click, WizardStep& step) {
  // The tests read click.caption, the caption from before this click, and not a caption that an
  // earlier page set in this same step.
  const Text& noun = click.installMode ? click.S : click.U;
  const Text& C = click.caption;
  if (C == startCaption(noun)) {
    if (!click.installMode) {
      step.action = WizardAction::RunUnSetup;
    } else if (!click.folderAccepted) {
      step.messages.push_back({folderRefusalText(click.S), sj("フォルダ指定エラー"), kMbWarningOk});
      step.focus = WizardFocus::Folder;
    } else {
      step.action = WizardAction::RunSetup;
    }
  } else if (C == finishCaption(noun) || C == bareContinueCaption()) {
    step.eventEnabled = false;
    step.action = WizardAction::ReleaseRun;
  } else if (C == continueCaption(noun)) {
    // A caption matching none of the three tests, the agree caption for one, leaves the step as
    // the pages made it.
    showFolderPage(step, noun);
  }
}

}  // namespace

Text continueCaption(std::string_view noun) {
  return Text(noun) + sj("続行(&C)");
}
Text startCaption(std::string_view noun) {
  return Text(noun) + sj("開始(&S)");
}
Text finishCaption(std::string_view noun) {
  return Text(noun) + sj("完了(&E)");
}
Text endCaption(std::string_view noun) {
  return Text(noun) + sj("終了(&E)");
}
Text agreeCaption() {
  return sj("同意する(&A)");
}
Text declineCaption() {
  return sj("同意しない(&N)");
}
Text bareContinueCaption() {
  return sj("続行(&C)");
}

Text agreementFile(const PresentationValues& values, std::string_view sourceFolder) {
  if (values.EulaFile.empty()) return "";
  return setupRelativeFile(sourceFolder, values.EulaFile);
}

Text readmeFile(const PresentationValues& values, bool installMode, std::string_view sourceFolder) {
  if (installMode) {
    if (values.ReadmeFile.empty()) return "";
    return setupRelativeFile(sourceFolder, values.ReadmeFile);
  }
  // In uninstall mode the readme lies in the install folder: its name is appended directly to
  // SetupFolder, with no separator added here.
  if (values.SetupFolder.empty() || values.BeforeUnInstallReadme.empty()) return "";
  return values.SetupFolder + RemoveBackslash(values.BeforeUnInstallReadme, "T");
}

WizardStep btnEventClick(const WizardClick& click) {
  // The step starts from the click's flags and CheckerDone, so the caller can pass the returned
  // ones into the next click. Each pending page clears its flag even when its file is absent, so
  // each page is offered at most once.
  WizardStep step;
  step.flags = click.flags;
  step.CheckerDone = click.CheckerDone;
  PageFlags& flags = step.flags;
  const Text& S = click.S;
  const Text& U = click.U;

  // Title page.
  if (flags.TitlePending) {
    // The title step returns before the checker, so the checker is first met on the click that
    // leaves the title page.
    flags.TitlePending = false;
    step.page = WizardPage::Title;
    step.titleMessage = welcomeText(click.Program, S, click.nt);
    step.eventCaption = continueCaption(S);
    step.endCaption = endCaption(S);
    step.eventEnabled = true;
    step.endEnabled = true;
    step.focus = WizardFocus::Event;
    return step;
  }

  // The checker program, once per process.
  if (click.checkerExists && !click.CheckerDone) {
    if (!click.checker) {
      // On the first pass the caller runs the checker and clicks again with its answer in
      // `checker`; nothing else changes on this pass.
      step.action = WizardAction::RunChecker;
      return step;
    }
    // CheckerDone is set whether the checker agrees or not, so the checker does not run again in
    // this process.
    step.CheckerDone = true;
    step.endEnabled = true;
    // Any result other than exactly "ContinueInstall" refuses, with a warning, focus on End and no
    // page change.
    if (click.checker->Result != "ContinueInstall") {
      step.messages.push_back({checkerRefusalText(S), sj("警告"), kMbWarningOk});
      step.focus = WizardFocus::End;
      return step;
    }
    if (!click.checker->Message.empty()) {
      step.messages.push_back({click.checker->Message, sj("情報"), kMbInformationOk});
    }
  }

  step.enableEvent = true;
  // This is true only on the click that leaves the title page.
  step.hideForASecond = click.titleVisible;

  // Agreement page.
  if (flags.EulaPending) {
    flags.EulaPending = false;
    if (click.agreementExists) {
      step.page = WizardPage::Agreement;
      step.readmeCaption = sj("使用許諾契約書");
      step.eventCaption = agreeCaption();
      step.endCaption = declineCaption();
      step.endEnabled = true;
      step.showAgreementBox = !click.agreementBoxHidden;
      // With the box shown, the agree button starts disabled and no focus is set; with the box
      // hidden, agreeing needs only the button.
      step.eventEnabled = click.agreementBoxHidden;
      if (click.agreementBoxHidden) step.focus = WizardFocus::Event;
      return step;
    }
  }

  // This stays false on each step that returned earlier: the title, checker and agreement steps.
  step.restoreMemo = true;

  // Readme page.
  if (flags.ReadmePending) {
    flags.ReadmePending = false;
    if (click.readmeExists) {
      const Text& noun = click.installMode ? S : U;
      step.page = WizardPage::Readme;
      step.readmeCaption = click.installMode ? click.readmeTitle : U + sj("の前にお読みください。");
      step.eventCaption = continueCaption(noun);
      step.endCaption = endCaption(noun);
      step.eventEnabled = true;
      step.endEnabled = true;
      step.focus = WizardFocus::Event;
      return step;
    }
  }

  // Folder page; the dispatch follows in the same click.
  if (flags.OptionPending) {
    // No return here: the dispatch below still sees the old caption, so, for example, a continue
    // caption from the readme page is resolved in this same click.
    flags.OptionPending = false;
    step.page = WizardPage::Folder;
    step.eventCaption = startCaption(S);
    step.endCaption = endCaption(S);
    step.eventEnabled = true;
    step.endEnabled = true;
  }

  dispatch(click, step);
  return step;
}

}  // namespace lobirex::setup
