// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders shared by the series forms: named controls, the frame without a close box,
// the length fields of the detail dialogs and the refusal of a field named by a values struct.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/qt/form_dialog.h"
#include "series/series_values.h"

namespace lobirex::series::qtform {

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

inline QLabel* label(QWidget* parent, const char* name, std::string_view caption,
                     QWidget* buddy = nullptr) {
  QLabel* l = named(new QLabel(qs(caption), parent), name);
  l->setTextFormat(Qt::PlainText);
  if (buddy) l->setBuddy(buddy);
  return l;
}

inline QComboBox* editableCombo(QWidget* parent, const char* name) {
  QComboBox* c = named(new QComboBox(parent), name);
  ui::setUpEditableCombo(c);
  return c;
}

// Names the form and gives it its caption; it ends by OK or Cancel only (no close box).
inline void setUpForm(QDialog& form, const char* name, std::string_view caption) {
  form.setObjectName(QString::fromLatin1(name));
  form.setWindowTitle(qs(caption));
  form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// True when the values passed; otherwise the named field shows the message and gets the focus.
inline bool passes(ui::FormDialog& form, const std::optional<FieldError>& error) {
  if (!error) return true;
  form.fields().refuse(form.findChild<QWidget*>(qs(error->control)), error->message);
  return false;
}

}  // namespace lobirex::series::qtform
