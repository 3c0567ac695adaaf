// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_parrow_det.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lobirex::axes {

// Seven grid rows, with a hint label on row 1 between the entries, then the reset button on the
// left and the base's OK and Cancel on the right.
frmParrowDet::frmParrowDet(const core::FormEnvironment& context)
    : SettingsForm(context, "frmParrowDet", "極座標矢印詳細設定") {
  auto* grid = new QGridLayout;
  row(grid, 0, "矢印開始ﾗｲﾝの長さ：Slen（倍)=", entry("rtxSlen"));
  grid->addWidget(label("(軸半径の倍数）"), 1, 0);
  row(grid, 2, "矢印長(弧の角度)：Aang(deg)=", entry("rtxAang"));
  row(grid, 3, "矢印のﾗｲﾝ幅：Lw(mm)=", combo("cmbLwid", widthItems()));
  row(grid, 4, "矢印のﾗｲﾝｶﾗｰ", swatch("lblLcold"));
  row(grid, 5, "矢じりの長さ：ArhL(mm)=", entry("rtxArhlen"));
  row(grid, 6, "矢じりの開き角：ArhA（deg)=", entry("rtxArhAng"));
  auto* init = new QPushButton(qs("初期値に戻す"), this);
  init->setObjectName("cmdInit");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(init);
  buttons->addStretch();
  buttons->addWidget(okButton());
  buttons->addWidget(cancelButton());
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);

  guard<ArrowValues>(ArrowValues::texts(),
                     [this](const char* name) { return ArrowValues::escText(axis(), name); },
                     {"cmbLwid"});
  // Reset only shows the defaults for the current axis; nothing reaches the axis until OK.
  connect(init, &QPushButton::clicked, this, [this] { show(ArrowValues::defaults(axis())); });
  connect(okButton(), &QPushButton::clicked, this, [this] { okClicked(); });
}

// Writes texts and colours only; this form has no check boxes.
void frmParrowDet::show(const ArrowValues& v) {
  writeTexts<ArrowValues>(v, ArrowValues::texts());
  writeColors<ArrowValues>(v, ArrowValues::colors());
}

// Reads the axis afresh on each showing, so edits from a cancelled showing are dropped.
void frmParrowDet::onActivate() {
  show(ArrowValues::shown(axis()));
  findChild<QWidget*>("rtxSlen")->setFocus(Qt::OtherFocusReason);
}

// Starts from a default-constructed ArrowValues, fills it from the fields and writes it into the
// axis at once if the check passes; otherwise the dialog stays open and the axis is unchanged.
void frmParrowDet::okClicked() {
  ArrowValues v;
  readTexts<ArrowValues>(v, ArrowValues::texts());
  readColors<ArrowValues>(v, ArrowValues::colors());
  if (!passes(v.check())) return;
  v.apply(axis());
  finishOk();
}

}  // namespace lobirex::axes
