// SPDX-License-Identifier: GPL-3.0-or-later
// Red marks drawn straight onto the window's drawn page: the grips and dotted outlines of a
// selection, and the data cursor's mark. They are not part of the document; the next redraw
// of the page removes them. Coordinates are window units (1/1440 inch from the top-left
// corner of the drawing area, y down).
#pragma once

#include <span>

#include "editing/page_port.h"
#include "platform/gdi/device.h"

namespace lobirex::editing {

inline constexpr gdi::ColorRef kMarkRed = gdi::rgb(255, 0, 0);

struct WindowPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Maps the device in window units for its lifetime and puts the device's state back after.
class MarkPainter {
 public:
  explicit MarkPainter(gdi::Device& device);
  ~MarkPainter();
  MarkPainter(const MarkPainter&) = delete;
  MarkPainter& operator=(const MarkPainter&) = delete;

  // A one-pixel pen of `style` in `color`.
  void line(WindowPoint a, WindowPoint b, BorderStyle style, gdi::ColorRef color = kMarkRed);
  void polyline(std::span<const WindowPoint> points, BorderStyle style,
                gdi::ColorRef color = kMarkRed);
  // Outlined box (no fill) between two corners in any order.
  void box(WindowPoint a, WindowPoint b, BorderStyle style, gdi::ColorRef color = kMarkRed);
  // Outlined ellipse (no fill) inscribed in the box between two corners.
  void ellipse(WindowPoint a, WindowPoint b, BorderStyle style, gdi::ColorRef color = kMarkRed);
  // A square filled solid and outlined with a solid pen.
  void filledBox(WindowPoint a, WindowPoint b, gdi::ColorRef color = kMarkRed);

 private:
  void selectPen(BorderStyle style, gdi::ColorRef color);
  void selectBrush(bool filled, gdi::ColorRef color);

  gdi::Device& m_device;
  gdi::Handle m_pen = 0;
  gdi::Handle m_brush = 0;
};

}  // namespace lobirex::editing
