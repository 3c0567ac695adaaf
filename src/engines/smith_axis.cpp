// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/smith_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/styled_polyline.h"
#include "core/text_primitives.h"
#include "engines/axis_labels.h"

namespace lobirex::engines {

namespace {

using core::Axis;

constexpr float kTwoPi = 6.2831853f;
constexpr int kMaxSegments = 2999;  // points per curve stay within 3000

// The grid presets, in drawing order.
constexpr std::array<float, 3> kResistances1 = {3.0f, 1.0f, 0.3333333f};
constexpr std::array<float, 3> kReactances1 = {2.0f, 1.0f, 0.5f};
constexpr std::array<float, 5> kValues2 = {4.0f, 2.0f, 1.0f, 0.5f, 0.2f};

// Chords of about 1.5 mm along a sweep; at least one, so a very short arc is still a chord.
int segmentCount(float sweepTimesRadius) {
  const float n = std::nearbyint(sweepTimesRadius);
  if (!std::isfinite(n) || n < 1.0f) return 1;
  return static_cast<int>(std::min(n, static_cast<float>(kMaxSegments)));
}

// "#0" for whole tenths that are whole numbers, else up to maxDecimals decimals.
std::string gridValueText(float v, int maxDecimals) {
  const float tenths = std::nearbyint(v * 10.0f);
  if (std::fmod(tenths, 10.0f) == 0.0f) return formatTrimmed(v, 0, 0);
  return formatTrimmed(v, 0, maxDecimals);
}

class SmithAxisDrawer {
 public:
  SmithAxisDrawer(const core::PageContext& ctx, Axis& ax, core::AxisPageHits* hits)
      : m_ctx(ctx),
        m_cv(ctx.canvas()),
        m_st(ctx.state),
        m_ax(ax),
        m_Cx(ax.PolarCenterX),
        m_Cy(ax.PolarCenterY),
        m_R(ax.PolarRadius),
        m_d(0.2f * ax.ScaleNumberFontSize),
        m_rebuild(ax.RebuildScaleLabels == core::kTrue),
        m_hits(hits),
        m_labels(ax) {}

  void draw();

 private:
  // Draws points 1..count of the curve buffer as a grid curve clipped to the chart's square.
  void gridCurve(int count);
  bool resistanceCircles(std::span<const float> values, float G);
  bool reactanceArcs(std::span<const float> values, float G);
  void titles();
  void stopOnOverflow();

