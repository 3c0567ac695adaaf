// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers of the data module's forms: UTF-8 texts as QString and controls created with
// their object names.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::data::form {

using ui::form::button;
using ui::form::named;
using ui::form::qs;

inline QLabel* label(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QLabel(qs(caption), parent), name);
}

}  // namespace lobirex::data::form
