// SPDX-License-Identifier: GPL-3.0-or-later
// The legend block of an axis: one row per series drawn on the axis, each a short sample of
// the series' line and markers followed by the legend text, in a frame. Also the circled
// digits the position lists show for legend and scale positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/page_pass.h"

namespace lobirex::core {

// Anchor codes: which point of the block lies at the given point.
// 1 top-left, 2 top-centre, 3 top-right, 4 middle-left, 5 centre, 6 middle-right,
// 7 bottom-left, 8 bottom-centre, 9 bottom-right.

// The laid-out block, page mm.
struct LegendLayout {
  int rows = 0;             // items drawn
  float textWidth = 0.0f;   // widest shown entry text
  float markerSize = 0.0f;  // largest marker among the items, 0 without markers
  float width = 0.0f;
  float height = 0.0f;
  float textGap = 0.0f;
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// Draws the legend of axis a (1..10) with its anchor point at (x, y). Nothing without
// traces or without a series on the axis. The items are the series 1..100 drawn on the
// axis with a trace number up to TraceCount; item k pairs with legend entry k. An item in
// pure white, or whose entry is hidden, has no row; an item past LegendCount has a row with
// no text. On the screen (not while measuring) the block becomes the axis' LegendHitRect.
// Returns the layout (rows 0 and a zero box when nothing was drawn).
LegendLayout DrawLegend(const PageContext& ctx, std::int16_t axis, std::int16_t anchor, float x,
                        float y);

// One row with its top-left corner at (x, y): a sample line lineLength mm long in the
// series' style with markers spaced from its start, then the text textGap mm further on,
// middle-aligned with the sample.
void DrawLegendSample(const PageContext& ctx, float x, float y, float widthMm, gdi::ColorRef color,
                      std::int16_t lineType, std::int16_t markerType, float markerSize,
                      gdi::ColorRef markerOutColor, std::int16_t markerFill,
                      gdi::ColorRef markerFillColor, float lineLength, float textGap,
                      float fontSize, std::string_view text);

// "①" .. "⑯" for 1..16, "①" for any other number.
std::string CircledNumberText(std::int16_t n);
// 1..16 for "①" .. "⑯" (exact), 1 for any other text.
std::int16_t CircledNumberValue(std::string_view text);

}  // namespace lobirex::core
