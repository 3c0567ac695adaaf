// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces the axis drawers share: the screen test for hit boxes, text sizes on the window's
// device, grid lines through the work buffers, and the rebuild of an axis' scale-label table.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/axis.h"
#include "core/page_pass.h"
#include "core/styled_polyline.h"

namespace lobirex::engines {

// Hit boxes are written only by the main window's screen pass, outside a measuring pass:
// where axis `axis` writes them then, else nullptr.
core::AxisPageHits* hitsOf(const core::PageContext& ctx, std::int16_t axis);

// Width and height in page mm of one line of text in the font selected on the window's
// device (the screen target).
struct TextSizeMm {
  float w = 0.0f;
  float h = 0.0f;
};
TextSizeMm screenTextSize(const core::PageContext& ctx, std::string_view text);
// The size in page mm of the block the last text primitive wrote (all its lines together).
TextSizeMm lastTextSize(const core::PageContext& ctx);

// The points (page mm) as one unmarked grid line of `lineType`, cut at `clip`. The points
// come from the drawer's own buffers: a redraw leaves the shared work buffers alone, since
// the data commands keep points there across their dialogs.
void drawGridPolyline(const core::PageContext& ctx, const core::PlotFrame& clip,
                      core::ColorRef color, std::int16_t lineType, float widthMm,
                      std::span<const float> xs, std::span<const float> ys);

void clearHitRect(core::HitRect& r);
// Entries 1..ScaleLabelCount of the axis get the box 0, 0, 0, 0.
void clearLabelBoxes(const core::Axis& ax, core::AxisPageHits& hits);

// A scale-label table regenerated aside: the axis' own table changes only when the whole
// rebuild fits, so an overflow never leaves a partial table behind (it would be saved with
// the graph and shown as if complete).
class ScaleLabelRebuild {
 public:
  // New entries take the scale-number font of `ax`.
  explicit ScaleLabelRebuild(const core::Axis& ax);

  // Adds an entry; false, adding nothing, when the table already holds the most it can.
  bool append(std::string text, std::int16_t alignH, std::int16_t alignV, float x, float y);
  int count() const { return static_cast<int>(m_entries.size()); }
  const std::vector<core::ScaleLabelData>& entries() const { return m_entries; }

  // Replaces the axis' entries 1..count and its count. Boxes stay: they are written by the
  // next screen drawing.
  void commitTo(core::Axis& ax) const;

 private:
  core::ScaleLabelData m_font;
  std::vector<core::ScaleLabelData> m_entries;
};

// Where a drawn label's box lies, from its point, alignment and size; false leaves the box.
using LabelBoxRule = std::function<bool(const core::ScaleLabelData& label, TextSizeMm size,
                                        core::ScaleLabelBox& box)>;

// Draws entries 1..ScaleLabelCount of the axis, each in its own font (not rotated) and
// alignment; the previously selected font is restored before each, and the last entry's font
// stays selected. On the screen a drawn entry gets its box by `boxOf`, an entry with empty
// text the box 0, 0, 0, 0.
void drawScaleLabels(const core::PageContext& ctx, core::Axis& ax, core::AxisPageHits* hits,
                     std::int16_t transparent, const LabelBoxRule& boxOf);

// Text of the "##0.00####" and "#0.##"-like patterns: the value with at most maxDecimals
// decimals, trailing zeros dropped down to minDecimals (and the point with them).
std::string formatTrimmed(float value, int minDecimals, int maxDecimals);

}  // namespace lobirex::engines
