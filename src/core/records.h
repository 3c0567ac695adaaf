// SPDX-License-Identifier: GPL-3.0-or-later
// The document records other than the axes: defaults, traces, series, line patterns,
// limit lines, drawing objects and the analysis records. Member names are the given
// ones; default member values are the values a freshly started program holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/limits.h"

namespace lobirex::core {

// What InitNewAxis copies into every new axis (Axpara.ini, in this line order).
struct NewAxisDefaults {
  std::string NewAxisScaleNumberFontName = "ＭＳ ゴシック";
  std::string NewAxisAngleTitleFontName = "ＭＳ Ｐゴシック";
  std::string NewAxisAmpTitleFontName = "ＭＳ Ｐゴシック";
  std::string NewAxisMainTitleFontName = "ＭＳ Ｐゴシック";
  std::string NewAxisSubTitleFontName = "ＭＳ Ｐゴシック";
  std::string NewAxisLegendFontName = "ＭＳ Ｐゴシック";
  float NewAxisFrameLineWidth = 0.4f;
  ColorRef NewAxisFrameLineColor = kBlack;
  float NewAxisGridLineWidth = 0.2f;
  ColorRef NewAxisGridLineColor = kBlack;

  bool operator==(const NewAxisDefaults&) const = default;
};

// Styles given to new drawing objects (Deffigpara.ini, in this line order).
struct DefaultDrawSettings {
  ColorRef DefaultLineColor = kBlack;
  float DefaultLineWidth = 0.3f;
  float DefaultArrowAngle = 40.0f;  // degrees, full opening
  float DefaultArrowLength = 3.0f;
  ColorRef DefaultFillColor = kWhite;
  std::int16_t DefaultRectFill = kFalse;
  std::int16_t DefaultEllipseFill = kFalse;
  std::string DefaultFontName = "ＭＳ Ｐゴシック";
  ColorRef DefaultFontColor = kBlack;
  float DefaultFontSize = 3.7044f;  // mm (10.5 pt)
  std::int16_t DefaultFontBold = kFalse;
  std::int16_t DefaultFontItalic = kFalse;

  bool operator==(const DefaultDrawSettings&) const = default;
};

// One loaded trace; its points lie in the pools at TraceStart .. TraceStart + TracePoints - 1.
struct TraceRecord {
  std::int32_t TraceStart = 0;
  std::int32_t TracePoints = 0;
  std::string TraceFile;
  float TraceAngleOffset = 0.0f;  // total offsets already applied to the pooled points
  float TraceAmpOffset = 0.0f;
  std::int16_t TraceAngleCol = 0;  // source columns 1..100
  std::int16_t TraceAmpCol = 0;

  bool operator==(const TraceRecord&) const = default;
};

// The traces 1..TraceCount (element 0 unused) and the shared point pools. The pools hold at
// least PoolNext elements (index 0 unused); storage past PoolNext - 1 has no meaning.
struct TraceTable {
  std::int16_t TraceCount = 0;
  std::int32_t PoolNext = 1;
  std::array<TraceRecord, kMaxTraces + 1> traces{};
  std::vector<float> PoolAngle;
  std::vector<float> PoolAmp;

  // The pools grow as traces are added; nothing keeps a pointer into them across an append,
  // so they need no room reserved up front (a document is copied for every staged read).
  TraceTable() : PoolAngle(1, 0.0f), PoolAmp(1, 0.0f) {}
};

// The drawing style of one series (1..100).
struct SeriesStyle {
  std::int16_t SeriesAxisNo = 1;  // 0: drawn on no axis
  std::int16_t SeriesDataNo = 0;  // trace number
  std::int16_t SeriesLineType = kLineSolid;
  float SeriesLineWidth = 0.3f;
  ColorRef SeriesLineColor = kBlack;  // pure white: no line, not in the legend
  std::int16_t SeriesMarkerType = kMarkerNone;
  float SeriesMarkerSize = 1.0f;
  ColorRef SeriesMarkerOutColor = kBlack;
  std::int16_t SeriesMarkerFill = kFalse;
  ColorRef SeriesMarkerInColor = kWhite;
  std::int16_t SeriesSameInterval = kFalse;
  std::int16_t SeriesSymOut = kFalse;
  std::int16_t SeriesSmoothing = kFalse;
  std::int16_t SeriesSmoothNum = 5;
  std::int16_t SeriesAngScaleOn = kFalse;
  float SeriesAngScale = 1.0f;
  std::int16_t SeriesAmpScaleOn = kFalse;
  float SeriesAmpScale = 1.0f;
  std::int16_t SeriesDbToLinear = kFalse;
  std::int16_t SeriesRadToDeg = kFalse;

