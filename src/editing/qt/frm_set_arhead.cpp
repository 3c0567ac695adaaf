// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/frm_set_arhead.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing {

using namespace ui::form;

frmSetArhead::frmSetArhead(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent), m_transfer(c.transfer) {
  setUpForm(*this, "frmSetArhead", "矢じり設定");

  m_length = new QLineEdit(this);
  m_length->setObjectName("rtxArheadLen");
  m_angle = new QLineEdit(this);
  m_angle->setObjectName("rtxArheadAng");
  // Both entries get the same fixed width and right alignment.
  for (QLineEdit* e : {m_length, m_angle}) {
    e->setFixedWidth(96);
    e->setAlignment(Qt::AlignRight);
  }
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(10);
  grid->addWidget(label(this, "lblArheadLen", "矢じりの長さ(mm)(&L)=", m_length), 0, 0);
  grid->addWidget(m_length, 0, 1);
  grid->addWidget(label(this, "lblArheadAng", "矢じりの開き角(ﾟ)(&A)=", m_angle), 1, 0);
  grid->addWidget(m_angle, 1, 1);
  // The empty third row takes any spare height, so the two rows stay at the top.
  grid->setRowStretch(2, 1);
  finishLayout(*this, grid, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  // One number check serves both fields; each field still puts back its own transfer text on Esc.
  const auto number = ui::checkOf(ui::FieldKind::Number);
  fields().addField(
      m_length, entryField(number, [this] { return qs(SetArheadValues::lengthText(m_transfer)); }));
  fields().addField(
      m_angle, entryField(number, [this] { return qs(SetArheadValues::angleText(m_transfer)); }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetArheadValues frmSetArhead::values() const {
  return {str(m_length->text()), str(m_angle->text())};
}

void frmSetArhead::onActivate() {
  // Each show starts from the transfer values, not from what the previous show left in the fields.
  const SetArheadValues v = SetArheadValues::shown(m_transfer);
  m_length->setText(qs(v.rtxArheadLen));
  m_angle->setText(qs(v.rtxArheadAng));
}

void frmSetArhead::okClicked() {
  // OK closes with acceptance only when passes() accepts the check of both texts together;
  // otherwise the dialog stays open.
  if (passes(*this, values().check())) finishOk();
}

}  // namespace lobirex::editing
