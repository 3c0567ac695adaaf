// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_grid.h"

#include <array>
#include <cmath>

#include "core/primitives.h"
#include "engines/axis_labels.h"

namespace lobirex::engines {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Anything above this is over every cap; clamping first keeps the conversion defined.
constexpr double kCountClamp = static_cast<double>(kMaxGridSegments) + 1.0;

}  // namespace

std::int64_t divisionCount(float ratio) {
  if (!std::isfinite(ratio)) return 0;
  const double n = std::nearbyint(std::fabs(static_cast<double>(ratio)));
  if (n < 1.0) return 1;
  return static_cast<std::int64_t>(std::min(n, kCountClamp));
}

PolarFrame polarFrame(const core::Axis& ax, bool half) {
  PolarFrame f;
  f.R = ax.PolarRadius;
  f.Cx = ax.PolarCenterX;
  f.Cy = ax.PolarCenterY;

  const std::int64_t nA = divisionCount((ax.PolarAmpOuter - ax.PolarAmpCenter) / ax.PolarAmpStep);
  const std::int64_t nTheta = divisionCount((half ? 180.0f : 360.0f) / ax.PolarAngleStep);
  f.ampDivided = nA > 0;
  f.angleDivided = nTheta > 0;
  f.nA = f.ampDivided ? nA : 1;
  f.nTheta = f.angleDivided ? nTheta : 1;
  // A minor step that gives no count draws no minor divisions.
  if (f.ampDivided)
    f.nAm = std::max<std::int64_t>(1, divisionCount(ax.PolarAmpStep / ax.PolarAmpMinorStep));
  if (f.angleDivided)
    f.nThetaM =
        std::max<std::int64_t>(1, divisionCount(ax.PolarAngleStep / ax.PolarAngleMinorStep));

  f.dr = f.R / static_cast<float>(f.nA);
  f.ddr = f.dr / static_cast<float>(f.nAm);
  f.dTheta = (half ? 180.0f : 360.0f) / static_cast<float>(f.nTheta);
  f.ddTheta = f.dTheta / static_cast<float>(f.nThetaM);
  f.t = f.R / 20.0f;
  f.tm = f.R / 40.0f;
  f.gridDrawn = polarGridFits(f, effectiveGridStyle(ax.AxisGridStyle), half,
                              !half && effectiveScaleNumberPos(ax.PolarScaleNumberPos) == 1);
  return f;
}

bool polarGridFits(const PolarFrame& f, std::int16_t g, bool half, bool separateScale) {
  if (f.nA > kMaxGridMajors || f.nTheta > kMaxGridMajors || f.nAm > kMaxGridMinorsPerInterval ||
      f.nThetaM > kMaxGridMinorsPerInterval)
    return false;

  // Mirrors what the circle and half-circle drawers emit for each part. Every circle costs
  // at least one segment, so the walk over the circles stops within the cap.
  std::int64_t segments = 0;
  const auto within = [&](std::int64_t n) {
    segments += n;
    return segments <= kMaxGridSegments;
  };

  // Radials: a major line or tick per direction and its minor ones (the half circle's first
  // direction is the diameter, drawn whatever the grid), and the tick style's diameters.
  if (f.angleDivided && !within(f.nTheta * f.nThetaM - (half ? 1 : 0))) return false;
  if (g == 0 && !within(half ? 1 : 2)) return false;
  if (separateScale && !within(1 + (f.ampDivided ? f.nA * f.nAm : 0))) return false;
  if (!f.ampDivided) return true;

  // Circles (arcs over the diameter for the half circle): one ellipse, the chords of a styled
  // arc, or the ticks that stand for the circle in the tick styles.
  const float sweep = core::arcSweep(0.0f, half ? 180.0f : 360.0f);
  const auto chords = [&](float r) {
    return static_cast<std::int64_t>(core::arcPointCount(sweep, r)) - 1;
  };
  const std::int64_t ticks = half ? 3 : 4;
  // The full circle's solid styles draw ellipses (the minor circles of style 5 are ticks).
  const auto major = [&](float r) -> std::int64_t {
    if (g == 0) return ticks;
    if (!half && (g == 1 || g == 5)) return 1;
    return chords(r);
  };
  const auto minor = [&](float r) -> std::int64_t {
    if (g < 1 || g > 4) return ticks;
    if (!half && g == 1) return 1;
    return chords(r);
  };
  for (std::int64_t i = 1; i <= f.nA; ++i) {
    const float ri = f.R - static_cast<float>(i - 1) * f.dr;
    if (i > 1 && !within(major(ri))) return false;
    for (std::int64_t j = 1; j < f.nAm; ++j)
      if (!within(minor(ri - static_cast<float>(j) * f.ddr))) return false;
  }
  return true;
}

std::int16_t effectiveGridStyle(std::int16_t style) {
  return style >= 0 && style <= 8 ? style : std::int16_t{1};
}

std::int16_t gridLineType(std::int16_t style) {
  const std::int16_t g = effectiveGridStyle(style);
  if (g >= 5) return static_cast<std::int16_t>(g - 4);
  return g == 0 ? std::int16_t{1} : g;
}

std::int16_t effectiveScaleNumberPos(std::int16_t pos) {
  return pos >= 1 && pos <= 9 ? pos : std::int16_t{8};
}

void drawRadialLine(const core::PageContext& ctx, const PolarFrame& f, float phiDeg,
                    core::ColorRef color, std::int16_t lineType, float widthMm) {
  const double phi = phiDeg * kDegToRad;
  const std::array<float, 2> xs{static_cast<float>(f.Cx + f.R * std::cos(phi)), f.Cx};
  const std::array<float, 2> ys{static_cast<float>(f.Cy + f.R * std::sin(phi)), f.Cy};
  drawGridPolyline(ctx, core::PlotFrame::pageMm(f.Cx - f.R, f.Cx + f.R, f.Cy - f.R, f.Cy + f.R),
                   color, lineType, widthMm, xs, ys);
}

void drawRadialTick(const core::Canvas& cv, const PolarFrame& f, float phiDeg, float rho1,
                    float rho2) {
  const double phi = phiDeg * kDegToRad;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  core::DrawLine(cv, static_cast<float>(f.Cx + rho1 * c), static_cast<float>(f.Cy + rho1 * s),
                 static_cast<float>(f.Cx + rho2 * c), static_cast<float>(f.Cy + rho2 * s));
}

void selectGridPen(const core::PageContext& ctx, const core::Axis& ax) {
  ctx.state.SelectPen(ctx.form, ctx.canvas().k(), ax.GridLineWidth, ax.GridLineColor);
}

void drawMinorRadials(const core::PageContext& ctx, const core::Axis& ax, const PolarFrame& f,
                      float thetaDeg, std::int16_t g) {
  const std::int16_t type = gridLineType(g);
  const float thin = ax.GridLineWidth * 3.0f / 4.0f;
  for (std::int64_t i = 1; i < f.nThetaM; ++i) {
    const float phi = thetaDeg + static_cast<float>(i) * f.ddTheta;
    if (g == 0 || g >= 5) {
      drawRadialTick(ctx.canvas(), f, phi, f.R, f.R - f.tm);
    } else {
      drawRadialLine(ctx, f, phi, ax.GridLineColor, type, thin);
      selectGridPen(ctx, ax);
    }
  }
}

}  // namespace lobirex::engines
