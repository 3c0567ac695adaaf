// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/legend_loc_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/legend.h"
#include "platform/ui/qt/form_builders.h"
#include "series/qt/legend_position_picture.h"

namespace lobirex::series {

using namespace ui::form;

LegendLocForm::LegendLocForm(const core::FormEnvironment& c, const LegendLocMember& member)
    : LegendForm(c), m_member(member) {
  setUpForm(*this, member.form, "凡例出力位置設定");
  // A sizable member sets the title-only frame again, and further down its layout is left
  // unconstrained so the picture can grow with the window.
  if (member.sizable) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }
  m_position = editableCombo(this, "cmbExloc");
  // One circled number per position of the member, from 1 through member.positions; for example,
  // positions 9 gives nine items.
  for (int n = 1; n <= member.positions; ++n) {
    m_position->addItem(qs(core::CircledNumberText(static_cast<std::int16_t>(n))));
  }
  m_position->setFixedWidth(72);
  // The picture shows the same numbers at their places on a model axis of the member's kind, so
  // the choice can be matched by eye.
  auto* picture = new LegendPositionPicture(member.axisKind, this);
  picture->setObjectName(member.picture);
  m_dx = numberField(this, "rtxDelx");
  m_dy = numberField(this, "rtxDely");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* choose = new QHBoxLayout;
  choose->addWidget(label(this, "lblExloc", member.label, m_position));
  choose->addWidget(m_position);
  choose->addStretch();
  auto* offsets = new QGridLayout;
  offsets->addWidget(label(this, "lblOffset", "＜ｵﾌｾｯﾄ＞"), 0, 0, 1, 2);
  offsets->addWidget(label(this, "lblDelx", "△X(mm)=", m_dx), 1, 0);
  offsets->addWidget(m_dx, 1, 1);
  offsets->addWidget(label(this, "lblDely", "△Y(mm)=", m_dy), 2, 0);
  offsets->addWidget(m_dy, 2, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ok, cancel}) {
    b->setMinimumWidth(88);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(offsets);
  bottom->addStretch();
  bottom->addLayout(buttons);
  auto* top = new QVBoxLayout(this);
  top->addLayout(choose);
  // Stretch factor 1 gives any extra height to the picture, not to the rows above and below it.
  top->addWidget(picture, 1);
  top->addLayout(bottom);
  // Without the sizable flag, the layout pins the dialog to its size hint.
  if (!member.sizable) top->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(ok, cancel);
  // The position field checks the typed text with positionRefusal, and its second function
  // rebuilds the stored position's text from axis() each time it is asked, not once at
  // construction.
  fields().addField(
      m_position,
      entryField([](const QString& t) { return ExplLocValues::positionRefusal(str(t)); },
                 [this] { return qs(ExplLocValues::positionText(axis())); }));
  // Both offsets share the plain number check; their stored texts come from the current axis's X
  // and Y offsets.
  const auto number = ui::checkOf(ui::FieldKind::Number);
  fields().addField(m_dx,
                    entryField(number, [this] { return qs(ExplLocValues::offsetXText(axis())); }));
  fields().addField(m_dy,
                    entryField(number, [this] { return qs(ExplLocValues::offsetYText(axis())); }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void LegendLocForm::onActivate() {
  // Every activation reloads all three fields from the axis, so text left behind by a Cancel does
  // not reach the next showing.
  const ExplLocValues v = ExplLocValues::shown(axis());
  m_position->setCurrentText(qs(v.cmbExloc));
  m_dx->setText(qs(v.rtxDelx));
  m_dy->setText(qs(v.rtxDely));
}

void LegendLocForm::okClicked() {
  // The three texts are taken as typed; check() returns the first failure, and passes() shows its
  // message on the named control and keeps the dialog open with the axis untouched.
  const ExplLocValues v{str(m_position->currentText()), str(m_dx->text()), str(m_dy->text())};
  if (!passes(*this, v.check())) return;
  // apply also receives the member's count of positions, the same count that filled the combo.
  v.apply(axis(), m_member.positions);
  finishOk();
}

LegendLocForm* newLegendLocForm(core::AxisKind kind, const core::FormEnvironment& context) {
  // One concrete dialog per axis kind; nullptr comes back only for a value outside the four listed
  // kinds.
  switch (kind) {
    case core::AxisKind::Rect:
      return new frmExplLoc(context);
    case core::AxisKind::Polar:
      return new frmPexpLoc(context);
    case core::AxisKind::HalfPolar:
      return new frmHexpLoc(context);
    case core::AxisKind::Smith:
      return new frmSMexpLoc(context);
  }
  return nullptr;
}

}  // namespace lobirex::series
