// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/graph_passes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/legend.h"
#include "engines/formula_lines_axis.h"
#include "engines/hpolar_axis.h"
#include "engines/polar_axis.h"
#include "engines/polar_plot.h"
#include "engines/rect_axis.h"
#include "engines/smith_axis.h"
#include "platform/text/numbers.h"

namespace lobirex::engines {

namespace {

using core::kTrue;

// ---------------------------------------------------------------------------------------
// Trace pipeline

bool readTrace(const core::Document& doc, int t, SeriesBuffers& buf, int& n) {
  // Traces are numbered from 1 and the record is read at index t itself, so t must be at most both
  // the document's trace count and the table size.
  if (t < 1 || t > doc.TraceCount || t > core::kMaxTraces) return false;
  const core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(t)];
  const std::int64_t count = tr.TracePoints;
  const std::int64_t start = tr.TraceStart;
  // The pool holds indices 1..PoolNext - 1; a trace outside it is not read.
  const std::int64_t poolEnd = std::min<std::int64_t>(
      {static_cast<std::int64_t>(doc.PoolAngle.size()),
       static_cast<std::int64_t>(doc.PoolAmp.size()), static_cast<std::int64_t>(doc.PoolNext)});
  // An empty trace passes without a start check. For a non-empty one the last index read is start
  // + count - 1: start 5, count 10 and poolEnd 15 read 5..14 and pass, while count 11 fails.
  if (count < 0 || count > core::kMaxTracePoints) return false;
  if (count > 0 && (start < 1 || start + count > poolEnd)) return false;
  // n is set only on success; on failure the caller's n and buf keep their old contents.
  n = static_cast<int>(count);
  // The buffers are reused from series to series, so they are resized to exactly n points each
  // time.
  buf.angle.resize(static_cast<std::size_t>(n));
  buf.level.resize(static_cast<std::size_t>(n));
  const auto first = static_cast<std::ptrdiff_t>(start);
  std::copy_n(doc.PoolAngle.begin() + first, n, buf.angle.begin());
  std::copy_n(doc.PoolAmp.begin() + first, n, buf.level.begin());
  return true;
}

}  // namespace

int smoothingHalfWindow(std::int16_t count, int n) {
  // A window of count points has (count - 1) / 2 points on each side of its center: count 5 gives
  // 2.
  const int h = text::roundToDevice((static_cast<double>(count) - 1.0) / 2.0);
  // The clamp keeps the window inside the trace: with n = 1 the half window is 0 and the level
  // passes through unchanged.
  return std::clamp(h, 0, std::max(0, n - 1));
}

void smoothDecibels(std::span<float> level, int halfWindow, std::span<float> scratch) {
  const int n = static_cast<int>(level.size());
  // Without this return the clamp below would get an upper bound of -1, below its lower bound of
  // 0.
  if (n == 0) return;
  const int h = std::clamp(halfWindow, 0, n - 1);
  // The window slides: each step adds the value entering it and drops the one leaving it.
  // Values that are not finite are counted apart so that they leave the window again
  // without spoiling the sum.
  for (int i = 0; i < n; ++i) {
    // Means are taken of linear amplitudes in scratch, not of decibels, so 0 dB and 20 dB average
    // to 5.5 (about 14.8 dB), not 10 dB. The levels are overwritten one by one below, but later
    // windows still read the unsmoothed values kept here.
    scratch[static_cast<std::size_t>(i)] = static_cast<float>(
        std::pow(10.0, static_cast<double>(level[static_cast<std::size_t>(i)]) / 20.0));
  }
  double sum = 0.0;
  int infinite = 0;
  int nan = 0;
  auto add = [&](int i, int sign) {
    const float v = scratch[static_cast<std::size_t>(i)];
    if (std::isnan(v)) {
      nan += sign;
    } else if (std::isinf(v)) {
      infinite += sign;
    } else {
      sum += sign * static_cast<double>(v);
    }
  };
  // The first window covers points 0..h.
  for (int i = 0; i <= std::min(h, n - 1); ++i) add(i, 1);
  for (int i = 0; i < n; ++i) {
    const int i1 = std::max(0, i - h);
    const int i2 = std::min(n - 1, i + h);
    if (i > 0) {
      // Trace with n = 5 and h = 2: i = 1 adds point 3, i = 2 adds point 4, i = 3 drops point 0, i
      // = 4 drops point 1, so the last window is 2..4. Near the ends the window is shorter, and
      // the divisor i2 - i1 + 1 follows it.
      if (i + h <= n - 1) add(i2, 1);
      if (i - h - 1 >= 0) add(i - h - 1, -1);
    }
    double mean;
    // A NaN anywhere in the window makes the mean NaN. The floor below does not catch NaN, because
    // NaN < 1e-10 is false.
    if (nan > 0) {
      mean = std::nan("");
    } else if (infinite > 0) {
      mean = HUGE_VAL;
    } else {
      mean = sum / static_cast<double>(i2 - i1 + 1);
    }
    // The floor of 1e-10 is -200 dB after the logarithm. It also catches a window whose levels
    // were all minus infinity, which become 0 in linear terms.
    if (mean < 1e-10) mean = 1e-10;
    level[static_cast<std::size_t>(i)] = static_cast<float>(20.0 * std::log10(mean));
  }
}

