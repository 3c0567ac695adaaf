// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_splin.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include "limitlines/line_dialog_values.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

frmSplin::frmSplin(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_colorDialog(context.colors) {
  setObjectName("frmSplin");
  // With the close box gone, OK and Cancel are the only exits, so every exit passes through
  // okClicked or finishCancel.
  dropCloseBox(*this);

  m_color = swatch(m_colorDialog, this, "lblLcolord");
  m_type = editableCombo(this, "cmbLtype");
  m_type->setMinimumWidth(80);
  // The combo is editable, so the item list is only a set of suggestions. A typed text is judged
  // when the field is left.
  addItems(m_type, SplinValues::typeItems());
  m_width = editableCombo(this, "cmbLwidth");
  m_width->setMinimumWidth(80);
  addItems(m_width, SplinValues::widthItems());
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  // The swatch takes no focus; as the label's buddy it lets the label show its mnemonic.
  auto* colorLabel = label(this, "lblLcolor", "ﾗｲﾝ色(&C):", m_color);
  auto* grid = new QGridLayout;
  grid->addWidget(colorLabel, 0, 0);
  grid->addWidget(m_color, 0, 1, Qt::AlignLeft);
  grid->addWidget(label(this, "lblLtype", "ﾗｲﾝﾀｲﾌﾟ(&T):", m_type), 1, 0);
  grid->addWidget(m_type, 1, 1);
  grid->addWidget(label(this, "lblLwidth", "ﾗｲﾝ幅(mm)(&W):", m_width), 2, 0);
  grid->addWidget(m_width, 2, 1);
  arrange(*this, grid, ok, cancel)->addStretch();

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // The type text must pass SplinValues::typeAccepts. Esc puts back the type stored for setting
  // setNo(), read from the document at the moment Esc is pressed.
  ui::FieldBehaviour type = acceptedBy(&SplinValues::typeAccepts);
  type.escText = [this] { return qs(SplinValues::typeText(m_context.doc, setNo())); };
  fields().addField(m_type, std::move(type));
  // The width uses the common Width check. Its Esc text is also read from the document when Esc is
  // pressed.
  ui::FieldBehaviour width = checkedBy(ui::checkOf(ui::FieldKind::Width));
  width.escText = [this] { return qs(SplinValues::widthText(m_context.doc, setNo())); };
  fields().addField(m_width, std::move(width));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmSplin::onActivate() {
  // The title and all three fields are reloaded at every activation, so values left from a
  // cancelled showing never carry over.
  setWindowTitle(qs(SplinValues::caption(setNo())));
  const SplinValues v = SplinValues::shown(m_context.doc, setNo());
  m_color->setColor(v.lblLcolord);
  m_type->setCurrentText(qs(v.cmbLtype));
  m_width->setCurrentText(qs(v.cmbLwidth));
}

void frmSplin::okClicked() {
  // The colour and both texts are taken as they stand. If check() is not passed, the dialog stays
  // open and nothing is stored.
  const SplinValues v{m_color->color(), str(m_type->currentText()), str(m_width->currentText())};
  if (!passes(*this, v.check())) return;
  // The setting is stored before finishOk, so the caller finds it already in the document once
  // showModal returns.
  v.apply(m_context.doc, setNo());
  finishOk();
}

}  // namespace lobirex::limitlines
