// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/page_marks.h"

#include <cmath>
#include <vector>

#include "core/page_pass.h"

namespace lobirex::editing {

namespace {

gdi::Point rounded(WindowPoint p) {
  return {static_cast<std::int32_t>(std::lround(p.x)), static_cast<std::int32_t>(std::lround(p.y))};
}

}  // namespace

MarkPainter::MarkPainter(gdi::Device& device) : m_device(device) {
  // Saves the device's state first.
  core::applyScreenMapping(m_device);
}

MarkPainter::~MarkPainter() {
  // The stock pen and brush are selected first, so the pen and brush this painter made are no
  // longer selected into the device when they are deleted. A handle of 0 means none was made.
  m_device.selectObject(gdi::Device::stockObject(gdi::StockObject::BlackPen));
  m_device.selectObject(gdi::Device::stockObject(gdi::StockObject::WhiteBrush));
  if (m_pen != 0) m_device.deleteObject(m_pen);
  if (m_brush != 0) m_device.deleteObject(m_brush);
  // Back to the state and mapping the page left.
  m_device.restoreDC(-1);
  m_device.flush();
}

void MarkPainter::selectPen(BorderStyle style, gdi::ColorRef color) {
  // Each call makes a new pen and selects it before deleting the previous one. The device
  // therefore never holds a deleted pen, and at most one made pen is alive at a time.
  gdi::LogPen pen;
  pen.style = style == BorderStyle::Dotted ? gdi::PenStyle::Dot : gdi::PenStyle::Solid;
  pen.width = 0;  // one pixel
  pen.color = color;
  const gdi::Handle made = m_device.createPen(pen);
  m_device.selectObject(made);
  if (m_pen != 0) m_device.deleteObject(m_pen);
  m_pen = made;
}

void MarkPainter::selectBrush(bool filled, gdi::ColorRef color) {
  // This follows the same pattern as selectPen; a Hollow brush leaves the inside of a box or
  // ellipse unpainted.
  gdi::LogBrush brush;
  brush.style = filled ? gdi::BrushStyle::Solid : gdi::BrushStyle::Hollow;
  brush.color = color;
  const gdi::Handle made = m_device.createBrush(brush);
  m_device.selectObject(made);
  if (m_brush != 0) m_device.deleteObject(m_brush);
  m_brush = made;
}

void MarkPainter::line(WindowPoint a, WindowPoint b, BorderStyle style, gdi::ColorRef color) {
  selectPen(style, color);
  // The endpoints are rounded separately, so a segment from (1.4, 2.6) starts at (1, 3).
  m_device.moveTo(rounded(a));
  m_device.lineTo(rounded(b));
}

void MarkPainter::polyline(std::span<const WindowPoint> points, BorderStyle style,
                           gdi::ColorRef color) {
  selectPen(style, color);
  // All points share the one pen selected above, and each is rounded on its own before the single
  // polyline call.
  std::vector<gdi::Point> pts;
  pts.reserve(points.size());
  for (const WindowPoint& p : points) pts.push_back(rounded(p));
  m_device.polyline(pts);
}

void MarkPainter::box(WindowPoint a, WindowPoint b, BorderStyle style, gdi::ColorRef color) {
  selectPen(style, color);
  selectBrush(false, color);
  const gdi::Point p = rounded(a);
  const gdi::Point q = rounded(b);
  m_device.rectangle(p.x, p.y, q.x, q.y);
}

void MarkPainter::ellipse(WindowPoint a, WindowPoint b, BorderStyle style, gdi::ColorRef color) {
  selectPen(style, color);
  selectBrush(false, color);
  const gdi::Point p = rounded(a);
  const gdi::Point q = rounded(b);
  m_device.ellipse(p.x, p.y, q.x, q.y);
}

void MarkPainter::filledBox(WindowPoint a, WindowPoint b, gdi::ColorRef color) {
  // The outline pen takes the fill colour, so the grip square shows as one solid block.
  selectPen(BorderStyle::Solid, color);
  selectBrush(true, color);
  const gdi::Point p = rounded(a);
  const gdi::Point q = rounded(b);
  m_device.rectangle(p.x, p.y, q.x, q.y);
}

}  // namespace lobirex::editing