int prepareSeriesPoints(const core::Document& doc, int s, SeriesBuffers& buf) {
  // Series slots are numbered from 1 and read at index s.
  if (s < 1 || s > core::kMaxSeries) return -1;
  const core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
  int n = 0;
  // The series names its trace by number. A trace that cannot be read makes the whole series count
  // as not drawn (-1).
  if (!readTrace(doc, st.SeriesDataNo, buf, n)) return -1;
  std::span<float> angle(buf.angle.data(), static_cast<std::size_t>(n));
  std::span<float> level(buf.level.data(), static_cast<std::size_t>(n));
  // Smoothing runs first, on the levels as stored, before any factor or unit change below touches
  // them.
  if (st.SeriesSmoothing == kTrue) {
    buf.scratch.resize(static_cast<std::size_t>(n));
    smoothDecibels(level, smoothingHalfWindow(st.SeriesSmoothNum, n), buf.scratch);
  }
  if (st.SeriesAngScaleOn == kTrue) {
    for (float& a : angle) a *= st.SeriesAngScale;
  }
  if (st.SeriesAmpScaleOn == kTrue) {
    for (float& l : level) l *= st.SeriesAmpScale;
  }
  // The conversion to linear follows the level factor: level -6 with factor 2 becomes -12 dB, then
  // 10^(-0.6), about 0.251.
  if (st.SeriesDbToLinear == kTrue) {
    for (float& l : level) l = static_cast<float>(std::pow(10.0, static_cast<double>(l) / 20.0));
  }
  if (st.SeriesRadToDeg == kTrue) {
    // The conversion to degrees follows the angle factor, so the factor applies to radians: 1.5708
    // rad becomes about 90.
    for (float& a : angle) a = a * 180.0f / 3.141593f;
  }
  return n;
}

core::PolylineGeometry rectGeometryOf(const core::Axis& ax) {
  core::PolylineGeometry g;
  // The frame runs left, right, bottom, top in page mm, followed by the data values at those same
  // four edges.
  g.frame = {ax.RectFrameLeft,   ax.RectFrameLeft + ax.RectFrameWidth,
             ax.RectFrameBottom, ax.RectFrameBottom + ax.RectFrameHeight,
             ax.RectXLeft,       ax.RectXRight,
             ax.RectYBottom,     ax.RectYTop};
  g.fold = rectFoldOf(ax);
  return g;
}

PolarGeometry polarGeometryOf(const core::Axis& ax, float ampCenter) {
  PolarGeometry g;
  g.centerX = ax.PolarCenterX;
  g.centerY = ax.PolarCenterY;
  g.radius = ax.PolarRadius;
  g.ampOuter = ax.PolarAmpOuter;
  // The center level comes from the caller rather than the axis, so a Smith chart can pin it to 0
  // whatever PolarAmpCenter holds.
  g.ampCenter = ampCenter;
  g.topAngle = ax.PolarTopAngle;
  g.direction = ax.PolarDirection;
  g.halfFlag = ax.PolarHalfFlag;
  return g;
}

void plotOnRectAxis(const core::PageContext& ctx, const core::Axis& ax,
                    std::span<const float> angle, std::span<const float> level,
                    const core::PolylineStyle& style) {
  core::DrawStyledPolyline(ctx.canvas(), rectGeometryOf(ax), angle, level, style);
}

