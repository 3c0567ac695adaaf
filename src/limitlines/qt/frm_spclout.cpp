// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spclout.h"

#include <QCheckBox>

namespace lobirex::limitlines {

// The name is what lets the shared base tell this dialog apart from frmSpclout2.
frmSpclout::frmSpclout(const core::FormEnvironment& context)
    : OutputAxisDialog(context, "frmSpclout") {}

// Each box is enabled or disabled from the document. The ticks shown come from
// SpcloutValues::shown, which is given both the document and the ticks the boxes carry at this
// moment.
void frmSpclout::onActivate() {
  const core::Document& doc = m_context.doc;
  for (int a = 1; a <= core::kMaxAxes; ++a)
    m_boxes[static_cast<std::size_t>(a - 1)]->setEnabled(SpcloutValues::enabled(doc, a));
  setTicks(SpcloutValues::shown(doc, {ticks()}).chkAxis);
}

void frmSpclout::okClicked() {
  // OK writes the ticks into the document with no further check, then closes.
  SpcloutValues{ticks()}.apply(m_context.doc);
  finishOk();
}

}  // namespace lobirex::limitlines
