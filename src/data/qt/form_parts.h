// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers of the data module's forms: UTF-8 texts as QString and controls created with
// their object names.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

namespace lobirex::data::form {

inline QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <class W>
W* named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

inline QPushButton* button(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QPushButton(qs(caption), parent), name);
}

inline QLabel* label(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QLabel(qs(caption), parent), name);
}

}  // namespace lobirex::data::form
