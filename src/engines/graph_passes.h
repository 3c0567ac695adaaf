// SPDX-License-Identifier: GPL-3.0-or-later
// The graph pass of each axis kind: the axis, then every series bound to the axis (its trace
// read again from the point pool and transformed at every draw), then the limit
// lines (not on Smith charts), then the legend.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/page_pass.h"
#include "core/styled_polyline.h"
#include "engines/polar_plot.h"

namespace lobirex::engines {

void DrawRectGraph(const core::PageContext& ctx, std::int16_t axis);
void DrawPolarGraph(const core::PageContext& ctx, std::int16_t axis);
void DrawHalfPolarGraph(const core::PageContext& ctx, std::int16_t axis);
void DrawSmithGraph(const core::PageContext& ctx, std::int16_t axis);

// Where the legend block of an axis goes for a position number: the anchor point in page mm
// (before the offsets are added) and the anchor code of DrawLegend, the corner or edge of
// the block that lies on the point. A number the kind does not offer is read as 1.
struct LegendPlace {
  float x = 0.0f;
  float y = 0.0f;
  std::int16_t anchor = 7;
};
LegendPlace legendPlaceOf(const core::Axis& ax, int position);

// The pass of each axis kind, for the page pass to call by the kind.
core::AxisGraphPasses makeAxisGraphPasses();

// Working storage of one pass: the points of the series being drawn, as its plotter gets
// them, and the unsmoothed levels while smoothing. The pass owns it, so a redraw leaves the
// shared work buffers to the data commands that keep points there.
struct SeriesBuffers {
  std::vector<float> angle;
  std::vector<float> level;
  std::vector<float> scratch;
};

// Copies the points of series s's trace from the pool into `buf` and applies the series'
// pipeline in this order: smoothing of the decibel levels, angle factor, level factor,
// decibels to linear, radians to degrees. Returns the point count, or -1 when the series
// names no trace or its trace cannot be read (points outside the pool, or more than a trace
// may hold).
int prepareSeriesPoints(const core::Document& doc, int s, SeriesBuffers& buf);

// Where a rectangular axis plots: its frame in page mm, the data values at the frame's
// edges and its fold of angle data.
core::PolylineGeometry rectGeometryOf(const core::Axis& ax);
// Where a polar, half-polar or Smith axis plots; ampCenter is the level at the center (0 on
// a Smith chart).
PolarGeometry polarGeometryOf(const core::Axis& ax, float ampCenter);

// Plot a polyline in a style on a rectangular axis (its frame, data ranges and fold) or on a
// polar or half-polar axis (its geometry, PolarAmpCenter at the center).
void plotOnRectAxis(const core::PageContext& ctx, const core::Axis& ax,
                    std::span<const float> angle, std::span<const float> level,
                    const core::PolylineStyle& style);
void plotOnPolarAxis(const core::PageContext& ctx, const core::Axis& ax,
                     std::span<const float> angle, std::span<const float> level,
                     const core::PolylineStyle& style);

// The fold of angle data a rectangular axis draws its traces and limit lines with:
// -180..180 wins over 0..360.
core::FoldMode rectFoldOf(const core::Axis& ax);

// Smooths levels in decibels: each becomes the mean, as linear amplitude, of the points
// within halfWindow on either side (fewer at the ends), floored at -200 dB. `scratch` holds
// at least level.size() values.
void smoothDecibels(std::span<float> level, int halfWindow, std::span<float> scratch);

// The half window of a smoothing over `count` points: (count - 1) / 2 rounded half to even,
// then kept within 0..n - 1.
int smoothingHalfWindow(std::int16_t count, int n);

}  // namespace lobirex::engines
