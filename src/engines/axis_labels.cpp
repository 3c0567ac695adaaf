// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/axis_labels.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "core/text_primitives.h"
#include "platform/text/numbers.h"

namespace lobirex::engines {

core::AxisPageHits* hitsOf(const core::PageContext& ctx, std::int16_t axis) {
  // Forwards to core::screenHits, which gives the table or nullptr.
  return core::screenHits(ctx, axis);
}

namespace {

TextSizeMm screenToMm(const core::PageView& v, float cx, float cy) {
  TextSizeMm s;
  // Page mm per screen unit times the extent: 200 mm over 800 units with a 40-unit text gives 10
  // mm. The fabs keeps the size positive when a view span is negative.
  s.w = std::fabs(v.ViewWidthMm / v.ViewScreenWidth) * cx;
  s.h = std::fabs(v.ViewHeightMm / v.ViewScreenHeight) * cy;
  return s;
}

}  // namespace

TextSizeMm screenTextSize(const core::PageContext& ctx, std::string_view text) {
  const gdi::Size ext = ctx.form.textExtent(text);
  return screenToMm(ctx.view, static_cast<float>(ext.cx), static_cast<float>(ext.cy));
}

TextSizeMm lastTextSize(const core::PageContext& ctx) {
  // Same conversion, applied to the extent stored in the drawing state by the last text primitive.
  return screenToMm(ctx.view, ctx.state.LastTextX, ctx.state.LastTextY);
}

void drawGridPolyline(const core::PageContext& ctx, const core::PlotFrame& clip,
                      core::ColorRef color, std::int16_t lineType, float widthMm,
                      std::span<const float> xs, std::span<const float> ys) {
  core::PolylineGeometry g;
  g.frame = clip;
  // Grid lines are drawn without jump breaks and without markers.
  g.jumps = core::JumpBreak::Off;
  core::PolylineStyle style;
  style.color = color;
  style.lineType = lineType;
  style.widthMm = widthMm;
  style.markerType = core::kMarkerNone;
  core::DrawStyledPolyline(ctx.canvas(), g, xs, ys, style);
}

void clearHitRect(core::HitRect& r) {
  core::setHitRect(r, 0.0f, 0.0f, 0.0f, 0.0f);
}

void clearLabelBoxes(const core::Axis& ax, core::AxisPageHits& hits) {
  // The stored count is clamped, so a damaged count cannot index past the table; a negative count
  // draws nothing.
  const int n = std::clamp<int>(ax.ScaleLabelCount, 0, core::kMaxScaleLabels);
  for (int k = 1; k <= n; ++k) hits.labelBox(k) = core::ScaleLabelBox{};
}

ScaleLabelRebuild::ScaleLabelRebuild(const core::Axis& ax) {
  // Every entry starts as a copy of this font record and then gets its own text, alignment and
  // point.
  m_font.ScaleLabelFontName = ax.ScaleNumberFontName;
  m_font.ScaleLabelFontColor = ax.ScaleNumberFontColor;
  m_font.ScaleLabelFontSize = ax.ScaleNumberFontSize;
  m_font.ScaleLabelFontBold = ax.ScaleNumberFontBold;
  m_font.ScaleLabelFontItalic = ax.ScaleNumberFontItalic;
  m_entries.reserve(core::kMaxScaleLabels);
}

bool ScaleLabelRebuild::append(std::string text, std::int16_t alignH, std::int16_t alignV, float x,
                               float y) {
  // Adds nothing at the limit, so the caller can see the overflow before commitTo touches the
  // axis.
  if (count() >= core::kMaxScaleLabels) return false;
  core::ScaleLabelData e = m_font;
  e.ScaleLabelText = std::move(text);
  e.ScaleLabelAlignH = alignH;
  e.ScaleLabelAlignV = alignV;
  e.ScaleLabelX = x;
  e.ScaleLabelY = y;
  m_entries.push_back(std::move(e));
  return true;
}

void ScaleLabelRebuild::commitTo(core::Axis& ax) const {
  // Entry i goes to 1-based slot i + 1. Only the ScaleLabelData part of each slot is assigned, so
  // the slot's other members stay as they were.
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    static_cast<core::ScaleLabelData&>(ax.scaleLabels[i + 1]) = m_entries[i];
  // Old entries beyond the new count stay in the table, but the count hides them.
  ax.ScaleLabelCount = static_cast<std::int16_t>(m_entries.size());
}

void drawScaleLabels(const core::PageContext& ctx, core::Axis& ax, core::AxisPageHits* hits,
                     std::int16_t transparent, const LabelBoxRule& boxOf) {
  const core::Canvas cv = ctx.canvas();
  core::DrawingState& st = ctx.state;
  const int n = std::clamp<int>(ax.ScaleLabelCount, 0, core::kMaxScaleLabels);
  for (int k = 1; k <= n; ++k) {
    core::ScaleLabel& e = ax.scaleLabels[static_cast<std::size_t>(k)];
    // Restoring before each selection keeps one font selected at a time instead of stacking them.
    st.RestoreFont(ctx.form);
    st.SelectFont(ctx.form, cv.k(), e.ScaleLabelFontName, e.ScaleLabelFontSize,
                  e.ScaleLabelFontColor, 0, e.ScaleLabelFontBold, e.ScaleLabelFontItalic,
                  transparent);
    st.SetTextAlignment(ctx.form, e.ScaleLabelAlignH, e.ScaleLabelAlignV);
    // Empty text draws nothing, and its box on the screen pass is cleared so that no stale box can
    // be hit.
    if (e.ScaleLabelText.empty()) {
      if (hits) hits->labelBox(k) = core::ScaleLabelBox{};
      continue;
    }
    core::DrawTextAt(cv, e.ScaleLabelX, e.ScaleLabelY, e.ScaleLabelText);
    if (hits) {
      core::ScaleLabelBox box = hits->labelBox(k);
      // The rule works on a copy, and the copy is kept only when the rule returns true.
      if (boxOf(e, screenTextSize(ctx, e.ScaleLabelText), box)) hits->labelBox(k) = box;
    }
  }
}

std::string formatTrimmed(float value, int minDecimals, int maxDecimals) {
  // The point search and the trimming below assume that the formatted text uses '.' as its point.
  std::string s = text::formatFixedSingle(value, maxDecimals);
  const std::size_t point = s.find('.');
  if (point == std::string::npos) return s;
  std::size_t keep = s.size();
  while (keep > point + 1 + static_cast<std::size_t>(minDecimals) && s[keep - 1] == '0') --keep;
  if (keep == point + 1) keep = point;  // no decimals left: no point either
  s.resize(keep);
  return s;
}

}  // namespace lobirex::engines
