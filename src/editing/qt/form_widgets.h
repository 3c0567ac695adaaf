// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders shared by the dialog forms: named controls, color swatches, the field
// behaviour of checked entry fields, the family's button column and layout, the dialog frame
// without a close box, and the refusal of a field named by a values struct.
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/style_values.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_builders.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::editing::qtform {

using ui::form::button;
using ui::form::editableCombo;
using ui::form::passes;
using ui::form::qs;
using ui::form::setUpForm;
using ui::form::str;

// A caption; with a buddy its shortcut letter moves the focus there.
inline QLabel* label(QWidget* parent, const char* name, std::string_view caption,
                     QWidget* buddy = nullptr) {
  auto* l = new QLabel(qs(caption), parent);
  l->setObjectName(name);
  if (buddy) l->setBuddy(buddy);
  return l;
}

inline ui::ColorSwatch* swatch(ui::FormColorDialog& dialog, QWidget* parent, const char* name) {
  auto* s = new ui::ColorSwatch(dialog, parent);
  s->setObjectName(name);
  s->setFixedSize(72, 22);
  return s;
}

// The buttons of the family, one above the other at the right of the fields.
inline QVBoxLayout* buttonColumn(QPushButton* ok, QPushButton* cancel) {
  auto* column = new QVBoxLayout;
  for (QPushButton* b : {ok, cancel}) {
    b->setMinimumWidth(88);
    column->addWidget(b);
  }
  column->addStretch();
  return column;
}

inline void finishLayout(QDialog& form, QLayout* fields, QLayout* buttons) {
  auto* top = new QHBoxLayout(&form);
  top->addLayout(fields);
  top->addSpacing(16);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
}

// A field checked when it is left (and again at OK) whose Enter moves to OK and whose Esc
// puts back `escText`.
inline ui::FieldBehaviour entryField(
    std::function<std::optional<std::string>(const QString&)> check,
    std::function<QString()> escText) {
  ui::FieldBehaviour b;
  b.check = std::move(check);
  b.enter = ui::EnterKey::ToOk;
  b.escText = std::move(escText);
  return b;
}

inline void addItems(QComboBox* combo, const std::vector<std::string>& items) {
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

}  // namespace lobirex::editing::qtform
