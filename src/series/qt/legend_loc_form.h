// SPDX-License-Identifier: GPL-3.0-or-later
// The position dialogs of the legend: one implementation (LegendLocForm) whose four members,
// one per axis kind, differ only by their row of the member table of legend_values.h.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "core/kinds.h"
#include "series/legend_values.h"
#include "series/qt/legend_form.h"

namespace lobirex::series {

// A circled position number chosen from a picture of the axis kind, and the offsets from
// that position.
class LegendLocForm : public LegendForm {
  Q_OBJECT
 public:
  LegendLocForm(const core::FormEnvironment& context, const LegendLocMember& member);
  const LegendLocMember& member() const { return m_member; }

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const LegendLocMember& m_member;
  QComboBox* m_position = nullptr;
  QLineEdit* m_dx = nullptr;
  QLineEdit* m_dy = nullptr;
};

class frmExplLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmExplLoc(const core::FormEnvironment& c)
      : LegendLocForm(c, legendLocMember(core::AxisKind::Rect)) {}
};
class frmPexpLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmPexpLoc(const core::FormEnvironment& c)
      : LegendLocForm(c, legendLocMember(core::AxisKind::Polar)) {}
};
class frmHexpLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmHexpLoc(const core::FormEnvironment& c)
      : LegendLocForm(c, legendLocMember(core::AxisKind::HalfPolar)) {}
};
class frmSMexpLoc final : public LegendLocForm {
  Q_OBJECT
 public:
  explicit frmSMexpLoc(const core::FormEnvironment& c)
      : LegendLocForm(c, legendLocMember(core::AxisKind::Smith)) {}
};

// The position dialog of an axis kind, a child of the environment's parent.
LegendLocForm* newLegendLocForm(core::AxisKind kind, const core::FormEnvironment& context);

}  // namespace lobirex::series
