// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/gesture.h"

#include <algorithm>
#include <cmath>

namespace lobirex::editing {

float GestureContext::pageX(float x) const {
  return core::toPageX(m_view, x);
}
float GestureContext::pageY(float y) const {
  return core::toPageY(m_view, y);
}
float GestureContext::windowX(float x) const {
  return core::toDeviceX(m_view, x);
}
float GestureContext::windowY(float y) const {
  return core::toDeviceY(m_view, y);
}

int GestureContext::borderPixels(float widthMm) const {
  // A state without a positive twips-per-pixel value falls back to 15.
  const float tpp = m_state.ScreenTwipsPerPixel > 0 ? m_state.ScreenTwipsPerPixel : 15.0f;
  // Window units per mm times the pen width, then divided by twips per pixel: 14400 units across
  // 200 mm and a 0.5 mm pen give 36 units, 2.4 pixels, rounded to 2. abs ignores the sign of a
  // flipped view.
  const double px = std::abs(static_cast<double>(m_view.ViewScreenWidth)) * widthMm /
                    std::abs(static_cast<double>(m_view.ViewWidthMm)) / tpp;
  // To the nearest whole pixel, halves to the even one.
  const double rounded = std::nearbyint(px);
  // A zero-width or very thin pen still shows a one-pixel border.
  return std::max(1, static_cast<int>(rounded));
}

void GestureContext::showBox(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
                             gdi::ColorRef color, BorderStyle style) {
  const float wx1 = windowX(x1);
  const float wx2 = windowX(x2);
  const float wy1 = windowY(y1);
  const float wy2 = windowY(y2);
  FeedbackShape s;
  // Sorting the corners after the conversion keeps x1 <= x2 and y1 <= y2, whichever corner the
  // caller passed first and however the view maps the axes.
  s.x1 = std::min(wx1, wx2);
  s.x2 = std::max(wx1, wx2);
  s.y1 = std::min(wy1, wy2);
  s.y2 = std::max(wy1, wy2);
  s.widthPx = widthPx;
  s.color = color;
  s.style = style;
  m_port.showFeedback(which, s);
}

void GestureContext::showLine(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
                              gdi::ColorRef color, BorderStyle style) {
  FeedbackShape s;
  s.x1 = std::round(windowX(x1));
  s.y1 = std::round(windowY(y1));
  s.x2 = std::round(windowX(x2));
  s.y2 = std::round(windowY(y2));
  s.widthPx = widthPx;
  s.color = color;
  s.style = style;
  m_port.showFeedback(which, s);
}

void GestureContext::hideAllFeedback() {
  // Every feedback shape is hidden by index, whether or not it is showing.
  for (int k = 0; k < kFeedbackCount; ++k) m_port.hideFeedback(static_cast<Feedback>(k));
}

void GestureContext::commit() {
  m_doc.GraphModified = core::kTrue;
  m_port.fullRedraw();
}

void GestureContext::startRubberBand(const PageMouseEvent& event) {
  PageState& p = page();
  p.DragActive = core::kTrue;
  // The press is kept in window units; LineDrawGesture::move converts it back to page mm on each
  // move.
  p.PressScreenX = event.x;
  p.PressScreenY = event.y;
  // A release without a move draws from the press point, not from an older drag.
  p.DragX1 = p.DragX2 = p.PressX;
  p.DragY1 = p.DragY2 = p.PressY;
}

void GestureContext::setDisplacement(float x, float y) {
  PageState& p = page();
  // The displacement is measured from the press in page mm, not from the last move, so a move
  // gesture adds it to the stored object each time.
  p.DragDX = x - p.PressX;
  p.DragDY = y - p.PressY;
}

void GestureContext::setDrag(float x1, float y1, float x2, float y2) {
  PageState& p = page();
  p.DragX1 = x1;
  p.DragY1 = y1;
  p.DragX2 = x2;
  p.DragY2 = y2;
}

}  // namespace lobirex::editing
