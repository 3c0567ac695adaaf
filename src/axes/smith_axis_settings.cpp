// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/smith_axis_settings.h"

#include <array>

#include "axes/grid_types.h"

namespace lobirex::axes {

namespace {

using V = SmiaxSetValues;
using ui::FieldKind;

// The text fields in the order check walks them, each with the check it gets. cmbFnNumber is
// checked as a font name. cmbGrid and cmbrxgrid get no check, because their texts come from the
// fixed lists. escText also finds its answers here by control name.
constexpr std::array<TextBinding<V>, 12> kTexts = {{
    {"rtxAxpxc", &V::rtxAxpxc, TextCheck::Kind, FieldKind::Number},
    {"rtxAxpyc", &V::rtxAxpyc, TextCheck::Kind, FieldKind::Number},
    {"rtxWrlen", &V::rtxWrlen, TextCheck::Kind, FieldKind::Radius},
    {"rtxRout", &V::rtxRout, TextCheck::Kind, FieldKind::SmithOuter},
    {"cmbFnNumber", &V::cmbFnNumber, TextCheck::FontName},
    {"cmbFsNumber", &V::cmbFsNumber, TextCheck::Kind, FieldKind::FontSize},
    {"rtxVSWRc", &V::rtxVSWRc, TextCheck::Kind, FieldKind::Vswr},
    {"cmbVSWRcLw", &V::cmbVSWRcLw, TextCheck::Kind, FieldKind::Number},
    {"cmbGrid", &V::cmbGrid},
    {"cmbrxgrid", &V::cmbrxgrid},
    {"cmbAxoutlw", &V::cmbAxoutlw, TextCheck::Kind, FieldKind::Width},
    {"cmbAxinLw", &V::cmbAxinLw, TextCheck::Kind, FieldKind::Width},
}};

// The check boxes and colour labels in these two tables are bound by control name to the member
// that holds their state.
constexpr std::array<FlagBinding<V>, 6> kFlags = {{
    {"chkAxdisp", &V::chkAxdisp},
    {"chkoutrxnum", &V::chkoutrxnum},
    {"chkbold", &V::chkbold},
    {"chkItalic", &V::chkItalic},
    {"chkVSWRcOut", &V::chkVSWRcOut},
    {"chkVSWRnumout", &V::chkVSWRnumout},
}};

constexpr std::array<ColorBinding<V>, 4> kColors = {{
    {"lblFcNumberd", &V::lblFcNumberd},
    {"lblVSWRcLcd", &V::lblVSWRcLcd},
    {"lblAxoutlcd", &V::lblAxoutlcd},
    {"lblAxinlcd", &V::lblAxinlcd},
}};

// The r/x grid presets as cmbrxgrid shows them. A preset's position plus one is its
// SmithGridPreset code, so shown and apply both depend on this order.
constexpr std::array<std::string_view, 2> kPresets = {"r=0.33,1,3, x=0.5,1,2",
                                                      "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4"};

}  // namespace

std::span<const TextBinding<V>> SmiaxSetValues::texts() {
  return kTexts;
}
std::span<const FlagBinding<V>> SmiaxSetValues::flags() {
  return kFlags;
}
std::span<const ColorBinding<V>> SmiaxSetValues::colors() {
  return kColors;
}
std::span<const std::string_view> SmiaxSetValues::gridItems() {
  // Skips entry 0 of the polar grid-type names and offers the next four.
  return {kPolarGridTypeNames.data() + 1, 4};
}
std::span<const std::string_view> SmiaxSetValues::presetItems() {
  return kPresets;
}

// Offsets, radius and widths are shown with fixed decimals. The outer amplitude uses the axis' own
// AmpDecimals, and the font size is shown in points.
SmiaxSetValues SmiaxSetValues::shown(const core::Axis& a) {
  V v;
  v.chkAxdisp = a.AxisShown == core::kTrue;
  v.rtxAxpxc = fixedText(a.PolarCenterX, 2);
  v.rtxAxpyc = fixedText(a.PolarCenterY, 2);
  v.rtxWrlen = fixedText(a.PolarRadius, 2);
  v.rtxRout = core::FormatDecimals(a.PolarAmpOuter, a.AmpDecimals);
  v.rtxVSWRc = trimmedText(a.SmithVswrValue, 2, 4);
  v.chkVSWRcOut = a.SmithVswrCircleShown == core::kTrue;
  v.chkVSWRnumout = a.SmithVswrLabelShown == core::kTrue;
  v.cmbVSWRcLw = fixedText(a.SmithVswrCircleWidth, 1);
  v.lblVSWRcLcd = a.SmithVswrCircleColor;
  v.cmbGrid = std::string(PolarGridTypeName(a.AxisGridStyle));
  // Preset 2 maps to kPresets[1]. Any code other than 1 or 2 leaves cmbrxgrid empty.
  if (a.SmithGridPreset == 1 || a.SmithGridPreset == 2) {
    v.cmbrxgrid = std::string(kPresets[static_cast<std::size_t>(a.SmithGridPreset - 1)]);
  }
  v.cmbFnNumber = a.ScaleNumberFontName;
  v.cmbFsNumber = pointsText(a.ScaleNumberFontSize);
  v.lblFcNumberd = a.ScaleNumberFontColor;
  v.chkbold = a.ScaleNumberFontBold == core::kTrue;
  v.chkItalic = a.ScaleNumberFontItalic == core::kTrue;
  v.chkoutrxnum = a.SmithGridLabelsShown == core::kTrue;
  v.cmbAxoutlw = fixedText(a.FrameLineWidth, 1);
  v.lblAxoutlcd = a.FrameLineColor;
  v.cmbAxinLw = fixedText(a.GridLineWidth, 1);
  v.lblAxinlcd = a.GridLineColor;
  return v;
}

// rtxVSWRc returns the fixed two-decimal text, not the trimmed form that shown gives. cmbVSWRcLw,
// cmbrxgrid and any name missing from kTexts return an empty string. Every other name returns the
// text shown builds.
std::string SmiaxSetValues::escText(const core::Axis& a, std::string_view control) {
  if (control == "rtxVSWRc") return fixedText(a.SmithVswrValue, 2);
  if (control == "cmbVSWRcLw" || control == "cmbrxgrid") return {};
  const V v = shown(a);
  for (const TextBinding<V>& b : texts()) {
    if (control == b.name) return v.*(b.member);
  }
  return {};
}

// Stops at the first field in kTexts order that refuses its text.
std::optional<FieldError> SmiaxSetValues::check(const core::OfferedFonts& fonts) const {
  return firstRefusal<V>(*this, texts(), fonts);
}

// Numbers go through numberOf, and the font size is converted from points to mm. The scale labels
// are marked for rebuilding because every value here can change them.
void SmiaxSetValues::apply(core::Axis& a) const {
  a.AxisShown = flag(chkAxdisp);
  a.PolarCenterX = numberOf(rtxAxpxc);
  a.PolarCenterY = numberOf(rtxAxpyc);
  a.PolarRadius = numberOf(rtxWrlen);
  a.PolarAmpOuter = numberOf(rtxRout);
  a.SmithVswrValue = numberOf(rtxVSWRc);
  a.SmithVswrCircleShown = flag(chkVSWRcOut);
  a.SmithVswrLabelShown = flag(chkVSWRnumout);
  a.SmithVswrCircleWidth = numberOf(cmbVSWRcLw);
  a.SmithVswrCircleColor = lblVSWRcLcd;
  a.AxisGridStyle = PolarGridTypeCode(cmbGrid);
  // Chooses the preset whose text matches exactly. For example, "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4"
  // matches at i = 1 and gives preset 2. An empty or unmatched text leaves SmithGridPreset as it
  // was.
  for (std::size_t i = 0; i < kPresets.size(); ++i) {
    if (cmbrxgrid == kPresets[i]) a.SmithGridPreset = static_cast<std::int16_t>(i + 1);
  }
  a.SmithGridLabelsShown = flag(chkoutrxnum);
  a.ScaleNumberFontName = cmbFnNumber;
  a.ScaleNumberFontSize = mmFromPoints(cmbFsNumber);
  a.ScaleNumberFontColor = lblFcNumberd;
  a.ScaleNumberFontBold = flag(chkbold);
  a.ScaleNumberFontItalic = flag(chkItalic);
  a.FrameLineWidth = numberOf(cmbAxoutlw);
  a.FrameLineColor = lblAxoutlcd;
  a.GridLineWidth = numberOf(cmbAxinLw);
  a.GridLineColor = lblAxinlcd;
  a.RebuildScaleLabels = core::kTrue;
}

}  // namespace lobirex::axes
