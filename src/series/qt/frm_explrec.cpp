// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explrec.h"

#include <QGridLayout>

#include "platform/ui/qt/form_builders.h"
#include "series/legend_values.h"

namespace lobirex::series {

using namespace ui::form;

namespace {

// A check box whose Enter moves to OK and whose Esc puts back the stored flag.
ui::FieldBehaviour checkBoxField(std::function<bool()> stored) {
  ui::FieldBehaviour b;
  b.enter = ui::EnterKey::ToOk;
  // The lambda owns the stored function and calls it on each use, so the text follows the flag as
  // the axis holds it then: true gives "1", false gives "0".
  b.escText = [stored = std::move(stored)] { return QString(stored() ? "1" : "0"); };
  return b;
}

}  // namespace

// m_colorDialog is set up in the initializer list, before the body hands it to both fixedSwatch
// calls.
frmExplrec::frmExplrec(const core::FormEnvironment& c) : LegendForm(c), m_colorDialog(c.colors) {
  setUpForm(*this, "frmExplrec", "凡例枠の設定");
  m_frame = checkBox(this, "chkExron", "凡例枠出力(&O)");
  m_frameColor = fixedSwatch(m_colorDialog, this, "lblExrcold");
  m_width = editableCombo(this, "cmbExrwid");
  addItems(m_width, ExplrecValues::widthItems());
  m_width->setFixedWidth(96);
  m_fill = checkBox(this, "chkPaint", "塗りつぶし(&P)");
  m_fillColor = fixedSwatch(m_colorDialog, this, "lblPacold");
  // The fill label is kept as a member because frameToggled enables and disables it together with
  // the fill controls.
  m_fillLabel = label(this, "lblPacol", "塗りつぶし色(&L)：", m_fillColor);
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(8);
  grid->addWidget(m_frame, 0, 0, 1, 2);
  grid->addWidget(label(this, "lblExrcol", "枠線色(&C)：", m_frameColor), 1, 0);
  grid->addWidget(m_frameColor, 1, 1);
  grid->addWidget(label(this, "lblExrwid", "枠線太さ(mm)(&W)：", m_width), 2, 0);
  grid->addWidget(m_width, 2, 1);
  grid->addWidget(m_fill, 3, 0, 1, 2);
  grid->addWidget(m_fillLabel, 4, 0);
  grid->addWidget(m_fillColor, 4, 1);
  // Rows 0 to 4 hold the controls; the stretch on the empty row 5 pushes them to the top.
  grid->setRowStretch(5, 1);
  finishLayout(*this, grid, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  // A flag counts as on only when it equals core::kTrue; any other stored value gives "0".
  fields().addField(m_frame, checkBoxField([this] { return axis().LegendFrameOn == core::kTrue; }));
  fields().addField(m_width, entryField(ui::checkOf(ui::FieldKind::Width),
                                        [this] { return qs(ExplrecValues::widthText(axis())); }));
  fields().addField(m_fill, checkBoxField([this] { return axis().LegendFillOn == core::kTrue; }));
  // Each toggle of the frame box re-runs frameToggled, so the fill controls follow it at once.
  connect(m_frame, &QCheckBox::toggled, this, [this] { frameToggled(); });
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmExplrec::frameToggled() {
  // A fill is painted only inside a drawn frame, so it is set only together with one.
  const bool on = m_frame->isChecked();
  // The casts give the braced list one element type, QWidget*, which a range-for over an
  // initializer list needs.
  for (QWidget* w : {static_cast<QWidget*>(m_fill), static_cast<QWidget*>(m_fillLabel),
                     static_cast<QWidget*>(m_fillColor)}) {
    w->setEnabled(on);
  }
}

void frmExplrec::onActivate() {
  const ExplrecValues v = ExplrecValues::shown(axis());
  m_frame->setChecked(v.chkExron);
  m_frameColor->setColor(v.lblExrcold);
  m_width->setCurrentText(qs(v.cmbExrwid));
  m_fill->setChecked(v.chkPaint);
  m_fillColor->setColor(v.lblPacold);
  // setChecked emits toggled only when the state changes, so frameToggled is called here to bring
  // the fill controls in line even when the frame box kept its state.
  frameToggled();
}

void frmExplrec::okClicked() {
  // The fill values are read even while their controls are disabled, so check and apply get all
  // five.
  ExplrecValues v;
  v.chkExron = m_frame->isChecked();
  v.lblExrcold = m_frameColor->color();
  v.cmbExrwid = str(m_width->currentText());
  v.chkPaint = m_fill->isChecked();
  v.lblPacold = m_fillColor->color();
  if (!passes(*this, v.check())) return;
  v.apply(axis());
  finishOk();
}

}  // namespace lobirex::series
