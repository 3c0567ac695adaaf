// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/polar_axis_settings.h"

#include <array>
#include <cmath>
#include <vector>

#include "axes/grid_types.h"
#include "core/legend.h"
#include "platform/text/cp932.h"

namespace lobirex::axes {

namespace {

using V = PaxSetValues;
using ui::FieldKind;

// The font combos are checked only in the half-circle dialog; the polar circle stores any
// face the file can hold.
// cmbRSloc comes last: the half circle has no such field.
constexpr std::array<TextBinding<V>, 17> textTable(TextCheck face) {
  // The same field list serves both dialogs, and only `face` differs: it chooses how cmbFnNumber
  // is judged. Entries given only a name and a member (cmbFnNumber's face aside, cmbGrid and
  // cmbRSloc) get the binding's default check. The order here is the order firstRefusal walks, so
  // it decides which bad field is reported first.
  std::array<TextBinding<V>, 17> t = {{
      {"rtxAxpxc", &V::rtxAxpxc, TextCheck::Kind, FieldKind::Number},
      {"rtxAxpyc", &V::rtxAxpyc, TextCheck::Kind, FieldKind::Number},
      {"rtxWrlen", &V::rtxWrlen, TextCheck::Kind, FieldKind::Radius},
      {"cmbFnNumber", &V::cmbFnNumber, face},
      {"cmbFsNumber", &V::cmbFsNumber, TextCheck::Kind, FieldKind::FontSize},
      {"rtxAxtopa", &V::rtxAxtopa, TextCheck::Kind, FieldKind::Number},
      {"rtxAxadiv", &V::rtxAxadiv, TextCheck::Kind, FieldKind::Step},
      {"rtxAxacdiv", &V::rtxAxacdiv, TextCheck::Kind, FieldKind::Step},
      {"rtxRcen", &V::rtxRcen, TextCheck::Kind, FieldKind::Number},
      {"rtxRout", &V::rtxRout, TextCheck::Kind, FieldKind::Number},
      {"rtxRsstep", &V::rtxRsstep, TextCheck::Kind, FieldKind::Step},
      {"rtxRcsstep", &V::rtxRcsstep, TextCheck::Kind, FieldKind::Step},
      {"cmbDecir", &V::cmbDecir, TextCheck::Kind, FieldKind::Decimals},
      {"cmbGrid", &V::cmbGrid},
      {"cmbAxoutlw", &V::cmbAxoutlw, TextCheck::Kind, FieldKind::Width},
      {"cmbAxinLw", &V::cmbAxinLw, TextCheck::Kind, FieldKind::Width},
      {"cmbRSloc", &V::cmbRSloc},
  }};
  return t;
}

// Both tables are built at compile time. The polar circle judges the font combo as text the file
// can hold, and the half circle judges it against the offered font names.
constexpr auto kCircleTexts = textTable(TextCheck::FileText);
constexpr auto kHalfTexts = textTable(TextCheck::FontName);

// The check boxes and option buttons. shown() and apply() set and read these members directly,
// without going through this table.
constexpr std::array<FlagBinding<V>, 8> kFlags = {{
    {"chkAxdisp", &V::chkAxdisp},
    {"chkbold", &V::chkbold},
    {"chkItalic", &V::chkItalic},
    {"optCW", &V::optCW},
    {"optCCW", &V::optCCW},
    {"opt360", &V::opt360},
    {"opt180", &V::opt180},
    {"chkArrow", &V::chkArrow},
}};

// The three colour swatches, each bound to the ColorRef member that shown() and apply() copy
// whole.
constexpr std::array<ColorBinding<V>, 3> kColors = {{
    {"lblFcNumberd", &V::lblFcNumberd},
    {"lblAxoutlcd", &V::lblAxoutlcd},
    {"lblAxinlcd", &V::lblAxinlcd},
}};

}  // namespace

// Only the minor step is ever changed. For example, step 10 and minor -30 give {10, 10}, while
// step 10 and minor -10 stay {10, -10} because the magnitudes are equal.
StepPair polarAngleSteps(float step, float minor) {
  if (std::fabs(minor) > std::fabs(step)) minor = step;
  return {step, minor};
}

// Worked case: centre 0, outer -10, step 2, minor 5. The minor step is cut to 2, d is -10, and
// both products are negative, so the result is {-2, -2}. A zero d or a zero step makes the product
// 0, so no sign flips.
StepPair polarAmpSteps(float center, float outer, float step, float minor) {
  if (std::fabs(minor) > std::fabs(step)) minor = step;
  const float d = outer - center;
  if (d * step < 0.0f) step = -step;
  if (d * minor < 0.0f) minor = -minor;
  return {step, minor};
}

// A NaN or infinite difference fails isfinite. Centre 1 and outer 1.05 differ by about 0.05, so
// they are refused.
bool polarAmpRangeUsable(float center, float outer) {
  const float d = center - outer;
  return std::isfinite(d) && std::fabs(d) >= 0.1f;
}

// The half circle's span drops the last entry of its table. This only works because cmbRSloc is
// kept last, so moving it would leave the wrong field out.
std::span<const TextBinding<V>> PaxSetValues::texts(bool half) {
  if (half) return {kHalfTexts.data(), kHalfTexts.size() - 1};
  return {kCircleTexts.data(), kCircleTexts.size()};
}
std::span<const FlagBinding<V>> PaxSetValues::flags() {
  return kFlags;
}
std::span<const ColorBinding<V>> PaxSetValues::colors() {
  return kColors;
}

// The list is built once, on the first call, from positions 1 to 9. The returned span points into
// this static vector, so it stays valid for the whole run.
std::span<const std::string> PaxSetValues::positionItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (std::int16_t n = 1; n <= 9; ++n) v.push_back(core::CircledNumberText(n));
    return v;
  }();
  return items;
}

