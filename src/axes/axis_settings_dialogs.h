// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window calls to change an existing axis, its titles or its direction
// arrow, without knowing the forms: each call sets EditAxisIndex and the caption, shows the
// form of the axis' kind modally and reports whether it ended with OK (DialogAccepted -1).
// Marking the graph changed and redrawing stay with the caller.
#pragma once

#include <cstdint>
#include <string>

namespace lobirex::axes {

// "座標軸 N(直角座標)の設定" and the like, by AxisKind 1..4.
std::string axisSettingsCaption(int axis, std::int16_t kind);
// "座標軸 N(直角座標)のタイトル設定" and the like, by AxisKind 1..4.
std::string titleSettingsCaption(int axis, std::int16_t kind);

class AxisSettingsDialogs {
 public:
  virtual ~AxisSettingsDialogs() = default;
  // frmRaxSet, frmPaxSet, frmHaxSet or frmSmiaxSet by the axis' kind.
  virtual bool showAxisSettings(int axis) = 0;
  // frmTitleSet or, for a Smith chart, frmTitleSet2; `tab` 0..3 presets the tab shown
  // (a picked title), -1 leaves the tab alone.
  virtual bool showTitleSettings(int axis, int tab = -1) = 0;
  // frmParrowDet for a polar-circle or half-circle axis.
  virtual bool showArrowDetails(int axis) = 0;
};

}  // namespace lobirex::axes
