// SPDX-License-Identifier: GPL-3.0-or-later
// Polylines of (angle, level) points on a polar circle, a polar half circle or a Smith
// chart: each point is placed by the polar mapping, the line type is walked in page
// millimetres with the document's dash patterns, every drawn piece is cut at the plot circle
// (and, on a half circle, at its diameter), then the markers are drawn.
//
// Unlike the rectangular drawers there is no fold of angles and no break between distant
// points, and a piece lying wholly outside does not restart the dash pattern or the marker
// spacing: both run on along the whole polyline, only nothing is drawn out there.
//
// Two layers as for the rectangular polylines: walkers that turn points into pieces and
// marker positions (core::PolylineSink), and drawers that send them through the primitives.
#pragma once

#include <cstdint>
#include <span>

#include "core/clip.h"
#include "core/primitives.h"
#include "core/styled_polyline.h"

namespace lobirex::engines {

using core::ClipResults;

// Where a polar polyline lies on the page and how levels and angles map there.
struct PolarGeometry {
  float centerX = 0.0f;        // page mm
  float centerY = 0.0f;        // page mm; the diameter of a half circle
  float radius = 0.0f;         // mm
  float ampOuter = 0.0f;       // level at the circle
  float ampCenter = 0.0f;      // level at the centre
  float topAngle = 0.0f;       // data angle pointing straight up, degrees
  std::int16_t direction = 1;  // 1 clockwise, -1 counter-clockwise
  std::int16_t halfFlag = 0;   // -1 half circle (upper half only), 0 full circle
};

// A data point on the page; rho is its radius after levels below the centre level were put
// at the centre.
struct PolarPagePoint {
  float x = 0.0f;
  float y = 0.0f;
  float rho = 0.0f;
};

// The polar mapping: level L at radius (L - ampCenter) * radius / (ampOuter - ampCenter),
// negative radii at the centre; angle A in the page direction (topAngle - A) * direction + 90
// degrees counter-clockwise from +x.
class PolarMapper {
 public:
  explicit PolarMapper(const PolarGeometry& g);
  // False when the geometry cannot map (outer and centre level equal, or not finite).
  bool valid() const { return m_valid; }
  PolarPagePoint map(float angle, float level) const;

 private:
  PolarGeometry m_g;
  float m_scale = 0.0f;
  bool m_valid = false;
};

// The walkers; angle[i], level[i] are the points. Nothing for an invalid geometry or fewer
// than one point, nor outside what the sink's output shows (core::PolylineSink::seenArea). A
// cycle the sink's output cannot show is drawn plain (core::cycleWalkOn), its pieces tested
// as the dashes it stands for would be, and so is a line whose pieces would not fit the
// pass's budget.
void walkPolarLine(const PolarGeometry& g, std::span<const float> angle,
                   std::span<const float> level, const core::LineCycle& cycle,
                   core::PolylineSink& sink);
void walkPolarMarkersAtPoints(const PolarGeometry& g, std::span<const float> angle,
                              std::span<const float> level, core::PolylineSink& sink);
// A marker at point 1 and then every `spacing` mm of path length, counted also across the
// parts outside the plot area, as the sink's output shows them (core::SpacedMarkers); a
// spacing of zero or less, or a run of more markers than the pass's budget has room for,
// puts one at every point.
void walkPolarMarkersSpaced(const PolarGeometry& g, std::span<const float> angle,
                            std::span<const float> level, float spacing, core::PolylineSink& sink);

// The dispatcher: the line in its type (none for type 0, an unknown code or pure white),
// then the markers (spaced by the canvas' MarkerSpacing when style.spacedMarkers is not 0),
// outlined MarkerOutlineWidth wide.
void DrawPolarStyledPolyline(const core::Canvas& cv, const PolarGeometry& g,
                             std::span<const float> angle, std::span<const float> level,
                             const core::PolylineStyle& style);

void DrawPolarSolidPolyline(const core::Canvas& cv, const PolarGeometry& g,
                            std::span<const float> angle, std::span<const float> level,
                            gdi::ColorRef color, float widthMm);
void DrawPolarDashedPolyline(const core::Canvas& cv, const PolarGeometry& g,
                             std::span<const float> angle, std::span<const float> level,
                             gdi::ColorRef color, float widthMm, float dash, float gap);
void DrawPolarDashDotPolyline(const core::Canvas& cv, const PolarGeometry& g,
                              std::span<const float> angle, std::span<const float> level,
                              gdi::ColorRef color, float widthMm, float dash, float dot, float gap);
void DrawPolarDashDotDotPolyline(const core::Canvas& cv, const PolarGeometry& g,
                                 std::span<const float> angle, std::span<const float> level,
                                 gdi::ColorRef color, float widthMm, float dash, float dot,
                                 float gap);
void DrawPolarMarkersAtPoints(const core::Canvas& cv, const PolarGeometry& g,
                              std::span<const float> angle, std::span<const float> level,
                              std::int16_t markerType, float markerSize, float outlineWidth,
                              gdi::ColorRef outlineColor, std::int16_t fill,
                              gdi::ColorRef fillColor);
void DrawPolarMarkersSpaced(const core::Canvas& cv, const PolarGeometry& g,
                            std::span<const float> angle, std::span<const float> level,
                            std::int16_t markerType, float markerSize, float outlineWidth,
                            gdi::ColorRef outlineColor, std::int16_t fill, gdi::ColorRef fillColor,
                            float spacing);

// Keeps the part of the segment from the older point P to the newer point N that lies in the
// plot area (the circle, and on a half circle the half above the diameter); exactly one end
// is inside, and `newerInside` says which. The piece goes into ClipX1/Y1 (the newer end or
// the boundary point next to it) and ClipX2/Y2 (the older end or the boundary point), so
// drawing from (ClipX2, ClipY2) to (ClipX1, ClipY1) runs from the older point to the newer.
void ClipSegmentToCircle(ClipResults& r, float cx, float cy, float radius, float xN, float yN,
                         float xP, float yP, std::int16_t halfFlag, bool newerInside);

// The point where the line through P and N meets the circle, the one of the two that lies
// on the segment (or nearer to it); into ClipPointX/Y. A line that misses the circle gives
// its point nearest to the circle.
void IntersectCircleSegment(ClipResults& r, float cx, float cy, float radius, float xP, float yP,
                            float xN, float yN);

}  // namespace lobirex::engines
