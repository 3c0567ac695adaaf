// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_titles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/primitives.h"
#include "core/text_primitives.h"
#include "engines/axis_labels.h"
#include "engines/polar_labels.h"

namespace lobirex::engines {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

bool isShown(std::string_view text, std::int16_t shown) {
  return !text.empty() && shown == core::kTrue;
}

void setBox(core::HitRect& r, const core::ScaleLabelBox& b) {
  core::setHitRect(r, b.ScaleLabelBoxLeft, b.ScaleLabelBoxBottom, b.ScaleLabelBoxRight,
                   b.ScaleLabelBoxTop);
}

void clearBox(core::HitRect& r) {
  clearHitRect(r);
}

// One line of a title in its own font at (x, y) with alignment h, v; its box goes to `rect`
// when the pass writes hit boxes (not nullptr).
void writeTitle(const core::PageContext& ctx, core::HitRect* rect, std::string_view text,
                std::string_view face, float size, core::ColorRef color, std::int16_t bold,
                std::int16_t italic, std::int16_t h, std::int16_t v, float x, float y) {
  const core::Canvas cv = ctx.canvas();
  ctx.state.SelectFont(ctx.form, cv.k(), face, size, color, 0, bold, italic, core::kTrue);
  ctx.state.SetTextAlignment(ctx.form, h, v);
  core::DrawTextAt(cv, x, y, text);
  if (rect) setBox(*rect, alignedTextBox(x, y, h, v, screenTextSize(ctx, text)));
  ctx.state.RestoreFont(ctx.form);
}

// The unit label's alignment and place about the centre of a full circle, by scale-number
// position 1..9: one coordinate is off by the gap s to the numbers, the other by the ring
// distance e, each with its sign.
struct UnitLabelPlace {
  std::int16_t h;
  std::int16_t v;
  bool gapAlongX;  // x = Cx ± s, y = Cy ± e; else x = Cx ± e, y = Cy ± s
  float xSign;
  float ySign;
};
constexpr std::array<UnitLabelPlace, 10> kUnitLabelPlaces = {{
    {},                        // (no position 0)
    {0, 1, true, 1.0f, 1.0f},  // 1: right of the circle (x from Cx + R)
    {0, 1, true, 1.0f, 1.0f},
    {2, 1, true, -1.0f, 1.0f},
    {1, 2, false, -1.0f, 1.0f},
    {1, 0, false, -1.0f, -1.0f},
    {2, 1, true, -1.0f, -1.0f},
    {0, 1, true, 1.0f, -1.0f},
    {1, 0, false, 1.0f, -1.0f},  // 8, the default
    {1, 2, false, 1.0f, 1.0f},
}};

// The unit label: on the radius and side of the amplitude numbers, between the second and
// third circle (full circle), or under the right half of the diameter (half circle).
void drawUnitLabel(const core::PageContext& ctx, core::Axis& ax, core::AxisPageHits* hits,
                   const PolarFrame& f, int widest, bool half) {
  const bool drawn = isShown(ax.AmpTitleText, ax.AmpTitleShown) && ax.AmpTitleText != "なし";
  if (!drawn) {
    if (hits) clearBox(hits->AmpTitleHitRect);
    return;
  }
  const float F = ax.ScaleNumberFontSize;
  const float FU = ax.AmpTitleFontSize;
  const std::int16_t pos = effectiveScaleNumberPos(ax.PolarScaleNumberPos);
  float e = f.nA < 2 ? f.R / 2.0f : f.R - 1.5f * f.dr;
  float s = FU;
  std::int16_t h = 1;
  std::int16_t v = 0;
  float x = 0.0f;
  float y = 0.0f;
  if (half) {
    x = f.Cx + e;
    y = f.Cy - FU;
  } else {
    if (pos == 1) {
      e = f.R - 0.5f * f.dr;
      s = static_cast<float>(widest) * F / 2.0f + 0.1f * F;
    }
    const UnitLabelPlace& p = kUnitLabelPlaces[static_cast<std::size_t>(pos)];
    h = p.h;
    v = p.v;
    const float cx = pos == 1 ? f.Cx + f.R : f.Cx;  // 1: beside the separate scale
    x = cx + p.xSign * (p.gapAlongX ? s : e);
    y = f.Cy + p.ySign * (p.gapAlongX ? e : s);
  }
  writeTitle(ctx, hits ? &hits->AmpTitleHitRect : nullptr, ax.AmpTitleText, ax.AmpTitleFontName, FU,
             ax.AmpTitleFontColor, ax.AmpTitleFontBold, ax.AmpTitleFontItalic, h, v,
             x + ax.AmpTitleOffsetX, y + ax.AmpTitleOffsetY);
}

}  // namespace

DirArrowGeometry dirArrowGeometry(const core::Axis& ax, const PolarFrame& f) {
  DirArrowGeometry g;
  const float F = ax.ScaleNumberFontSize;
  const float dir = static_cast<float>(ax.PolarDirection);
  const float L0 = ax.PolarDirArrowStartLen * f.R;
  g.x0 = f.Cx;
  g.y0 = f.Cy + f.R + 1.3f * F;
  g.y1 = g.y0 + L0;
  g.ra = f.R + 1.3f * F + L0 / 2.0f;
  const float A = ax.PolarDirArrowArc;
  if (ax.PolarDirection == 1) {
    g.arcStart = 90.0f - A;
    g.arcEnd = 90.0f;
  } else {
    g.arcStart = 90.0f;
    g.arcEnd = 90.0f + A;
  }
  const double beta = dir * A * kDegToRad;
  g.tipX = static_cast<float>(f.Cx + g.ra * std::sin(beta));
  g.tipY = static_cast<float>(f.Cy + g.ra * std::cos(beta));
  const double L = ax.PolarDirArrowHeadLen;
  const double h = ax.PolarDirArrowHeadAngle / 2.0 * kDegToRad;
  const double a = A * kDegToRad;
  g.head1X = static_cast<float>(g.tipX - dir * L * std::cos(h + a));
  g.head1Y = static_cast<float>(g.tipY + L * std::sin(h + a));
  g.head2X = static_cast<float>(g.tipX - dir * L * std::cos(h - a));
  g.head2Y = static_cast<float>(g.tipY - L * std::sin(h - a));
  return g;
}

