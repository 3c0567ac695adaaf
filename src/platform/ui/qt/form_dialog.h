// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every modal form: created once, shown modally through the replaceable show
// service, hidden (never destroyed) on OK or Cancel, and reloaded by an explicit
// activation call each time it is shown. Its result goes to the shared DialogAccepted
// flag: -1 after OK, 0 after Cancel; the window's close button counts as Cancel.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/ui/message_service.h"
#include "platform/ui/qt/field_guard.h"
#include "platform/ui/qt/modal_show_service.h"

namespace lobirex::ui {

class FormDialog : public QDialog {
  Q_OBJECT
 public:
  // dialogAccepted is the shared result flag the callers read after the show.
  FormDialog(std::int16_t& dialogAccepted, ModalShowService& shows, MessageService& messages,
             QWidget* parent = nullptr);

  // Reloads the form and shows it modally; true when it ended with OK.
  bool showModal();
  // Reloads the form's values (onActivate); does nothing while a sub-dialog opened from
  // this form is returning, so the user's unsaved edits survive it.
  void activate();
  // Shows a dialog opened from this form, keeping this form's edits; true after its OK.
  bool showSubDialog(FormDialog& sub);

  // The window this form is centred on, and kept above, each time it is shown. Without one,
  // or once it is gone, the form is centred on its parent's window (Qt centres a form without
  // a parent on the screen). A form that outlives the window which opens it keeps a
  // longer-lived parent and names that window here.
  void setOwner(QWidget* owner) { m_owner = owner; }

  FieldGuard& fields() { return m_fields; }
  MessageService& messages() { return m_messages; }

  // Cancel by code or by the window's close button.
  void reject() override;

 protected:
  virtual void onActivate() {}
  // The two ways a form ends: set the flag, hide.
  void finishOk();
  void finishCancel();

  // Enter anywhere presses this button (unless the focus is on another button).
  void setDefaultButton(QPushButton* button);
  // Esc anywhere presses this button.
  void setCancelButton(QPushButton* button);
  // Esc while one of these buttons has the focus cancels the form.
  void setEscCancelsOn(std::initializer_list<QPushButton*> buttons);

  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::int16_t& m_dialogAccepted;
  ModalShowService& m_shows;
  MessageService& m_messages;
  FieldGuard m_fields;
  QPointer<QPushButton> m_default;
  QPointer<QPushButton> m_cancel;
  std::vector<QPointer<QPushButton>> m_escCancels;
  bool m_returningFromSubDialog = false;
  QPointer<QWidget> m_owner;
};

// The width of each side of a window's frame; all zero while the window manager has not
// framed it yet.
QMargins frameOf(const QWidget& window);

}  // namespace lobirex::ui
