// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/frm_setlin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing {

using namespace ui::form;

frmSetlin::frmSetlin(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_transfer(c.transfer),
      m_colorDialog(c.colors) {
  setUpForm(*this, "frmSetlin", "ライン設定");

  m_color = fixedSwatch(m_colorDialog, this, "lblLcolord");
  m_width = editableCombo(this, "cmbLwidth");
  // The width combo is editable: its items are offered widths, but any typed text is checked as a
  // width when the field is left and again at OK.
  addItems(m_width, SetlinValues::widthItems());
  m_width->setFixedWidth(96);
  m_ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* left = new QVBoxLayout;
  left->addWidget(label(this, "lblLcolor", "ﾗｲﾝ色(&C):", m_color));
  left->addWidget(m_color);
  left->addSpacing(8);
  left->addWidget(label(this, "lblLwidth", "ﾗｲﾝ幅(mm)(&W):", m_width));
  left->addWidget(m_width);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(m_ok, cancel));

  fields().setButtons(m_ok, cancel);
  // Esc in the width field restores the width text of the transfer values as read at that moment.
  fields().addField(m_width, entryField(ui::checkOf(ui::FieldKind::Width), [this] {
                      return qs(SetlinValues::widthText(m_transfer));
                    }));
  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetlinValues frmSetlin::values() const {
  return {m_color->color(), str(m_width->currentText())};
}

void frmSetlin::onActivate() {
  const SetlinValues v = SetlinValues::shown(m_transfer);
  m_color->setColor(v.lblLcolord);
  // The width is set as text, so a width not in the list still shows.
  m_width->setCurrentText(qs(v.cmbLwidth));
  // At each show the focus starts on OK, not on the width field.
  m_ok->setFocus(Qt::OtherFocusReason);
}

void frmSetlin::okClicked() {
  // OK finishes only when passes() accepts the result of the values' check; otherwise the form
  // stays open.
  if (passes(*this, values().check())) finishOk();
}

}  // namespace lobirex::editing
