// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/limits.h"
#include "core/styled_polyline.h"
#include "platform/text/numbers.h"

namespace lobirex::core {

namespace {

constexpr double kPi = 3.1415927;    // the arc cosine
constexpr float kPiF = 3.1415927f;   // the direction, in single precision (3.14159274)
constexpr double kArcPi = 3.141593;  // arcs were always computed with this one

}  // namespace

gdi::Point mapToDevice(const PageView& view, float x, float y) {
  return {text::roundToDevice(toDeviceX(view, x)), text::roundToDevice(toDeviceY(view, y))};
}

namespace {

// Whether the output's unit is the device pixel (screen, printer) or the logical unit
// (metafiles, whose player decides the pixels); nullopt for a target that draws nothing.
std::optional<bool> unitIsPixel(const Canvas& cv) {
  const std::optional<OutputTarget> target = outputTargetOf(cv.state.OutputTarget);
  if (!target) return std::nullopt;
  switch (*target) {
    case OutputTarget::Screen:
    case OutputTarget::Printer:
      return true;
    case OutputTarget::WindowsMetafile:
    case OutputTarget::EnhancedMetafile:
      return false;
  }
  return std::nullopt;
}

}  // namespace

float outputUnitMm(const Canvas& cv) {
  if (cv.measuring()) return 1.0f / kPrinterUnitsPerMm;
  const gdi::Device* dev = cv.device();
  const std::optional<bool> pixel = unitIsPixel(cv);
  if (!dev || !pixel) return 0.0f;
  // Units per millimetre along each axis; the finer axis decides.
  const PageView& v = cv.view;
  double perMmX = std::fabs(static_cast<double>(v.ViewScreenWidth) / v.ViewWidthMm);
  double perMmY = std::fabs(static_cast<double>(v.ViewScreenHeight) / v.ViewHeightMm);
  if (*pixel) {
    perMmX *= std::fabs(dev->scaleX());
    perMmY *= std::fabs(dev->scaleY());
  }
  const double perMm = std::max(perMmX, perMmY);
  if (!(perMm > 0.0) || !std::isfinite(perMm)) return 0.0f;
  return static_cast<float>(1.0 / perMm);
}

std::optional<gdi::Point> outputUnitOf(const Canvas& cv, float x, float y) {
  if (cv.measuring()) return std::nullopt;
  const gdi::Device* dev = cv.device();
  const std::optional<bool> pixel = unitIsPixel(cv);
  if (!dev || !pixel) return std::nullopt;
  const gdi::Point logical = mapToDevice(cv.view, x, y);
  return *pixel ? dev->toDevice(logical) : logical;
}

std::optional<PageBox> visibleArea(const Canvas& cv) {
  if (cv.measuring() || !cv.device() || unitIsPixel(cv) != true) return std::nullopt;
  // Device positions are rounded, and a circle is drawn up to 10 units beyond its box.
  constexpr float kCircleExtraUnits = 10.0f;
  const float margin = 2.0f * outputUnitMm(cv) + kCircleExtraUnits / cv.k();
  const PageBox box = pageWindowOf(cv.view).widened(margin);
  if (!std::isfinite(box.left) || !std::isfinite(box.right) || !std::isfinite(box.bottom) ||
      !std::isfinite(box.top)) {
    return std::nullopt;
  }
  return box;
}

float selectedPenWidthMm(const Canvas& cv) {
  const gdi::Device* dev = cv.device();
  if (cv.measuring() || !dev) return 0.0f;
  const float k = cv.k();
  if (!(k > 0.0f) || !std::isfinite(k)) return 0.0f;
  return static_cast<float>(dev->currentPen().width) / k;
}

// ---------------------------------------------------------------------------------------
// Math

float ArcCos(float x) {
  if (x > 0.9999f) return 0.0f;
  if (x < -0.9999f) return static_cast<float>(kPi);
  const double xd = x;
  return static_cast<float>(std::atan(-xd / std::sqrt(1.0 - xd * xd)) + kPi / 2.0);
}

float ArcTan2(float y, float x) {
  if (std::fabs(x) < 1e-5f) {
    if (std::fabs(y) < 1e-5f) return 0.0f;
    return y > 0.0f ? kPiF / 2.0f : -kPiF / 2.0f;
  }
  const float ratio = y / x;
  const float result = static_cast<float>(std::atan(static_cast<double>(ratio)));
  if (x >= 0.0f) return result;
  // Left half: shifted by pi, with a small dead zone so that straight left gives -pi. The
  // dead zone is tested on the single-precision angle, which decides the side of a
  // direction right at its edge.
  return result <= -1e-5f ? result + kPiF : result - kPiF;
}

float Log10Floor(float x) {
  if (!(x >= 1e-10f)) return -10.0f;
  return static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
}

// ---------------------------------------------------------------------------------------
// Arcs

float arcSweep(float a1, float a2) {
  return a2 > a1 ? a2 - a1 : 360.0f + (a2 - a1);
}

int arcPointCount(float sweepDeg, float r) {
  // Counted wide and clamped afterwards: a long arc must get the most points, not wrap round.
  const double chords = static_cast<double>(sweepDeg) * kArcPi / 180.0 * r / 0.5;
  if (!(chords < 3600.0)) return 3601;  // also for a count that is not a number
  const std::int32_t n = text::roundToDevice(chords) + 1;
  return std::clamp(n, 6, 3601);
}

// ---------------------------------------------------------------------------------------
// Drawing

namespace {

// A figure between two page points: both widen the extent; on the device the line, the
// rectangle or the ellipse of the two mapped points.
template <typename Draw>
void drawBetweenCorners(const Canvas& cv, float x1, float y1, float x2, float y2, Draw draw) {
  if (cv.measuring()) {
    cv.state.Extents.Widen(x1, y1);
    cv.state.Extents.Widen(x2, y2);
    return;
  }
  gdi::Device* dev = cv.device();
  if (!dev) return;
  const gdi::Point a = mapToDevice(cv.view, x1, y1);
  const gdi::Point b = mapToDevice(cv.view, x2, y2);
  draw(*dev, a, b);
}

}  // namespace

void DrawLine(const Canvas& cv, float x1, float y1, float x2, float y2) {
  drawBetweenCorners(cv, x1, y1, x2, y2, [](gdi::Device& dev, gdi::Point a, gdi::Point b) {
    dev.moveTo(a);
    dev.lineTo(b);
  });
}

void DrawRectangle(const Canvas& cv, float x1, float y1, float x2, float y2) {
  drawBetweenCorners(cv, x1, y1, x2, y2, [](gdi::Device& dev, gdi::Point a, gdi::Point b) {
    dev.rectangle(a.x, a.y, b.x, b.y);
  });
}

void DrawEllipse(const Canvas& cv, float x1, float y1, float x2, float y2) {
  drawBetweenCorners(cv, x1, y1, x2, y2, [](gdi::Device& dev, gdi::Point a, gdi::Point b) {
    dev.ellipse(a.x, a.y, b.x, b.y);
  });
}

void DrawCircle(const Canvas& cv, float cx, float cy, float r) {
  if (cv.measuring()) {
    cv.state.Extents.Widen(cx - r, cy - r);
    cv.state.Extents.Widen(cx + r, cy + r);
    return;
  }
  gdi::Device* dev = cv.device();
  if (!dev) return;
  const PageView& v = cv.view;
  const float sx = toDeviceX(v, cx);
  const float sy = toDeviceY(v, cy);
  const float rx = r * std::fabs(v.ViewScreenWidth / v.ViewWidthMm);
  const float ry = r * std::fabs(v.ViewScreenHeight / v.ViewHeightMm);
  const std::int16_t target = cv.state.OutputTarget;
  const std::int32_t e = (target == kTargetScreen || target == kTargetEnhancedMetafile) ? 10 : 0;
  // The extra units are added before the conversion, so a huge circle saturates.
  dev->ellipse(text::roundToDevice(sx - rx), text::roundToDevice(sy - ry),
               text::roundToDevice(static_cast<double>(sx + rx) + e),
               text::roundToDevice(static_cast<double>(sy + ry) + e));
}

void DrawArc(const Canvas& cv, float cx, float cy, float r, float startDeg, float endDeg,
             gdi::ColorRef color, std::int16_t lineType, float widthMm) {
  const float s = arcSweep(startDeg, endDeg);
  auto pointAt = [&](double deg, float& x, float& y) {
    const double t = deg * kArcPi / 180.0;
    x = static_cast<float>(cx + r * std::cos(t));
    y = static_cast<float>(cy + r * std::sin(t));
  };
  if (cv.measuring()) {
    float x = 0.0f;
    float y = 0.0f;
    pointAt(startDeg, x, y);
    cv.state.Extents.Widen(x, y);
    pointAt(endDeg, x, y);
    cv.state.Extents.Widen(x, y);
    // The extreme points of the circle that lie strictly inside the sweep.
    const double a1 = startDeg;
    const double a2 = a1 + s;
    const float ex[] = {cx + r, cx, cx - r, cx};
    const float ey[] = {cy, cy + r, cy, cy - r};
    for (int q = 0; q < 4; ++q) {
      const double base = 90.0 * q;
      const double first = base + 360.0 * (std::floor((a1 - base) / 360.0) + 1.0);
      if (first > a1 && first < a2) cv.state.Extents.Widen(ex[q], ey[q]);
    }
    return;
  }
  if (!cv.device()) return;
  const int n = arcPointCount(s, r);
  const float step = s / static_cast<float>(n - 1);
  std::vector<float> xs(static_cast<std::size_t>(n));
  std::vector<float> ys(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float deg = startDeg + static_cast<float>(i) * step;
    pointAt(deg, xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]);
  }
  const PageView& v = cv.view;
  PolylineGeometry g;
  g.frame = PlotFrame::pageMm(v.ViewOriginX, v.ViewOriginX + v.ViewWidthMm, v.ViewOriginY,
                              v.ViewOriginY + v.ViewHeightMm);
  g.jumps = JumpBreak::Off;
  PolylineStyle style;
  style.color = color;
  style.lineType = lineType;
  style.widthMm = widthMm;
  DrawStyledPolyline(cv, g, xs, ys, style);
}

