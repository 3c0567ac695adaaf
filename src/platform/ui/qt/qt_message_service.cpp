// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_message_service.h"

#include <QApplication>
#include <QPushButton>
#include <QString>

#include "platform/ui/message_buttons.h"
#include "platform/ui/qt/fixed_frame.h"

namespace lobirex::ui {

QMessageBox::Icon qtIconFor(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return QMessageBox::NoIcon;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButtonFor(MsgResult answer) {
  switch (answer) {
    case MsgResult::Ok:
      return QMessageBox::Ok;
    case MsgResult::Cancel:
      return QMessageBox::Cancel;
    case MsgResult::Abort:
      return QMessageBox::Abort;
    case MsgResult::Retry:
      return QMessageBox::Retry;
    case MsgResult::Ignore:
      return QMessageBox::Ignore;
    case MsgResult::Yes:
      return QMessageBox::Yes;
    case MsgResult::No:
      return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

void setUpMessageBox(QMessageBox& box, const MessageRequest& request) {
  // Paths and user texts may hold '<' or '&': never let them be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(normalizeLineBreaks(request.text)));
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setIcon(qtIconFor(request.icon));
  QMessageBox::StandardButtons buttons;
  for (MsgResult answer : buttonsOf(request.buttons)) buttons |= qtButtonFor(answer);
  box.setStandardButtons(buttons);
  box.setDefaultButton(qtButtonFor(defaultAnswer(request)));
}

MsgResult answerFor(int execResult, const MessageRequest& request) {
  for (MsgResult answer : buttonsOf(request.buttons)) {
    if (execResult == qtButtonFor(answer)) return answer;
  }
  return offers(request.buttons, MsgResult::Cancel) ? MsgResult::Cancel : defaultAnswer(request);
}

MsgResult QtMessageService::show(const MessageRequest& request) {
  QMessageBox box(m_parent.data());
  setUpMessageBox(box, request);
  makeFixedFrame(box);
  return answerFor(box.exec(), request);
}

void QtMessageService::beep() {
  QApplication::beep();
}

}  // namespace lobirex::ui
