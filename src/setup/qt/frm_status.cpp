// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/frm_status.h"

#include <QCloseEvent>

#include "platform/ui/qt/fixed_frame.h"
#include "setup/machine/message_box.h"
#include "setup/qt/frm_main.h"
#include "setup/qt/setup_widgets.h"
#include "setup/wizard/wizard_texts.h"

namespace lobirex::setup {

// Builds the progress window at fixed pixel rectangles. The abort button starts disabled, and the
// gauge frame starts hidden until a run asks for it.
frmStatus::frmStatus(frmMain& wizard, ui::MessageService& messages, const gdi::QtFontCatalog& fonts,
                     QWidget* parent)
    : QDialog(parent), m_wizard(wizard), m_messages(messages) {
  setObjectName(QStringLiteral("frmStatus"));
  setWindowTitle(QStringLiteral("進行状況"));
  // With CustomizeWindowHint set, only the hints listed here apply, and none of them is a close,
  // minimise or maximise button hint.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
  ui::keepUnminimised(*this);
  setFixedSize(497, 298);
  setFont(setupFont(fonts, kPGothic, 12));

  auto* grpMessage =
      placed(new QGroupBox(QStringLiteral("メッセージ"), this), "grpMessage", 8, 8, 481, 249);
  m_lblMessage = plainLabel(grpMessage, "lblMessage", QString(), 8, 16, 457, 225);
  m_lblMessage->setWordWrap(true);
  m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The gauge frame sits inside the message box, over the lower part of the message label (label
  // rows 16 to 241, frame from row 200), so while shown it covers the log's last lines.
  m_fraStatus =
      placed(new QGroupBox(QStringLiteral("進行状況"), grpMessage), "fraStatus", 8, 200, 465, 41);
  m_fraStatus->hide();
  m_gauge = placed(new QProgressBar(m_fraStatus), "GaugeStatus", 8, 16, 369, 17);
  // The 0 to 100 range matches the percent that QtSetupRunUi::setGauge passes in.
  m_gauge->setRange(0, 100);
  m_gauge->setValue(0);
  m_gauge->setTextVisible(true);
  m_gauge->setAlignment(Qt::AlignCenter);
  QPalette navy = m_gauge->palette();
  navy.setColor(QPalette::Highlight, QColor(0, 0, 128));
  m_gauge->setPalette(navy);
  m_lblStatus = plainLabel(m_fraStatus, "lblStatus", QStringLiteral("(0/0)"), 384, 16, 72, 17);
  m_lblStatus->setAlignment(Qt::AlignCenter);
  m_lblStatus->setFont(setupFont(fonts, kPGothic, 13));
  m_btnAbort =
      placed(new QPushButton(QStringLiteral("中断(&A)"), this), "btnAbort", 168, 264, 161, 25);
  // Stays disabled until the run sets a caption and state through setAbortButton or waitForNext.
  m_btnAbort->setEnabled(false);
  // Must come after every group box above exists, because only the boxes present at this call get
  // the frame style.
  useGroupFrames(*this);
  connect(m_btnAbort, &QPushButton::clicked, this, &frmStatus::btnAbortClick);
}

void frmStatus::setMessage(const QString& text) {
  m_lblMessage->setText(text);
  // A log taller than the label keeps its newest lines in sight, the prompt among them.
  const bool tall = m_lblMessage->heightForWidth(m_lblMessage->width()) > m_lblMessage->height();
  m_lblMessage->setAlignment(Qt::AlignLeft | (tall ? Qt::AlignBottom : Qt::AlignTop));
}

void frmStatus::btnAbortClick() {
  const Text caption = cpq(m_btnAbort->text());
  // The caption is the button's state. It is compared in its CP932 form, so it must match the
  // texts set by the run exactly.
  if (caption == sj("中断(&A)")) {
    const int answer = MessageBoxText(
        m_messages,
        sj("ここで処理を中断すると、すでにコピー済みのファイルなどは削除されません。\r\n"
           "一度、処理を完了してから、アンインストールすることをおすすめします。\r\n\r\n"
           "本当にここで処理を中断しますか？"),
        sj("中断の確認"), kMbYesNo | kMbIconQuestion);
    // Any answer other than 6 returns at once, and the run goes on.
    if (answer != 6) return;
    // A disabled wizard is what QtSetupRunUi::abortRequested reports as an abort, so this line is
    // what stops the run.
    m_wizard.setEnabled(false);
    // m_background is a QPointer, so a background window that has been destroyed is skipped here.
    if (m_background) m_background->setEnabled(true);
    closeWindow();
    MessageBoxText(m_messages, sj("処理を中断しました。"), sj("中断"), kMbIconWarning);
    m_wizard.setModalResult(1);
  } else if (caption == sj("次へ(&N)")) {
    // Disabling the button is what ends the polling loop in QtSetupRunUi::waitForNext.
    m_btnAbort->setEnabled(false);
  }
}

void frmStatus::closeWindow() {
  // The flag is raised only around this close() call, so closeEvent accepts this path and ignores
  // every other close request. The empty reject() override likewise makes Escape do nothing.
  m_closing = true;
  close();
  m_closing = false;
}

void frmStatus::closeEvent(QCloseEvent* event) {
  if (m_closing) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace lobirex::setup