void DrawMarkerShape(const Canvas& cv, float x, float y) {
  const GdiSelection& sel = cv.state.Selection;
  if (sel.CurrentMarkerType == kMarkerNone) return;
  if (cv.measuring()) {
    cv.state.Extents.Widen(x, y);
    return;
  }
  const float s = sel.CurrentMarkerSize;
  const float h = s / 2.0f;
  const double root3 = std::sqrt(3.0);
  const float apex = static_cast<float>(s / root3);
  const float base = static_cast<float>(s / (2.0 * root3));
  const std::optional<MarkerType> marker = markerTypeOf(sel.CurrentMarkerType);
  if (!marker) return;
  switch (*marker) {
    case MarkerType::Square:
      DrawRectangle(cv, x - h, y - h, x + h, y + h);
      break;
    case MarkerType::Circle:
      DrawCircle(cv, x, y, h);
      break;
    case MarkerType::Triangle:
      DrawLine(cv, x, y + apex, x - h, y - base);
      DrawLine(cv, x - h, y - base, x + h, y - base);
      DrawLine(cv, x + h, y - base, x, y + apex);
      break;
    case MarkerType::InvTriangle:
      DrawLine(cv, x, y - apex, x - h, y + base);
      DrawLine(cv, x - h, y + base, x + h, y + base);
      DrawLine(cv, x + h, y + base, x, y - apex);
      break;
    case MarkerType::Cross:
      DrawLine(cv, x - h, y - h, x + h, y + h);
      DrawLine(cv, x - h, y + h, x + h, y - h);
      break;
    case MarkerType::None:
      break;
  }
}

}  // namespace lobirex::core