void plotOnPolarAxis(const core::PageContext& ctx, const core::Axis& ax,
                     std::span<const float> angle, std::span<const float> level,
                     const core::PolylineStyle& style) {
  DrawPolarStyledPolyline(ctx.canvas(), polarGeometryOf(ax, ax.PolarAmpCenter), angle, level,
                          style);
}

core::FoldMode rectFoldOf(const core::Axis& ax) {
  // The -180..180 switch is tested first, so it decides the fold when both switches are on.
  if (ax.RectFold180 == kTrue) return core::FoldMode::Minus180To180;
  if (ax.RectFold360 == kTrue) return core::FoldMode::Zero360;
  return core::FoldMode::None;
}

namespace {

// ---------------------------------------------------------------------------------------
// The pass family

core::PolylineStyle styleOf(const core::SeriesStyle& st) {
  core::PolylineStyle s;
  s.color = st.SeriesLineColor;
  s.lineType = st.SeriesLineType;
  s.widthMm = st.SeriesLineWidth;
  s.markerType = st.SeriesMarkerType;
  s.markerSize = st.SeriesMarkerSize;
  s.spacedMarkers = st.SeriesSameInterval;
  s.markerOutlineColor = st.SeriesMarkerOutColor;
  s.markerFill = st.SeriesMarkerFill;
  s.markerFillColor = st.SeriesMarkerInColor;
  return s;
}

// Plots n points of the buffers in a series' style.
using Plotter = void (*)(const core::PageContext& ctx, const core::Axis& ax,
                         std::span<const float> angle, std::span<const float> level,
                         const core::PolylineStyle& style);

// A Smith chart puts level 0 (a reflection coefficient of no magnitude) at its center.
void plotSmith(const core::PageContext& ctx, const core::Axis& ax, std::span<const float> angle,
               std::span<const float> level, const core::PolylineStyle& style) {
  DrawPolarStyledPolyline(ctx.canvas(), polarGeometryOf(ax, 0.0f), angle, level, style);
}

// Every series bound to the axis, in series order, through the pipeline and the plotter;
// with its mirrored copy when asked.
void drawSeries(const core::PageContext& ctx, std::int16_t axis, Plotter plot) {
  const core::Document& doc = ctx.doc;
  // With no traces loaded, no series can be read, so the loop is skipped.
  if (doc.TraceCount < 1) return;
  const core::Axis& ax = doc.axes[static_cast<std::size_t>(axis)];
  SeriesBuffers buf;
  // Every series slot is scanned in number order, so a higher-numbered series is drawn over a
  // lower one on the same axis.
  for (int s = 1; s <= core::kMaxSeries; ++s) {
    const core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
    if (st.SeriesAxisNo != axis) continue;
    const int n = prepareSeriesPoints(doc, s, buf);
    // This skips both an unreadable series (-1) and one with an empty trace (0).
    if (n < 1) continue;
    // The angles stay writable because the mirrored copy negates them in place. The next series
    // refills the buffer, so the negation does not carry over.
    const std::span<float> angle(buf.angle.data(), static_cast<std::size_t>(n));
    const std::span<const float> level(buf.level.data(), static_cast<std::size_t>(n));
    const core::PolylineStyle style = styleOf(st);
    plot(ctx, ax, angle, level, style);
    if (st.SeriesSymOut == kTrue) {
      // The mirrored copy keeps the levels and the style and flips only the sign of each angle: 30
      // becomes -30.
      for (float& a : angle) a = -a;
      plot(ctx, ax, angle, level, style);
    }
  }
}

LegendPlace rectLegendPlace(const core::Axis& ax, int pos) {
  const float w = ax.RectFrameWidth;
  const float l = ax.RectFrameLeft;
  const float h = ax.RectFrameHeight;
  const float b = ax.RectFrameBottom;
  // Only a damaged file holds another number.
  if (pos < 1 || pos > core::kAxisKindTraits[core::AxisKind::Rect].legendPositions) pos = 1;
  // Position 6 gives column 1 and row 1: x is the frame's middle, y lies h / 45 + 1 mm below its
  // top, and the anchor code is 2.
  const int col = (pos - 1) % 4;  // left, center, right inside, right outside
  const int row = (pos - 1) / 4;  // above, upper edge, middle, lower edge
  // Every inner point keeps a margin of a 45th of the frame plus 1 mm from the edge. The fourth
  // column sits the same distance outside the right edge.
  const float xs[] = {l + w / 45.0f + 1.0f, l + w / 2.0f, l + w - w / 45.0f - 1.0f,
                      l + w + w / 45.0f + 1.0f};
  const float ys[] = {b + h + 1.0f, b + h - h / 45.0f - 1.0f, b + h / 2.0f, b + h / 45.0f + 1.0f};
  // The outside-right column reuses the left column's anchor code in each row. The top and bottom
  // rows share the codes 7, 8, 9.
  static constexpr std::int16_t kAnchors[4][4] = {
      {7, 8, 9, 7}, {1, 2, 3, 1}, {4, 5, 6, 4}, {7, 8, 9, 7}};
  return {xs[col], ys[row], kAnchors[row][col]};
}

LegendPlace polarLegendPlace(const core::Axis& ax, int pos, int lastPos) {
  const float cx = ax.PolarCenterX;
  const float cy = ax.PolarCenterY;
  const float r = ax.PolarRadius;
  const float sn = ax.ScaleNumberFontSize;
  const float at = ax.AngleTitleFontSize;
  // yHigh clears the circle, a band of scale numbers and part of the angle title. yLow sits just
  // above the circle plus the angle title height.
  const float yHigh = cy + 1.1f * r + 1.3f * sn + 0.2f * at;
  const float yLow = cy + r + 1.2f * at;
  // With the scale numbers placed outside, positions 4..7 move farther right to clear them.
  const bool outside = ax.PolarScaleNumberPos == 1;
  if (pos < 1 || pos > lastPos) pos = 1;
  switch (pos) {
    case 1:
      // Positions 1 and 3 drop to the lower height on the side chosen by PolarDirection: direction
      // 1 lowers the left one, direction -1 the right one.
      return {cx - r, ax.PolarDirection == 1 ? yLow : yHigh, 7};
    case 2:
      return {cx, yHigh, 8};
    case 3:
      return {cx + r, ax.PolarDirection == -1 ? yLow : yHigh, 9};
    case 4:
      return {cx + r + (outside ? 4.0f * sn : 0.2f * sn), cy + r, 7};
    case 5:
      return {cx + r + (outside ? 5.0f * sn : 0.2f * sn), cy + r, 1};
    case 6:
      return {cx + r + (outside ? 4.0f : 2.0f) * sn, cy + 0.6f * sn, 7};
    // The default branch serves every position from 7 up to lastPos, since larger numbers were
    // already turned into 1.
    default:
      return {cx + r + (outside ? 4.0f : 2.0f) * sn, cy - 0.6f * sn, 1};
  }
}

LegendPlace smithLegendPlace(const core::Axis& ax, int pos) {
  const float cx = ax.PolarCenterX;
  const float cy = ax.PolarCenterY;
  const float r = ax.PolarRadius;
  if (pos < 1 || pos > core::kAxisKindTraits[core::AxisKind::Smith].legendPositions) pos = 1;
  switch (pos) {
    case 1:
      return {cx - r, cy + r, 7};
    case 2:
      return {cx, cy + 1.05f * r, 8};
    case 3:
      return {cx + r, cy + r, 9};
    case 4:
      // Positions 3, 4 and 5 share the corner point cx + r, cy + r and differ only in their anchor
      // code.
      return {cx + r, cy + r, 7};
    case 5:
      return {cx + r, cy + r, 1};
    case 6:
      return {cx + 1.05f * r, cy, 7};
    default:
      return {cx + 1.05f * r, cy, 1};
  }
}

// The legend when the axis shows one. On the screen the hit box is cleared first, so a
// legend that draws nothing leaves no box to pick.
void drawLegendAt(const core::PageContext& ctx, std::int16_t axis, const LegendPlace& place) {
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  // The box is cleared before the shown test, so a hidden legend leaves no stale box from an
  // earlier draw.
  if (core::AxisPageHits* hits = core::screenHits(ctx, axis))
    core::setHitRect(hits->LegendHitRect, 0.0f, 0.0f, 0.0f, 0.0f);
  if (ax.LegendShown != kTrue) return;
  // The user's offsets are added after the place is chosen, so they move the legend the same way
  // at every position.
  core::DrawLegend(ctx, axis, place.anchor, place.x + ax.LegendOffsetX, place.y + ax.LegendOffsetY);
}

bool validAxis(const core::PageContext&, std::int16_t axis) {
  return axis >= 1 && axis <= core::kMaxAxes;
}

}  // namespace

