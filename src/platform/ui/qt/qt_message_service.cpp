// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_message_service.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QString>

#include "platform/ui/message_buttons.h"
#include "platform/ui/qt/fixed_frame.h"

namespace lobirex::ui {
namespace {

// The window icon, the close button and the frame's margins beside a title.
constexpr int kTitleBarExtras = 120;

}  // namespace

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
  // A box sizes itself to its text; a short text under a long title would cut the title
  // down to its ends. Room for the title, its icon and the close button.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle());
    grid->addItem(new QSpacerItem(titleWidth + kTitleBarExtras, 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
}

MsgResult answerFor(int execResult, const MessageRequest& request) {
  for (MsgResult answer : buttonsOf(request.buttons)) {
    if (execResult == qtButtonFor(answer)) return answer;
  }
  return offers(request.buttons, MsgResult::Cancel) ? MsgResult::Cancel : defaultAnswer(request);
}

MsgResult QtMessageService::show(const MessageRequest& request) {
  // Over a window not yet on the screen (an error at start-up) the box would sit at its
  // hidden position, the screen's corner: without a parent it is centred on the screen.
  QWidget* parent = m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
  QMessageBox box(parent);
  setUpMessageBox(box, request);
  makeFixedFrame(box);
  return answerFor(box.exec(), request);
}

void QtMessageService::beep() {
  QApplication::beep();
}

}  // namespace lobirex::ui