// Formats each field the way the dialog shows it. Centre and radius get 2 decimals and widths get
// 1. Angles use AngleDecimals, and the minor angle step gets one more. Amplitudes use AmpDecimals.
// A PolarDirection other than 1 shows as CCW, and a label mode other than 1 shows as 180.
PaxSetValues PaxSetValues::shown(const core::Axis& a, bool half) {
  V v;
  v.half = half;
  v.chkAxdisp = a.AxisShown == core::kTrue;
  v.rtxAxpxc = fixedText(a.PolarCenterX, 2);
  v.rtxAxpyc = fixedText(a.PolarCenterY, 2);
  v.rtxWrlen = fixedText(a.PolarRadius, 2);
  v.cmbAxoutlw = fixedText(a.FrameLineWidth, 1);
  v.lblAxoutlcd = a.FrameLineColor;
  v.cmbAxinLw = fixedText(a.GridLineWidth, 1);
  v.lblAxinlcd = a.GridLineColor;
  v.rtxAxtopa = core::FormatDecimals(a.PolarTopAngle, a.AngleDecimals);
  v.rtxAxadiv = core::FormatDecimals(a.PolarAngleStep, a.AngleDecimals);
  v.rtxAxacdiv = core::FormatDecimals(a.PolarAngleMinorStep, a.AngleDecimals + 1);
  v.optCW = a.PolarDirection == 1;
  v.optCCW = !v.optCW;
  v.opt360 = a.PolarAngleLabelMode == 1;
  v.opt180 = !v.opt360;
  v.rtxRcen = core::FormatDecimals(a.PolarAmpCenter, a.AmpDecimals);
  v.rtxRout = core::FormatDecimals(a.PolarAmpOuter, a.AmpDecimals);
  v.rtxRsstep = core::FormatDecimals(a.PolarAmpStep, a.AmpDecimals);
  v.rtxRcsstep = core::FormatDecimals(a.PolarAmpMinorStep, a.AmpDecimals);
  v.cmbDecir = fixedText(a.AmpDecimals, 0);
  if (!half) v.cmbRSloc = core::CircledNumberText(a.PolarScaleNumberPos);
  v.cmbGrid = std::string(PolarGridTypeName(a.AxisGridStyle));
  v.cmbFnNumber = a.ScaleNumberFontName;
  v.cmbFsNumber = pointsText(a.ScaleNumberFontSize);
  v.lblFcNumberd = a.ScaleNumberFontColor;
  v.chkbold = a.ScaleNumberFontBold == core::kTrue;
  v.chkItalic = a.ScaleNumberFontItalic == core::kTrue;
  v.chkArrow = a.PolarDirArrowShown == core::kTrue;
  return v;
}

