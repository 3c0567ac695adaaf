// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/axis_init.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/kinds.h"
#include "core/name_tables.h"
#include "core/path_text.h"

namespace lobirex::core {

namespace {

bool isAxisNumber(int a) {
  return a >= 1 && a <= kMaxAxes;
}

Axis& axisAt(Document& doc, int a) {
  return doc.axes[static_cast<std::size_t>(a)];
}

// The number of steps in a range: the quotient as a 32-bit float (the value the axis drawers
// count with, so the fonts are sized for the divisions that are drawn; 0.35 / 0.1 is 3.5
// there and gives 4), rounded to the nearest integer with halves to the even neighbour, as a
// 16-bit count. A quotient that is not a number or does not fit 16 bits (a zero or tiny
// step) is held at the largest count, so a damaged value gives tiny fonts instead of a crash.
int roundedCount(float quotient) {
  if (std::isnan(quotient)) return 0;
  const double q = std::fabs(static_cast<double>(quotient));
  if (q > 32766.0) return 32766;
  return static_cast<int>(std::nearbyint(q));
}

// Title sizes shared by the polar and Smith initialisers.
void setCircleTitleSizes(Axis& ax, float r) {
  const int lm = TextByteLength(ax.MainTitleText);
  const int ls = TextByteLength(ax.SubTitleText);
  ax.MainTitleFontSize = lm <= 40 ? r * 2.4f / 40.0f * 2.0f : 4.8f * r / static_cast<float>(lm);
  ax.SubTitleFontSize = ls <= 40 ? r * 2.4f / 40.0f * 2.0f : 4.8f * r / static_cast<float>(ls);
  if (ax.SubTitleFontSize > ax.MainTitleFontSize && !ax.MainTitleText.empty()) {
    ax.SubTitleFontSize = ax.MainTitleFontSize;
  }
}

void centerOnPaper(const Document& doc, Axis& ax) {
  ax.PolarCenterX = doc.PaperWidthMm / 2.0f;
  ax.PolarCenterY = doc.PaperHeightMm / 2.0f;
  if (doc.PaperHeightMm > doc.PaperWidthMm) ax.PolarCenterX += 5.0f;
}

// Common part of the polar and half-polar initialisers; returns the spacing of the amplitude
// circles and the widest amplitude scale number, which size the scale-number font.
struct PolarSpacing {
  float s;
  float w;
};

PolarSpacing initPolarCommon(Document& doc, Axis& ax) {
  const float r = ax.PolarRadius;
  ax.PolarScaleNumberPos = 8;
  ax.PolarAngleMinorStep = ax.PolarAngleStep;
  centerOnPaper(doc, ax);

  const float span = ax.PolarAmpOuter - ax.PolarAmpCenter;
  int n = roundedCount(span / ax.PolarAmpStep);
  if (n == 0) n = 1;
  const float f = span / static_cast<float>(n);
  std::size_t widest = 0;
  for (int i = 1; i <= n; ++i) {
    const float level = ax.PolarAmpCenter + static_cast<float>(i) * f;
    widest = std::max(widest, FormatDecimals(level, ax.AmpDecimals).size());
  }
  // Decimals outside 0..6 format as nothing; count one character rather than divide by 0.
  const float w = static_cast<float>(std::max<std::size_t>(widest, 1));
  const float s = r / static_cast<float>(n);

  const int la = TextByteLength(ax.AngleTitleText);
  ax.AngleTitleFontSize = la < 26 ? 2.0f * r / 25.0f : 2.0f * r / static_cast<float>(la);
  ax.AmpTitleFontSize = ax.AngleTitleFontSize;
  setCircleTitleSizes(ax, r);
  ax.LegendFontSize = 2.0f * r / 30.0f;
  ax.LegendLineLength = 2.0f * r / 10.0f;

  ax.PolarDirArrowStartLen = 0.1f;
  ax.PolarDirArrowArc = 5.0f;
  ax.PolarDirArrowColor = kBlack;
  ax.PolarDirArrowWidth = 0.3f;
  ax.PolarDirArrowHeadLen = static_cast<float>(2.0 * 3.14159265358979 * r / 180.0);
  ax.PolarDirArrowHeadAngle = 40.0f;
  return {s, w};
}

}  // namespace

void InitNewAxis(Document& doc, int a) {
  if (!isAxisNumber(a)) return;
  Axis& ax = axisAt(doc, a);
  ax.AxisShown = kTrue;

  ax.ScaleNumberFontName = doc.NewAxisScaleNumberFontName;
  ax.AngleTitleFontName = doc.NewAxisAngleTitleFontName;
  ax.AmpTitleFontName = doc.NewAxisAmpTitleFontName;
  ax.MainTitleFontName = doc.NewAxisMainTitleFontName;
  ax.SubTitleFontName = doc.NewAxisSubTitleFontName;
  ax.LegendFontName = doc.NewAxisLegendFontName;

  ax.FrameLineWidth = doc.NewAxisFrameLineWidth;
  ax.FrameLineColor = doc.NewAxisFrameLineColor;
  ax.GridLineWidth = doc.NewAxisGridLineWidth;
  ax.GridLineColor = doc.NewAxisGridLineColor;

  ax.ScaleNumberFontColor = ax.AngleTitleFontColor = ax.AmpTitleFontColor = kBlack;
  ax.MainTitleFontColor = ax.SubTitleFontColor = ax.LegendFontColor = kBlack;
  ax.ScaleNumberFontBold = ax.AngleTitleFontBold = ax.AmpTitleFontBold = kFalse;
  ax.MainTitleFontBold = ax.SubTitleFontBold = ax.LegendFontBold = kFalse;
  ax.ScaleNumberFontItalic = ax.AngleTitleFontItalic = ax.AmpTitleFontItalic = kFalse;
  ax.MainTitleFontItalic = ax.SubTitleFontItalic = ax.LegendFontItalic = kFalse;

  ax.MainTitleShown = ax.SubTitleShown = ax.AngleTitleShown = ax.AmpTitleShown = kTrue;
  ax.MainTitleOffsetX = ax.MainTitleOffsetY = 0.0f;
  ax.SubTitleOffsetX = ax.SubTitleOffsetY = 0.0f;
  ax.AngleTitleOffsetX = ax.AngleTitleOffsetY = 0.0f;
  ax.AmpTitleOffsetX = ax.AmpTitleOffsetY = 0.0f;

  ax.LegendShown = kFalse;
  ax.LegendPosition = 1;
  ax.LegendFrameOn = kFalse;
  // The legend frame follows the first axis's frame until the kind says otherwise.
  ax.LegendFrameWidth = doc.axes[1].FrameLineWidth;
  ax.LegendFrameColor = kBlack;
  ax.LegendOffsetX = ax.LegendOffsetY = 0.0f;
  ax.LegendCount = 0;
  ax.LegendFillOn = kFalse;
  ax.LegendFillColor = kWhite;

  ax.SpecLinesOnAxis = kTrue;
  for (int k = 1; k <= kMaxLimitLines; ++k) {
    doc.specLines[static_cast<std::size_t>(k)].SpecLineOnAxis[static_cast<std::size_t>(a)] = kTrue;
  }

  const std::optional<AxisKind> kind = axisKindOf(ax.AxisKind);
  if (!kind) return;
  switch (*kind) {
    case AxisKind::Rect:
      InitRectAxis(doc, a);
      break;
    case AxisKind::Polar:
      InitPolarAxis(doc, a);
      break;
    case AxisKind::HalfPolar:
      InitHalfPolarAxis(doc, a);
      break;
    case AxisKind::Smith:
      InitSmithAxis(doc, a);
      break;
  }
}

void InitRectAxis(Document& doc, int a) {
  if (!isAxisNumber(a)) return;
  Axis& ax = axisAt(doc, a);

  ax.RectFrameLeft = doc.PaperWidthMm / 2.0f - ax.RectFrameWidth / 2.0f;
  ax.RectFrameBottom = doc.PaperHeightMm / 2.0f - ax.RectFrameHeight / 2.0f;
  if (doc.PaperHeightMm > doc.PaperWidthMm) ax.RectFrameLeft += 5.0f;

  int nx = roundedCount((ax.RectXRight - ax.RectXLeft) / ax.RectXStep) + 1;
  int ny = roundedCount((ax.RectYTop - ax.RectYBottom) / ax.RectYStep) + 1;
  if (nx < 2) nx = 2;
  if (ny < 2) ny = 2;
  const float byWidth = ax.RectFrameWidth * 2.0f / (static_cast<float>(nx - 1) * 6.0f);
  const float byHeight = ax.RectFrameHeight / (static_cast<float>(ny - 1) * 2.5f);
  ax.ScaleNumberFontSize = byHeight < byWidth ? byHeight : byWidth;

  ax.AngleTitleFontSize = ax.RectFrameWidth / 35.0f * 2.0f;
  ax.AmpTitleFontSize = ax.AngleTitleFontSize;

  const int lm = TextByteLength(ax.MainTitleText);
  const int ls = TextByteLength(ax.SubTitleText);
  const auto titleSize = [&](int len) {
    if (len > 40) {
      return static_cast<float>(static_cast<double>(ax.RectFrameWidth) * 1.15 * 2.0 / len);
    }
    return ax.RectFrameWidth / 35.0f * 2.0f;
  };
  ax.MainTitleFontSize = titleSize(lm);
  ax.SubTitleFontSize = titleSize(ls);
  if (ax.SubTitleFontSize > ax.MainTitleFontSize && lm >= 1) {
    ax.SubTitleFontSize = ax.MainTitleFontSize;
  }

  ax.LegendFrameOn = kTrue;
  ax.LegendFillOn = kTrue;
  ax.LegendPosition = 7;
  ax.LegendOffsetX = ax.LegendOffsetY = 0.0f;
  ax.LegendFrameColor = kBlack;
  ax.LegendFrameWidth = 0.3f;
  ax.LegendFillColor = kWhite;
  ax.LegendFontSize = ax.RectFrameWidth / 30.0f;
  ax.LegendLineLength = ax.RectFrameWidth / 10.0f;

  ax.RectFold360 = kFalse;
  ax.RectFold180 = kFalse;
}

void InitPolarAxis(Document& doc, int a) {
  if (!isAxisNumber(a)) return;
  Axis& ax = axisAt(doc, a);
  ax.PolarHalfFlag = kFalse;
  const PolarSpacing sp = initPolarCommon(doc, ax);
  const float byWidth = sp.s / 2.5f / sp.w * 2.0f;
  const double rad = static_cast<double>(ax.PolarAngleStep) * 3.14159265358979 / 180.0;
  const float byAngle = static_cast<float>(sp.s / 2.5f * std::sin(rad) / 0.75);
  ax.ScaleNumberFontSize = byAngle < byWidth ? byAngle : byWidth;
}

void InitHalfPolarAxis(Document& doc, int a) {
  if (!isAxisNumber(a)) return;
  Axis& ax = axisAt(doc, a);
  ax.PolarHalfFlag = kTrue;
  const PolarSpacing sp = initPolarCommon(doc, ax);
  ax.PolarCenterY = (doc.PaperHeightMm - ax.PolarRadius) / 2.0f;
  ax.ScaleNumberFontSize = sp.s / 2.5f / sp.w * 2.0f;
}

void InitSmithAxis(Document& doc, int a) {
  if (!isAxisNumber(a)) return;
  Axis& ax = axisAt(doc, a);
  const float r = ax.PolarRadius;
  ax.PolarTopAngle = 90.0f;
  ax.PolarDirection = -1;
  ax.LegendPosition = 3;

  ax.SmithVswrCircleShown = kFalse;
  ax.SmithVswrValue = 1.5f;
  ax.SmithVswrCircleWidth = 0.3f;
  ax.SmithVswrCircleColor = kRed;
  ax.SmithVswrLabelShown = kTrue;
  ax.SmithGridLabelsShown = kTrue;

  centerOnPaper(doc, ax);
  ax.ScaleNumberFontSize = r / 3.0f / 2.0f / 3.0f;
  setCircleTitleSizes(ax, r);
  ax.LegendFontSize = 2.0f * r / 30.0f;
  ax.LegendLineLength = 2.0f * r / 10.0f;
}

// Every per-axis member lives in one of the parts below; CopyAxisSettings copies parts as a
// whole, so this check fails when a member is added to Axis directly instead of to a part.
namespace {
struct AxisParts : TextStyles,
                   AxisTitles,
                   AxisLists,
                   AxisSettings,
                   AxisLegend,
                   RectScale,
                   PolarScale,
                   PolarDirArrow,
                   SmithGrid {};
}  // namespace
static_assert(sizeof(Axis) == sizeof(AxisParts),
              "per-axis members belong in a part record; decide how CopyAxisSettings treats it");

void CopyAxisSettings(Document& doc, int from, int to) {
  if (!isAxisNumber(from) || !isAxisNumber(to) || from == to) return;
  if (doc.AxisCount < to) doc.AxisCount = static_cast<std::int16_t>(to);
  const Axis& src = axisAt(doc, from);
  Axis& dst = axisAt(doc, to);

  // Common settings: everything but the pending rebuild, which the caller decides, and the
  // rotated amplitude title, which only rectangular axes carry over.
  const std::int16_t keepRebuild = dst.RebuildScaleLabels;
  const std::int16_t keepRotated = dst.AmpTitleRotated;
  static_cast<AxisSettings&>(dst) = static_cast<const AxisSettings&>(src);
  dst.RebuildScaleLabels = keepRebuild;
  const std::optional<AxisKind> srcKind = axisKindOf(src.AxisKind);
  if (!srcKind || kAxisKindTraits[*srcKind].titleLayout != TitleLayout::Rect) {
    dst.AmpTitleRotated = keepRotated;
  }

  static_cast<TextStyles&>(dst) = static_cast<const TextStyles&>(src);
  static_cast<AxisTitles&>(dst) = static_cast<const AxisTitles&>(src);
  static_cast<AxisLegend&>(dst) = static_cast<const AxisLegend&>(src);

  for (int k = 1; k <= kMaxLimitLines; ++k) {
    auto& onAxis = doc.specLines[static_cast<std::size_t>(k)].SpecLineOnAxis;
    onAxis[static_cast<std::size_t>(to)] = onAxis[static_cast<std::size_t>(from)];
  }
  const int legendCount = std::clamp<int>(src.LegendCount, 0, kMaxLegendEntries);
  for (int k = 1; k <= legendCount; ++k) {
    dst.legendEntries[static_cast<std::size_t>(k)] = src.legendEntries[static_cast<std::size_t>(k)];
  }

  if (const std::optional<AxisKind> kind = axisKindOf(src.AxisKind)) {
    switch (*kind) {
      case AxisKind::Rect:
        static_cast<RectScale&>(dst) = static_cast<const RectScale&>(src);
        break;
      case AxisKind::Polar:
      case AxisKind::HalfPolar:
        static_cast<PolarScale&>(dst) = static_cast<const PolarScale&>(src);
        static_cast<PolarDirArrow&>(dst) = static_cast<const PolarDirArrow&>(src);
        break;
      case AxisKind::Smith:
        dst.PolarAmpOuter = src.PolarAmpOuter;
        dst.PolarAmpCenter = src.PolarAmpCenter;
        dst.PolarRadius = src.PolarRadius;
        dst.PolarTopAngle = src.PolarTopAngle;
        dst.PolarDirection = src.PolarDirection;
        dst.PolarCenterX = src.PolarCenterX;
        dst.PolarCenterY = src.PolarCenterY;
        static_cast<SmithGrid&>(dst) = static_cast<const SmithGrid&>(src);
        break;
    }
  }

  // Scale labels as the user left them; their boxes are where the target was last drawn.
  dst.ScaleLabelCount = src.ScaleLabelCount;
  const int labelCount = std::clamp<int>(src.ScaleLabelCount, 0, kMaxScaleLabels);
  for (int k = 1; k <= labelCount; ++k) {
    static_cast<ScaleLabelData&>(dst.scaleLabels[static_cast<std::size_t>(k)]) =
        static_cast<const ScaleLabelData&>(src.scaleLabels[static_cast<std::size_t>(k)]);
  }
}

}  // namespace lobirex::core
