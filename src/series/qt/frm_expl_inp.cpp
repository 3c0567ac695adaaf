// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_expl_inp.h"

#include "platform/ui/qt/form_builders.h"
#include "series/legend_values.h"

namespace lobirex::series {

using namespace ui::form;

frmExplInp::frmExplInp(const core::FormEnvironment& c)
    : LegendEntryForm(c, "frmExplInp", "凡例入力", "lblExplinp", "txtExplInp") {}

// Each opening starts a fresh entry: empty text, shown ticked, and a number label that depends
// only on the axis.
void frmExplInp::onActivate() {
  m_text->clear();
  m_shown->setChecked(true);
  m_number->setText(qs(ExplInpValues::numberLabel(axis())));
  m_text->setFocus(Qt::OtherFocusReason);
}

bool frmExplInp::store() {
  const ExplInpValues v{str(m_text->text()), m_shown->isChecked()};
  // A refused check makes store return false before apply, so the axis keeps its legend unchanged.
  if (!passes(*this, v.check(axis()))) return false;
  v.apply(axis());
  return true;
}

}  // namespace lobirex::series
