// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/owner_axis.h"

#include <algorithm>
#include <cmath>

namespace lobirex::core {

namespace {

// Object tables are indexed from 1, so 0 and anything past kMaxObjects name no object.
bool isObjectNumber(int n) {
  return n >= 1 && n <= kMaxObjects;
}

// The point of an axis that objects are measured against; false for a slot of no known kind.
bool axisCenter(const Axis& ax, float& cx, float& cy) {
  // axisKindOf gives nullopt for a stored kind it does not know; the caller then skips that axis
  // slot when looking for the nearest centre.
  const std::optional<AxisKind> kind = axisKindOf(ax.AxisKind);
  if (!kind) return false;
  switch (*kind) {
    case AxisKind::Rect:
      // The centre of the frame: with left 20 and width 100, cx is 20 + 50 = 70.
      cx = ax.RectFrameLeft + ax.RectFrameWidth / 2.0f;
      cy = ax.RectFrameBottom + ax.RectFrameHeight / 2.0f;
      return true;
    case AxisKind::Polar:
    case AxisKind::Smith:
      cx = ax.PolarCenterX;
      cy = ax.PolarCenterY;
      return true;
    case AxisKind::HalfPolar:  // middle of the half disc above the diameter
      cx = ax.PolarCenterX;
      // The centre is raised by half the radius: with centre y 50 and radius 40, cy is 70.
      cy = ax.PolarCenterY + ax.PolarRadius / 2.0f;
      return true;
  }
  // Reached only for a kind value that none of the cases above covers.
  return false;
}

}  // namespace

std::int16_t nearestAxisForPoints(const Document& doc, float x1, float y1, float x2, float y2) {
  // With one axis or none, the answer is 1 without looking at any axis, even when AxisCount is 0.
  if (doc.AxisCount <= 1) return 1;
  const float mx = (x1 + x2) / 2.0f;
  const float my = (y1 + y2) / 2.0f;
  const int count = std::min<int>(doc.AxisCount, kMaxAxes);
  // Any finite distance beats the start value; owner stays 0 when no axis in range has a known
  // kind.
  float best = 1e10f;
  std::int16_t owner = 0;
  for (int i = 1; i <= count; ++i) {
    float cx = 0.0f;
    float cy = 0.0f;
    if (!axisCenter(doc.axes[static_cast<std::size_t>(i)], cx, cy)) continue;
    const double dx = static_cast<double>(mx - cx);
    const double dy = static_cast<double>(my - cy);
    const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    // Only a strictly smaller distance replaces the best, so on a tie the lower number kept so far
    // wins: midpoint (0,0) with axes at (3,4) and (-4,3), both 5 away, gives axis 1.
    if (d < best) {
      best = d;
      owner = static_cast<std::int16_t>(i);
    }
  }
  return owner;
}

std::int16_t NearestAxisForLine(const Document& doc, int n) {
  // An out-of-range number is not refused: it is measured as the point (0,0), so it still gets an
  // axis.
  if (!isObjectNumber(n)) return nearestAxisForPoints(doc, 0, 0, 0, 0);
  const LineObject& o = doc.lines[static_cast<std::size_t>(n)];
  return nearestAxisForPoints(doc, o.LineX1, o.LineY1, o.LineX2, o.LineY2);
}

std::int16_t NearestAxisForRect(const Document& doc, int n) {
  if (!isObjectNumber(n)) return nearestAxisForPoints(doc, 0, 0, 0, 0);
  const RectObject& o = doc.rects[static_cast<std::size_t>(n)];
  return nearestAxisForPoints(doc, o.RectX1, o.RectY1, o.RectX2, o.RectY2);
}

std::int16_t NearestAxisForEllipse(const Document& doc, int n) {
  if (!isObjectNumber(n)) return nearestAxisForPoints(doc, 0, 0, 0, 0);
  const EllipseObject& o = doc.ellipses[static_cast<std::size_t>(n)];
  return nearestAxisForPoints(doc, o.EllipseX1, o.EllipseY1, o.EllipseX2, o.EllipseY2);
}

std::int16_t NearestAxisForText(const Document& doc, int n) {
  if (!isObjectNumber(n)) return nearestAxisForPoints(doc, 0, 0, 0, 0);
  const TextObject& o = doc.texts[static_cast<std::size_t>(n)];
  return nearestAxisForPoints(doc, o.TextX1, o.TextY1, o.TextX2, o.TextY2);
}

}  // namespace lobirex::core
