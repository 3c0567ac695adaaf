// SPDX-License-Identifier: GPL-3.0-or-later
// The message service on the screen: each request becomes a modal QMessageBox over the
// parent window, and the button pressed comes back as the classic answer.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "platform/ui/message_service.h"

namespace lobirex::ui {

class QtMessageService final : public MessageService {
 public:
  explicit QtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}

  // The window the boxes are centred on and modal to; may change as windows come and go.
  void setParent(QWidget* parent) { m_parent = parent; }
  QWidget* parent() const { return m_parent; }

  MsgResult show(const MessageRequest& request) override;
  void beep() override;

 private:
  QPointer<QWidget> m_parent;
};

// The parts of show() that do not need a running box, for tests.
QMessageBox::Icon qtIconFor(MsgIcon icon);
QMessageBox::StandardButton qtButtonFor(MsgResult answer);
// Sets text (plain, line breaks normalised), title, icon, buttons and default button.
void setUpMessageBox(QMessageBox& box, const MessageRequest& request);
// The answer of what exec() returned; a box closed without a button of its own answers
// Cancel when it has one, else its default button.
MsgResult answerFor(int execResult, const MessageRequest& request);

}  // namespace lobirex::ui
