// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_pax_set.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>

#include "axes/grid_types.h"

namespace lobirex::axes {

// The minimum size is the 150 by 130 size hint.
ScaleNumberPositionDiagram::ScaleNumberPositionDiagram(QWidget* parent) : QWidget(parent) {
  setObjectName("Shape1");
  setMinimumSize(sizeHint());
}

void ScaleNumberPositionDiagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // At the 150 by 130 hint, r = min(100, 110) / 2 = 50 and the centre is (68, 65), so the circle
  // spans x 18 to 118. The side scale stands at x 124 from y 65 up to 15, with ticks at about
  // 48.3, 31.7 and 15.
  const double r = std::min(width() - 50, height() - 20) / 2.0;
  const QPointF c(10 + r + 8, height() / 2.0);
  p.setPen(QPen(Qt::black, 1));
  p.drawEllipse(c, r, r);
  p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
  // The side scale from the centre's height up to the top of the circle, with three ticks.
  const double sx = c.x() + r + 6;
  p.drawLine(QPointF(sx, c.y()), QPointF(sx, c.y() - r));
  for (int i = 1; i <= 3; ++i) {
    const double y = c.y() - r * i / 3.0;
    p.drawLine(QPointF(sx, y), QPointF(sx + 4, y));
  }
  // w is the advance of a circled digit and h the font ascent; at() draws digit n as U+2460 + n -
  // 1 (circled one and up), centred on (x, y).
  const QFontMetricsF m(font());
  const double w = m.horizontalAdvance(QStringLiteral("⑨"));
  const double h = m.ascent();
  auto at = [&](int n, double x, double y) {
    p.drawText(QPointF(x - w / 2, y + h / 2), QString(QChar(0x2460 + n - 1)));
  };
  // Label ① sits beside the top of the side scale. ② and ③ flank the upper radius at half its
  // length, ⑥ and ⑦ the lower radius, ④ and ⑤ lie above and below the left radius, and ⑧ and ⑨
  // above and below the right one.
  const double half = r / 2;
  at(1, sx + 6 + w / 2, c.y() - r + h / 2);
  at(2, c.x() + w / 2 + 2, c.y() - half);
  at(3, c.x() - w / 2 - 2, c.y() - half);
  at(4, c.x() - half, c.y() - h / 2 - 1);
  at(5, c.x() - half, c.y() + h / 2 + 1);
  at(6, c.x() - w / 2 - 2, c.y() + half);
  at(7, c.x() + w / 2 + 2, c.y() + half);
  at(8, c.x() + half, c.y() + h / 2 + 1);
  at(9, c.x() + half, c.y() - h / 2 - 1);
}

