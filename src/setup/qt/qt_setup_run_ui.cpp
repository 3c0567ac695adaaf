// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/qt_setup_run_ui.h"

#include <QApplication>
#include <QScrollBar>

#include "setup/wizard/wizard_texts.h"

namespace lobirex::setup {

// Holds references to the windows and services, so all of them must outlive this object, which
// SetupWindows ensures by creating it last.
QtSetupRunUi::QtSetupRunUi(frmMain& wizard, frmStatus& status, frmCustomDlg& question,
                           QWidget& background, ui::MessageService& messages,
                           ui::ModalShowService& shows, Sleeper sleep, WaitTimes times)
    : m_wizard(wizard),
      m_status(status),
      m_question(question),
      m_background(background),
      m_messages(messages),
      m_shows(shows),
      m_sleep(std::move(sleep)),
      m_times(times) {}

void QtSetupRunUi::setWizardVisible(bool visible) {
  m_wizard.setVisible(visible);
}

void QtSetupRunUi::setProgressVisible(bool visible) {
  if (visible) {
    m_status.show();
    // Raised so the progress window stands above the wizard.
    m_status.raise();
  } else {
    m_status.hide();
  }
}

void QtSetupRunUi::hideEndButton() {
  m_wizard.btnEnd()->hide();
  QPushButton& event = *m_wizard.btnEvent();
  // Centres the remaining button horizontally. For example, a 500-pixel wizard and a 100-pixel
  // button give x = 200.
  event.move((m_wizard.width() - event.width()) / 2, event.y());
}

void QtSetupRunUi::setProgressText(const Text& text) {
  m_status.setMessage(qcp(text));
}

void QtSetupRunUi::setGaugeVisible(bool visible) {
  m_status.fraStatus()->setVisible(visible);
}

void QtSetupRunUi::setGauge(int percent, const Text& counter) {
  // Expects a percent in the gauge's 0 to 100 range.
  m_status.GaugeStatus()->setValue(percent);
  m_status.lblStatus()->setText(qcp(counter));
}

void QtSetupRunUi::setAbortButton(const Text& caption, bool enabled) {
  m_status.btnAbort()->setText(qcp(caption));
  m_status.btnAbort()->setEnabled(enabled);
}

void QtSetupRunUi::processMessages() {
  // Handles one batch of pending events, which is how a click on the abort button reaches
  // frmStatus::btnAbortClick while the run is busy.
  QApplication::processEvents();
}

bool QtSetupRunUi::abortRequested() const {
  // frmStatus::btnAbortClick disables the wizard after a confirmed abort.
  return !m_wizard.isEnabled();
}

void QtSetupRunUi::waitForNext() {
  QPushButton& next = *m_status.btnAbort();
  // With this caption, frmStatus::btnAbortClick takes its second branch and disables the button,
  // which ends the loop below.
  next.setText(qcp(sj("次へ(&N)")));
  next.setEnabled(true);
  next.setFocus();
  while (next.isEnabled()) {
    QApplication::processEvents();
    // The button is checked again before sleeping, so a release seen by processEvents ends the
    // wait without one extra poll.
    if (next.isEnabled()) m_sleep(m_times.progressPoll);
  }
}

void QtSetupRunUi::waitForEventButton() {
  QPushButton& event = *m_wizard.btnEvent();
  event.setEnabled(true);
  event.setFocus();
  // This loop never disables the button itself; the wait ends only when an event handler does.
  while (event.isEnabled()) {
    QApplication::processEvents();
    if (event.isEnabled()) m_sleep(m_times.wizardPoll);
  }
}

void QtSetupRunUi::waitOnDetailsPage(const DetailsPage& page) {
  m_wizard.ShowPanels(false, false, false);
  m_wizard.fraSelectType()->hide();
  m_wizard.fraReadme()->setTitle(qcp(page.caption));
  m_wizard.txtReadme()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_wizard.txtReadme()->setPlainText(qcp(page.text));
  m_wizard.fraReadme()->show();
  m_wizard.btnEvent()->setText(qcp(sj("続行(&C)")));
  setWizardVisible(true);
  setProgressVisible(false);
  waitForEventButton();
  // The panels are hidden again once the user has continued.
  m_wizard.ShowPanels(false, false, false);
}

int QtSetupRunUi::waitOnFinalPage(const FinalPage& page) {
  m_wizard.ShowPanels(false, false, false);
  m_wizard.lblSelectTypeMsg()->setText(qcp(page.message));
  m_wizard.optSelectType1()->setText(qcp(page.option1));
  m_wizard.optSelectType1()->setChecked(true);
  QRadioButton& second = *m_wizard.optSelectType2();
  second.setText(qcp(page.option2));
  // With no second option text, the second radio is hidden and disabled, so the page can only
  // return 1.
  second.setVisible(!page.option2.empty());
  second.setEnabled(!page.option2.empty());
  m_wizard.fraSelectType()->show();
  m_wizard.btnEvent()->setText(qcp(page.buttonCaption));
  setWizardVisible(true);
  setProgressVisible(false);
  waitForEventButton();
  // Returns 2 when the second option is checked, and 1 otherwise.
  return m_wizard.optSelectType2()->isChecked() ? 2 : 1;
}

CustomAnswer QtSetupRunUi::askCustomQuestion(const Text& question) {
  QLabel& share = *m_wizard.lblFormShare();
  // Cleared first, so a question window closed without writing an answer reads as No.
  share.clear();
  m_question.lblMessage()->setText(qcp(question));
  m_shows.showModal(m_question);
  const QString answer = share.text();
  if (answer == QLatin1String("Yes")) return CustomAnswer::Yes;
  if (answer == QLatin1String("Delete")) return CustomAnswer::Delete;
  if (answer == QLatin1String("Save")) return CustomAnswer::Save;
  // Any text other than the three known answers, the empty one included, counts as No.
  return CustomAnswer::No;
}

void QtSetupRunUi::pause(int milliseconds) {
  m_sleep(milliseconds);
}

void QtSetupRunUi::endWizard(bool closeProgress) {
  m_background.setEnabled(true);
  // closeWindow is needed because frmStatus ignores ordinary close requests.
  if (closeProgress) m_status.closeWindow();
  m_wizard.setModalResult(1);
}

}  // namespace lobirex::setup