// A few fields get a different Esc text from what shown() gives. The top angle gets 0 decimals,
// and cmbRSloc and the circle's font combos get nothing. Any other control gets its shown() text.
// A name found in neither gives an empty string.
std::string PaxSetValues::escText(const core::Axis& a, bool half, std::string_view control) {
  if (control == "rtxAxtopa") return core::FormatDecimals(a.PolarTopAngle, 0);
  if (control == "cmbAxoutlw") return fixedText(a.FrameLineWidth, 1);
  if (control == "cmbAxinLw") return fixedText(a.GridLineWidth, 1);
  if (control == "cmbRSloc") return {};
  if (!half && (control == "cmbFnNumber" || control == "cmbFsNumber")) return {};
  const V v = shown(a, half);
  for (const TextBinding<V>& b : texts(half)) {
    if (control == b.name) return v.*(b.member);
  }
  return {};
}

// The fields are checked in table order before the amplitude range, so a malformed centre or outer
// is reported as a field error rather than as a range error.
std::optional<FieldError> PaxSetValues::check(const core::OfferedFonts& fonts) const {
  if (auto e = firstRefusal<V>(*this, texts(half), fonts)) return e;
  if (!polarAmpRangeUsable(numberOf(rtxRcen), numberOf(rtxRout))) return FieldError{"rtxRcen"};
  return std::nullopt;
}

// apply() converts the texts without checking them, so call it only after check() has passed. The
// half circle leaves PolarScaleNumberPos as it was.
void PaxSetValues::apply(core::Axis& a) const {
  a.AxisShown = flag(chkAxdisp);
  a.PolarCenterX = numberOf(rtxAxpxc);
  a.PolarCenterY = numberOf(rtxAxpyc);
  a.PolarRadius = numberOf(rtxWrlen);
  a.FrameLineWidth = numberOf(cmbAxoutlw);
  a.FrameLineColor = lblAxoutlcd;
  a.GridLineWidth = numberOf(cmbAxinLw);
  a.GridLineColor = lblAxinlcd;
  a.PolarTopAngle = numberOf(rtxAxtopa);
  const StepPair angle = polarAngleSteps(numberOf(rtxAxadiv), numberOf(rtxAxacdiv));
  a.PolarAngleStep = angle.step;
  a.PolarAngleMinorStep = angle.minor;
  // Anything other than CW is stored as -1, and anything other than 360 is stored as 2.
  a.PolarDirection = optCW ? 1 : -1;
  a.PolarAngleLabelMode = opt360 ? 1 : 2;
  a.PolarAmpCenter = numberOf(rtxRcen);
  a.PolarAmpOuter = numberOf(rtxRout);
  // This reads the centre and outer values just stored, so those two assignments must come first.
  const StepPair amp =
      polarAmpSteps(a.PolarAmpCenter, a.PolarAmpOuter, numberOf(rtxRsstep), numberOf(rtxRcsstep));
  a.PolarAmpStep = amp.step;
  a.PolarAmpMinorStep = amp.minor;
  a.AmpDecimals = wholeOf(cmbDecir);
  if (!half) a.PolarScaleNumberPos = core::CircledNumberValue(cmbRSloc);
  a.AxisGridStyle = PolarGridTypeCode(cmbGrid);
  // The circle stores any face the file keeps, as the file gives it back; the half circle
  // only an offered face, as offered.
  a.ScaleNumberFontName = half ? cmbFnNumber : text::cp932Lookalikes(cmbFnNumber);
  a.ScaleNumberFontSize = mmFromPoints(cmbFsNumber);
  a.ScaleNumberFontColor = lblFcNumberd;
  a.ScaleNumberFontBold = flag(chkbold);
  a.ScaleNumberFontItalic = flag(chkItalic);
  a.PolarDirArrowShown = flag(chkArrow);
  // Marks the scale labels to be rebuilt from the new values.
  a.RebuildScaleLabels = core::kTrue;
}

}  // namespace lobirex::axes
