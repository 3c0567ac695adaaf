// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explch.h"

#include "platform/ui/qt/form_builders.h"
#include "series/legend_values.h"

namespace lobirex::series {

using namespace ui::form;

frmExplch::frmExplch(const core::FormEnvironment& c)
    : LegendEntryForm(c, "frmExplch", "凡例の変更", "lblDnumber", "txtExpl") {
  // The text field keeps ordinary Enter handling and puts its caret at the end, since it opens
  // holding the stored text of an entry.
  ui::FieldBehaviour caret;
  caret.enter = ui::EnterKey::Ordinary;
  caret.caretToEnd = true;
  fields().addField(m_text, caret);
}

void frmExplch::onActivate() {
  // EditLegendNo is read again in store, so the entry shown here is the one written back only
  // while that flag stays unchanged.
  const int entry = flags().EditLegendNo;
  m_number->setText(qs(ExplchValues::numberLabel(entry)));
  const ExplchValues v = ExplchValues::shown(axis(), entry);
  m_text->setText(qs(v.txtExpl));
  m_shown->setChecked(v.chkDisp);
  m_text->setFocus(Qt::OtherFocusReason);
  // The caret goes after the last character; for a five-character text the position is 5.
  m_text->setCursorPosition(static_cast<int>(m_text->text().size()));
}

bool frmExplch::store() {
  const ExplchValues v{str(m_text->text()), m_shown->isChecked()};
  if (!passes(*this, v.check(axis(), flags().EditLegendNo))) return false;
  v.apply(axis(), flags().EditLegendNo);
  return true;
}

}  // namespace lobirex::series
