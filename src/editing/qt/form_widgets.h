// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders shared by the editing forms: named controls, the dialog frame without a
// close box, and the refusal of a field named by a values struct.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "editing/style_values.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::editing::qtform {

inline QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string str(const QString& s) {
  return s.toStdString();
}

inline QPushButton* button(QWidget* parent, const char* name, std::string_view caption) {
  auto* b = new QPushButton(qs(caption), parent);
  b->setObjectName(name);
  return b;
}

// A caption; with a buddy its shortcut letter moves the focus there.
inline QLabel* label(QWidget* parent, const char* name, std::string_view caption,
                     QWidget* buddy = nullptr) {
  auto* l = new QLabel(qs(caption), parent);
  l->setObjectName(name);
  if (buddy) l->setBuddy(buddy);
  return l;
}

inline QComboBox* editableCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  ui::setUpEditableCombo(c);
  return c;
}

// Names the form and gives it its caption. These forms end by OK or Cancel only: no close
// box is asked of the window manager (one it shows anyway cancels, as FormDialog makes it).
inline void setUpForm(QDialog& form, const char* name, std::string_view caption) {
  form.setObjectName(name);
  form.setWindowTitle(qs(caption));
  form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::MSWindowsFixedSizeDialogHint);
}

// True when the values passed; otherwise the named field shows the message and gets the focus.
inline bool passes(ui::FormDialog& form, const std::optional<FieldError>& error) {
  if (!error) return true;
  form.fields().refuse(form.findChild<QWidget*>(qs(error->control)), error->message);
  return false;
}

}  // namespace lobirex::editing::qtform