void clearPolarTitleHitRects(const core::PageContext& ctx, std::int16_t axis) {
  core::AxisPageHits* hits = hitsOf(ctx, axis);
  if (!hits) return;
  clearBox(hits->AmpTitleHitRect);
  clearBox(hits->DirArrowHitRect);
  clearBox(hits->AngleTitleHitRect);
  clearBox(hits->MainTitleHitRect);
  clearBox(hits->SubTitleHitRect);
}

void drawPolarTitles(const core::PageContext& ctx, std::int16_t axis, const PolarFrame& f,
                     int widest, bool half) {
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];
  const core::Canvas cv = ctx.canvas();
  core::AxisPageHits* const hits = hitsOf(ctx, axis);
  const float F = ax.ScaleNumberFontSize;

  drawUnitLabel(ctx, ax, hits, f, widest, half);

  // The direction arrow; the angle-axis title continues past its tip.
  float refX = f.Cx;
  float refY = f.Cy + 1.05f * f.R + 1.3f * F;
  if (ax.PolarDirArrowShown == core::kTrue) {
    const DirArrowGeometry g = dirArrowGeometry(ax, f);
    ctx.state.SelectPen(ctx.form, cv.k(), ax.PolarDirArrowWidth, ax.PolarDirArrowColor);
    core::DrawLine(cv, g.x0, g.y0, g.x0, g.y1);
    core::DrawArc(cv, f.Cx, f.Cy, g.ra, g.arcStart, g.arcEnd, ax.PolarDirArrowColor, 1,
                  ax.PolarDirArrowWidth);
    core::DrawLine(cv, g.head1X, g.head1Y, g.tipX, g.tipY);
    core::DrawLine(cv, g.head2X, g.head2Y, g.tipX, g.tipY);
    if (hits) {
      const float left = ax.PolarDirection == 1 ? f.Cx : g.tipX;
      const float right = ax.PolarDirection == 1 ? g.tipX : f.Cx;
      core::setHitRect(hits->DirArrowHitRect, left, std::min(g.y0, g.tipY), right, g.y1);
    }
    refX = g.tipX;
    refY = g.tipY;
  } else if (hits) {
    clearBox(hits->DirArrowHitRect);
  }

  if (isShown(ax.AngleTitleText, ax.AngleTitleShown)) {
    const std::int16_t h = ax.PolarDirection == 1 ? 0 : 2;
    const float FA = ax.AngleTitleFontSize;
    writeTitle(ctx, hits ? &hits->AngleTitleHitRect : nullptr, ax.AngleTitleText,
               ax.AngleTitleFontName, FA, ax.AngleTitleFontColor, ax.AngleTitleFontBold,
               ax.AngleTitleFontItalic, h, 1,
               refX + static_cast<float>(ax.PolarDirection) * 0.25f * FA + ax.AngleTitleOffsetX,
               refY + ax.AngleTitleOffsetY);
  } else if (hits) {
    clearBox(hits->AngleTitleHitRect);
  }

  // Main title under the circle (under the row of numbers below a half circle's diameter),
  // the subtitle under it, or in its place when it is not shown.
  const float FM = ax.MainTitleFontSize;
  float y1 =
      half ? f.Cy - 2.0f * ax.AmpTitleFontSize - 0.3f * FM : f.Cy - f.R - 1.2f * F - 0.3f * FM;
  if (isShown(ax.MainTitleText, ax.MainTitleShown)) {
    writeTitle(ctx, hits ? &hits->MainTitleHitRect : nullptr, ax.MainTitleText,
               ax.MainTitleFontName, FM, ax.MainTitleFontColor, ax.MainTitleFontBold,
               ax.MainTitleFontItalic, 1, 0, f.Cx + ax.MainTitleOffsetX, y1 + ax.MainTitleOffsetY);
    y1 -= 1.1f * FM;
  } else if (hits) {
    clearBox(hits->MainTitleHitRect);
  }

  if (isShown(ax.SubTitleText, ax.SubTitleShown)) {
    const float FS = ax.SubTitleFontSize;
    const float x = f.Cx + ax.SubTitleOffsetX;
    const float y = y1 - 0.1f * FS + ax.SubTitleOffsetY;
    ctx.state.SelectFont(ctx.form, cv.k(), ax.SubTitleFontName, FS, ax.SubTitleFontColor, 0,
                         ax.SubTitleFontBold, ax.SubTitleFontItalic, core::kTrue);
    ctx.state.SetTextAlignment(ctx.form, 1, 0);
    core::DrawTextRotated(cv, x, y, ax.SubTitleText);
    if (hits) {
      // The block as the primitive wrote it, all lines together.
      const TextSizeMm s = lastTextSize(ctx);
      core::setHitRect(hits->SubTitleHitRect, x - s.w / 2.0f, y - s.h, x + s.w / 2.0f, y);
    }
    ctx.state.RestoreFont(ctx.form);
  } else if (hits) {
    clearBox(hits->SubTitleHitRect);
  }
}

}  // namespace lobirex::engines
