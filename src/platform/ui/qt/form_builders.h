// SPDX-License-Identifier: GPL-3.0-or-later
// The one kit of builders every form uses: text conversion, named controls and colour
// swatches, the field behaviours of checked entry fields, the usual arrangements of OK and
// Cancel, the frame without a close box, and the refusal of the field a values struct's
// check names.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/field_check.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/field_guard.h"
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

inline QCheckBox* checkBox(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QCheckBox(qs(caption), parent), name);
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

inline void addItems(QComboBox* combo, std::span<const std::string> items) {
  for (const std::string& item : items) combo->addItem(qs(item));
}

// A colour field that opens the colour chooser when clicked, at least 60 × 22 pixels.
inline ColorSwatch* swatch(FormColorDialog& dialog, QWidget* parent, const char* name) {
  ColorSwatch* s = named(new ColorSwatch(dialog, parent), name);
  s->setMinimumSize(60, 22);
  return s;
}

// The same at the fixed 72 × 22 pixels of the style and legend dialogs.
inline ColorSwatch* fixedSwatch(FormColorDialog& dialog, QWidget* parent, const char* name) {
  ColorSwatch* s = named(new ColorSwatch(dialog, parent), name);
  s->setFixedSize(72, 22);
  return s;
}

// A field checked by `check` when it is left (and again at OK).
inline FieldBehaviour checkedBy(std::function<std::optional<std::string>(const QString&)> check) {
  FieldBehaviour b;
  b.check = std::move(check);
  return b;
}

// A field that refuses, with the standard message, a text `accepts` does not take.
inline FieldBehaviour acceptedBy(std::function<bool(const std::string&)> accepts) {
  return checkedBy([accepts = std::move(accepts)](const QString& t) -> std::optional<std::string> {
    if (accepts(str(t))) return std::nullopt;
    return std::string(kInputErrorText);
  });
}

// A field checked when it is left (and again at OK) whose Enter moves to OK and whose Esc
// puts back `escText`.
inline FieldBehaviour entryField(std::function<std::optional<std::string>(const QString&)> check,
                                 std::function<QString()> escText) {
  FieldBehaviour b;
  b.check = std::move(check);
  b.enter = EnterKey::ToOk;
  b.escText = std::move(escText);
  return b;
}

// Esc only moves the focus to Cancel: it puts back the text the field holds.
inline FieldBehaviour escKeepsText(FieldBehaviour b, QWidget* field) {
  b.escText = [field] { return fieldText(field); };
  return b;
}

// OK and Cancel at the right of a row of their own.
inline QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// OK and Cancel one above the other, as wide as each other, for the right of the fields.
inline QVBoxLayout* buttonColumn(QPushButton* ok, QPushButton* cancel) {
  auto* column = new QVBoxLayout;
  for (QPushButton* b : {ok, cancel}) {
    b->setMinimumWidth(88);
    column->addWidget(b);
  }
  column->addStretch();
  return column;
}

// The fields on the left and the buttons on the right, the form as large as they need.
inline void finishLayout(QDialog& form, QLayout* fields, QLayout* buttons) {
  auto* top = new QHBoxLayout(&form);
  top->addLayout(fields);
  top->addSpacing(16);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
}

// The controls on the left, under `heading` when there is one; OK and Cancel at the top of
// a column on the right, which is returned for further buttons.
inline QVBoxLayout* arrange(QDialog& form, QLayout* controls, QPushButton* ok, QPushButton* cancel,
                            QWidget* heading = nullptr) {
  auto* left = new QVBoxLayout;
  if (heading) {
    left->addWidget(heading);
    left->addSpacing(6);
  }
  left->addLayout(controls);
  auto* column = new QVBoxLayout;
  column->addWidget(ok);
  column->addWidget(cancel);
  finishLayout(form, left, column);
  return column;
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

// True when the values passed. Otherwise the field named by the error, brought to the front
// when it lies on a tab page, shows the message and gets the focus.
inline bool passes(FormDialog& form, const std::optional<FieldError>& error) {
  if (!error) return true;
  QWidget* field = form.findChild<QWidget*>(qs(error->control));
  for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(field)) tabs->setCurrentIndex(i);
    }
  }
  form.fields().refuse(field, error->message);
  return false;
}

}  // namespace lobirex::ui::form
