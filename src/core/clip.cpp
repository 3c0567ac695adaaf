// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clip.h"

#include <cmath>

namespace lobirex::core {

namespace {

// True when (x, y) lies on the segment (ax, ay)-(bx, by): near an end, or between the ends.
bool onSegment(float x, float y, float ax, float ay, float bx, float by) {
  // Within about 3e-4 of either end counts as on the segment, so a cut at a corner or end survives
  // rounding.
  const float d1x = x - ax;
  const float d1y = y - ay;
  if (d1x * d1x + d1y * d1y < 1e-7f) return true;
  const float d2x = x - bx;
  const float d2y = y - by;
  if (d2x * d2x + d2y * d2y < 1e-7f) return true;
  // Between the ends, the vectors to the two ends point opposite ways, which gives a negative dot
  // product.
  return d1x * d2x + d1y * d2y < 1e-6f;
}

}  // namespace

void ClipSegment(ClipResults& r, float x1, float y1, float x2, float y2, float x3, float y3,
                 float x4, float y4) {
  r.ClipFound = 0;
  // Runs under 1e-6 count as vertical, because their slope would divide by almost zero.
  const bool aVertical = std::fabs(x2 - x1) < 1e-6f;
  const bool bVertical = std::fabs(x4 - x3) < 1e-6f;
  float X = 0.0f;
  float Y = 0.0f;
  if (aVertical && bVertical) return;
  if (aVertical) {
    X = x2;
    const float m = (y4 - y3) / (x4 - x3);
    const float c = y3 - x3 * m;
    Y = X * m + c;
  } else if (bVertical) {
    X = x4;
    const float m = (y2 - y1) / (x2 - x1);
    const float c = y1 - x1 * m;
    Y = X * m + c;
  } else {
    const float mA = (y2 - y1) / (x2 - x1);
    const float mB = (y4 - y3) / (x4 - x3);
    if (std::fabs(mA - mB) < 1e-6f) return;
    const float cA = y1 - x1 * mA;
    const float cB = y3 - x3 * mB;
    // For (0,0)-(4,4) and (0,4)-(4,0): mA 1, mB -1, cA 0 and cB 4 give X 2, Y 2.
    X = (cB - cA) / (mA - mB);
    Y = X * mA + cA;
  }
  r.ClipPointX = X;
  r.ClipPointY = Y;
  if (!onSegment(X, Y, x1, y1, x2, y2)) return;
  if (!onSegment(X, Y, x3, y3, x4, y4)) return;
  r.ClipFound = -1;
}

bool ClipSegmentToRect(ClipResults& r, float xLeft, float yBottom, float xRight, float yTop,
                       float x1, float y1, float x2, float y2) {
  r.ClipFound = 0;
  bool cut = false;
  // Each edge as segment A, and which end it replaces: the one on the edge's outer side.
  auto edge = [&](float ex1, float ey1, float ex2, float ey2, bool replaceFirst) {
    ClipSegment(r, ex1, ey1, ex2, ey2, x1, y1, x2, y2);
    if (r.ClipFound != -1) return;
    if (replaceFirst) {
      x1 = r.ClipPointX;
      y1 = r.ClipPointY;
    } else {
      x2 = r.ClipPointX;
      y2 = r.ClipPointY;
    }
    r.ClipX1 = x1;
    r.ClipY1 = y1;
    r.ClipX2 = x2;
    r.ClipY2 = y2;
    cut = true;
  };
  // Each condition reads the ends as earlier edges left them. With rectangle 0..10 and segment
  // (5,-5)-(5,5), the bottom edge cuts at (5,0) and y1 < y2, so the first end moves there. The
  // vertical edges never meet it, and the top edge's point (5,10) lies off the segment, which
  // leaves (5,0)-(5,5).
  edge(xLeft, yBottom, xRight, yBottom, y1 < y2);
  edge(xRight, yBottom, xRight, yTop, x1 > x2);
  edge(xRight, yTop, xLeft, yTop, y1 > y2);
  edge(xLeft, yTop, xLeft, yBottom, x1 < x2);
  return cut;
}

}  // namespace lobirex::core