  const core::PageContext& m_ctx;
  const core::Canvas m_cv;
  core::DrawingState& m_st;
  Axis& m_ax;
  const float m_Cx, m_Cy, m_R, m_d;
  const bool m_rebuild;
  core::AxisPageHits* const m_hits;  // nullptr: this pass writes no hit boxes
  ScaleLabelRebuild m_labels;
  // The points of one r circle or x arc, from 1 (the shared work buffers are not touched).
  struct CurveBuffer {
    std::vector<float> x = std::vector<float>(kMaxSegments + 2);
    std::vector<float> y = std::vector<float>(kMaxSegments + 2);
  } m_curve;
};

void SmithAxisDrawer::gridCurve(int count) {
  // The Smith dialogs store a line type code in the grid style, not a rectangular style.
  drawGridPolyline(m_ctx, core::PlotFrame::pageMm(m_Cx - m_R, m_Cx + m_R, m_Cy - m_R, m_Cy + m_R),
                   m_ax.GridLineColor, m_ax.AxisGridStyle, m_ax.GridLineWidth,
                   std::span<const float>(m_curve.x).subspan(1, static_cast<std::size_t>(count)),
                   std::span<const float>(m_curve.y).subspan(1, static_cast<std::size_t>(count)));
}

bool SmithAxisDrawer::resistanceCircles(std::span<const float> values, float G) {
  CurveBuffer& w = m_curve;
  for (const float r : values) {
    const float c = m_Cx + m_R * r / (r + 1.0f) / G;
    const float rho = m_R / (r + 1.0f) / G;
    float theta0 = 0.0f;
    if (static_cast<double>(G) <= 0.999999) {
      // Where the circle meets the outer circle; a circle wholly outside is left out.
      const float u = (G * G * (r + 1.0f) + r - 1.0f) / (2.0f * r);
      const float wsq = G * G - u * u;
      if (wsq < 0.000001f) continue;
      theta0 = core::ArcTan2(std::sqrt(wsq), u - r / (r + 1.0f));
      if (theta0 < 0.0f) theta0 += kTwoPi;
    }
    const float sweep = kTwoPi - 2.0f * theta0;
    const int n = segmentCount(sweep * m_R / ((r + 1.0f) * 1.5f * G));
    const float s = sweep / static_cast<float>(n);
    for (int k = 1; k <= n + 1; ++k) {
      const float th = theta0 + static_cast<float>(k - 1) * s;
      w.x[static_cast<std::size_t>(k)] = c + rho * std::cos(th);
      w.y[static_cast<std::size_t>(k)] = m_Cy + rho * std::sin(th);
    }
    gridCurve(n + 1);
    if (m_rebuild && !m_labels.append(gridValueText(r, 2), 2, 0, c - rho - m_d, m_Cy - m_d))
      return false;
  }
  return true;
}

bool SmithAxisDrawer::reactanceArcs(std::span<const float> values, float G) {
  CurveBuffer& w = m_curve;
  const float G2 = G * G;
  for (const float x : values) {
    const float rho = m_R / x / G;
    const float cx = m_Cx + m_R / G;
    // The crossings of the x circle with the outer circle, in chart coordinates.
    const float A = x * x + 1.0f;
    const float B = -x * x * (G2 + 1.0f);
    const float C = (G2 + 1.0f) * (G2 + 1.0f) * x * x / 4.0f - G2;
    const float D = B * B - 4.0f * A * C;
    if (!(D >= 0.000001f)) continue;
    const float ua = (std::sqrt(D) - B) / (2.0f * A);
    const float ub = (-B - std::sqrt(D)) / (2.0f * A);
    // A crossing on the outer circle can come out a hair beyond it: that is 0, not NaN.
    const float va = std::sqrt(std::max(G2 - ua * ua, 0.0f));
    const float vb = std::sqrt(std::max(G2 - ub * ub, 0.0f));
    float ts = core::ArcTan2(vb - 1.0f / x, ub - 1.0f);
    float te = core::ArcTan2(va - 1.0f / x, ua - 1.0f);
    if (ts < 0.0f) ts += kTwoPi;
    if (te < 0.0f) te += kTwoPi;
    const int n = segmentCount((te - ts) * m_R / (x * 1.5f * G));
    const float s = (te - ts) / static_cast<float>(n);
    const std::string value = gridValueText(x, 1);

    for (int k = 1; k <= n + 1; ++k) {
      const float th = ts + static_cast<float>(k - 1) * s;
      w.x[static_cast<std::size_t>(k)] = cx + rho * std::cos(th);
      w.y[static_cast<std::size_t>(k)] = m_Cy + rho + rho * std::sin(th);
    }
    gridCurve(n + 1);
    if (m_rebuild) {
      const float px = w.x[1];
      const float py = w.y[1];
      bool ok = true;
      // The +j label stands d above its point and, centred or left-aligned, d to its right.
      if (px < m_Cx - 1.0f)
        ok = m_labels.append("+j" + value, 2, 2, px - m_d, py + m_d);
      else if (px <= m_Cx + 1.0f)
        ok = m_labels.append("+j" + value, 1, 2, px + m_d, py + m_d);
      else
        ok = m_labels.append("+j" + value, 0, 2, px + m_d, py + m_d);
      if (!ok) return false;
    }

    for (int k = 1; k <= n + 1; ++k) {
      const float th = kTwoPi - (ts + static_cast<float>(k - 1) * s);
      w.x[static_cast<std::size_t>(k)] = cx + rho * std::cos(th);
      w.y[static_cast<std::size_t>(k)] = m_Cy - rho + rho * std::sin(th);
    }
    gridCurve(n + 1);
    if (m_rebuild) {
      const float px = w.x[1];
      const float py = w.y[1];
      bool ok = true;
      if (px < m_Cx - 1.0f)
        ok = m_labels.append("-j" + value, 2, 0, px - m_d, py - m_d);
      else if (px <= m_Cx + 1.0f)
        ok = m_labels.append("-j" + value, 1, 0, px, py - m_d);
      else
        ok = m_labels.append("-j" + value, 0, 0, px + m_d, py - m_d);
      if (!ok) return false;
    }
  }
  return true;
}

// A rebuild that would not fit the table: the previous table stays, the rebuild stays
// pending, and neither labels nor titles are drawn; the caller reports it after the pass.
void SmithAxisDrawer::stopOnOverflow() {
  m_st.ScaleLabelOverflow = true;
  if (m_hits) {
    clearLabelBoxes(m_ax, *m_hits);
    clearHitRect(m_hits->MainTitleHitRect);
    clearHitRect(m_hits->SubTitleHitRect);
  }
  m_st.RestoreFont(m_ctx.form);
}

void SmithAxisDrawer::draw() {
  std::span<const float> resistances;
  std::span<const float> reactances;
  if (m_ax.SmithGridPreset == 1) {
    resistances = kResistances1;
    reactances = kReactances1;
  } else if (m_ax.SmithGridPreset == 2) {
    resistances = kValues2;
    reactances = kValues2;
  }
  if (m_hits)
    core::setHitRect(m_hits->AxisBodyHitRect, m_Cx - m_R, m_Cy - m_R, m_Cx + m_R, m_Cy + m_R);

  m_st.SelectBrush(m_ctx.form, core::kFalse, core::kWhite);
  m_st.SelectPen(m_ctx.form, m_cv.k(), m_ax.FrameLineWidth, m_ax.FrameLineColor);
  core::DrawCircle(m_cv, m_Cx, m_Cy, m_R);
  // The real axis is always solid.
  m_st.SelectPen(m_ctx.form, m_cv.k(), m_ax.GridLineWidth, m_ax.GridLineColor);
  core::DrawLine(m_cv, m_Cx - m_R, m_Cy, m_Cx + m_R, m_Cy);

  float G = m_ax.PolarAmpOuter;
  if (m_ax.SmithVswrCircleShown == core::kTrue) {
    const float S = m_ax.SmithVswrValue;
    const float g = (S - 1.0f) / (S + 1.0f);
    // Uses the stored outer level, so a circle beyond the chart shows as such; a level of 0
    // gives no circle at all rather than an endless one.
    const float rho = m_R * g / G;
    if (std::isfinite(rho)) {
      m_st.SelectPen(m_ctx.form, m_cv.k(), m_ax.SmithVswrCircleWidth, m_ax.SmithVswrCircleColor);
      core::DrawCircle(m_cv, m_Cx, m_Cy, rho);
      if (m_rebuild && m_ax.SmithVswrLabelShown == core::kTrue)
        m_labels.append("VSWR=" + formatTrimmed(S, 2, 6), 1, 0, m_Cx, m_Cy - rho - m_d);
    }
  }
  m_st.RestoreBrush(m_ctx.form);
  if (!(G >= 0.01f)) G = 0.01f;  // also a level that is not a number
  if (G > 1.0f) G = 1.0f;

  m_st.SelectFont(m_ctx.form, m_cv.k(), m_ax.ScaleNumberFontName, m_ax.ScaleNumberFontSize,
                  m_ax.ScaleNumberFontColor, 0, m_ax.ScaleNumberFontBold,
                  m_ax.ScaleNumberFontItalic, core::kFalse);
  m_st.SetTextAlignment(m_ctx.form, 1, 0);

  if (!resistanceCircles(resistances, G)) return stopOnOverflow();
  // The outer level is a single-precision value held against the decimal 0.99: an entered
  // 0.99 is stored a hair above it and still gets the end labels.
  if (m_rebuild && static_cast<double>(G) > 0.99) {
    m_labels.append("0", 2, 1, m_Cx - m_R - 2.0f * m_d, m_Cy);
    m_labels.append("Inf.", 0, 1, m_Cx + m_R + 3.0f * m_d, m_Cy);
  }
  if (!reactanceArcs(reactances, G)) return stopOnOverflow();

  if (m_rebuild) m_labels.commitTo(m_ax);
  if (m_ax.SmithGridLabelsShown == core::kTrue) {
    drawScaleLabels(m_ctx, m_ax, m_hits, core::kFalse,
                    [](const core::ScaleLabelData& e, TextSizeMm s, core::ScaleLabelBox& b) {
                      const float left =
                          e.ScaleLabelX - s.w * static_cast<float>(e.ScaleLabelAlignH) / 2.0f;
                      const float bottom =
                          e.ScaleLabelY - s.h * static_cast<float>(2 - e.ScaleLabelAlignV) / 2.0f;
                      b = {left, bottom, left + s.w, bottom + s.h};
                      return true;
                    });
  } else if (m_hits) {
    // Hidden labels must not be picked where they were last drawn.
    clearLabelBoxes(m_ax, *m_hits);
  }
  m_ax.RebuildScaleLabels = core::kFalse;
  m_st.RestoreFont(m_ctx.form);
  titles();
}

void SmithAxisDrawer::titles() {
  Axis& a = m_ax;
  const float FM = a.MainTitleFontSize;
  const float FS = a.SubTitleFontSize;
  m_st.SelectFont(m_ctx.form, m_cv.k(), a.MainTitleFontName, FM, a.MainTitleFontColor, 0,
                  a.MainTitleFontBold, a.MainTitleFontItalic, core::kTrue);
  m_st.SetTextAlignment(m_ctx.form, 1, 0);
  float y1 = m_Cy - m_R - 1.2f * a.ScaleNumberFontSize - 0.3f * FM;
  if (!a.MainTitleText.empty() && a.MainTitleShown == core::kTrue) {
    const float X = m_Cx + a.MainTitleOffsetX;
    const float Y = y1 + a.MainTitleOffsetY;
    core::DrawTextAt(m_cv, X, Y, a.MainTitleText);
    if (m_hits) {
      const TextSizeMm s = screenTextSize(m_ctx, a.MainTitleText);
      core::setHitRect(m_hits->MainTitleHitRect, X - s.w / 2.0f, Y - s.h, X + s.w / 2.0f, Y);
    }
    y1 -= 1.1f * FM;
  } else if (m_hits) {
    clearHitRect(m_hits->MainTitleHitRect);
  }

  if (!a.SubTitleText.empty() && a.SubTitleShown == core::kTrue) {
    m_st.RestoreFont(m_ctx.form);
    m_st.SelectFont(m_ctx.form, m_cv.k(), a.SubTitleFontName, FS, a.SubTitleFontColor, 0,
                    a.SubTitleFontBold, a.SubTitleFontItalic, core::kTrue);
    const float X = m_Cx + a.SubTitleOffsetX;
    const float Y = y1 - 0.1f * FS + a.SubTitleOffsetY;
    core::DrawTextRotated(m_cv, X, Y, a.SubTitleText);
    if (m_hits) {
      const TextSizeMm s = lastTextSize(m_ctx);
      core::setHitRect(m_hits->SubTitleHitRect, X - s.w / 2.0f, Y - s.h, X + s.w / 2.0f, Y);
    }
  } else if (m_hits) {
    clearHitRect(m_hits->SubTitleHitRect);
  }
  m_st.RestoreFont(m_ctx.form);
}

}  // namespace

void DrawSmithAxis(const core::PageContext& ctx, std::int16_t axis) {
  if (axis < 1 || axis > core::kMaxAxes) return;
  SmithAxisDrawer(ctx, ctx.doc.axes[static_cast<std::size_t>(axis)], hitsOf(ctx, axis)).draw();
}

}  // namespace lobirex::engines
