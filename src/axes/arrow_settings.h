// SPDX-License-Identifier: GPL-3.0-or-later
// frmParrowDet without widgets: the six values of a polar axis' direction arrow.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/settings_fields.h"
#include "core/axis.h"

namespace lobirex::axes {

// The arrow a new polar axis of radius r gets; head length is 2 degrees of the circle.
struct ArrowDefaultValues {
  float startLen = 0.1f;
  float arc = 5.0f;
  float width = 0.3f;
  core::ColorRef color = core::kBlack;
  float headLen = 0.0f;
  float headAngle = 40.0f;
};
ArrowDefaultValues ArrowDefaults(float radius);

struct ArrowValues {
  std::string rtxSlen, rtxAang, cmbLwid, rtxArhlen, rtxArhAng;
  core::ColorRef lblLcold = core::kBlack;

  static std::span<const TextBinding<ArrowValues>> texts();
  static std::span<const ColorBinding<ArrowValues>> colors();

  static ArrowValues shown(const core::Axis& a);
  // What "初期値に戻す" puts into the fields: the defaults for the stored radius.
  static ArrowValues defaults(const core::Axis& a);
  static std::string escText(const core::Axis& a, std::string_view control);

  // Every field a number (the width too).
  std::optional<FieldError> check() const;
  // Stores the six values, a negative number as 0.
  void apply(core::Axis& a) const;
};

}  // namespace lobirex::axes
