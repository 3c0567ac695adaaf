// SPDX-License-Identifier: GPL-3.0-or-later
// Small builders the axis forms share: labelled buttons and labels, editable combos, font
// and item lists, colour swatches, checked fields, and the refusal of a failed check.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "axes/new_axis_values.h"
#include "core/name_tables.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/field_guard.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::axes::kit {

QString qs(std::string_view s);
std::string str(const QString& s);
QPushButton* button(QWidget* parent, const char* name, std::string_view caption);
QLabel* label(QWidget* parent, const char* name, std::string_view caption);
// A label whose caption marks a shortcut letter; Qt shows the marker only with a buddy.
QLabel* buddyLabel(QWidget* parent, const char* name, std::string_view caption, QWidget* buddy);
QComboBox* editableCombo(QWidget* parent, const char* name);
void addItems(QComboBox* combo, const std::vector<std::string>& items);
void addFonts(QComboBox* combo, const core::OfferedFonts& fonts);
ui::ColorSwatch* swatch(ui::FormColorDialog& dialog, QWidget* parent, const char* name);
// The field check that refuses what `accepts` does not take, with the standard message.
ui::FieldBehaviour checked(std::function<bool(const QString&)> accepts);
// True when the values passed their check. Otherwise the field named by the error (brought
// to the front when it lies on a tab page) shows the message and gets the focus.
bool passes(ui::FormDialog& form, const std::optional<FieldError>& error);

}  // namespace lobirex::axes::kit
