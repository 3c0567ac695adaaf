// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/frm_setbrs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing {

using namespace ui::form;

frmSetbrs::frmSetbrs(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_transfer(c.transfer),
      m_colorDialog(c.colors) {
  setUpForm(*this, "frmSetbrs", "塗りつぶし設定");

  m_fill = new QCheckBox(qs("塗りつぶし(&F)"), this);
  m_fill->setObjectName("chkLfill");
  // The swatch opens the form's one color dialog member.
  m_color = fixedSwatch(m_colorDialog, this, "lblFcolord");
  m_ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* left = new QVBoxLayout;
  left->addWidget(m_fill);
  left->addSpacing(8);
  left->addWidget(label(this, "lblFcolor", "ﾌｨﾙｶﾗｰ(&C):", m_color));
  left->addWidget(m_color);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(m_ok, cancel));

  // OK finishes at once with no check, and no field is registered with fields().
  connect(m_ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetbrsValues frmSetbrs::values() const {
  return {m_color->color(), m_fill->isChecked()};
}

void frmSetbrs::onActivate() {
  const SetbrsValues v = SetbrsValues::shown(m_transfer);
  m_color->setColor(v.lblFcolord);
  m_fill->setChecked(v.chkLfill);
  // At each show the focus starts on OK, not on the check box.
  m_ok->setFocus(Qt::OtherFocusReason);
}

}  // namespace lobirex::editing
