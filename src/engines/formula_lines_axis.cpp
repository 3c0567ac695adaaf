// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/formula_lines_axis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engines/graph_passes.h"
#include "engines/polar_plot.h"
#include "platform/text/numbers.h"

namespace lobirex::engines {

float limitLineLevel(const core::SpecLine& line, float x) {
  const float a = line.SpecLineA;
  const float b = line.SpecLineB;
  const std::optional<core::LimitLineFunc> func = core::limitLineFuncOf(line.SpecLineFunc);
  // The NaN propagates into the sampled points; isDrawableLimitLine refuses such a line
  // beforehand.
  if (!func) return std::nanf("");  // only a damaged file holds another function
  switch (*func) {
    case core::LimitLineFunc::Linear:
      return a * x + b;
    case core::LimitLineFunc::Quadratic:
      // a·x² + b, written as x*(a*x).
      return x * (a * x) + b;
    case core::LimitLineFunc::Log: {
      // log10 of 0 has no value: the curve takes 1e-8 there instead.
      const double u = std::max(std::fabs(static_cast<double>(x)), 1e-8);
      // log10 as the ratio of natural logs, taken of |x|: a=2, b=1, x=100 gives 2·2+1 = 5.
      return a * static_cast<float>(std::log(u) / std::log(10.0)) + b;
    }
    case core::LimitLineFunc::TwoPoint: {
      // The straight line through (X1, A) and (X2, B): X1=0, A=1, X2=10, B=3 gives 2 at x=5. Equal
      // ends would divide by zero, which isDrawableLimitLine refuses.
      const float slope = (b - a) / (line.SpecLineX2 - line.SpecLineX1);
      return a + (x - line.SpecLineX1) * slope;
    }
  }
  return std::nanf("");
}

bool isDrawableLimitLine(const core::SpecLine& line) {
  const float v[] = {line.SpecLineX1, line.SpecLineX2,     line.SpecLineA,
                     line.SpecLineB,  line.SpecLineDeltaA, line.SpecLineDeltaR};
  for (float f : v) {
    // Any NaN or infinity among the six inputs, offsets included, makes the line undrawable.
    if (!std::isfinite(f)) return false;
  }
  if (!core::limitLineFuncOf(line.SpecLineFunc)) return false;
  // Ends closer than the input dialog allows leave no range to sample (and no slope).
  return std::fabs(line.SpecLineX2 - line.SpecLineX1) >= 0.0001f;
}

bool axisShowsLimitLines(const core::Axis& ax) {
  // Only exactly kTrue turns the lines on; an unknown axis kind shows none.
  if (ax.SpecLinesOnAxis != core::kTrue) return false;
  const std::optional<core::AxisKind> kind = core::axisKindOf(ax.AxisKind);
  if (!kind) return false;
  switch (*kind) {
    case core::AxisKind::Rect:
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
      return true;
    case core::AxisKind::Smith:
      return false;
  }
  return false;
}

bool limitLineDrawnOn(const core::SpecLine& line, int axis, bool polar) {
  // The range check comes before indexing SpecLineOnAxis.
  if (axis < 1 || axis > core::kMaxAxes) return false;
  if (line.SpecLineOnAxis[static_cast<std::size_t>(axis)] == 0 || line.SpecLineShown != 1)
    return false;
  if (!isDrawableLimitLine(line)) return false;
  // A polar line also needs at least one segment after rounding.
  return !polar || polarLimitLineSegments(line.SpecLineX1, line.SpecLineX2) >= 1;
}

bool drawsLimitLineOnAxis(const core::Document& doc, int k, int axis) {
  // Both indexes are checked against the stored counts, clamped to their tables, before any
  // lookup.
  if (axis < 1 || axis > std::min<int>(doc.AxisCount, core::kMaxAxes)) return false;
  if (k < 1 || k > std::min<int>(doc.SpecLineCount, core::kMaxLimitLines)) return false;
  const core::Axis& ax = doc.axes[static_cast<std::size_t>(axis)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(ax.AxisKind);
  if (!kind || !axisShowsLimitLines(ax)) return false;
  const core::SpecLine& line = doc.specLines[static_cast<std::size_t>(k)];
  switch (*kind) {
    case core::AxisKind::Rect:
      return limitLineDrawnOn(line, axis, false);
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
    // A Smith axis returns false earlier, since axisShowsLimitLines refuses it.
    case core::AxisKind::Smith:
      return limitLineDrawnOn(line, axis, true);
  }
  return false;
}

int polarLimitLineSegments(float x1, float x2) {
  // In single precision, as the range was always scaled: a span of 0.18 degrees gives
  // exactly half a segment, which rounds to none.
  const float m = std::fabs(x2 - x1) * 1000.0f / 360.0f;
  if (!std::isfinite(m)) return 0;
  // The cap keeps m + 1 points within kMaxSpecLineDrawPoints.
  if (m >= static_cast<float>(kMaxSpecLineDrawPoints - 1)) return kMaxSpecLineDrawPoints - 1;
  return text::roundToDevice(m);
}

namespace {

using core::kTrue;

// Draws a polyline of the axis in a line setting, without markers.
using LimitLinePlotter = void (*)(const core::PageContext& ctx, const core::Axis& ax,
                                  std::span<const float> angle, std::span<const float> level,
                                  const core::PolylineStyle& style);

core::PolylineStyle settingStyle(const core::Document& doc, std::int16_t setNo) {
  // A setting number outside 1..9 (a damaged file) draws with setting 1.
  const int k = setNo >= 1 && setNo <= core::kLimitLineSettings ? setNo : 1;
  const core::LimitLineSetting& set = doc.specLineSets[static_cast<std::size_t>(k)];
  core::PolylineStyle s;
  s.color = set.SpecLineSetColor;
  s.lineType = set.SpecLineSetType;
  s.widthMm = set.SpecLineSetWidth;
  s.markerType = core::kMarkerNone;
  // Even with no marker, every marker field gets a value, so the style passed to the plotter is
  // complete.
  s.markerSize = 1.0f;
  s.spacedMarkers = 0;
  s.markerOutlineColor = 0;
  s.markerFill = 0;
  s.markerFillColor = core::kWhite;
  return s;
}

// Plots the points, then, with symmetric output, their reflection about the angle offset.
void plotWithMirror(const core::PageContext& ctx, const core::Axis& ax, LimitLinePlotter plot,
                    std::span<float> angle, std::span<const float> level,
                    const core::PolylineStyle& style, float deltaA) {
  plot(ctx, ax, angle, level, style);
  if (ctx.doc.SpecLineSymmetric != kTrue) return;
  // Reflects in place: deltaA=10 and x=30 gives -10. The caller's buffer is changed; xs is
  // refilled for the next line, and jx is local.
  for (float& x : angle) x = 2.0f * deltaA - x;
  plot(ctx, ax, angle, level, style);
}

void drawLimitLines(const core::PageContext& ctx, std::int16_t axis, LimitLinePlotter plot,
                    bool polar) {
  if (axis < 1 || axis > core::kMaxAxes) return;
  const core::Document& doc = ctx.doc;
  const core::Axis& ax = doc.axes[static_cast<std::size_t>(axis)];
  // Clamped like the other table counts, so a damaged count cannot read past specLines.
  const int count = std::clamp<int>(doc.SpecLineCount, 0, core::kMaxLimitLines);
  auto onAxis = [&](const core::SpecLine& line) {
    return line.SpecLineOnAxis[static_cast<std::size_t>(axis)] != 0 && line.SpecLineShown == 1;
  };
  // Points of the line being drawn; the shared work buffers stay the data commands'.
  std::vector<float> xs;
  std::vector<float> ys;

  for (int k = 1; k <= count; ++k) {
    const core::SpecLine& line = doc.specLines[static_cast<std::size_t>(k)];
    if (!limitLineDrawnOn(line, axis, polar)) continue;
    // Polar sampling follows the span; rectangular sampling always uses 500 segments, that is 501
    // points.
    const int m = polar ? polarLimitLineSegments(line.SpecLineX1, line.SpecLineX2) : 500;
    const float x1 = line.SpecLineX1;
    // The step is negative when X2 < X1, so sampling then runs from X1 down to X2.
    const float step = (line.SpecLineX2 - x1) / static_cast<float>(m);
    xs.resize(static_cast<std::size_t>(m + 1));
    ys.resize(static_cast<std::size_t>(m + 1));
    for (int j = 0; j <= m; ++j) {
      // Each x is computed from j rather than summed, so rounding does not build up along the
      // line.
      const float x = static_cast<float>(j) * step + x1;
      // The level is computed at the unshifted x; both offsets are added afterwards.
      xs[static_cast<std::size_t>(j)] = x + line.SpecLineDeltaA;
      ys[static_cast<std::size_t>(j)] = limitLineLevel(line, x) + line.SpecLineDeltaR;
    }
    plotWithMirror(ctx, ax, plot, xs, ys, settingStyle(doc, line.SpecLineSetNo),
                   line.SpecLineDeltaA);
  }

  // The joins, once every line is drawn: from the end of a continuous line to the start of
  // the next, whether or not that one is shown here.
  for (int k = 1; k < count; ++k) {
    const core::SpecLine& line = doc.specLines[static_cast<std::size_t>(k)];
    const core::SpecLine& next = doc.specLines[static_cast<std::size_t>(k + 1)];
    // A join needs only this line on the axis and marked continuous; it skips isDrawableLimitLine
    // and checks finiteness below instead.
    if (!onAxis(line) || line.SpecLineCont != 1) continue;
    // Two-point ends use B and A directly, so a join never evaluates the slope of a line whose
    // ends are equal.
    const float endLevel = line.SpecLineFunc == core::kLimitTwoPoint
                               ? line.SpecLineB
                               : limitLineLevel(line, line.SpecLineX2);
    const float startLevel = next.SpecLineFunc == core::kLimitTwoPoint
                                 ? next.SpecLineA
                                 : limitLineLevel(next, next.SpecLineX1);
    // Not const, because plotWithMirror reflects the angles in place.
    float jx[] = {line.SpecLineX2 + line.SpecLineDeltaA, next.SpecLineX1 + next.SpecLineDeltaA};
    const float jy[] = {endLevel + line.SpecLineDeltaR, startLevel + next.SpecLineDeltaR};
    const bool usable = std::isfinite(jx[0]) && std::isfinite(jx[1]) && std::isfinite(jy[0]) &&
                        std::isfinite(jy[1]) && std::isfinite(line.SpecLineDeltaA);
    if (!usable) continue;
    // A join is drawn in the first line's setting and mirrored about the first line's DeltaA.
    plotWithMirror(ctx, ax, plot, jx, jy, settingStyle(doc, line.SpecLineSetNo),
                   line.SpecLineDeltaA);
  }
}

}  // namespace

void DrawRectSpecLines(const core::PageContext& ctx, std::int16_t axis) {
  // The rectangular plotter, with 500 fixed segments.
  drawLimitLines(ctx, axis, plotOnRectAxis, false);
}

void DrawPolarSpecLines(const core::PageContext& ctx, std::int16_t axis) {
  // The polar plotter; segment counts follow each line's span.
  drawLimitLines(ctx, axis, plotOnPolarAxis, true);
}

}  // namespace lobirex::engines
