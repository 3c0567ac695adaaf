// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting segments at the frame of a plot: the intersection of two segments, and one segment
// cut against the four edges of an axis-parallel rectangle. The arithmetic is the intercept
// form with single-precision slopes, so cut points fall where they always fell.
#pragma once

#include <cstdint>

namespace lobirex::core {

// Results of the last clipping call, owned by the caller that draws (one per drawing pass).
struct ClipResults {
  std::int16_t ClipFound = 0;  // -1 when the last ClipSegment found a point on both segments
  float ClipPointX = 0.0f;     // where the two lines of the last ClipSegment meet
  float ClipPointY = 0.0f;
  float ClipX1 = 0.0f;  // the clipped segment: its (possibly moved) first end ...
  float ClipY1 = 0.0f;
  float ClipX2 = 0.0f;  // ... and its (possibly moved) second end
  float ClipY2 = 0.0f;
};

// Intersects segment A (x1, y1)-(x2, y2) with segment B (x3, y3)-(x4, y4). ClipPointX/Y get
// the meeting point of the two lines unless both are vertical or they are parallel;
// ClipFound is -1 only when that point lies on both segments.
void ClipSegment(ClipResults& r, float x1, float y1, float x2, float y2, float x3, float y3,
                 float x4, float y4);

// Cuts the segment P1 (x1, y1) - P2 (x2, y2) against the rectangle, edge by edge (bottom,
// right, top, left); the first end stays the first end. Returns true when some edge cut the
// segment, and then ClipX1..ClipY2 hold the piece; false leaves them as they were, and the
// caller must not draw them. ClipFound ends as the result of the left edge.
bool ClipSegmentToRect(ClipResults& r, float xLeft, float yBottom, float xRight, float yTop,
                       float x1, float y1, float x2, float y2);

}  // namespace lobirex::core
