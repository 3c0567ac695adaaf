// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour of a form's entry fields and combo boxes: the check when the user leaves a
// field, Enter and Esc, and the caret placed at the end. A refused field shows its message
// ("入力パラメータが不正です。" unless the check gives another), keeps its text and gets
// the focus back; the click, Tab or shortcut that tried to leave it is dropped, so a
// refused field never lets OK, another tab page or another list row act. Moving to the
// Cancel button never runs a check, so Cancel always works.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/field_check.h"
#include "platform/ui/message_service.h"

namespace lobirex::ui {

enum class EnterKey {
  Ordinary,   // Enter is left to the control and the form
  ToOk,       // the field is checked and the focus moves to OK (without pressing it)
  NextField,  // the field is checked and the focus moves to the next control
};

struct FieldBehaviour {
  // The refusal message for a text, nullopt when the text is accepted; empty: no check.
  std::function<std::optional<std::string>(const QString&)> check;
  EnterKey enter = EnterKey::ToOk;
  // The text Esc writes back (then the focus moves to Cancel); empty: Esc is ordinary.
  std::function<QString()> escText;
  bool caretToEnd = false;  // on getting the focus, the caret goes behind the last character
};

// The check of a field kind with the standard message (or `message`).
std::function<std::optional<std::string>(const QString&)> checkOf(
    FieldKind kind, std::string_view message = kInputErrorText);

// Makes a combo box an editable drop-down whose typed text stays exactly as typed: no
// completion, and no swapping of a text that matches an item in another case for the item.
void setUpEditableCombo(QComboBox* combo);

// The text a field holds (line edit or combo box; "1" or "0" for a check box that handles
// Enter and Esc like a field, so its Esc text "1" ticks it); empty for other widgets.
QString fieldText(const QWidget* field);
void setFieldText(QWidget* field, const QString& text);

class FieldGuard final : public QObject {
  Q_OBJECT
 public:
  FieldGuard(QWidget& form, MessageService& messages);
  ~FieldGuard() override;

  void setButtons(QAbstractButton* ok, QAbstractButton* cancel);
  void addField(QWidget* field, FieldBehaviour behaviour);

  // Runs the field's check; a refused text shows its message and gets the focus back.
  bool checkField(QWidget* field);
  // Shows the message as a refused field does and puts the focus into the field.
  void refuse(QWidget* field, std::string_view message = kInputErrorText);
  // True while a refusal message is open.
  bool boxOpen() const { return m_boxOpen; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Field {
    QPointer<QWidget> widget;
    FieldBehaviour behaviour;
  };
  Field* fieldOf(const QWidget* widget);
  bool isCancel(const QWidget* widget) const;
  bool leavesField(const Field& field, QWidget* target) const;
  bool keyPress(Field& field, int key);
  void leaveCheckLater(QWidget* field);

  QWidget& m_form;
  MessageService& m_messages;
  QPointer<QAbstractButton> m_ok;
  QPointer<QAbstractButton> m_cancel;
  std::vector<Field> m_fields;
  QPointer<QWidget> m_mouseLeft;  // the field a mouse press has just taken the focus from
  bool m_boxOpen = false;
};

}  // namespace lobirex::ui