// The object name depends on half. The four tabs are general, angle, amplitude and frame/grid, in
// that index order.
PolarSettingsForm::PolarSettingsForm(const core::FormEnvironment& context, frmParrowDet& arrow,
                                     bool half)
    : SettingsForm(context, half ? "frmHaxSet" : "frmPaxSet", "座標軸設定"),
      m_arrow(arrow),
      m_half(half) {
  m_tabs = new ui::TabControl(this);
  m_tabs->setObjectName("sstAxis");

  QGridLayout* general = page(m_tabs, "全般");
  general->addWidget(label("座標軸中心座標："), 0, 0, 1, 2);
  row(general, 1, "Xc(mm)(&X)＝", entry("rtxAxpxc"));
  row(general, 2, "Yc(mm)(&Y)＝", entry("rtxAxpyc"));
  row(general, 3, "座標軸半径：　Rc(mm)(&R)＝", entry("rtxWrlen"));
  general->addWidget(scaleFontFrame(), 4, 0, 1, 3);

  QGridLayout* angle = page(m_tabs, "角度軸");
  row(angle, 0, "角度軸上方値(度)(&T)：", entry("rtxAxtopa"));
  row(angle, 1, "目盛間隔(度)(&D)：", entry("rtxAxadiv"));
  row(angle, 2, "補助目盛間隔(度)(&H)：", entry("rtxAxacdiv"));
  auto* turn = new QGroupBox(qs("回転方向"), this);
  turn->setObjectName("fracwccw");
  auto* turnRows = new QHBoxLayout(turn);
  turnRows->addWidget(option("optCW", "ＣＷ"));
  turnRows->addWidget(option("optCCW", "ＣＣＷ"));
  auto* range = new QGroupBox(qs("目盛り角度範囲"), this);
  range->setObjectName("fraArange");
  auto* rangeRows = new QVBoxLayout(range);
  rangeRows->addWidget(option("opt360", "0度～360度"));
  rangeRows->addWidget(option("opt180", "-180度～180度"));
  angle->addWidget(turn, 3, 0, 1, 2);
  angle->addWidget(range, 4, 0, 1, 2);
  m_chkArrow = box("chkArrow", "矢印付き");
  m_arrowDet = new QPushButton(qs("矢印詳細(&D)"), this);
  m_arrowDet->setObjectName("cmdArrowDet");
  angle->addWidget(m_chkArrow, 5, 0);
  angle->addWidget(m_arrowDet, 5, 1);

  QGridLayout* amp = page(m_tabs, "振幅軸");
  row(amp, 0, "中心値(&C)：", entry("rtxRcen"));
  row(amp, 1, "外周値(&O)：", entry("rtxRout"));
  row(amp, 2, "目盛間隔(&V)：", entry("rtxRsstep"));
  row(amp, 3, "補助目盛間隔(&S)：", entry("rtxRcsstep"));
  row(amp, 4, "目盛り小数点以下桁数(&R)：", combo("cmbDecir", decimalItems()));
  // Only the full circle gets the position combo and the diagram, which sits in column 2 across
  // rows 0 to 5.
  if (!half) {
    std::vector<std::string_view> positions;
    for (const std::string& s : PaxSetValues::positionItems()) positions.push_back(s);
    row(amp, 5, "目盛数値出力位置(&L)：", combo("cmbRSloc", positions));
    amp->addWidget(new ScaleNumberPositionDiagram(this), 0, 2, 6, 1);
  }
  // A separator on row 6, and row 7 stretches to keep the rows above packed.
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  amp->addWidget(line, 6, 0, 1, 3);
  amp->setRowStretch(7, 1);

  QGridLayout* grid = page(m_tabs, "枠/ｸﾞﾘｯﾄﾞ");
  row(grid, 0, "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", combo("cmbGrid", kPolarGridTypeNames));
  penFrames(grid, 1, "fraFrame");

  layOut(m_tabs, box("chkAxdisp", "座標軸表示(&D)"));
  // The half circle passes no list after the escape-text lambda; the full circle passes the font
  // name, font size and position combos.
  if (half) {
    guard<PaxSetValues>(PaxSetValues::texts(true), [this](const char* name) {
      return PaxSetValues::escText(axis(), true, name);
    });
  } else {
    guard<PaxSetValues>(
        PaxSetValues::texts(false),
        [this](const char* name) { return PaxSetValues::escText(axis(), false, name); },
        {"cmbFnNumber", "cmbFsNumber", "cmbRSloc"});
  }
  // The arrow details button follows the check box live. toggled fires only on a change, so
  // onActivate sets the button's state itself as well.
  connect(m_chkArrow, &QCheckBox::toggled, m_arrowDet, &QWidget::setEnabled);
  connect(m_arrowDet, &QPushButton::clicked, this, [this] { arrowClicked(); });
  connect(okButton(), &QPushButton::clicked, this, [this] { okClicked(); });
}

// Each showing starts on the first tab with values read afresh from the axis.
void PolarSettingsForm::onActivate() {
  m_tabs->setCurrentIndex(0);
  const PaxSetValues v = PaxSetValues::shown(axis(), m_half);
  showValues<PaxSetValues>(v, PaxSetValues::texts(m_half), PaxSetValues::flags(),
                           PaxSetValues::colors());
  m_arrowDet->setEnabled(v.chkArrow);
  findChild<QWidget*>("rtxAxpxc")->setFocus(Qt::OtherFocusReason);
}

// Opens the arrow details modally, then brings the angle tab (index 1) to the front. The arrow
// form's OK writes to the axis at once, so an accepted run marks the graph modified here, and a
// later Cancel of this form does not undo it.
void PolarSettingsForm::arrowClicked() {
  const bool accepted = showSubDialog(m_arrow);
  m_tabs->setCurrentIndex(1);
  if (accepted) doc().GraphModified = core::kTrue;
}

void PolarSettingsForm::okClicked() {
  PaxSetValues v;
  // half is set before reading, so that texts, check and apply all use the half-circle field set.
  v.half = m_half;
  readValues<PaxSetValues>(v, PaxSetValues::texts(m_half), PaxSetValues::flags(),
                           PaxSetValues::colors());
  // fitsFile is asked only after v.check passes; if either fails, the dialog stays open and the
  // axis is unchanged.
  if (!passes(v.check(fonts())) || !passes(fitsFile(v, axis(), "cmbFnNumber"))) return;
  v.apply(axis());
  finishOk();
}

// The two forms differ only in the half flag given to PolarSettingsForm.
frmPaxSet::frmPaxSet(const core::FormEnvironment& context, frmParrowDet& arrow)
    : PolarSettingsForm(context, arrow, false) {}

frmHaxSet::frmHaxSet(const core::FormEnvironment& context, frmParrowDet& arrow)
    : PolarSettingsForm(context, arrow, true) {}

}  // namespace lobirex::axes