  bool operator==(const SeriesStyle&) const = default;
};

// The style of series s that nothing has changed: trace s on axis 1, solid black 0.3 mm.
inline SeriesStyle defaultSeriesStyle(int s) {
  SeriesStyle style;
  style.SeriesDataNo = static_cast<std::int16_t>(s);
  return style;
}

// Dash and gap lengths of the line types and the marker spacing, mm.
struct LinePattern {
  float MarkerSpacing = 3.0f;
  float MarkerOutlineWidth = 0.2f;
  float PatternDotL1 = 0.75f;
  float PatternDotLs = 0.75f;
  float PatternSbrL1 = 1.5f;
  float PatternSbrLs = 1.35f;
  float PatternLbrL1 = 3.0f;
  float PatternLbrLs = 1.35f;
  float PatternDbr1L1 = 3.0f;
  float PatternDbr1L2 = 0.5f;
  float PatternDbr1Ls = 1.2f;
  float PatternDbr2L1 = 3.0f;
  float PatternDbr2L2 = 0.5f;
  float PatternDbr2Ls = 1.2f;

  bool operator==(const LinePattern&) const = default;
};

// Function codes of a limit line (LimitLineFunc).
inline constexpr std::int16_t kLimitLinear = stored(LimitLineFunc::Linear);
inline constexpr std::int16_t kLimitQuadratic = stored(LimitLineFunc::Quadratic);
inline constexpr std::int16_t kLimitLog = stored(LimitLineFunc::Log);
inline constexpr std::int16_t kLimitTwoPoint = stored(LimitLineFunc::TwoPoint);

constexpr std::array<std::int16_t, kMaxAxes + 1> allAxesOn() {
  std::array<std::int16_t, kMaxAxes + 1> a{};
  for (auto& v : a) v = kTrue;
  return a;
}

// One limit line (1..50). Its continuity and shown flags hold 1 / 0, not -1 / 0.
struct SpecLine {
  std::int16_t SpecLineFunc = kLimitLinear;
  float SpecLineX1 = 0.0f;
  float SpecLineX2 = 0.0f;
  float SpecLineA = 0.0f;
  float SpecLineB = 0.0f;
  std::int16_t SpecLineCont = 0;
  std::int16_t SpecLineShown = 1;
  std::int16_t SpecLineSetNo = 1;  // setting 1..9
  float SpecLineDeltaA = 0.0f;
  float SpecLineDeltaR = 0.0f;
  // -1 where the line is drawn on axis 1..10 (element 0 unused).
  std::array<std::int16_t, kMaxAxes + 1> SpecLineOnAxis = allAxesOn();

  bool operator==(const SpecLine&) const = default;
};

// One of the nine shared limit-line settings.
struct LimitLineSetting {
  ColorRef SpecLineSetColor = kBlack;
  std::int16_t SpecLineSetType = kLineSolid;
  float SpecLineSetWidth = 0.5f;

  bool operator==(const LimitLineSetting&) const = default;
};

// The nine shared settings (1..9, element 0 unused) and the mirrored-output switch. The
// per-axis switch SpecLinesOnAxis lives with the axis.
struct SpecLineSet {
  std::array<LimitLineSetting, kLimitLineSettings + 1> specLineSets = startupSettings();
  std::int16_t SpecLineSymmetric = kFalse;

  bool operator==(const SpecLineSet&) const = default;

