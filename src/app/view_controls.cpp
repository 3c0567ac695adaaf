// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/text/numbers.h"

namespace lobirex::app {

namespace {

int rounded(double v) {
  return text::roundToDevice(v);
}

// The range is at least 1 and the thumb is the origin plus the margin, held to 1..range. With
// margin 10, paper 210 and view 100 the range is 130. An origin of -10 gives 0, which is held to
// 1, and an origin of 50 gives 60.
ScrollBarSettings barFor(float range, float origin, float margin, float viewSize) {
  ScrollBarSettings bar;
  const float r = std::max(range, 1.0f);
  float pos = origin + margin;
  if (pos > r) pos = r;
  if (pos < 1.0f) pos = 1.0f;
  bar.minimum = 1;
  bar.maximum = std::max(rounded(r), 1);
  bar.value = std::clamp(rounded(pos), bar.minimum, bar.maximum);
  // A view of a few millimetres would round its steps to 0; a bar needs at least 1.
  bar.smallChange = std::max(rounded(std::fabs(viewSize) * 0.1), 1);
  // A view of 100 mm steps by 10 and pages by 90.
  bar.largeChange = std::max(rounded(std::fabs(viewSize) * 0.9), 1);
  return bar;
}

}  // namespace

// The range is the paper plus both margins less the view, so the thumb at its far end puts the far
// margin at the view's edge.
ScrollBars scrollBarsFor(const core::PageView& view, float paperWidthMm, float paperHeightMm) {
  const float margin = view.PageMarginMm;
  ScrollBars bars;
  bars.horizontal = barFor(2 * margin + paperWidthMm - view.ViewWidthMm, view.ViewOriginX, margin,
                           view.ViewWidthMm);
  bars.vertical = barFor(2 * margin + paperHeightMm - view.ViewHeightMm, view.ViewOriginY, margin,
                         view.ViewHeightMm);
  return bars;
}

// Takes off the margin that barFor added: value 60 with margin 10 gives origin 50.
float viewOriginForScrollValue(const core::PageView& view, int value) {
  return static_cast<float>(value) - view.PageMarginMm;
}

bool acceptZoomPercentText(std::string_view text, std::int16_t& zoomPercent) {
  const auto number = text::parseNumber(text);
  if (!number) return false;
  const double whole = std::nearbyint(*number);  // the default mode rounds halves to even
  // Checked before the cast, which is only defined for values an int16 can hold.
  if (whole < -32768.0 || whole > 32767.0) return false;
  // Stored before the range test, so "5" leaves 5 in zoomPercent and still gives false.
  zoomPercent = static_cast<std::int16_t>(whole);
  return zoomPercent >= kMinZoomPercent && zoomPercent <= kMaxZoomPercent;
}

std::string zoomPercentText(std::int16_t zoomPercent) {
  return std::to_string(zoomPercent);
}

}  // namespace lobirex::app
