// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_axis.h"

#include <cmath>

#include "core/primitives.h"
#include "engines/axis_labels.h"
#include "engines/polar_grid.h"
#include "engines/polar_labels.h"
#include "engines/polar_titles.h"

namespace lobirex::engines {

namespace {

// Four short ticks across the horizontal and vertical lines through the centre, where the
// circle of radius r crosses them.
void crossingTicks(const core::Canvas& cv, const PolarFrame& f, float r, float len) {
  // Each tick spans len, centred on its crossing; for example, len 2 reaches 1 to each side of the
  // line.
  const float h = len / 2.0f;
  core::DrawLine(cv, f.Cx + r, f.Cy - h, f.Cx + r, f.Cy + h);
  core::DrawLine(cv, f.Cx - r, f.Cy - h, f.Cx - r, f.Cy + h);
  core::DrawLine(cv, f.Cx + h, f.Cy + r, f.Cx - h, f.Cy + r);
  core::DrawLine(cv, f.Cx + h, f.Cy - r, f.Cx - h, f.Cy - r);
}

void selectFramePen(const core::PageContext& ctx, const core::Axis& ax) {
  ctx.state.SelectPen(ctx.form, ctx.canvas().k(), ax.FrameLineWidth, ax.FrameLineColor);
}

// The outer circle always uses the frame pen. The rest needs a fitting grid and a divided
// amplitude. Circle i has radius R-(i-1)·dr, so i=1 is the outer circle: it is not redrawn but
// still gets minor circles inward. For R 50, nA 5 and nAm 2, majors fall at 40, 30, 20 and 10, and
// minors at 45, 35, 25, 15 and 5.
void drawCircles(const core::PageContext& ctx, const core::Axis& ax, const PolarFrame& f,
                 std::int16_t g) {
  const core::Canvas cv = ctx.canvas();
  const std::int16_t type = gridLineType(g);
  selectFramePen(ctx, ax);
  core::DrawCircle(cv, f.Cx, f.Cy, f.R);  // always solid, whatever the grid style
  if (!f.gridDrawn || !f.ampDivided) return;
  for (std::int64_t i = 1; i <= f.nA; ++i) {
    const float ri = f.R - static_cast<float>(i - 1) * f.dr;
    if (i > 1) {
      selectGridPen(ctx, ax);
      // Styles 1 and 5 draw solid circles, style 0 draws four ticks, and the rest draw arcs in the
      // grid line type.
      if (g == 1 || g == 5)
        core::DrawCircle(cv, f.Cx, f.Cy, ri);
      else if (g == 0)
        crossingTicks(cv, f, ri, f.t);
      else
        core::DrawArc(cv, f.Cx, f.Cy, ri, 0.0f, 360.0f, ax.GridLineColor, type, ax.GridLineWidth);
    }
    selectGridPen(ctx, ax);
    for (std::int64_t j = 1; j < f.nAm; ++j) {
      const float rj = ri - static_cast<float>(j) * f.ddr;
      // Minor circles are solid only in style 1 and arcs in styles 2 to 4. Styles 0 and 5 to 8
      // show them as ticks.
      if (g == 1)
        core::DrawCircle(cv, f.Cx, f.Cy, rj);
      else if (g >= 2 && g <= 4)
        core::DrawArc(cv, f.Cx, f.Cy, rj, 0.0f, 360.0f, ax.GridLineColor, type, ax.GridLineWidth);
      else
        crossingTicks(cv, f, rj, f.tm);
    }
  }
}

// Whether a major radial keeps the full grid width: the one to the right, the vertical ones,
// and every one in an enhanced metafile.
bool fullWidthRadial(const core::PageContext& ctx, std::int64_t k, float thetaDeg) {
  // k=1 is angle 0. The vertical radials are the ones within 0.0001 radians of 90 or 270 degrees.
  // Radials not kept at full width are drawn at three quarters of it.
  if (k == 1 || ctx.state.OutputTarget == core::kTargetEnhancedMetafile) return true;
  const double rad = thetaDeg * 3.14159265358979323846 / 180.0;
  const double quarter = 3.14159265358979323846 / 2.0;
  return std::fabs(rad - quarter) < 0.0001 || std::fabs(rad - 3.0 * quarter) < 0.0001;
}

void drawRadials(const core::PageContext& ctx, const core::Axis& ax, const PolarFrame& f,
                 std::int16_t g) {
  if (!f.gridDrawn || !f.angleDivided) return;
  const core::Canvas cv = ctx.canvas();
  const std::int16_t type = gridLineType(g);
  const float thin = ax.GridLineWidth * 3.0f / 4.0f;
  for (std::int64_t k = 1; k <= f.nTheta; ++k) {
    const float theta = static_cast<float>(k - 1) * f.dTheta;
    // Style 0 draws only a tick of length t inward from the circle.
    if (g == 0) {
      drawRadialTick(cv, f, theta, f.R, f.R - f.t);
    } else {
      const float w = fullWidthRadial(ctx, k, theta) ? ax.GridLineWidth : thin;
      drawRadialLine(ctx, f, theta, ax.GridLineColor, type, w);
      selectGridPen(ctx, ax);
    }
    selectGridPen(ctx, ax);
    drawMinorRadials(ctx, ax, f, theta, g);
  }
}

// The vertical amplitude scale right of the circle, for numbers written beside it.
void drawSeparateScale(const core::Canvas& cv, const PolarFrame& f) {
  // The scale runs along the circle's right edge, from centre height over one radius. Its ticks
  // point outward, half of t for majors and half of tm for minors.
  const float x = f.Cx + f.R;
  core::DrawLine(cv, x, f.Cy, x, f.Cy + f.R);
  if (!f.ampDivided) return;
  for (std::int64_t i = 1; i <= f.nA; ++i) {
    const float ri = f.R - static_cast<float>(i - 1) * f.dr;
    core::DrawLine(cv, x, f.Cy + ri, x + f.t / 2.0f, f.Cy + ri);
    for (std::int64_t j = 1; j < f.nAm; ++j) {
      const float rj = ri - static_cast<float>(j) * f.ddr;
      core::DrawLine(cv, x, f.Cy + rj, x + f.tm / 2.0f, f.Cy + rj);
    }
  }
}

}  // namespace

// Draws in a fixed order: hit rectangle, unfilled circles, radials, the cross diameters of style
// 0, and the separate scale at position 1. Labels and titles come last.
void DrawPolarAxis(const core::PageContext& ctx, std::int16_t axis) {
  if (axis < 1 || axis > core::kMaxAxes) return;
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  const core::Canvas cv = ctx.canvas();
  const PolarFrame f = polarFrame(ax, false);
  const std::int16_t g = effectiveGridStyle(ax.AxisGridStyle);

  if (core::AxisPageHits* hits = hitsOf(ctx, axis))
    core::setHitRect(hits->AxisBodyHitRect, f.Cx - f.R, f.Cy - f.R, f.Cx + f.R, f.Cy + f.R);

  // Circles are outlines only.
  ctx.state.SelectBrush(ctx.form, core::kFalse, core::kBlack);
  drawCircles(ctx, ax, f, g);
  ctx.state.RestoreBrush(ctx.form);

  selectGridPen(ctx, ax);
  drawRadials(ctx, ax, f, g);
  // Style 0 draws only ticks for the radials, so these two diameters give the cross through the
  // centre.
  if (f.gridDrawn) {
    if (g == 0) {
      core::DrawLine(cv, f.Cx + f.R, f.Cy, f.Cx - f.R, f.Cy);
      core::DrawLine(cv, f.Cx, f.Cy + f.R, f.Cx, f.Cy - f.R);
    }
    if (effectiveScaleNumberPos(ax.PolarScaleNumberPos) == 1) drawSeparateScale(cv, f);
  }

  // When the labels fail, the titles are not drawn, and their hit rectangles are cleared so no
  // earlier positions stay hittable.
  if (!drawPolarScaleLabels(ctx, axis, f, false)) {
    clearPolarTitleHitRects(ctx, axis);
    return;
  }
  drawPolarTitles(ctx, axis, f, widestAmpNumber(ax, f), false);
}

}  // namespace lobirex::engines
