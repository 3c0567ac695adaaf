// SPDX-License-Identifier: GPL-3.0-or-later
// frmPaxSet and frmHaxSet without widgets: the polar-circle and half-circle dialogs are one
// set of fields; the half circle has no scale-number position and checks its font combos.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/rect_axis_settings.h"
#include "axes/settings_fields.h"
#include "core/axis.h"

namespace lobirex::axes {

// The angle steps: a minor step larger in magnitude than the step becomes the step (sign
// and all); equal magnitudes stay.
StepPair polarAngleSteps(float step, float minor);
// The amplitude steps: the same cut, then both take the sign of outer − centre (0 stays 0).
StepPair polarAmpSteps(float center, float outer, float step, float minor);
// The centre and outer values lie at least 0.1 apart (single precision).
bool polarAmpRangeUsable(float center, float outer);

struct PaxSetValues {
  bool half = false;  // frmHaxSet
  bool chkAxdisp = false;
  // 全般
  std::string rtxAxpxc, rtxAxpyc, rtxWrlen, cmbFnNumber, cmbFsNumber;
  core::ColorRef lblFcNumberd = core::kBlack;
  bool chkbold = false, chkItalic = false;
  // 角度軸
  std::string rtxAxtopa, rtxAxadiv, rtxAxacdiv;
  bool optCW = true, optCCW = false, opt360 = true, opt180 = false, chkArrow = false;
  // 振幅軸
  std::string rtxRcen, rtxRout, rtxRsstep, rtxRcsstep, cmbDecir, cmbRSloc;
  // 枠/ｸﾞﾘｯﾄﾞ
  std::string cmbGrid, cmbAxoutlw, cmbAxinLw;
  core::ColorRef lblAxoutlcd = core::kBlack, lblAxinlcd = core::kBlack;

  // The fields of the dialog: the half circle's list has no cmbRSloc.
  static std::span<const TextBinding<PaxSetValues>> texts(bool half);
  static std::span<const FlagBinding<PaxSetValues>> flags();
  static std::span<const ColorBinding<PaxSetValues>> colors();
  // Items of cmbRSloc: "①" to "⑨".
  static std::span<const std::string> positionItems();

  static PaxSetValues shown(const core::Axis& a, bool half);
  // The text Esc puts into a field; empty for a control without Esc handling.
  static std::string escText(const core::Axis& a, bool half, std::string_view control);

  // Every field, then the amplitude range (refused in rtxRcen).
  std::optional<FieldError> check(const core::OfferedFonts& fonts) const;
  void apply(core::Axis& a) const;
};

}  // namespace lobirex::axes
