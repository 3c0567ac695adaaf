// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders the forms share: text conversion, named controls, the frame without a
// close box, and the refusal of a field named by a values struct's check.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/qt/form_dialog.h"

namespace lobirex::ui::form {

inline QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string str(const QString& s) {
  return s.toStdString();
}

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

inline QPushButton* button(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QPushButton(qs(caption), parent), name);
}

// A caption shown as plain text; with a buddy its shortcut letter moves the focus there.
inline QLabel* label(QWidget* parent, const char* name, std::string_view caption,
                     QWidget* buddy = nullptr) {
  QLabel* l = named(new QLabel(qs(caption), parent), name);
  l->setTextFormat(Qt::PlainText);
  if (buddy) l->setBuddy(buddy);
  return l;
}

inline QComboBox* editableCombo(QWidget* parent, const char* name) {
  QComboBox* c = named(new QComboBox(parent), name);
  setUpEditableCombo(c);
  return c;
}

// OK and Cancel at the right of a row of their own.
inline QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// A form that ends by OK or Cancel only: no close box is asked of the window manager (one it
// shows anyway cancels, as FormDialog makes it).
inline void dropCloseBox(QDialog& form) {
  form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::MSWindowsFixedSizeDialogHint);
}

// Names the form, gives it its caption and drops its close box.
inline void setUpForm(QDialog& form, const char* name, std::string_view caption) {
  form.setObjectName(QString::fromLatin1(name));
  form.setWindowTitle(qs(caption));
  dropCloseBox(form);
}

// True when the values passed; otherwise the field named by the error (a struct with the
// control's name and the message) shows the message and gets the focus.
template <class Error>
bool passes(FormDialog& form, const std::optional<Error>& error) {
  if (!error) return true;
  form.fields().refuse(form.findChild<QWidget*>(qs(error->control)), error->message);
  return false;
}

}  // namespace lobirex::ui::form
