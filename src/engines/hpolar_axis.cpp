// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/hpolar_axis.h"

#include <cmath>

#include "core/primitives.h"
#include "engines/axis_labels.h"
#include "engines/polar_grid.h"
#include "engines/polar_labels.h"
#include "engines/polar_titles.h"

namespace lobirex::engines {

namespace {

// Ticks of an arc of radius r: rising from the diameter at both ends (`rise` long) and
// across the top (`across` long in all).
void arcTicks(const core::Canvas& cv, const PolarFrame& f, float r, float rise, float across) {
  // The two rising ticks stand on the diameter at x = Cx ± r. The third is a horizontal stroke
  // centered on the arc's top.
  core::DrawLine(cv, f.Cx + r, f.Cy, f.Cx + r, f.Cy + rise);
  core::DrawLine(cv, f.Cx - r, f.Cy, f.Cx - r, f.Cy + rise);
  core::DrawLine(cv, f.Cx + across / 2.0f, f.Cy + r, f.Cx - across / 2.0f, f.Cy + r);
}

void drawArcs(const core::PageContext& ctx, const core::Axis& ax, const PolarFrame& f,
              std::int16_t g) {
  const core::Canvas cv = ctx.canvas();
  const std::int16_t type = gridLineType(g);
  ctx.state.SelectPen(ctx.form, cv.k(), ax.FrameLineWidth, ax.FrameLineColor);
  // The outer half circle, from 0 to 180 degrees, is always drawn with the frame pen, even when no
  // grid follows.
  core::DrawArc(cv, f.Cx, f.Cy, f.R, 0.0f, 180.0f, ax.FrameLineColor, 1, ax.FrameLineWidth);
  // Without a grid or without amplitude divisions, only the outer arc is drawn.
  if (!f.gridDrawn || !f.ampDivided) return;
  for (std::int64_t i = 1; i <= f.nA; ++i) {
    // Radius i = 1 is the outer circle, already drawn as the frame. With R = 50 and dr = 10, i = 2
    // draws the major at 40.
    const float ri = f.R - static_cast<float>(i - 1) * f.dr;
    if (i > 1) {
      selectGridPen(ctx, ax);
      if (g == 0)
        arcTicks(cv, f, ri, 2.0f * f.t / 3.0f, 4.0f * f.t / 3.0f);
      else
        core::DrawArc(cv, f.Cx, f.Cy, ri, 0.0f, 180.0f, ax.GridLineColor, type, ax.GridLineWidth);
    }
    selectGridPen(ctx, ax);
    // Minor steps j = 1..nAm - 1 fall between major ri and the next one inward. Styles 1..4 draw
    // them as full arcs; every other style draws short ticks.
    for (std::int64_t j = 1; j < f.nAm; ++j) {
      const float rj = ri - static_cast<float>(j) * f.ddr;
      if (g >= 1 && g <= 4)
        core::DrawArc(cv, f.Cx, f.Cy, rj, 0.0f, 180.0f, ax.GridLineColor, type, ax.GridLineWidth);
      else
        arcTicks(cv, f, rj, 2.0f * f.tm / 3.0f, f.tm);
    }
  }
}

void drawRadials(const core::PageContext& ctx, const core::Axis& ax, const PolarFrame& f,
                 std::int16_t g) {
  const core::Canvas cv = ctx.canvas();
  // The diameter is the half circle's base: drawn with the frame pen in every style.
  ctx.state.SelectPen(ctx.form, cv.k(), ax.FrameLineWidth, ax.FrameLineColor);
  // The diameter is drawn from right to left.
  core::DrawLine(cv, f.Cx + f.R, f.Cy, f.Cx - f.R, f.Cy);
  selectGridPen(ctx, ax);
  if (!f.gridDrawn || !f.angleDivided) return;
  const std::int16_t type = gridLineType(g);
  const float thin = ax.GridLineWidth * 3.0f / 4.0f;
  const double quarter = 3.14159265358979323846 / 2.0;
  // k = 1 is angle 0, which lies on the diameter, so it gets no major line. Its minor radials are
  // still drawn.
  for (std::int64_t k = 1; k <= f.nTheta; ++k) {
    const float theta = static_cast<float>(k - 1) * f.dTheta;
    if (k > 1) {
      if (g == 0) {
        drawRadialTick(cv, f, theta, f.R, f.R - f.t);
      } else {
        const double rad = theta * 3.14159265358979323846 / 180.0;
        // Only the vertical 90-degree line keeps the full grid width; the rest are drawn at 3/4
        // width. On enhanced metafile output every line gets the full width.
        const bool full = std::fabs(rad - quarter) < 0.0001 ||
                          ctx.state.OutputTarget == core::kTargetEnhancedMetafile;
        drawRadialLine(ctx, f, theta, ax.GridLineColor, type, full ? ax.GridLineWidth : thin);
        // The grid pen is selected again so the minor radials that follow are drawn with it.
        selectGridPen(ctx, ax);
      }
    }
    drawMinorRadials(ctx, ax, f, theta, g);
  }
}

}  // namespace

void DrawHalfPolarAxis(const core::PageContext& ctx, std::int16_t axis) {
  if (axis < 1 || axis > core::kMaxAxes) return;
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  const core::Canvas cv = ctx.canvas();
  const PolarFrame f = polarFrame(ax, true);
  const std::int16_t g = effectiveGridStyle(ax.AxisGridStyle);

  // The hit box spans the half circle's bounding box, from the diameter at Cy up to Cy + R.
  if (core::AxisPageHits* hits = hitsOf(ctx, axis))
    core::setHitRect(hits->AxisBodyHitRect, f.Cx - f.R, f.Cy, f.Cx + f.R, f.Cy + f.R);

  drawArcs(ctx, ax, f, g);
  drawRadials(ctx, ax, f, g);
  // In the ticks-only style (g == 0), the radius at 90 degrees is still drawn as a full line from
  // the top down to the center.
  if (f.gridDrawn && g == 0) core::DrawLine(cv, f.Cx, f.Cy + f.R, f.Cx, f.Cy);

  // When the scale labels are not drawn, the title hit boxes are cleared and no titles are drawn.
  if (!drawPolarScaleLabels(ctx, axis, f, true)) {
    clearPolarTitleHitRects(ctx, axis);
    return;
  }
  drawPolarTitles(ctx, axis, f, 0, true);
}

}  // namespace lobirex::engines
