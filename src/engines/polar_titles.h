// SPDX-License-Identifier: GPL-3.0-or-later
// Titles of the polar-circle and half-circle axes: the unit label (amplitude-axis title),
// the direction arrow above the top of the circle with the angle-axis title beside its tip,
// and the main title and subtitle under the circle. On the screen each leaves its hit
// rectangle for the page editor; one that is not drawn leaves an empty rectangle.
#pragma once

#include <cstdint>

#include "core/axis.h"
#include "core/page_pass.h"
#include "engines/polar_grid.h"

namespace lobirex::engines {

// The direction arrow in page mm: a short start line straight up above the top of the
// circle, an arc about the centre from the top towards increasing data angles, and a
// two-line head at the arc's end (the tip).
struct DirArrowGeometry {
  float x0 = 0.0f;  // start line, from (x0, y0) up to (x0, y1)
  float y0 = 0.0f;
  float y1 = 0.0f;
  float ra = 0.0f;        // arc radius about the axis centre
  float arcStart = 0.0f;  // degrees counter-clockwise from +x
  float arcEnd = 0.0f;
  float tipX = 0.0f;
  float tipY = 0.0f;
  float head1X = 0.0f;  // the head lines run from these points to the tip
  float head1Y = 0.0f;
  float head2X = 0.0f;
  float head2Y = 0.0f;
};

DirArrowGeometry dirArrowGeometry(const core::Axis& ax, const PolarFrame& f);

// Unit label, direction arrow, angle-axis title, main title and subtitle of a full
// (`half` false) or half circle. `widest` is the greatest byte length of the amplitude
// numbers (full circle, separate scale only).
void drawPolarTitles(const core::PageContext& ctx, std::int16_t axis, const PolarFrame& f,
                     int widest, bool half);

// On the screen target: empty hit rectangles for the titles and the arrow, for a drawing
// that stopped before them.
void clearPolarTitleHitRects(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
