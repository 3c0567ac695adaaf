// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular axis: frame, major and minor grid or ticks by grid style, the scale
// numbers of both directions (kept in the axis' scale-label table) and the four titles.
#pragma once

#include <cstdint>

#include "core/page_pass.h"
#include "engines/grid_limits.h"

namespace lobirex::engines {

// Draws rectangular axis `axis` (1..10) on the current target. A rebuild of the label table
// that needs more than 100 labels keeps the previous table, leaves the rebuild pending, draws
// no labels or titles and sets state.ScaleLabelOverflow for the caller to report.
void DrawRectAxis(const core::PageContext& ctx, std::int16_t axis);

// The divisions of one direction: from the value at the start to the value at the end of a
// frame side `lengthMm` long, with its major and minor steps.
struct RectDivisions {
  bool usable = false;        // false: no positions (empty range, zero step or length, ...)
  std::int64_t majors = 0;    // major positions, at least 2
  std::int64_t minors = 0;    // minor positions inside one major interval
  float spacing = 0.0f;       // mm between major positions
  float minorSpacing = 0.0f;  // mm between minor positions
  float unitsPerMm = 0.0f;    // data units per mm
};
RectDivisions rectDivisions(float from, float to, float step, float minorStep, float lengthMm);

// Whether the grid of both directions stays within the limits above.
bool rectGridFits(const RectDivisions& x, const RectDivisions& y, std::int16_t gridStyle);

}  // namespace lobirex::engines