  static constexpr std::array<LimitLineSetting, kLimitLineSettings + 1> startupSettings() {
    return {{{},
             {0x000000, kLineSolid, 0.5f},
             {0xFF0000, kLineSolid, 0.5f},
             {0x00FF00, kLineSolid, 0.5f},
             {0xFF00FF, kLineSolid, 0.5f},
             {0xFFFF00, kLineSolid, 0.5f},
             {0x0000FF, kLineSolid, 0.5f},
             {0x000000, kLineShortDash, 0.5f},
             {0xFF0000, kLineShortDash, 0.5f},
             {0x0000FF, kLineShortDash, 0.5f}}};
  }
};

// The limit lines 1..SpecLineCount and their sampled points (lines 0..50, points
// 0..1000; a line uses 1..501). The point tables live on the heap.
struct LimitLineTable {
  std::int16_t SpecLineCount = 0;
  std::array<SpecLine, kMaxLimitLines + 1> specLines{};
  std::vector<std::array<float, kLimitLinePointSlots>> SpecLinePointX =
      std::vector<std::array<float, kLimitLinePointSlots>>(kMaxLimitLines + 1);
  std::vector<std::array<float, kLimitLinePointSlots>> SpecLinePointY =
      std::vector<std::array<float, kLimitLinePointSlots>>(kMaxLimitLines + 1);
  static constexpr std::int16_t kDefaultSegments = 500;
  std::int16_t SpecLineSegments = kDefaultSegments;
};

// Arrowhead kinds of a line object.
inline constexpr std::int16_t kArrowNone = 0;
inline constexpr std::int16_t kArrowEnd = 1;
inline constexpr std::int16_t kArrowBoth = 2;

struct LineObject {
  float LineX1 = 0.0f;  // page mm
  float LineY1 = 0.0f;
  float LineX2 = 0.0f;
  float LineY2 = 0.0f;
  ColorRef LineColor = kBlack;
  float LineWidth = 0.3f;
  std::int16_t LineArrowKind = kArrowNone;
  float LineArrowLength = 3.0f;
  float LineArrowAngle = 40.0f;  // degrees, full opening
  std::int16_t LineAxis = 0;     // owner axis 0..10

  bool operator==(const LineObject&) const = default;
};

struct RectObject {
  float RectX1 = 0.0f;  // opposite corners, page mm
  float RectY1 = 0.0f;
  float RectX2 = 0.0f;
  float RectY2 = 0.0f;
  ColorRef RectLineColor = kBlack;
  float RectLineWidth = 0.3f;
  std::int16_t RectFillOn = kFalse;
  ColorRef RectFillColor = kWhite;
  std::int16_t RectAxis = 0;

  bool operator==(const RectObject&) const = default;
};

struct EllipseObject {
  float EllipseX1 = 0.0f;  // opposite corners of the bounding box, page mm
  float EllipseY1 = 0.0f;
  float EllipseX2 = 0.0f;
  float EllipseY2 = 0.0f;
  ColorRef EllipseLineColor = kBlack;
  float EllipseLineWidth = 0.3f;
  std::int16_t EllipseFillOn = kFalse;
  ColorRef EllipseFillColor = kWhite;
  std::int16_t EllipseAxis = 0;

  bool operator==(const EllipseObject&) const = default;
};

// A text block; the four corners follow the writing direction.
struct TextObject {
  std::string TextString;  // lines separated by CR LF; at most 30 are drawn
  float TextX1 = 0.0f;     // anchor: top-left corner of the unrotated block
  float TextY1 = 0.0f;
  float TextX2 = 0.0f;  // corner diagonally opposite the anchor
  float TextY2 = 0.0f;
  float TextX3 = 0.0f;  // corner one text height from the anchor
  float TextY3 = 0.0f;
  float TextX4 = 0.0f;  // corner one text width from the anchor
  float TextY4 = 0.0f;
  float TextBoxRight = 0.0f;   // unrotated box: anchor x + width
  float TextBoxBottom = 0.0f;  // unrotated box: anchor y - height
  std::string TextFontName;
  ColorRef TextColor = kBlack;
  float TextFontSize = 3.7044f;
  std::int16_t TextBold = kFalse;
  std::int16_t TextItalic = kFalse;
  std::int16_t TextAxis = 0;
  std::int16_t TextDirection = 0;  // 0, 90, 180, 270

