// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_labels.h"

#include <algorithm>
#include <cmath>

#include "core/name_tables.h"
#include "core/path_text.h"
#include "core/text_primitives.h"

namespace lobirex::engines {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Alignment and distance outside the outer circle (in scale-number font sizes) of an angle
// label, by its page direction; the half circle also lowers its two end labels.
struct AngleBand {
  std::int16_t h = 0;
  std::int16_t v = 0;
  float c = 0.0f;
  float dyFonts = 0.0f;
};

AngleBand fullCircleBand(float p) {
  if (p < 17.0f) return {0, 1, 0.18f};
  if (p <= 73.0f) return {0, 2, 0.05f};
  if (p <= 85.0f) return {1, 2, 0.2f};
  if (p < 95.0f) return {1, 2, 0.1f};
  if (p < 107.0f) return {1, 2, 0.2f};
  if (p <= 163.0f) return {2, 2, 0.05f};
  if (p < 197.0f) return {2, 1, 0.18f};
  if (p <= 253.0f) return {2, 0, 0.05f};
  if (p <= 265.0f) return {1, 0, 0.2f};
  if (p < 275.0f) return {1, 0, 0.1f};
  if (p < 287.0f) return {1, 0, 0.2f};
  if (p <= 343.0f) return {0, 0, 0.05f};
  return {0, 1, 0.18f};
}

AngleBand halfCircleBand(float p) {
  if (p < 5.0f) return {0, 2, 0.2f, -0.15f};
  if (p <= 73.0f) return {0, 2, 0.05f};
  if (p <= 85.0f) return {1, 2, 0.2f};
  if (p < 95.0f) return {1, 2, 0.1f};
  if (p < 107.0f) return {1, 2, 0.2f};
  if (p <= 175.0f) return {2, 2, 0.05f};
  return {2, 2, 0.2f, -0.15f};
}

float levelOf(const core::Axis& ax, std::int64_t i) {
  return ax.PolarAmpOuter - static_cast<float>(i - 1) * ax.PolarAmpStep;
}

// An alignment and its point.
struct Placement {
  std::int16_t h = 0;
  std::int16_t v = 0;
  float x = 0.0f;
  float y = 0.0f;
};

// Where the amplitude number of circle i (radius ri) of a full circle goes. On the vertical
// radii the outer number sits just inside the circle and the others just outside their own
// circle; on the horizontal radii every number sits on the centre side of its crossing.
Placement ampNumberPlacement(std::int16_t pos, bool first, const PolarFrame& f, float ri, float g) {
  const float Cx = f.Cx;
  const float Cy = f.Cy;
  switch (pos) {
    case 1:
      return {0, 1, Cx + f.R + f.R / 40.0f + g, Cy + ri};
    case 2:
      return first ? Placement{0, 0, Cx + g, Cy + ri - g} : Placement{0, 2, Cx + g, Cy + ri + g};
    case 3:
      return first ? Placement{2, 0, Cx - g, Cy + ri - g} : Placement{2, 2, Cx - g, Cy + ri + g};
    case 4:
      return {0, 2, Cx - ri + g, Cy + g};
    case 5:
      return {0, 0, Cx - ri + g, Cy - g};
    case 6:
      return first ? Placement{2, 2, Cx - g, Cy - ri + g} : Placement{2, 0, Cx - g, Cy - ri - g};
    case 7:
      return first ? Placement{0, 2, Cx + g, Cy - ri + g} : Placement{0, 0, Cx + g, Cy - ri - g};
    case 9:
      return {2, 2, Cx + ri - g, Cy + g};
    default:
      return {2, 0, Cx + ri - g, Cy - g};  // 8
  }
}

}  // namespace

core::ScaleLabelBox alignedTextBox(float x, float y, std::int16_t h, std::int16_t v,
                                   TextSizeMm size) {
  core::ScaleLabelBox b;
  b.ScaleLabelBoxLeft = x - size.w * static_cast<float>(h) / 2.0f;
  b.ScaleLabelBoxRight = b.ScaleLabelBoxLeft + size.w;
  b.ScaleLabelBoxBottom = y - size.h * static_cast<float>(2 - v) / 2.0f;
  b.ScaleLabelBoxTop = b.ScaleLabelBoxBottom + size.h;
  return b;
}