void DrawRectGraph(const core::PageContext& ctx, std::int16_t axis) {
  if (!validAxis(ctx, axis)) return;
  // The axis is drawn first, so the series, the limit lines and, last of all, the legend lie on
  // top of it.
  DrawRectAxis(ctx, axis);
  // The fold of angle data is taken from the axis by the plotter and the limit
  // lines; the legend samples are drawn in page millimetres, never folded.
  drawSeries(ctx, axis, plotOnRectAxis);
  const core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  // The limit lines come after all series and are skipped entirely when the axis' switch is off.
  if (axisShowsLimitLines(ax)) DrawRectSpecLines(ctx, axis);
  drawLegendAt(ctx, axis, rectLegendPlace(ax, ax.LegendPosition));
}

namespace {

// The polar circle and the half circle differ only in their axis drawer, the half flag they
// force on the axis and the number of legend positions their kind offers.
void drawPolarFamily(const core::PageContext& ctx, std::int16_t axis,
                     void (*drawAxis)(const core::PageContext&, std::int16_t),
                     std::int16_t halfFlag, core::AxisKind kind) {
  if (!validAxis(ctx, axis)) return;
  drawAxis(ctx, axis);
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  // The half flag is written to the axis after the axis is drawn but before any series.
  // polarGeometryOf copies it into the geometry each plot uses, and the value stays in the
  // document.
  ax.PolarHalfFlag = halfFlag;
  drawSeries(ctx, axis, plotOnPolarAxis);
  if (axisShowsLimitLines(ax)) DrawPolarSpecLines(ctx, axis);
  drawLegendAt(
      ctx, axis,
      polarLegendPlace(ax, ax.LegendPosition, core::kAxisKindTraits[kind].legendPositions));
}

}  // namespace

