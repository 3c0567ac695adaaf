// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_smiax_set.h"

#include <QGroupBox>

namespace lobirex::axes {

// The object names set here are the ones later code looks up with findChild: onActivate finds
// rtxVSWRc, chkVSWRnumout and rtxAxpxc by name, and the toggle connection below finds rtxVSWRc.
// Renaming a control here therefore needs the same change there.
frmSmiaxSet::frmSmiaxSet(const core::FormEnvironment& context)
    : SettingsForm(context, "frmSmiaxSet", "座標軸設定") {
  m_tabs = new ui::TabControl(this);
  m_tabs->setObjectName("sstsmith");

  QGridLayout* general = page(m_tabs, "全般");
  general->addWidget(label("座標軸中心座標：", nullptr, "lblWcen"), 0, 0, 1, 2);
  row(general, 1, "lblAxpxc", "Xc(mm)(&X)＝", entry("rtxAxpxc"));
  row(general, 2, "lblAxpyc", "Yc(mm)(&Y)＝", entry("rtxAxpyc"));
  row(general, 3, "lbWrlen", "座標軸半径：　Rc(mm)(&R)＝", entry("rtxWrlen"));
  row(general, 4, "lblRout", "外周振幅値(0.1～1)： Outv(&O)＝", entry("rtxRout"));
  general->addWidget(box("chkoutrxnum", "座標軸目盛数値の描画"), 5, 0, 1, 2);
  general->addWidget(scaleFontFrame(), 6, 0, 1, 3);

  QGridLayout* vswr = page(m_tabs, "VSWR一定円");
  auto* out = new QGroupBox(this);
  out->setObjectName("fraVSWRcOut");
  auto* outGrid = new QGridLayout(out);
  auto* shown = box("chkVSWRcOut", "VSWR一定円出力");
  outGrid->addWidget(shown, 0, 0, 1, 2);
  row(outGrid, 1, "lblVSWRc", "VSWR値（≧1.01)(&G)：　", entry("rtxVSWRc"));
  // From here to the end of the constructor, the local name `label` is this check box. It hides
  // the label() helper, so a later label(...) call in this scope would not compile. The lambda
  // below captures this check box under that name.
  auto* label = box("chkVSWRnumout", "VSWR数値出力");
  outGrid->addWidget(label, 2, 0, 1, 2);
  auto* pen = new QGroupBox(qs("VSWR一定円＿ライン設定"), this);
  pen->setObjectName("fraVSWRcLine");
  auto* penGrid = new QGridLayout(pen);
  row(penGrid, 0, "lblVSWRcLw", "線幅(mm)(&O)：", combo("cmbVSWRcLw", widthItems()));
  row(penGrid, 1, "lblVSWRcLc", "線色(&C)：", swatch("lblVSWRcLcd"));
  vswr->addWidget(out, 0, 0, 1, 3);
  vswr->addWidget(pen, 1, 0, 1, 3);
  // Row 2 takes all the spare height, so the output frame and the line frame stay at the top of
  // the page.
  vswr->setRowStretch(2, 1);

  QGridLayout* grid = page(m_tabs, "枠／グリッド");
  row(grid, 0, "lblGrid", "軸グリッドタイプ(&G)：", combo("cmbGrid", SmiaxSetValues::gridItems()));
  QComboBox* rx = combo("cmbrxgrid", SmiaxSetValues::presetItems());
  rx->setMinimumWidth(240);
  row(grid, 1, "lblrxgrid", "r,xグリッドタイプ(&R)：", rx);
  penFrames(grid, 2, "fraFrame");

  layOut(m_tabs, box("chkAxdisp", "座標軸表示(&D)"));
  // The lambda gets a field's name and returns that field's text from the axis as it stands now.
  guard<SmiaxSetValues>(SmiaxSetValues::texts(),
                        [this](const char* name) { return SmiaxSetValues::escText(axis(), name); },
                        {"cmbVSWRcLw", "cmbrxgrid"});
  // The looked-up entry and the check box are captured as raw pointers. Both are children of this
  // form, so they live as long as the connection does.
  QWidget* value = findChild<QWidget*>("rtxVSWRc");
  // Ticking "VSWR circle output" enables the VSWR value and the VSWR number check box; clearing it
  // disables both.
  connect(shown, &QCheckBox::toggled, this, [value, label](bool on) {
    value->setEnabled(on);
    label->setEnabled(on);
  });
  connect(okButton(), &QPushButton::clicked, this, [this] { okClicked(); });
}

void frmSmiaxSet::onActivate() {
  // Every opening starts on the general tab, whichever tab was showing when the form last closed.
  m_tabs->setCurrentIndex(0);
  const SmiaxSetValues v = SmiaxSetValues::shown(axis());
  showValues<SmiaxSetValues>(v, SmiaxSetValues::texts(), SmiaxSetValues::flags(),
                             SmiaxSetValues::colors());
  // setChecked emits toggled only when the state changes. The enabled states are therefore set
  // here directly as well, so they match the shown value even when the check box kept its state.
  findChild<QWidget*>("rtxVSWRc")->setEnabled(v.chkVSWRcOut);
  findChild<QWidget*>("chkVSWRnumout")->setEnabled(v.chkVSWRcOut);
  findChild<QWidget*>("rtxAxpxc")->setFocus(Qt::OtherFocusReason);
}

void frmSmiaxSet::okClicked() {
  SmiaxSetValues v;
  // v starts default-built and is filled only through the same three tables onActivate used to
  // show the values.
  readValues<SmiaxSetValues>(v, SmiaxSetValues::texts(), SmiaxSetValues::flags(),
                             SmiaxSetValues::colors());
  // The checks run in order and the second runs only if the first passes. On a refusal the method
  // returns with the axis unchanged and the form still open.
  if (!passes(v.check(fonts())) || !passes(fitsFile(v, axis(), "cmbFnNumber"))) return;
  // The axis is written only after both checks pass, and the form closes after that.
  v.apply(axis());
  finishOk();
}

}  // namespace lobirex::axes
