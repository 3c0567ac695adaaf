// SPDX-License-Identifier: GPL-3.0-or-later
// frmRaxSet without widgets: what its fields show, what Esc puts back, what OK accepts and
// what it stores into a rectangular axis.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/settings_fields.h"
#include "core/axis.h"

namespace lobirex::axes {

// A scale step and its minor step after the step rules.
struct StepPair {
  float step = 0.0f;
  float minor = 0.0f;
  bool operator==(const StepPair&) const = default;
};

// Both steps take the sign of the axis direction d (not 0), then the minor step becomes the
// step divided into n = round(step / minor) parts, n clamped to 1..100 (an infinite
// quotient gives 100).
StepPair rectStepRule(float d, float step, float minor);

struct RaxSetValues {
  bool chkAxdisp = false;
  // 全般
  std::string rtxAxrxc, rtxAxryc, rtxAxlx, rtxAxly;
  std::string cmbFnNumber, cmbFsNumber;
  core::ColorRef lblFcNumberd = core::kBlack;
  bool chkbold = false, chkItalic = false;
  // 角度軸
  std::string rtxAxleft, rtxAxright, rtxAxadiv, rtxAxacdiv, cmbDecia;
  bool optNoret = true, optRet180 = false, optRet360 = false;
  // 振幅軸
  std::string rtxAybot, rtxAytop, rtxAyrdiv, rtxAyrcdiv, cmbDecir;
  // 枠/ｸﾞﾘｯﾄﾞ
  std::string cmbGrid, cmbAxoutlw, cmbAxinLw;
  core::ColorRef lblAxoutlcd = core::kBlack, lblAxinlcd = core::kBlack;

  static std::span<const TextBinding<RaxSetValues>> texts();
  static std::span<const FlagBinding<RaxSetValues>> flags();
  static std::span<const ColorBinding<RaxSetValues>> colors();

  static RaxSetValues shown(const core::Axis& a);
  // The text Esc puts into a field; empty for a control without Esc handling.
  static std::string escText(const core::Axis& a, std::string_view control);

  // Every field in the order of the tabs, then the x and y ranges.
  std::optional<FieldError> check(const core::OfferedFonts& fonts) const;
  // Stores every field; call only after check() passed.
  void apply(core::Axis& a) const;
};

}  // namespace lobirex::axes
