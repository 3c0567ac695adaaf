// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the document keeps for one coordinate axis. The members carry their given
// names so the engines, dialogs and the graph file address them directly
// (doc.axes[a].LegendOffsetX). The axis is assembled from part records; CopyAxisSettings
// copies whole parts, so a member added to a part travels with axis copies and deletions
// without further work. Add new per-axis members to a part, never to Axis itself (a
// compile-time check next to CopyAxisSettings enforces that).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/limits.h"

namespace lobirex::core {

// Six text styles: scale numbers (and every other generated label), angle-axis title,
// amplitude-axis title, main title, subtitle and legend. Sizes in mm.
struct TextStyles {
  std::string ScaleNumberFontName;
  std::string AngleTitleFontName;
  std::string AmpTitleFontName;
  std::string MainTitleFontName;
  std::string SubTitleFontName;
  std::string LegendFontName;
  float ScaleNumberFontSize = 0.0f;
  float AngleTitleFontSize = 0.0f;
  float AmpTitleFontSize = 0.0f;
  float MainTitleFontSize = 0.0f;
  float SubTitleFontSize = 0.0f;
  float LegendFontSize = 0.0f;
  ColorRef ScaleNumberFontColor = kBlack;
  ColorRef AngleTitleFontColor = kBlack;
  ColorRef AmpTitleFontColor = kBlack;
  ColorRef MainTitleFontColor = kBlack;
  ColorRef SubTitleFontColor = kBlack;
  ColorRef LegendFontColor = kBlack;
  std::int16_t ScaleNumberFontBold = kFalse;
  std::int16_t AngleTitleFontBold = kFalse;
  std::int16_t AmpTitleFontBold = kFalse;
  std::int16_t MainTitleFontBold = kFalse;
  std::int16_t SubTitleFontBold = kFalse;
  std::int16_t LegendFontBold = kFalse;
  std::int16_t ScaleNumberFontItalic = kFalse;
  std::int16_t AngleTitleFontItalic = kFalse;
  std::int16_t AmpTitleFontItalic = kFalse;
  std::int16_t MainTitleFontItalic = kFalse;
  std::int16_t SubTitleFontItalic = kFalse;
  std::int16_t LegendFontItalic = kFalse;

  bool operator==(const TextStyles&) const = default;
};

// Four titles: main, sub, angle axis (rectangular: horizontal), amplitude axis (rectangular:
// vertical; polar: the level-unit label). Offsets in mm from the drawer's reference point.
struct AxisTitles {
  std::string MainTitleText;
  std::string SubTitleText;
  std::string AngleTitleText;
  std::string AmpTitleText;
  std::int16_t MainTitleShown = kTrue;
  std::int16_t SubTitleShown = kTrue;
  std::int16_t AngleTitleShown = kTrue;
  std::int16_t AmpTitleShown = kTrue;
  float MainTitleOffsetX = 0.0f;
  float MainTitleOffsetY = 0.0f;
  float SubTitleOffsetX = 0.0f;
  float SubTitleOffsetY = 0.0f;
  float AngleTitleOffsetX = 0.0f;
  float AngleTitleOffsetY = 0.0f;
  float AmpTitleOffsetX = 0.0f;
  float AmpTitleOffsetY = 0.0f;

  bool operator==(const AxisTitles&) const = default;
};

// Legend entry k belongs to the k-th series (in series order) drawn on the axis.
struct LegendEntry {
  std::string LegendEntryText;
  std::int16_t LegendEntryShown = kTrue;

  bool operator==(const LegendEntry&) const = default;
};

// What a scale label is; stored in the graph file and copied with the axis.
struct ScaleLabelData {
  std::string ScaleLabelText;
  std::int16_t ScaleLabelAlignH = 0;  // 0 starts at, 1 centred on, 2 ends at the point
  std::int16_t ScaleLabelAlignV = 0;  // 0 hangs below, 1 centred on, 2 stands on the point
  float ScaleLabelX = 0.0f;           // page mm, y upward
  float ScaleLabelY = 0.0f;
  std::string ScaleLabelFontName;
  ColorRef ScaleLabelFontColor = kBlack;
  float ScaleLabelFontSize = 0.0f;
  std::int16_t ScaleLabelFontBold = kFalse;
  std::int16_t ScaleLabelFontItalic = kFalse;

  bool operator==(const ScaleLabelData&) const = default;
};

// Where a label was last drawn on the screen (page mm), for picking; kept per axis in
// PageHits (page_hits.h), not in the document.
struct ScaleLabelBox {
  float ScaleLabelBoxLeft = 0.0f;
  float ScaleLabelBoxBottom = 0.0f;
  float ScaleLabelBoxRight = 0.0f;
  float ScaleLabelBoxTop = 0.0f;

  bool operator==(const ScaleLabelBox&) const = default;
};

struct ScaleLabel : ScaleLabelData {
  bool operator==(const ScaleLabel&) const = default;
};

// The legend entries and the scale-label table: 1..count valid, element 0 unused, elements
// past the count stale.
struct AxisLists {
  std::array<LegendEntry, kMaxLegendEntries + 1> legendEntries{};
  std::array<ScaleLabel, kMaxScaleLabels + 1> scaleLabels{};
  std::int16_t ScaleLabelCount = 0;

