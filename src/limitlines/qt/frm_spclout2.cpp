// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spclout2.h"

#include <QLabel>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

frmSpclout2::frmSpclout2(const core::FormEnvironment& context)
    : OutputAxisDialog(context, "frmSpclout2") {}

// frmSpcin calls this before each showing, replacing the default guide that the base constructor
// set.
void frmSpclout2::setGuide(const std::string& text) {
  m_guide->setText(qs(text));
}

void frmSpclout2::onActivate() {
  // The line number comes from the shared flags at each activation, so the ticks always follow the
  // line being edited.
  setTicks(Spclout2Values::shown(m_context.doc, m_context.flags.SpecEditLineNo).chkAxis);
}

void frmSpclout2::okClicked() {
  // The ticks go straight into the document's axis flags for that line.
  Spclout2Values{ticks()}.apply(m_context.doc, m_context.flags.SpecEditLineNo);
  finishOk();
}

}  // namespace lobirex::limitlines