  bool operator==(const TextObject&) const = default;
};

// The four drawing-object tables, 1..count each (element 0 unused).
struct DrawingObjects {
  std::int16_t LineCount = 0;
  std::array<LineObject, kMaxObjects + 1> lines{};
  std::int16_t RectCount = 0;
  std::array<RectObject, kMaxObjects + 1> rects{};
  std::int16_t EllipseCount = 0;
  std::array<EllipseObject, kMaxObjects + 1> ellipses{};
  std::int16_t TextCount = 0;
  std::array<TextObject, kMaxObjects + 1> texts{};
};

// Which lines the pattern report shows and its four angle ranges (stored with the graph).
struct AnalysisSettings {
  std::int16_t AnaOutPeak = kTrue;
  std::int16_t AnaOutSideLobe1 = kTrue;
  std::int16_t AnaOutSideLobe2 = kFalse;
  std::int16_t AnaOut1dB = kTrue;
  std::int16_t AnaOut3dB = kTrue;
  std::int16_t AnaOut10dB = kTrue;
  std::int16_t AnaOutMin = kTrue;
  std::int16_t AnaOutRange1 = kFalse;
  std::int16_t AnaOutRange2 = kFalse;
  std::int16_t AnaOutRange3 = kFalse;
  std::int16_t AnaOutRange4 = kFalse;
  std::int16_t AnaNormRange1 = kTrue;
  std::int16_t AnaNormRange2 = kTrue;
  std::int16_t AnaNormRange3 = kTrue;
  std::int16_t AnaNormRange4 = kTrue;
  std::int16_t AnaPlusMinusRange1 = kTrue;
  std::int16_t AnaPlusMinusRange2 = kTrue;
  std::int16_t AnaPlusMinusRange3 = kTrue;
  std::int16_t AnaPlusMinusRange4 = kTrue;
  float AnaRange1Start = 1.2f;
  float AnaRange1End = 40.0f;
  float AnaRange2Start = 40.0f;
  float AnaRange2End = 180.0f;
  float AnaRange3Start = 2.5f;
  float AnaRange3End = 48.0f;
  float AnaRange4Start = 48.0f;
  float AnaRange4End = 180.0f;

  bool operator==(const AnalysisSettings&) const = default;
};

// Results of the last analysis; every routine overwrites only its own fields. Not stored.
struct AnalysisResults {
  float PeakLevel = 0.0f;
  float PeakAngle = 0.0f;
  float MinLevel = 0.0f;
  float MinAngle = 0.0f;
  float BeamStart = 0.0f;
  float BeamEnd = 0.0f;
  float BeamWidth = 0.0f;
  float Bw3Start = 0.0f;
  float Bw3End = 0.0f;
  float Bw3Width = 0.0f;
  float Bw1Start = 0.0f;
  float Bw1End = 0.0f;
  float Bw1Width = 0.0f;
  float Bw10Start = 0.0f;
  float Bw10End = 0.0f;
  float Bw10Width = 0.0f;
  float SideLobe1MinusAngle = 0.0f;
  float SideLobe1MinusLevel = 0.0f;
  float SideLobe1PlusAngle = 0.0f;
  float SideLobe1PlusLevel = 0.0f;
  float SideLobe2MinusAngle = 0.0f;
  float SideLobe2MinusLevel = 0.0f;
  float SideLobe2PlusAngle = 0.0f;
  float SideLobe2PlusLevel = 0.0f;
  float XpdValue = 0.0f;
  float LevelAtAngleValue = 0.0f;
  float RangeMaxValue = 0.0f;
  float RangeMaxAngle = 0.0f;
  std::int16_t WasZeroTo360 = kFalse;

  bool operator==(const AnalysisResults&) const = default;
};

}  // namespace lobirex::core