  bool operator==(const AxisLists&) const = default;
};

// Kind, pens, decimals and switches common to every axis kind.
struct AxisSettings {
  std::int16_t AxisKind = 0;  // 1 rect, 2 polar, 3 half polar, 4 Smith; 0 slot never built
  std::int16_t AxisShown = kTrue;
  float FrameLineWidth = 0.4f;
  ColorRef FrameLineColor = kBlack;
  float GridLineWidth = 0.2f;
  ColorRef GridLineColor = kBlack;
  std::int16_t AngleDecimals = 0;
  std::int16_t AmpDecimals = 0;
  std::int16_t AxisGridStyle = 1;
  std::int16_t AmpTitleRotated = kFalse;     // rectangular only
  std::int16_t RebuildScaleLabels = kFalse;  // -1: next drawing regenerates the labels
  std::int16_t SpecLinesOnAxis = kTrue;

  bool operator==(const AxisSettings&) const = default;
};

// The legend block; its text style is the Legend text style.
struct AxisLegend {
  std::int16_t LegendShown = kFalse;
  std::int16_t LegendPosition = 1;  // 1..16, shown as a circled digit
  float LegendOffsetX = 0.0f;
  float LegendOffsetY = 0.0f;
  std::int16_t LegendFrameOn = kFalse;
  float LegendLineLength = 0.0f;
  float LegendFrameWidth = 0.4f;
  ColorRef LegendFrameColor = kBlack;
  std::int16_t LegendCount = 0;  // 0..100
  std::int16_t LegendFillOn = kFalse;
  ColorRef LegendFillColor = kWhite;

  bool operator==(const AxisLegend&) const = default;
};

// Rectangular axis (kind 1): ranges, frame on the page (mm), steps, angle folding.
struct RectScale {
  float RectXLeft = 0.0f;
  float RectXRight = 0.0f;
  float RectFrameWidth = 0.0f;
  float RectFrameLeft = 0.0f;
  float RectYTop = 0.0f;
  float RectYBottom = 0.0f;
  float RectFrameHeight = 0.0f;
  float RectFrameBottom = 0.0f;
  float RectXStep = 0.0f;
  float RectYStep = 0.0f;
  float RectXMinorStep = 0.0f;
  float RectYMinorStep = 0.0f;
  std::int16_t RectFold360 = kFalse;
  std::int16_t RectFold180 = kFalse;  // wins over RectFold360

  bool operator==(const RectScale&) const = default;
};

// Polar circle and half circle (kinds 2, 3); a Smith chart uses seven of the members.
struct PolarScale {
  float PolarAmpOuter = 0.0f;
  float PolarAmpCenter = 0.0f;
  float PolarAmpStep = 0.0f;
  float PolarAmpMinorStep = 0.0f;
  std::int16_t PolarScaleNumberPos = 8;  // 1..9
  float PolarTopAngle = 0.0f;
  float PolarAngleStep = 0.0f;
  float PolarAngleMinorStep = 0.0f;
  std::int16_t PolarDirection = 1;       // 1 clockwise, -1 counter-clockwise
  std::int16_t PolarAngleLabelMode = 1;  // 1: 0..359.9, 2: -179.9..180
  float PolarRadius = 0.0f;              // mm
  float PolarCenterX = 0.0f;             // page mm
  float PolarCenterY = 0.0f;             // page mm; half circle: y of the diameter
  std::int16_t PolarHalfFlag = kFalse;
  std::int16_t PolarDirArrowShown = kFalse;

  bool operator==(const PolarScale&) const = default;
};

// Direction arrow of a polar or half-polar axis.
struct PolarDirArrow {
  float PolarDirArrowStartLen = 0.1f;  // fraction of the radius
  float PolarDirArrowArc = 5.0f;       // degrees
  float PolarDirArrowWidth = 0.3f;     // mm
  ColorRef PolarDirArrowColor = kBlack;
  float PolarDirArrowHeadLen = 0.0f;  // mm; a new axis gets 2 degrees of its outer circle
  float PolarDirArrowHeadAngle = 40.0f;

  bool operator==(const PolarDirArrow&) const = default;
};

// Smith chart (kind 4): VSWR circle and r/x grid preset.
struct SmithGrid {
  std::int16_t SmithVswrCircleShown = kFalse;
  float SmithVswrValue = 1.5f;
  float SmithVswrCircleWidth = 0.3f;
  ColorRef SmithVswrCircleColor = kRed;
  std::int16_t SmithGridPreset = 1;  // 1 or 2; anything else draws no r/x grid
  std::int16_t SmithGridLabelsShown = kTrue;
  std::int16_t SmithVswrLabelShown = kTrue;

  bool operator==(const SmithGrid&) const = default;
};

// A hit rectangle in page mm, indexed [corner 1..2][coordinate 1..2]:
// [1][1] left x, [2][1] right x, [1][2] lower y, [2][2] upper y. Index 0 is unused.
using HitRect = std::array<std::array<float, 3>, 3>;

inline void setHitRect(HitRect& r, float left, float bottom, float right, float top) {
  r[1][1] = left;
  r[2][1] = right;
  r[1][2] = bottom;
  r[2][2] = top;
}

// Where the screen last drew an axis' parts, for picking; kept in PageHits (page_hits.h),
// written by the window's screen pass only and never stored or copied.
struct AxisHitRects {
  HitRect AxisBodyHitRect{};
  HitRect AngleTitleHitRect{};
  HitRect AmpTitleHitRect{};
  HitRect MainTitleHitRect{};
  HitRect SubTitleHitRect{};
  HitRect LegendHitRect{};
  HitRect DirArrowHitRect{};

  bool operator==(const AxisHitRects&) const = default;
};

// One axis slot. Bases are ordered by alignment so the parts add up to the whole.
struct Axis : TextStyles,
              AxisTitles,
              AxisLists,
              AxisSettings,
              AxisLegend,
              RectScale,
              PolarScale,
              PolarDirArrow,
              SmithGrid {
  bool operator==(const Axis&) const = default;
};

}  // namespace lobirex::core
