// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/rect_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/name_tables.h"
#include "core/styled_polyline.h"
#include "core/text_primitives.h"
#include "engines/axis_labels.h"

namespace lobirex::engines {

namespace {

using core::Axis;

constexpr float kEdge = 0.001f;  // mm: a position this close to a frame side lies on it

bool finite(float v) {
  return std::isfinite(v);
}

// Round to the nearest integer, halves to the even neighbour.
double roundEven(double v) {
  return std::nearbyint(v);
}

std::int64_t roundedCount(float quotient) {
  // Past this every cap below is exceeded anyway; keep the cast defined.
  constexpr double kHuge = 1e15;
  const double q = std::min(static_cast<double>(quotient), kHuge);
  return static_cast<std::int64_t>(roundEven(q));
}

}  // namespace

RectDivisions rectDivisions(float from, float to, float step, float minorStep, float lengthMm) {
  RectDivisions dv;
  const float range = to - from;
  const float q = std::fabs(range / step);
  // An empty or non-finite range, a zero or non-finite step or frame length: no positions
  // can be placed along this direction.
  if (!finite(from) || !finite(to) || !finite(step) || !finite(lengthMm) || !finite(range) ||
      !finite(q) || range == 0.0f || step == 0.0f || lengthMm == 0.0f)
    return dv;
  dv.usable = true;
  dv.majors = std::max<std::int64_t>(roundedCount(q) + 1, 2);
  const float mq = std::fabs(step / minorStep);
  dv.minors = finite(mq) ? std::max<std::int64_t>(roundedCount(mq) - 1, 0) : 0;
  dv.spacing = lengthMm / static_cast<float>(dv.majors - 1);
  dv.minorSpacing = dv.spacing / static_cast<float>(dv.minors + 1);
  dv.unitsPerMm = range / lengthMm;
  return dv;
}

bool rectGridFits(const RectDivisions& x, const RectDivisions& y, std::int16_t gridStyle) {
  // Segments per candidate position: a major line or one or two ticks, and as many minor
  // ones per minor position.
  const std::int64_t sides = gridStyle >= 5 ? 2 : 1;
  std::int64_t segments = 0;
  for (const RectDivisions* d : {&x, &y}) {
    if (!d->usable) continue;
    if (d->majors > kMaxGridMajors || d->minors > kMaxGridMinorsPerInterval) return false;
    segments += (d->majors + 1) * sides * (1 + d->minors);
  }
  return segments <= kMaxGridSegments;
}

namespace {

enum class Place { Outside, Edge, Inside };

Place classify(float p, float lo, float hi) {
  if (p < lo - kEdge || p > hi + kEdge) return Place::Outside;
  if (p < lo + kEdge || p > hi - kEdge) return Place::Edge;
  return Place::Inside;
}

// The value of candidate k, snapped to the step (so a range that does not start on a
// multiple of the step still puts its numbers on multiples).
float snappedValue(float from, float step, std::int64_t k) {
  const float v = from + static_cast<float>(k) * step;
  return static_cast<float>(std::floor(static_cast<double>(v) / step + 0.0001) * step);
}

class RectAxisDrawer {
 public:
  RectAxisDrawer(const core::PageContext& ctx, Axis& ax, core::AxisPageHits* hits)
      : m_ctx(ctx),
        m_cv(ctx.canvas()),
        m_st(ctx.state),
        m_ax(ax),
        m_xL(ax.RectFrameLeft),
        m_W(ax.RectFrameWidth),
        m_xR(ax.RectFrameLeft + ax.RectFrameWidth),
        m_yB(ax.RectFrameBottom),
        m_H(ax.RectFrameHeight),
        m_yT(ax.RectFrameBottom + ax.RectFrameHeight),
        m_F(ax.ScaleNumberFontSize),
        m_rebuild(ax.RebuildScaleLabels == core::kTrue),
        m_hits(hits),
        m_labels(ax) {}

  void draw();

 private:
  void selectFramePen() {
    m_st.SelectPen(m_ctx.form, m_cv.k(), m_ax.FrameLineWidth, m_ax.FrameLineColor);
  }
  void selectGridPen() {
    m_st.SelectPen(m_ctx.form, m_cv.k(), m_ax.GridLineWidth, m_ax.GridLineColor);
  }
  void selectTitleFont(const std::string& face, float size, gdi::ColorRef color, int angle,
                       std::int16_t bold, std::int16_t italic) {
    m_st.RestoreFont(m_ctx.form);
    m_st.SelectFont(m_ctx.form, m_cv.k(), face, size, color, angle, bold, italic, core::kTrue);
  }

