// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/arrow_settings.h"

#include <algorithm>
#include <array>

namespace lobirex::axes {

namespace {

using V = ArrowValues;
using ui::FieldKind;

// Control names with the string member each one edits. check tests every one as a number, and
// escText finds a control here by its name.
constexpr std::array<TextBinding<V>, 5> kTexts = {{
    {"rtxSlen", &V::rtxSlen, TextCheck::Kind, FieldKind::Number},
    {"rtxAang", &V::rtxAang, TextCheck::Kind, FieldKind::Number},
    {"cmbLwid", &V::cmbLwid, TextCheck::Kind, FieldKind::Number},
    {"rtxArhlen", &V::rtxArhlen, TextCheck::Kind, FieldKind::Number},
    {"rtxArhAng", &V::rtxArhAng, TextCheck::Kind, FieldKind::Number},
}};

// The one colour swatch, the line colour.
constexpr std::array<ColorBinding<V>, 1> kColors = {{{"lblLcold", &V::lblLcold}}};

// A negative number is stored as 0, so "-2" gives 0.
float notNegative(std::string_view text) {
  return std::max(numberOf(text), 0.0f);
}

}  // namespace

ArrowDefaultValues ArrowDefaults(float radius) {
  ArrowDefaultValues d;
  // The arc length of 2 degrees at that radius, r·2π/180: radius 50 gives about 1.745.
  d.headLen = radius * 2.0f * 3.1415927f / 180.0f;
  return d;
}

std::span<const TextBinding<V>> ArrowValues::texts() {
  return kTexts;
}
std::span<const ColorBinding<V>> ArrowValues::colors() {
  return kColors;
}

ArrowValues ArrowValues::shown(const core::Axis& a) {
  V v;
  // Every value is shown with two decimals, the same way defaults formats its values.
  v.rtxSlen = fixedText(a.PolarDirArrowStartLen, 2);
  v.rtxAang = fixedText(a.PolarDirArrowArc, 2);
  v.cmbLwid = fixedText(a.PolarDirArrowWidth, 2);
  v.lblLcold = a.PolarDirArrowColor;
  v.rtxArhlen = fixedText(a.PolarDirArrowHeadLen, 2);
  v.rtxArhAng = fixedText(a.PolarDirArrowHeadAngle, 2);
  return v;
}

ArrowValues ArrowValues::defaults(const core::Axis& a) {
  // Only the head length depends on the axis; the other five are the fixed defaults.
  const ArrowDefaultValues d = ArrowDefaults(a.PolarRadius);
  V v;
  v.rtxSlen = fixedText(d.startLen, 2);
  v.rtxAang = fixedText(d.arc, 2);
  v.cmbLwid = fixedText(d.width, 2);
  v.lblLcold = d.color;
  v.rtxArhlen = fixedText(d.headLen, 2);
  v.rtxArhAng = fixedText(d.headAngle, 2);
  return v;
}

// The text a field goes back to, which is its stored value as shown, found by control name. The
// width field and any unknown control give an empty text.
std::string ArrowValues::escText(const core::Axis& a, std::string_view control) {
  if (control == "cmbLwid") return {};
  const V v = shown(a);
  for (const TextBinding<V>& b : texts()) {
    if (control == b.name) return v.*(b.member);
  }
  return {};
}

std::optional<FieldError> ArrowValues::check() const {
  // No field here is a font, so the list of offered fonts is empty.
  return firstRefusal<V>(*this, texts(), core::OfferedFonts{});
}

void ArrowValues::apply(core::Axis& a) const {
  // Only the sign is corrected here; refusing text that is no number is the work of check.
  a.PolarDirArrowStartLen = notNegative(rtxSlen);
  a.PolarDirArrowArc = notNegative(rtxAang);
  a.PolarDirArrowWidth = notNegative(cmbLwid);
  a.PolarDirArrowColor = lblLcold;
  a.PolarDirArrowHeadLen = notNegative(rtxArhlen);
  a.PolarDirArrowHeadAngle = notNegative(rtxArhAng);
}

}  // namespace lobirex::axes
