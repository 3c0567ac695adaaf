// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's action button as a state machine without widgets. The caption on the button
// is the state: one click reads it, offers the pages still pending (title, agreement,
// readme, folder) and then dispatches on it. The result says what the window shows, which
// captions and states its buttons take, which boxes to show, and what to run.
#pragma once

#include <optional>
#include <vector>

#include "setup/runs/startup_values.h"
#include "setup/script/presentation.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// What the checker program left in its result file ("<改行>" already made CR LF).
struct CheckerResult {
  Text Result;
  Text Message;
};

struct WizardClick {
  Text caption;  // the action button's caption when the click came
  PageFlags flags;
  bool CheckerDone = false;  // the checker ran in this process
  bool installMode = true;
  Text S;  // SetupString
  Text U;  // UnSetupString
  Text Program;
  bool nt = true;                        // PlatformKind is "NT"
  bool checkerExists = false;            // the InstallChecker file is there
  std::optional<CheckerResult> checker;  // after RunChecker: what it answered
  bool titleVisible = false;             // the title page is on the screen
  bool agreementExists = false;          // the [EULA] File is there
  bool agreementBoxHidden = false;       // [EULA] CheckBox is "Hide"
  bool readmeExists = false;             // the readme of this mode is there
  Text readmeTitle;                      // [Readme] Title (install mode)
  bool folderAccepted = true;            // the install folder passed its check
};

enum class WizardPage { Unchanged, Title, Agreement, Readme, Folder };

enum class WizardAction {
  None,
  RunChecker,  // disable both buttons, run the checker, click again with its answer
  RunSetup,
  RunUnSetup,
  ReleaseRun,  // disable the action button: a run waiting on it goes on
};

enum class WizardFocus { Unchanged, Event, End, Folder };

struct WizardMessage {
  Text text;
  Text caption;
  int flags = 0;
  bool operator==(const WizardMessage&) const = default;
};

// Applied in this order: messages, the action button enabled, the one-second hiding, the
// memo restored, the page with its captions, states and focus, then the action.
struct WizardStep {
  PageFlags flags;
  bool CheckerDone = false;
  WizardAction action = WizardAction::None;
  std::vector<WizardMessage> messages;
  bool enableEvent = false;     // step before the pages: the action button is enabled
  bool hideForASecond = false;  // leaving the title page
  bool restoreMemo = false;     // back to the window colour and full height, box hidden
  WizardPage page = WizardPage::Unchanged;
  Text titleMessage;              // the title page's text
  Text readmeCaption;             // the text page's frame caption
  bool showAgreementBox = false;  // the agreement box shown, the memo 24 pixels shorter
  std::optional<Text> eventCaption;
  std::optional<Text> endCaption;
  std::optional<bool> eventEnabled;
  std::optional<bool> endEnabled;
  WizardFocus focus = WizardFocus::Unchanged;
};

// One click of the action button.
WizardStep btnEventClick(const WizardClick& click);

// The captions of the button's states.
Text continueCaption(std::string_view noun);  // noun + "続行(&C)"
Text startCaption(std::string_view noun);     // noun + "開始(&S)"
Text finishCaption(std::string_view noun);    // noun + "完了(&E)"
Text endCaption(std::string_view noun);       // noun + "終了(&E)"
Text agreeCaption();                          // "同意する(&A)"
Text declineCaption();                        // "同意しない(&N)"
Text bareContinueCaption();                   // "続行(&C)"

// The agreement file, "" when the script names none.
Text agreementFile(const PresentationValues& values, std::string_view sourceFolder);
// The readme of the mode: the script's readme, or the log's before-uninstall readme in the
// install folder; "" when either part is missing.
Text readmeFile(const PresentationValues& values, bool installMode, std::string_view sourceFolder);

}  // namespace lobirex::setup