  // A full-height or full-width grid line in the line type of the grid style.
  void gridLine(float x1, float y1, float x2, float y2);
  std::int16_t gridLineType() const {
    const std::int16_t s = m_ax.AxisGridStyle;
    return s >= 6 ? static_cast<std::int16_t>(s - 5) : s;
  }
  // One scale of the frame: its values run from `from` in steps of `step` along the sides
  // lo..hi (page mm); grid lines and ticks cross it between acrossLo and acrossHi.
  struct Run {
    bool vertical;
    float from;
    float step;
    float lo;
    float hi;
    float acrossLo;
    float acrossHi;
  };
  void across(const Run& r, float p, float c1, float c2);
  void gridLineAcross(const Run& r, float p);
  // False when the label table overflowed.
  bool scaleNumber(const Run& r, float v, float p);
  bool divisions(const Run& r, const RectDivisions& dv, bool grid);
  void stopOnOverflow();
  void titles(float widestNumber);

  const core::PageContext& m_ctx;
  const core::Canvas m_cv;
  core::DrawingState& m_st;
  Axis& m_ax;
  const float m_xL, m_W, m_xR, m_yB, m_H, m_yT, m_F;
  const bool m_rebuild;
  core::AxisPageHits* const m_hits;  // nullptr: this pass writes no hit boxes
  ScaleLabelRebuild m_labels;
  float m_tick = 0.0f;
  float m_widest = 0.0f;
};

void RectAxisDrawer::gridLine(float x1, float y1, float x2, float y2) {
  const std::array<float, 2> xs{x1, x2};
  const std::array<float, 2> ys{y1, y2};
  drawGridPolyline(m_ctx, core::PlotFrame::pageMm(m_xL, m_xR, m_yB, m_yT), m_ax.GridLineColor,
                   gridLineType(), m_ax.GridLineWidth, xs, ys);
}

// A segment across the run at position p, from c1 to c2 on the crossing axis.
void RectAxisDrawer::across(const Run& r, float p, float c1, float c2) {
  if (r.vertical)
    core::DrawLine(m_cv, c1, p, c2, p);
  else
    core::DrawLine(m_cv, p, c1, p, c2);
}

void RectAxisDrawer::gridLineAcross(const Run& r, float p) {
  if (r.vertical)
    gridLine(r.acrossLo, p, r.acrossHi, p);
  else
    gridLine(p, r.acrossLo, p, r.acrossHi);
}

// The numbers of the horizontal scale stand centred under the frame; those of the vertical
// scale right-aligned left of it.
bool RectAxisDrawer::scaleNumber(const Run& r, float v, float p) {
  if (!r.vertical)
    return !m_rebuild ||
           m_labels.append(core::FormatDecimals(v, m_ax.AngleDecimals), 1, 0, p, m_yB - m_F / 5.0f);
  std::string text = core::FormatDecimals(v, m_ax.AmpDecimals);
  // The vertical title keeps clear of the widest number of the current scale, even when the
  // stored labels were moved or edited.
  m_widest = std::max(m_widest, core::TextWidthMm(m_cv, text));
  return !m_rebuild || m_labels.append(std::move(text), 2, 1, m_xL - m_F / 5.0f, p);
}

bool RectAxisDrawer::divisions(const Run& r, const RectDivisions& dv, bool grid) {
  if (!dv.usable) return true;
  if (dv.majors > kMaxGridMajors) return !m_rebuild;  // more numbers than the table holds
  const std::int16_t style = m_ax.AxisGridStyle;
  const float t = m_tick;
  for (std::int64_t k = 0; k <= dv.majors; ++k) {
    const float v = snappedValue(r.from, r.step, k);
    const float p = (v - r.from) / dv.unitsPerMm + r.lo;
    const Place place = classify(p, r.lo, r.hi);
    const bool draws = grid && !m_st.measuring();
    if (place == Place::Inside && draws) {
      if (style == 0 || style == 5) {
        across(r, p, r.acrossLo, r.acrossLo + t);
        if (style == 5) across(r, p, r.acrossHi, r.acrossHi - t);
      } else {
        gridLineAcross(r, p);
      }
    }
    if (place != Place::Outside && !scaleNumber(r, v, p)) return false;
    if (!draws) continue;
    selectGridPen();
    for (std::int64_t j = 1; j <= dv.minors; ++j) {
      const float q = p + static_cast<float>(j) * dv.minorSpacing;
      if (q < r.lo + kEdge || q > r.hi - kEdge) continue;
      if (style >= 1 && style <= 4) {
        gridLineAcross(r, q);
        continue;
      }
      across(r, q, r.acrossLo, r.acrossLo + t / 2.0f);
      if (style != 0) across(r, q, r.acrossHi, r.acrossHi - t / 2.0f);
    }
  }
  return true;
}

// A rebuild that needs more labels than the table holds: the previous table stays, the
// axis keeps asking for a rebuild, and nothing of the labels or titles is drawn in this
// pass. The caller reports it once after the pass.
void RectAxisDrawer::stopOnOverflow() {
  m_st.ScaleLabelOverflow = true;
  if (m_hits) {
    clearLabelBoxes(m_ax, *m_hits);
    clearHitRect(m_hits->AngleTitleHitRect);
    clearHitRect(m_hits->AmpTitleHitRect);
    clearHitRect(m_hits->MainTitleHitRect);
    clearHitRect(m_hits->SubTitleHitRect);
  }
  m_st.RestoreFont(m_ctx.form);
}

void RectAxisDrawer::draw() {
  const RectDivisions dx =
      rectDivisions(m_ax.RectXLeft, m_ax.RectXRight, m_ax.RectXStep, m_ax.RectXMinorStep, m_W);
  const RectDivisions dy =
      rectDivisions(m_ax.RectYBottom, m_ax.RectYTop, m_ax.RectYStep, m_ax.RectYMinorStep, m_H);
  // Beyond the caps the grid would be a solid blot that takes minutes to draw: frame only.
  const bool grid = rectGridFits(dx, dy, m_ax.AxisGridStyle);
  m_tick = std::min(m_H / 45.0f, m_W / 45.0f);

  if (m_hits) core::setHitRect(m_hits->AxisBodyHitRect, m_xL, m_yB, m_xR, m_yT);
  m_st.SelectFont(m_ctx.form, m_cv.k(), m_ax.ScaleNumberFontName, m_F, m_ax.ScaleNumberFontColor, 0,
                  m_ax.ScaleNumberFontBold, m_ax.ScaleNumberFontItalic, core::kTrue);

  selectFramePen();
  core::DrawLine(m_cv, m_xL, m_yB, m_xL, m_yT);
  core::DrawLine(m_cv, m_xR, m_yB, m_xR, m_yT);
  selectGridPen();
  if (!divisions({false, m_ax.RectXLeft, m_ax.RectXStep, m_xL, m_xR, m_yB, m_yT}, dx, grid))
    return stopOnOverflow();

  selectFramePen();
  core::DrawLine(m_cv, m_xL, m_yB, m_xR, m_yB);
  core::DrawLine(m_cv, m_xL, m_yT, m_xR, m_yT);
  selectGridPen();
  if (!divisions({true, m_ax.RectYBottom, m_ax.RectYStep, m_yB, m_yT, m_xL, m_xR}, dy, grid))
    return stopOnOverflow();

  if (m_rebuild) m_labels.commitTo(m_ax);
  drawScaleLabels(m_ctx, m_ax, m_hits, core::kTrue,
                  [](const core::ScaleLabelData& e, TextSizeMm s, core::ScaleLabelBox& b) {
                    const float X = e.ScaleLabelX;
                    const float Y = e.ScaleLabelY;
                    if (e.ScaleLabelAlignH == 1 && e.ScaleLabelAlignV == 0) {
                      b = {X - s.w / 2.0f, Y - s.h, X + s.w / 2.0f, Y};
                      return true;
                    }
                    if (e.ScaleLabelAlignH == 2 && e.ScaleLabelAlignV == 1) {
                      b = {X - s.w, Y - s.h / 2.0f, X, Y + s.h / 2.0f};
                      return true;
                    }
                    return false;
                  });
  m_ax.RebuildScaleLabels = core::kFalse;
  titles(m_widest);
  m_st.RestoreFont(m_ctx.form);
}

void RectAxisDrawer::titles(float widestNumber) {
  Axis& a = m_ax;
  const float FA = a.AngleTitleFontSize;
  const float FU = a.AmpTitleFontSize;
  const float FM = a.MainTitleFontSize;
  const float FS = a.SubTitleFontSize;
  const float xMid = m_xL + m_W / 2.0f;

  if (!a.AngleTitleText.empty() && a.AngleTitleShown == core::kTrue) {
    selectTitleFont(a.AngleTitleFontName, FA, a.AngleTitleFontColor, 0, a.AngleTitleFontBold,
                    a.AngleTitleFontItalic);
    m_st.SetTextAlignment(m_ctx.form, 1, 0);
    const float X = xMid + a.AngleTitleOffsetX;
    const float Y = m_yB - 1.2f * m_F - 0.2f * FA + a.AngleTitleOffsetY;
    core::DrawTextAt(m_cv, X, Y, a.AngleTitleText);
    if (m_hits) {
      const TextSizeMm s = screenTextSize(m_ctx, a.AngleTitleText);
      core::setHitRect(m_hits->AngleTitleHitRect, X - s.w / 2.0f, Y - s.h, X + s.w / 2.0f, Y);
    }
  } else if (m_hits) {
    clearHitRect(m_hits->AngleTitleHitRect);
  }

  if (!a.AmpTitleText.empty() && a.AmpTitleShown == core::kTrue && a.AmpTitleText != "なし") {
    const bool rotated = a.AmpTitleRotated == core::kTrue;
    selectTitleFont(a.AmpTitleFontName, FU, a.AmpTitleFontColor, rotated ? 90 : 0,
                    a.AmpTitleFontBold, a.AmpTitleFontItalic);
    m_st.SetTextAlignment(m_ctx.form, rotated ? 1 : 2, rotated ? 2 : 1);
    const float xA = m_xL - m_F / 5.0f - widestNumber;
    const float X = xA - 0.2f * FU + a.AmpTitleOffsetX;
    const float Y = m_yB + m_H / 2.0f + a.AmpTitleOffsetY;
    core::DrawTextAt(m_cv, X, Y, a.AmpTitleText);
    if (m_hits) {
      const TextSizeMm s = screenTextSize(m_ctx, a.AmpTitleText);
      if (rotated)
        core::setHitRect(m_hits->AmpTitleHitRect, X - s.h, Y - s.w / 2.0f, X, Y + s.w / 2.0f);
      else
        core::setHitRect(m_hits->AmpTitleHitRect, X - s.w, Y - s.h / 2.0f, X, Y + s.h / 2.0f);
    }
  } else if (m_hits) {
    clearHitRect(m_hits->AmpTitleHitRect);
  }

  // Main title and subtitle stack below the horizontal title's place, shown or not.
  float b = m_yB - 1.2f * m_F - 1.2f * FA;
  if (!a.MainTitleText.empty() && a.MainTitleShown == core::kTrue) {
    selectTitleFont(a.MainTitleFontName, FM, a.MainTitleFontColor, 0, a.MainTitleFontBold,
                    a.MainTitleFontItalic);
    m_st.SetTextAlignment(m_ctx.form, 1, 0);
    const float X = xMid + a.MainTitleOffsetX;
    const float Y = b - 0.3f * FM + a.MainTitleOffsetY;
    core::DrawTextAt(m_cv, X, Y, a.MainTitleText);
    if (m_hits) {
      const TextSizeMm s = screenTextSize(m_ctx, a.MainTitleText);
      core::setHitRect(m_hits->MainTitleHitRect, X - s.w / 2.0f, Y - s.h, X + s.w / 2.0f, Y);
    }
    b -= 1.3f * FM;
  } else if (m_hits) {
    clearHitRect(m_hits->MainTitleHitRect);
  }

  if (!a.SubTitleText.empty() && a.SubTitleShown == core::kTrue) {
    selectTitleFont(a.SubTitleFontName, FS, a.SubTitleFontColor, 0, a.SubTitleFontBold,
                    a.SubTitleFontItalic);
    m_st.SetTextAlignment(m_ctx.form, 1, 0);
    const float X = xMid + a.SubTitleOffsetX;
    const float Y = b - 0.1f * FS + a.SubTitleOffsetY;
    core::DrawTextRotated(m_cv, X, Y, a.SubTitleText);
    if (m_hits) {
      const TextSizeMm s = lastTextSize(m_ctx);
      core::setHitRect(m_hits->SubTitleHitRect, X - s.w / 2.0f, Y - s.h, X + s.w / 2.0f, Y);
    }
  } else if (m_hits) {
    clearHitRect(m_hits->SubTitleHitRect);
  }
}

}  // namespace

void DrawRectAxis(const core::PageContext& ctx, std::int16_t axis) {
  if (axis < 1 || axis > core::kMaxAxes) return;
  RectAxisDrawer(ctx, ctx.doc.axes[static_cast<std::size_t>(axis)], hitsOf(ctx, axis)).draw();
}

}  // namespace lobirex::engines
