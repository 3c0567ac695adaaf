// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of an existing polar-circle axis (frmPaxSet) and half-circle axis
// (frmHaxSet): one form, the half circle without the scale-number position and with
// checked font combos. Both open the direction-arrow details and keep their edits across it.
#pragma once

#include <QWidget>

#include "axes/polar_axis_settings.h"
#include "axes/qt/frm_parrow_det.h"
#include "axes/qt/settings_form.h"

namespace lobirex::axes {

// Where the amplitude scale numbers of a polar circle may stand: ① on a side scale right
// of the circle, ② to ⑨ beside the four radii.
class ScaleNumberPositionDiagram final : public QWidget {
  Q_OBJECT
 public:
  explicit ScaleNumberPositionDiagram(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {150, 130}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class PolarSettingsForm : public SettingsForm {
  Q_OBJECT
 protected:
  PolarSettingsForm(const core::FormEnvironment& context, frmParrowDet& arrow, bool half);
  void onActivate() override;

 private:
  void arrowClicked();
  void okClicked();
  frmParrowDet& m_arrow;
  bool m_half;
  ui::TabControl* m_tabs = nullptr;
  QPushButton* m_arrowDet = nullptr;
  QCheckBox* m_chkArrow = nullptr;
};

class frmPaxSet final : public PolarSettingsForm {
  Q_OBJECT
 public:
  frmPaxSet(const core::FormEnvironment& context, frmParrowDet& arrow);
};

class frmHaxSet final : public PolarSettingsForm {
  Q_OBJECT
 public:
  frmHaxSet(const core::FormEnvironment& context, frmParrowDet& arrow);
};

}  // namespace lobirex::axes
