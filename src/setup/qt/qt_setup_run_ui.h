// SPDX-License-Identifier: GPL-3.0-or-later
// The runs' interface over the installer's windows, by their control protocol: the action
// button's caption is the state and disabling it releases a waiting run; a disabled wizard
// is the abort signal; the progress window's button reads "中断(&A)" or "次へ(&N)"; the
// wizard's hidden label carries the question window's answer. The waits are local event
// loops that poll every 150 ms (wizard) or 100 ms (progress window).
#pragma once

#include "platform/ui/qt/modal_show_service.h"
#include "setup/qt/frm_custom_dlg.h"
#include "setup/qt/frm_main.h"
#include "setup/qt/frm_status.h"
#include "setup/qt/setup_widgets.h"
#include "setup/runs/setup_run_ui.h"

namespace lobirex::setup {

struct WaitTimes {
  int wizardPoll = 150;
  int progressPoll = 100;
};

class QtSetupRunUi final : public SetupRunUi {
 public:
  QtSetupRunUi(frmMain& wizard, frmStatus& status, frmCustomDlg& question, QWidget& background,
               ui::MessageService& messages, ui::ModalShowService& shows, Sleeper sleep,
               WaitTimes times = {});

  ui::MessageService& messages() override { return m_messages; }
  void setWizardVisible(bool visible) override;
  void setProgressVisible(bool visible) override;
  void hideEndButton() override;
  void setProgressText(const Text& text) override;
  void setGaugeVisible(bool visible) override;
  void setGauge(int percent, const Text& counter) override;
  void setAbortButton(const Text& caption, bool enabled) override;
  void processMessages() override;
  bool abortRequested() const override;
  void waitForNext() override;
  void waitOnDetailsPage(const DetailsPage& page) override;
  int waitOnFinalPage(const FinalPage& page) override;
  CustomAnswer askCustomQuestion(const Text& question) override;
  void pause(int milliseconds) override;
  void endWizard(bool closeProgress) override;

 private:
  void waitForEventButton();

  frmMain& m_wizard;
  frmStatus& m_status;
  frmCustomDlg& m_question;
  QWidget& m_background;
  ui::MessageService& m_messages;
  ui::ModalShowService& m_shows;
  Sleeper m_sleep;
  WaitTimes m_times;
};

}  // namespace lobirex::setup