std::string polarAngleLabelText(const core::Axis& ax, float p) {
  float a = (p - 90.0f) * static_cast<float>(-ax.PolarDirection) + ax.PolarTopAngle;
  if (ax.PolarAngleLabelMode == 2) {
    if (a < -179.9f) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
  } else {
    if (a < 0.0f) a += 360.0f;
    if (a > 359.9f) a -= 360.0f;
  }
  std::string text = core::FormatDecimals(a, ax.AngleDecimals);
  if (ax.PolarAngleLabelMode == 2 && std::fabs(a) > 179.9f) text = "±" + text;
  return text;
}

int widestAmpNumber(const core::Axis& ax, const PolarFrame& f) {
  if (!f.ampDivided) return 0;
  int w = 0;
  // Past the caps the numbers could not be shown anyway; the bound keeps a redraw short.
  const std::int64_t n = std::min(f.nA, kMaxGridMajors);
  for (std::int64_t i = 1; i <= n; ++i)
    w = std::max<int>(w,
                      core::TextByteLength(core::FormatDecimals(levelOf(ax, i), ax.AmpDecimals)));
  return w;
}

bool buildPolarScaleLabels(const core::Axis& ax, const PolarFrame& f, bool half,
                           ScaleLabelRebuild& out) {
  const float F = ax.ScaleNumberFontSize;
  const float g = 0.1f * F;

  if (f.ampDivided) {
    // The half circle numbers its centre too; the full circle leaves the centre bare.
    const std::int64_t last = half ? f.nA + 1 : f.nA;
    const std::int16_t pos = effectiveScaleNumberPos(ax.PolarScaleNumberPos);
    for (std::int64_t i = 1; i <= last; ++i) {
      const float ri = f.R - static_cast<float>(i - 1) * f.dr;
      const Placement at = half ? Placement{1, 0, f.Cx + ri, f.Cy - 0.15f * F}
                                : ampNumberPlacement(pos, i == 1, f, ri, g);
      if (!out.append(core::FormatDecimals(levelOf(ax, i), ax.AmpDecimals), at.h, at.v, at.x, at.y))
        return false;
    }
  }

  if (f.angleDivided) {
    const std::int64_t last = half ? f.nTheta + 1 : f.nTheta;
    for (std::int64_t k = 1; k <= last; ++k) {
      const float p = static_cast<float>(k - 1) * f.dTheta;
      const AngleBand b = half ? halfCircleBand(p) : fullCircleBand(p);
      const float d = b.c * F;
      const double rad = p * kDegToRad;
      if (!out.append(polarAngleLabelText(ax, p), b.h, b.v,
                      static_cast<float>(f.Cx + (f.R + d) * std::cos(rad)),
                      static_cast<float>(f.Cy + (f.R + d) * std::sin(rad) + b.dyFonts * F)))
        return false;
    }
  }
  return true;
}

bool drawPolarScaleLabels(const core::PageContext& ctx, std::int16_t axis, const PolarFrame& f,
                          bool half) {
  core::Axis& ax = ctx.doc.axes[static_cast<std::size_t>(axis)];

  if (ax.RebuildScaleLabels == core::kTrue) {
    // Built aside and committed whole: a rebuild that does not fit keeps the old table.
    ScaleLabelRebuild rebuild(ax);
    if (!buildPolarScaleLabels(ax, f, half, rebuild)) {
      ctx.state.ScaleLabelOverflow = true;
      if (core::AxisPageHits* hits = hitsOf(ctx, axis)) clearLabelBoxes(ax, *hits);
      return false;
    }
    rebuild.commitTo(ax);
  }

  const core::Canvas cv = ctx.canvas();
  ctx.state.SelectFont(ctx.form, cv.k(), ax.ScaleNumberFontName, ax.ScaleNumberFontSize,
                       ax.ScaleNumberFontColor, 0, ax.ScaleNumberFontBold, ax.ScaleNumberFontItalic,
                       core::kTrue);
  drawScaleLabels(ctx, ax, hitsOf(ctx, axis), core::kTrue,
                  [](const core::ScaleLabelData& l, TextSizeMm size, core::ScaleLabelBox& box) {
                    box = alignedTextBox(l.ScaleLabelX, l.ScaleLabelY, l.ScaleLabelAlignH,
                                         l.ScaleLabelAlignV, size);
                    return true;
                  });
  ctx.state.RestoreFont(ctx.form);
  ax.RebuildScaleLabels = core::kFalse;
  return true;
}

}  // namespace lobirex::engines
