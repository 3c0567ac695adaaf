// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hit_test.h"

#include <algorithm>
#include <cmath>

#include "core/primitives.h"

namespace lobirex::core {

namespace {

// Every bound of the outline test is rounded to single precision before the comparison.
bool within(float v, float lo, float hi) {
  return lo <= v && v <= hi;
}

// The distance of (x, y) from (cx, cy), worked out wholly in double precision (the
// differences too) and rounded once: the outline tests compare it with their bounds.
float distanceWide(float x, float y, float cx, float cy) {
  const double dx = static_cast<double>(x) - cx;
  const double dy = static_cast<double>(y) - cy;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// A length in single precision throughout: each square, their sum and the root are rounded
// to a float, as every step of the segment test is.
float lengthF(float dx, float dy) {
  const float squares = dx * dx + dy * dy;
  return std::sqrt(squares);
}

}  // namespace

std::int16_t PointOnAxisOutline(const Document& doc, float x, float y, float t, std::int16_t axis) {
  if (axis < 0 || axis > kMaxAxes) return kFalse;
  const Axis& ax = doc.axes[static_cast<std::size_t>(axis)];
  const std::optional<AxisKind> kind = axisKindOf(ax.AxisKind);
  if (!kind) return kFalse;
  switch (*kind) {
    case AxisKind::Rect: {
      const float l = ax.RectFrameLeft;
      const float r = ax.RectFrameLeft + ax.RectFrameWidth;
      const float b = ax.RectFrameBottom;
      const float top = ax.RectFrameBottom + ax.RectFrameHeight;
      const bool spanY = within(y, b - t, top + t);
      const bool spanX = within(x, l - t, r + t);
      if (within(x, l - t, l + t) && spanY) return kTrue;
      if (within(x, r - t, r + t) && spanY) return kTrue;
      if (spanX && within(y, top - t, top + t)) return kTrue;
      if (spanX && within(y, b - t, b + t)) return kTrue;
      return kFalse;
    }
    case AxisKind::Polar:
    case AxisKind::Smith: {
      const float d = distanceWide(x, y, ax.PolarCenterX, ax.PolarCenterY);
      return within(d, ax.PolarRadius - t, ax.PolarRadius + t) ? kTrue : kFalse;
    }
    case AxisKind::HalfPolar: {
      const float cx = ax.PolarCenterX;
      const float cy = ax.PolarCenterY;
      const float r = ax.PolarRadius;
      const float d = distanceWide(x, y, cx, cy);
      if (y >= cy && within(d, r - t, r + t)) return kTrue;
      if (within(x, cx - r - t, cx + r + t) && within(y, cy - t, cy + t)) return kTrue;
      return kFalse;
    }
  }
  return kFalse;
}

float PointSegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  constexpr float kTiny = 0.00001f;
  const float dA = lengthF(px - ax, py - ay);
  const float dB = lengthF(px - bx, py - by);
  const float r = dA < dB ? dA : dB;
  if (r < kTiny) return r;
  const float ux = bx - ax;
  const float uy = by - ay;
  const float len = lengthF(ux, uy);
  if (len < kTiny) return r;
  const float s = ((px - ax) * ux + (py - ay) * uy) / len;
  const float fx = ax + ux * s / len;
  const float fy = ay + uy * s / len;
  // The foot must lie strictly between A and B, else the nearer end is the nearest point.
  if ((ax - fx) * (bx - fx) + (ay - fy) * (by - fy) >= 0.0f) return r;
  return lengthF(px - fx, py - fy);
}

std::int16_t PointInPolygon(const PolygonTable& poly, float x, float y, std::int16_t n) {
  constexpr float kTiny = 0.00001f;
  constexpr float kTwoPi = 6.283186f;
  const int count = std::min<int>(n, PolygonTable::kMaxVertices);
  if (count <= 0) return -1;

  auto unitTo = [&](int i, float& ux, float& uy) {
    const float dx = poly.PolygonX[static_cast<std::size_t>(i)] - x;
    const float dy = poly.PolygonY[static_cast<std::size_t>(i)] - y;
    const float d =
        static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    if (d < kTiny) return false;
    ux = dx / d;
    uy = dy / d;
    return true;
  };

  float ux = 0, uy = 0;
  if (!unitTo(1, ux, uy)) return 0;
  float sum = 0.0f;
  for (int i = 1; i <= count; ++i) {
    const int j = i == count ? 1 : i + 1;
    float vx = 0, vy = 0;
    if (!unitTo(j, vx, vy)) return 0;
    const float c = ux * vy - uy * vx;
    const float p = uy * vy + vx * ux;
    if (c > kTiny) {
      sum += ArcCos(p);
    } else if (c < -kTiny) {
      sum -= ArcCos(p);
    } else if (p <= 0.0f) {
      return 0;  // on the edge from vertex i to vertex j
    }
    ux = vx;
    uy = vy;
  }
  // A full turn either way is inside: a polygon given clockwise is still a polygon. Any
  // other sum (about zero, or nonsense from a self-crossing outline) is outside, so that a
  // bad polygon never counts as a hit.
  if (std::fabs(sum - kTwoPi) < 0.5f || std::fabs(sum + kTwoPi) < 0.5f) return 1;
  return -1;
}

}  // namespace lobirex::core
