// SPDX-License-Identifier: GPL-3.0-or-later
// The limit lines of one axis: each line shown and assigned to the axis is sampled
// from its formula, shifted by its offsets and drawn with its line setting, mirrored about
// its angle offset when symmetric output is on; then lines marked continuous are joined to
// the next line by a straight piece.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

// The most points a line is drawn with (the size of a trace).
inline constexpr int kMaxSpecLineDrawPoints = 36001;

// Rectangular axes: 500 segments a line, with the axis' frame and data ranges and the
// axis' fold of angle data in force, as for its traces.
void DrawRectSpecLines(const core::PageContext& ctx, std::int16_t axis);
// Polar circles and half circles: |X2 - X1| * 1000 / 360 segments a line (a line rounding
// to none is not drawn), cut at the circle.
void DrawPolarSpecLines(const core::PageContext& ctx, std::int16_t axis);

// The level of line k's formula at x (offsets not added); functions outside 1..4 give 0.
float limitLineLevel(const core::SpecLine& line, float x);

// Segments a polar line of span |X2 - X1| is drawn with: rounded half to even, at most
// kMaxSpecLineDrawPoints - 1.
int polarLimitLineSegments(float x1, float x2);

// Whether a line can be sampled: finite values and ends at least 0.0001 apart.
bool isDrawableLimitLine(const core::SpecLine& line);

// Whether an axis shows limit lines at all: a rectangular, polar-circle or half-circle axis
// (a Smith chart never does) whose limit-line switch is on.
bool axisShowsLimitLines(const core::Axis& ax);

// Whether `line` is drawn on axis `axis` (1..10) by the routines above: assigned to the axis,
// shown, sampleable, and on a polar axis (`polar`) at least one segment long.
bool limitLineDrawnOn(const core::SpecLine& line, int axis, bool polar);

// Whether the engines draw limit line k (1..SpecLineCount) on axis `axis` (1..AxisCount):
// the two tests above together. What is not drawn cannot be pointed at either.
bool drawsLimitLineOnAxis(const core::Document& doc, int k, int axis);

}  // namespace lobirex::engines
