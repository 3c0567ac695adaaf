// SPDX-License-Identifier: GPL-3.0-or-later
// What the polar-circle and half-circle drawers share: the quantities derived from an axis'
// scale at every draw (counts, spacings, tick lengths), the line type of each grid style,
// and the small pieces of line work both draw with.
//
// Counts come from stored values that a graph file may carry unchecked, so they are taken
// in 64 bits: a step that is zero or not finite leaves its part out (the outer circle is
// always drawn), and a grid beyond the caps below is not drawn at all, lest one redraw emit
// millions of lines. The segment cap counts the lines the grid really costs: a circle drawn
// as a styled arc is as many chords as it is drawn with, not one.
#pragma once

#include <cstdint>

#include "core/axis.h"
#include "core/page_pass.h"
#include "engines/grid_limits.h"

namespace lobirex::engines {

// The derived quantities of one drawing of a polar axis.
struct PolarFrame {
  float R = 0.0f;
  float Cx = 0.0f;
  float Cy = 0.0f;
  // Whether the level and angle steps give a usable count; a part without one is left out.
  bool ampDivided = false;
  bool angleDivided = false;
  // False when the counts pass the caps: only the outer circle is drawn.
  bool gridDrawn = false;
  std::int64_t nA = 1;       // major amplitude circles (1 when the level step is unusable)
  std::int64_t nTheta = 1;   // major radial directions
  std::int64_t nAm = 1;      // minor amplitude divisions per ring
  std::int64_t nThetaM = 1;  // minor angle divisions per sector
  float dr = 0.0f;           // ring spacing, mm
  float ddr = 0.0f;          // minor ring spacing
  float dTheta = 0.0f;       // sector angle, degrees
  float ddTheta = 0.0f;      // minor sector angle
  float t = 0.0f;            // major tick length
  float tm = 0.0f;           // minor tick length
};

// The count of divisions for a ratio: its magnitude rounded to the nearest integer (halves
// to the even neighbour), at least 1; 0 when the ratio is not finite (its divisor was zero
// or a value was not a number). Very large ratios come back clamped just above the caps.
std::int64_t divisionCount(float ratio);

// The quantities of axis `ax`; `half` divides 180 degrees instead of 360. Whether the grid is
// drawn follows from the counts, the axis' grid style and its scale-number position.
PolarFrame polarFrame(const core::Axis& ax, bool half);

// Whether the grid of frame `f` (counts and spacings set) stays within the caps when drawn in
// effective grid style `g`; `separateScale` adds the vertical amplitude scale of the full
// circle. Circles and arcs drawn as styled polylines count the chords they are drawn with.
bool polarGridFits(const PolarFrame& f, std::int16_t g, bool half, bool separateScale);

// The grid style as drawn: a style outside 0..8 (never offered by the dialogs) draws as the
// solid grid, the style the dialogs show for it.
std::int16_t effectiveGridStyle(std::int16_t style);
// Line type of the grid lines of a style: the style itself for 1..4, less 4 for 5..8.
std::int16_t gridLineType(std::int16_t style);
// The scale-number position as drawn: one outside 1..9 draws as 8, the default.
std::int16_t effectiveScaleNumberPos(std::int16_t pos);

// A line from the centre-relative polar point (rho, phi degrees) to the centre, in the grid
// colour and the given line type and width, cut at the square round the whole circle. The
// two points pass through entries 1 and 2 of the work buffers.
void drawRadialLine(const core::PageContext& ctx, const PolarFrame& f, float phiDeg,
                    core::ColorRef color, std::int16_t lineType, float widthMm);

// Selects the grid pen of the axis (its width and colour, solid).
void selectGridPen(const core::PageContext& ctx, const core::Axis& ax);

// The minor radials of the sector that starts at thetaDeg, for effective grid style g:
// ticks at the rim for the tick styles, thin grid lines (the grid pen selected again after
// each) for the line styles.
void drawMinorRadials(const core::PageContext& ctx, const core::Axis& ax, const PolarFrame& f,
                      float thetaDeg, std::int16_t g);

// A straight line from (rho1, phi) to (rho2, phi) with the current pen.
void drawRadialTick(const core::Canvas& cv, const PolarFrame& f, float phiDeg, float rho1,
                    float rho2);

}  // namespace lobirex::engines
