// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/form_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "platform/ui/qt/fixed_frame.h"

namespace lobirex::ui {

FormDialog::FormDialog(std::int16_t& dialogAccepted, ModalShowService& shows,
                       MessageService& messages, QWidget* parent)
    : QDialog(parent),
      m_dialogAccepted(dialogAccepted),
      m_shows(shows),
      m_messages(messages),
      m_fields(*this, messages) {
  // A fixed dialog: no minimise, maximise or context-help buttons; the close button cancels.
  // The frame is settled again at each show, over whatever flags the form set.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

bool FormDialog::showModal() {
  // The keys are the form's own: no button presses itself on Enter unless named default.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(b == m_default);
  }
  activate();
  makeFixedFrame(*this);
  m_shows.showModal(*this);
  return m_dialogAccepted == -1;
}

void FormDialog::activate() {
  if (m_returningFromSubDialog) return;
  onActivate();
}

bool FormDialog::showSubDialog(FormDialog& sub) {
  m_returningFromSubDialog = true;
  const bool accepted = sub.showModal();
  activate();  // the window becomes active again: keeps the edits
  return accepted;
}

void FormDialog::finishOk() {
  m_returningFromSubDialog = false;
  m_dialogAccepted = -1;
  QDialog::accept();
}

void FormDialog::finishCancel() {
  m_returningFromSubDialog = false;
  m_dialogAccepted = 0;
  QDialog::reject();
}

void FormDialog::reject() {
  finishCancel();
}

void FormDialog::setDefaultButton(QPushButton* button) {
  m_default = button;
}

void FormDialog::setCancelButton(QPushButton* button) {
  m_cancel = button;
}

void FormDialog::setEscCancelsOn(std::initializer_list<QPushButton*> buttons) {
  for (QPushButton* b : buttons) m_escCancels.emplace_back(b);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  auto* focusButton = qobject_cast<QPushButton*>(focus);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focusButton && focusButton->window() == this && focusButton->isEnabled()) {
        focusButton->click();
      } else if (m_default && m_default->isEnabled()) {
        m_default->click();
      }
      event->accept();
      return;
    case Qt::Key_Escape:
      if (m_cancel) {
        m_cancel->click();
      } else {
        for (const QPointer<QPushButton>& b : m_escCancels) {
          if (b && b == focusButton) {
            finishCancel();
            break;
          }
        }
      }
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

QMargins frameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void FormDialog::showEvent(QShowEvent* event) {
  QWidget* owner = m_owner ? m_owner->window() : nullptr;
  if (owner == nullptr && parentWidget() != nullptr) owner = parentWidget()->window();
  if (owner == nullptr || owner == this || event->spontaneous()) {
    QDialog::showEvent(event);
    return;
  }
  QWidget::showEvent(event);
  // Kept above the owner by the window manager, as a dialog is above its parent.
  if (QWindow* handle = windowHandle()) {
    if (QWindow* ownerHandle = owner->windowHandle()) handle->setTransientParent(ownerHandle);
  }
  if (testAttribute(Qt::WA_Moved)) return;  // placed by the form itself
  // The inside of the form centred on the inside of the owner, the whole frame kept on the
  // owner's screen. The form is placed by its inside, so no guess at its frame moves it off
  // the centre; the frame only keeps it on the screen. Before its first showing the window
  // manager has not framed the form yet, and the owner's frame stands in for its own.
  QMargins frame = frameOf(*this);
  if (frame.isNull()) frame = frameOf(*owner);
  const QRect ownerInside = owner->geometry();
  QRect inside(QPoint(), size());
  inside.moveCenter(ownerInside.center());
  if (const QScreen* screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    QRect outer = inside.marginsAdded(frame);
    outer.moveLeft(std::max(std::min(outer.left(), area.right() - outer.width() + 1), area.left()));
    outer.moveTop(std::max(std::min(outer.top(), area.bottom() - outer.height() + 1), area.top()));
    inside = outer.marginsRemoved(frame);
  }
  const Qt::WindowStates state = windowState();
  setGeometry(inside);
  setAttribute(Qt::WA_Moved, false);  // placed again at the next showing
  if (state != windowState()) setWindowState(state);
}

}  // namespace lobirex::ui
