// SPDX-License-Identifier: GPL-3.0-or-later
// Geometric tests in page millimetres with which the page editor decides what the mouse
// points at. They read the document and change nothing.
#pragma once

#include <array>
#include <cstdint>

#include "core/document.h"

namespace lobirex::core {

// -1 when (x, y) lies within `tolerance` mm of the outline of the axis (the frame of a
// rectangular axis, the circle of a polar axis or Smith chart, the arc and the diameter of
// a half circle), else 0. Axis numbers outside 0..10 give 0.
std::int16_t PointOnAxisOutline(const Document& doc, float x, float y, float tolerance,
                                std::int16_t axis);

// Distance from P to the segment A-B; the distance to the nearer end when the foot of the
// perpendicular lies outside the segment or the segment has no length.
float PointSegmentDistance(float px, float py, float ax, float ay, float bx, float by);

// The polygon a point is tested against: vertices 1..n (element 0 unused), filled by the
// caller before each test.
struct PolygonTable {
  static constexpr int kMaxVertices = 100;
  std::array<float, kMaxVertices + 1> PolygonX{};
  std::array<float, kMaxVertices + 1> PolygonY{};
};

// 1 inside, -1 outside, 0 on the boundary (on an edge or a vertex). Either orientation of
// the polygon counts; a vertex count above 100 is taken as 100.
std::int16_t PointInPolygon(const PolygonTable& polygon, float x, float y, std::int16_t n);

}  // namespace lobirex::core
