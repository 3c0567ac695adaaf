// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the legend window's dialogs. Each works on the legend of axis EditAxisIndex, is
// created once, reloads its fields at every showing and stores them on OK only.
#pragma once

#include <QLineEdit>

#include "core/document.h"
#include "core/qt/form_environment.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::series {

// A dialog on the legend of the axis being edited.
class LegendForm : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit LegendForm(const core::FormEnvironment& context);

 protected:
  core::Axis& axis();
  core::DialogFlags& flags() { return m_flags; }
  // A number field of the family: right-aligned, 96 pixels wide.
  static QLineEdit* numberField(QWidget* parent, const char* name);

 private:
  core::Document& m_doc;
  core::DialogFlags& m_flags;
};

}  // namespace lobirex::series
