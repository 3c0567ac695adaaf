// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the install and uninstall runs reach the installer's windows: the progress
// window (its text, gauge, item counter and button), the wizard's pages a run waits on, the
// four-answer question, the message boxes, the abort signal and the pauses. The wizard's Qt
// windows implement it; tests answer it from a script. Every text is CP932, as the runs
// build it.
#pragma once

#include "platform/ui/message_service.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// What the question window answers; "Delete" and "Save" are standing answers that the
// caller keeps for the rest of its run.
enum class CustomAnswer { Yes, No, Delete, Save };

// The wizard's readme frame used as the page of a run's failure details.
struct DetailsPage {
  Text caption;  // fraReadme, e.g. "作成・コピー処理失敗　詳細表示"
  Text text;     // txtReadme (vertical scroll bar)
};

// The wizard's closing page (fraSelectType).
struct FinalPage {
  Text message;        // lblSelectTypeMsg
  Text option1;        // optSelectType1, selected at first
  Text option2;        // optSelectType2; empty: the option is hidden and disabled
  Text buttonCaption;  // btnEvent, e.g. SetupString + "完了(&E)"
};

class SetupRunUi {
 public:
  virtual ~SetupRunUi() = default;

  // Message boxes of the run and of every layer it calls (through MessageBoxText); beeps.
  virtual ui::MessageService& messages() = 0;

  // Shows or hides the wizard window and the progress window.
  virtual void setWizardVisible(bool visible) = 0;
  virtual void setProgressVisible(bool visible) = 0;
  // Hides the wizard's btnEnd and centres btnEvent in the wizard's client area.
  virtual void hideEndButton() = 0;

  // The progress window's lblMessage.
  virtual void setProgressText(const Text& text) = 0;
  // The progress group fraStatus.
  virtual void setGaugeVisible(bool visible) = 0;
  // GaugeStatus at `percent` (0..100) and lblStatus reading `counter`, e.g. "(3/10)".
  virtual void setGauge(int percent, const Text& counter) = 0;
  // btnAbort's caption and state ("中断(&A)" while the install run copies).
  virtual void setAbortButton(const Text& caption, bool enabled) = 0;

  // Lets the windows handle what the user did meanwhile; the runs call it after each
  // change of the progress text. An abort confirmed by the user in the progress window
  // (which also ends the wizard) is seen afterwards by abortRequested().
  virtual void processMessages() = 0;
  // The wizard window has been disabled by a confirmed abort.
  virtual bool abortRequested() const = 0;

  // btnAbort reads "次へ(&N)", is enabled and focused; returns once the user clicked it
  // (which disables it).
  virtual void waitForNext() = 0;
  // Shows only the wizard's readme frame with the page, btnEvent reading "続行(&C)" and
  // enabled; shows the wizard and hides the progress window; returns once btnEvent was
  // clicked, with all the wizard's frames hidden again. The run then swaps the windows back.
  virtual void waitOnDetailsPage(const DetailsPage& page) = 0;
  // Shows only fraSelectType with the page, btnEvent enabled; shows the wizard and hides the
  // progress window; returns the option selected (1 or 2) once btnEvent was clicked.
  virtual int waitOnFinalPage(const FinalPage& page) = 0;
  // The question window, shown modally with `question` in its lblMessage.
  virtual CustomAnswer askCustomQuestion(const Text& question) = 0;

  // A pause of the run (StepDelay between items, the fixed pauses); the windows stay
  // responsive during it. Tests pause for no time.
  virtual void pause(int milliseconds) = 0;

  // Ends the wizard for good: enables the background window, closes the progress window when
  // `closeProgress` is set (a stopped run leaves it as it is), and sets the wizard's modal
  // result to 1.
  virtual void endWizard(bool closeProgress) = 0;
};

}  // namespace lobirex::setup
