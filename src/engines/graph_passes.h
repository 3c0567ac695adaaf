// SPDX-License-Identifier: GPL-3.0-or-later
// The graph pass of each axis kind: the axis, then every series bound to the axis (its trace
// read again from the point pool and transformed at every draw), then the specification
// lines (not on Smith charts), then the legend.
#pragma once

#include <cstdint>
#include <span>

#include "core/page_pass.h"

namespace lobirex::engines {

void DrawRectGraph(const core::PageContext& ctx, std::int16_t axis);
void DrawPolarGraph(const core::PageContext& ctx, std::int16_t axis);
void DrawHalfPolarGraph(const core::PageContext& ctx, std::int16_t axis);
void DrawSmithGraph(const core::PageContext& ctx, std::int16_t axis);

// The four passes, for the page pass to call by axis kind.
core::AxisGraphPasses makeAxisGraphPasses();

// The points of one series as its plotter gets them, after the series' transformations.
// Working storage of one pass; holds up to 36001 points.
struct SeriesPoints {
  std::span<float> angle;
  std::span<float> level;
};

// Copies trace t's points from the pool into `angle` and `level` (which must hold
// TracePoints(t) values) and applies series s's pipeline: smoothing of the decibel levels,
// angle factor, level factor, decibels to linear, radians to degrees. Returns the point
// count, or -1 when the trace cannot be read (no such trace, its points lie outside the
// pool, or it holds more points than the buffers).
int PrepareSeriesPoints(const core::Document& doc, int s, std::span<float> angle,
                        std::span<float> level, std::span<float> scratch);

// Smooths levels in decibels: each becomes the mean, as linear amplitude, of the points
// within halfWindow on either side (fewer at the ends), floored at -200 dB. `scratch` holds
// at least level.size() values.
void SmoothDecibels(std::span<float> level, int halfWindow, std::span<float> scratch);

// The half window of a smoothing over `count` points: (count - 1) / 2 rounded half to even,
// then kept within 0..n - 1.
int SmoothingHalfWindow(std::int16_t count, int n);

}  // namespace lobirex::engines
