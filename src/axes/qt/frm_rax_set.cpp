// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_rax_set.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include "axes/grid_types.h"

namespace lobirex::axes {

// Four tabs like the polar form: the lower-left origin and axis lengths, the horizontal range with
// its fold options, the vertical range, and the grid type with pen frames.
frmRaxSet::frmRaxSet(const core::FormEnvironment& context)
    : SettingsForm(context, "frmRaxSet", "座標軸設定") {
  m_tabs = new ui::TabControl(this);
  m_tabs->setObjectName("sstAxis");

  QGridLayout* general = page(m_tabs, "全般");
  general->addWidget(label("座標軸左下座標："), 0, 0, 1, 2);
  row(general, 1, "Xc(mm)(&X)＝", entry("rtxAxrxc"));
  row(general, 2, "Yc(mm)(&Y)＝", entry("rtxAxryc"));
  general->addWidget(label("軸長："), 3, 0, 1, 2);
  row(general, 4, "Lx(mm)(&L)＝", entry("rtxAxlx"));
  row(general, 5, "Ly(mm)(&M)＝", entry("rtxAxly"));
  general->addWidget(scaleFontFrame(), 6, 0, 1, 3);

  QGridLayout* angle = page(m_tabs, "角度軸");
  row(angle, 0, "左端値(&L)：", entry("rtxAxleft"));
  row(angle, 1, "右端値(&R)：", entry("rtxAxright"));
  row(angle, 2, "目盛間隔(&D)：", entry("rtxAxadiv"));
  row(angle, 3, "補助目盛間隔(&H)：", entry("rtxAxacdiv"));
  row(angle, 4, "目盛数値小数点以下桁数(&A)：", combo("cmbDecia", decimalItems()));
  auto* fold = new QGroupBox(qs("データ折り返し設定"), this);
  fold->setObjectName("fraReturn");
  auto* foldRows = new QVBoxLayout(fold);
  foldRows->addWidget(option("optNoret", "折り返し無し"));
  foldRows->addWidget(option("optRet180", "±180度折り返し"));
  foldRows->addWidget(option("optRet360", "0-360度折り返し"));
  angle->addWidget(fold, 5, 0, 1, 3);

  QGridLayout* amp = page(m_tabs, "振幅軸");
  row(amp, 0, "下端値(&B)：", entry("rtxAybot"));
  row(amp, 1, "上端値(&T)：", entry("rtxAytop"));
  row(amp, 2, "目盛間隔(&V)：", entry("rtxAyrdiv"));
  row(amp, 3, "補助目盛間隔(&C)：", entry("rtxAyrcdiv"));
  row(amp, 4, "目盛数値小数点以下桁数(&R)：", combo("cmbDecir", decimalItems()));
  amp->setRowStretch(5, 1);

  QGridLayout* grid = page(m_tabs, "枠/ｸﾞﾘｯﾄﾞ");
  row(grid, 0, "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", combo("cmbGrid", kRectGridTypeNames));
  penFrames(grid, 1, "fraflame");

  layOut(m_tabs, box("chkAxdisp", "座標軸表示(&D)"));
  // The font name and size combos are passed in the list after the escape-text lambda; escape
  // texts come from the axis as it stands when asked.
  guard<RaxSetValues>(RaxSetValues::texts(),
                      [this](const char* name) { return RaxSetValues::escText(axis(), name); },
                      {"cmbFnNumber", "cmbFsNumber"});
  connect(okButton(), &QPushButton::clicked, this, [this] { okClicked(); });
}

// Each showing starts on the first tab with values read afresh from the axis, and focuses the
// first origin field.
void frmRaxSet::onActivate() {
  m_tabs->setCurrentIndex(0);
  const RaxSetValues v = RaxSetValues::shown(axis());
  showValues<RaxSetValues>(v, RaxSetValues::texts(), RaxSetValues::flags(), RaxSetValues::colors());
  findChild<QWidget*>("rtxAxrxc")->setFocus(Qt::OtherFocusReason);
}

void frmRaxSet::okClicked() {
  RaxSetValues v;
  readValues<RaxSetValues>(v, RaxSetValues::texts(), RaxSetValues::flags(), RaxSetValues::colors());
  // fitsFile runs only after v.check passes; on either failure the dialog stays open and the axis
  // is left as it was.
  if (!passes(v.check(fonts())) || !passes(fitsFile(v, axis(), "cmbFnNumber"))) return;
  v.apply(axis());
  finishOk();
}

}  // namespace lobirex::axes
