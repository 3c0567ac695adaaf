// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/legend_form.h"

#include <algorithm>

namespace lobirex::series {

LegendForm::LegendForm(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_doc(c.doc),
      m_flags(c.flags) {}

core::Axis& LegendForm::axis() {
  // EditAxisIndex is clamped into 1..kMaxAxes, so 0 or a negative index edits axis 1 and anything
  // above kMaxAxes edits the last axis.
  const int a = std::clamp<int>(m_flags.EditAxisIndex, 1, core::kMaxAxes);
  return m_doc.axes[static_cast<std::size_t>(a)];
}

QLineEdit* LegendForm::numberField(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setFixedWidth(96);
  e->setAlignment(Qt::AlignRight);
  return e;
}

}  // namespace lobirex::series
