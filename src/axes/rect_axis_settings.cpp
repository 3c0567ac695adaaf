// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/rect_axis_settings.h"

#include <array>
#include <cmath>

#include "axes/grid_types.h"
#include "platform/text/cp932.h"

namespace lobirex::axes {

namespace {

using V = RaxSetValues;
using ui::FieldKind;

// firstRefusal walks this table in order, so this order decides which refused field OK reports
// first. The font name is FileText and is judged only at OK. The grid combo has no check.
constexpr std::array<TextBinding<V>, 19> kTexts = {{
    {"rtxAxrxc", &V::rtxAxrxc, TextCheck::Kind, FieldKind::Number},
    {"rtxAxryc", &V::rtxAxryc, TextCheck::Kind, FieldKind::Number},
    {"rtxAxlx", &V::rtxAxlx, TextCheck::Kind, FieldKind::AxisLength},
    {"rtxAxly", &V::rtxAxly, TextCheck::Kind, FieldKind::AxisLength},
    {"cmbFnNumber", &V::cmbFnNumber, TextCheck::FileText},
    {"cmbFsNumber", &V::cmbFsNumber, TextCheck::Kind, FieldKind::FontSize},
    {"rtxAxleft", &V::rtxAxleft, TextCheck::Kind, FieldKind::Number},
    {"rtxAxright", &V::rtxAxright, TextCheck::Kind, FieldKind::Number},
    {"rtxAxadiv", &V::rtxAxadiv, TextCheck::Kind, FieldKind::Step},
    {"rtxAxacdiv", &V::rtxAxacdiv, TextCheck::Kind, FieldKind::Step},
    {"cmbDecia", &V::cmbDecia, TextCheck::Kind, FieldKind::Decimals},
    {"rtxAybot", &V::rtxAybot, TextCheck::Kind, FieldKind::Number},
    {"rtxAytop", &V::rtxAytop, TextCheck::Kind, FieldKind::Number},
    {"rtxAyrdiv", &V::rtxAyrdiv, TextCheck::Kind, FieldKind::Step},
    {"rtxAyrcdiv", &V::rtxAyrcdiv, TextCheck::Kind, FieldKind::Step},
    {"cmbDecir", &V::cmbDecir, TextCheck::Kind, FieldKind::Decimals},
    {"cmbGrid", &V::cmbGrid},
    {"cmbAxoutlw", &V::cmbAxoutlw, TextCheck::Kind, FieldKind::Width},
    {"cmbAxinLw", &V::cmbAxinLw, TextCheck::Kind, FieldKind::Width},
}};

constexpr std::array<FlagBinding<V>, 6> kFlags = {{
    {"chkAxdisp", &V::chkAxdisp},
    {"chkbold", &V::chkbold},
    {"chkItalic", &V::chkItalic},
    {"optNoret", &V::optNoret},
    {"optRet180", &V::optRet180},
    {"optRet360", &V::optRet360},
}};

// The swatches whose colours move to and from the struct through showValues and readValues.
constexpr std::array<ColorBinding<V>, 3> kColors = {{
    {"lblFcNumberd", &V::lblFcNumberd},
    {"lblAxoutlcd", &V::lblAxoutlcd},
    {"lblAxinlcd", &V::lblAxinlcd},
}};

// The range of an axis: refused when its ends are (nearly) equal or their difference, or
// its product with a step, leaves the single range.
bool rangeUsable(float from, float to, float step, float minor) {
  // A range is refused for equal ends. For example, from 0 to 0 gives d = 0, and 0 is below 1e-8.
  // Float overflow is also refused: d = 1e30 with step 1e10 gives an infinite product, so it
  // returns false.
  const float d = to - from;
  if (!std::isfinite(d) || std::fabs(d) < 1e-8f) return false;
  return std::isfinite(d * step) && std::isfinite(d * minor);
}

}  // namespace

StepPair rectStepRule(float d, float step, float minor) {
  // The steps are aligned to the sign of d. For d = -10, step 2 and minor 0.5 become -2 and -0.5.
  // When d is 0, neither sign changes.
  if (d * step < 0.0f) step = -step;
  if (d * minor < 0.0f) minor = -minor;
  // For d = 10, step 1 and minor 0.3, the quotient is 3.33 and trunc(3.83) is 3, so the minor step
  // becomes 0.333. A minor step of 0 gives an infinite quotient (NaN when the step is also 0), so
  // n is 100. A step of 0 gives n = 1 and a minor step of 0.
  const float quotient = step / minor;
  int n = 100;
  if (std::isfinite(quotient)) {
    const float q = std::trunc(quotient + 0.5f);
    n = q > 100.0f ? 100 : (q < 1.0f ? 1 : static_cast<int>(q));
  }
  return {step, step / static_cast<float>(n)};
}

// The spans view static constexpr arrays, so they stay valid for the whole run.
std::span<const TextBinding<V>> RaxSetValues::texts() {
  return kTexts;
}
std::span<const FlagBinding<V>> RaxSetValues::flags() {
  return kFlags;
}
std::span<const ColorBinding<V>> RaxSetValues::colors() {
  return kColors;
}

RaxSetValues RaxSetValues::shown(const core::Axis& a) {
  V v;
  // Any stored value other than kTrue shows as unticked.
  v.chkAxdisp = a.AxisShown == core::kTrue;
  v.rtxAxrxc = fixedText(a.RectFrameLeft, 2);
  v.rtxAxryc = fixedText(a.RectFrameBottom, 2);
  v.rtxAxlx = fixedText(a.RectFrameWidth, 2);
  v.rtxAxly = fixedText(a.RectFrameHeight, 2);
  v.cmbAxoutlw = fixedText(a.FrameLineWidth, 1);
  v.lblAxoutlcd = a.FrameLineColor;
  v.cmbAxinLw = fixedText(a.GridLineWidth, 1);
  v.lblAxinlcd = a.GridLineColor;
  v.rtxAxleft = core::FormatDecimals(a.RectXLeft, a.AngleDecimals);
  v.rtxAxright = core::FormatDecimals(a.RectXRight, a.AngleDecimals);
  v.rtxAxadiv = core::FormatDecimals(a.RectXStep, a.AngleDecimals);
  // The minor steps show 1 to 5 decimals. For example, 0.25 shows "0.25" and 2 shows "2.0".
  v.rtxAxacdiv = trimmedText(a.RectXMinorStep, 1, 5);
  v.rtxAybot = core::FormatDecimals(a.RectYBottom, a.AmpDecimals);
  v.rtxAytop = core::FormatDecimals(a.RectYTop, a.AmpDecimals);
  v.rtxAyrdiv = core::FormatDecimals(a.RectYStep, a.AmpDecimals);
  v.rtxAyrcdiv = trimmedText(a.RectYMinorStep, 1, 5);
  v.cmbGrid = std::string(RectGridTypeName(a.AxisGridStyle));
  v.cmbDecia = fixedText(a.AngleDecimals, 0);
  v.cmbDecir = fixedText(a.AmpDecimals, 0);
  v.cmbFnNumber = a.ScaleNumberFontName;
  v.cmbFsNumber = pointsText(a.ScaleNumberFontSize);
  v.lblFcNumberd = a.ScaleNumberFontColor;
  v.chkbold = a.ScaleNumberFontBold == core::kTrue;
  v.chkItalic = a.ScaleNumberFontItalic == core::kTrue;
  v.optRet180 = a.RectFold180 == core::kTrue;
  // When both folds are set, 180 wins, and with neither set, no-fold is ticked. Exactly one of the
  // three options ends up on.
  v.optRet360 = !v.optRet180 && a.RectFold360 == core::kTrue;
  v.optNoret = !v.optRet180 && !v.optRet360;
  return v;
}

std::string RaxSetValues::escText(const core::Axis& a, std::string_view control) {
  const V v = shown(a);
  // These four controls get Esc texts formatted apart from shown(). The X minor step uses
  // AngleDecimals + 1 decimals, and the Y minor step uses AmpDecimals.
  if (control == "rtxAxlx") return fixedText(a.RectFrameWidth, 2);
  if (control == "rtxAxly") return fixedText(a.RectFrameHeight, 2);
  if (control == "rtxAxacdiv") return core::FormatDecimals(a.RectXMinorStep, a.AngleDecimals + 1);
  if (control == "rtxAyrcdiv") return core::FormatDecimals(a.RectYMinorStep, a.AmpDecimals);
  // The font name and size get empty Esc texts. Any other control in the table gets its shown()
  // text, and an unknown control gets empty.
  if (control == "cmbFnNumber" || control == "cmbFsNumber") return {};
  for (const TextBinding<V>& b : texts()) {
    if (control == b.name) return v.*(b.member);
  }
  return {};
}

std::optional<FieldError> RaxSetValues::check(const core::OfferedFonts& fonts) const {
  if (auto e = firstRefusal<V>(*this, texts(), fonts)) return e;
  // The ranges are tested only after every field passed, so numberOf parses checked texts. X
  // refusals point at rtxAxleft, and Y refusals point at rtxAytop.
  if (!rangeUsable(numberOf(rtxAxleft), numberOf(rtxAxright), numberOf(rtxAxadiv),
                   numberOf(rtxAxacdiv))) {
    return FieldError{"rtxAxleft"};
  }
  if (!rangeUsable(numberOf(rtxAybot), numberOf(rtxAytop), numberOf(rtxAyrdiv),
                   numberOf(rtxAyrcdiv))) {
    return FieldError{"rtxAytop"};
  }
  return std::nullopt;
}

void RaxSetValues::apply(core::Axis& a) const {
  a.AxisShown = flag(chkAxdisp);
  a.RectFrameLeft = numberOf(rtxAxrxc);
  a.RectFrameBottom = numberOf(rtxAxryc);
  a.RectFrameWidth = numberOf(rtxAxlx);
  a.RectFrameHeight = numberOf(rtxAxly);
  a.FrameLineWidth = numberOf(cmbAxoutlw);
  a.FrameLineColor = lblAxoutlcd;
  a.GridLineWidth = numberOf(cmbAxinLw);
  a.GridLineColor = lblAxinlcd;
  a.RectXLeft = numberOf(rtxAxleft);
  a.RectXRight = numberOf(rtxAxright);
  // The direction comes from the ends just stored. Left 10, right 0, step 2 and minor 0.5 give d =
  // -10, so the stored steps are -2 and -0.5 (n = 4).
  const StepPair x =
      rectStepRule(a.RectXRight - a.RectXLeft, numberOf(rtxAxadiv), numberOf(rtxAxacdiv));
  a.RectXStep = x.step;
  a.RectXMinorStep = x.minor;
  a.RectYBottom = numberOf(rtxAybot);
  a.RectYTop = numberOf(rtxAytop);
  const StepPair y =
      rectStepRule(a.RectYTop - a.RectYBottom, numberOf(rtxAyrdiv), numberOf(rtxAyrcdiv));
  a.RectYStep = y.step;
  a.RectYMinorStep = y.minor;
  a.AxisGridStyle = RectGridTypeCode(cmbGrid);
  a.AngleDecimals = wholeOf(cmbDecia);
  a.AmpDecimals = wholeOf(cmbDecir);
  // The look-alike conversion matches what the FileText check judged at OK.
  a.ScaleNumberFontName = text::cp932Lookalikes(cmbFnNumber);
  a.ScaleNumberFontSize = mmFromPoints(cmbFsNumber);
  a.ScaleNumberFontColor = lblFcNumberd;
  a.ScaleNumberFontBold = flag(chkbold);
  a.ScaleNumberFontItalic = flag(chkItalic);
  a.RectFold180 = flag(optRet180);
  // As in shown(), 180 wins when both options read as ticked.
  a.RectFold360 = flag(!optRet180 && optRet360);
  // Every apply marks the scale labels for rebuilding, even when no value changed.
  a.RebuildScaleLabels = core::kTrue;
}

}  // namespace lobirex::axes