void DrawPolarGraph(const core::PageContext& ctx, std::int16_t axis) {
  drawPolarFamily(ctx, axis, DrawPolarAxis, core::kFalse, core::AxisKind::Polar);
}

void DrawHalfPolarGraph(const core::PageContext& ctx, std::int16_t axis) {
  drawPolarFamily(ctx, axis, DrawHalfPolarAxis, kTrue, core::AxisKind::HalfPolar);
}

void DrawSmithGraph(const core::PageContext& ctx, std::int16_t axis) {
  if (!validAxis(ctx, axis)) return;
  DrawSmithAxis(ctx, axis);
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  // A Smith chart always plots on a full circle. It has no limit-line step, so the legend follows
  // the series directly.
  ax.PolarHalfFlag = core::kFalse;
  drawSeries(ctx, axis, plotSmith);
  drawLegendAt(ctx, axis, smithLegendPlace(ax, ax.LegendPosition));
}

LegendPlace legendPlaceOf(const core::Axis& ax, int position) {
  const std::optional<core::AxisKind> kind = core::axisKindOf(ax.AxisKind);
  // An axis kind number that no kind matches gets the default place, (0, 0) with anchor 7.
  if (!kind) return {};
  switch (*kind) {
    case core::AxisKind::Rect:
      return rectLegendPlace(ax, position);
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
      return polarLegendPlace(ax, position, core::kAxisKindTraits[*kind].legendPositions);
    case core::AxisKind::Smith:
      return smithLegendPlace(ax, position);
  }
  // This is reached only by a kind value outside the four handled in the switch.
  return {};
}

namespace {

core::AxisGraphPass graphPassOf(core::AxisKind kind) {
  switch (kind) {
    case core::AxisKind::Rect:
      return DrawRectGraph;
    case core::AxisKind::Polar:
      return DrawPolarGraph;
    case core::AxisKind::HalfPolar:
      return DrawHalfPolarGraph;
    case core::AxisKind::Smith:
      return DrawSmithGraph;
  }
  // A kind not handled above gets an empty pass.
  return {};
}

}  // namespace

core::AxisGraphPasses makeAxisGraphPasses() {
  core::AxisGraphPasses passes;
  // One pass is filled in for each kind listed in core::kAxisKinds.
  for (const core::AxisKind kind : core::kAxisKinds) passes[kind] = graphPassOf(kind);
  return passes;
}

}  // namespace lobirex::engines
