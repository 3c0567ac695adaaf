// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/wizard/grad_box.h"

#include <algorithm>

#include "platform/text/numbers.h"

namespace lobirex::setup {
namespace {

// The start value plus the share i/n of the difference, rounded, so i = 0 gives `from` and i = n
// lands on `to`.
int channel(int from, int to, int n, int i) {
  return from + text::roundToDevice(static_cast<double>(to - from) / n * i);
}

}  // namespace

std::vector<GradBand> gradBands(int width, int height, gdi::ColorRef startColor,
                                gdi::ColorRef endColor, std::uint8_t gradStep,
                                TGradDirection direction) {
  const bool vertical = direction == TGradDirection::gdVertical;
  const int extent = vertical ? height : width;
  const int n = gradStep + 1;
  // Example: a height of 258 with gradStep 128 gives n 129 and a thickness of 2; the loop's 130
  // bands then end at 260, so the last band lies wholly below the box.
  int thickness = text::roundToDevice(static_cast<double>(extent) / n);
  // A small extent over many steps can round to 0; forcing 1 keeps every band non-empty and keeps
  // p advancing.
  if (thickness == 0) thickness = 1;

  const int r1 = gdi::redOf(startColor), g1 = gdi::greenOf(startColor),
            b1 = gdi::blueOf(startColor);
  const int r2 = gdi::redOf(endColor), g2 = gdi::greenOf(endColor), b2 = gdi::blueOf(endColor);

  std::vector<GradBand> bands;
  bands.reserve(static_cast<std::size_t>(n) + 2);
  int p = 0;
  gdi::ColorRef last = startColor;
  // i runs from 0 to n inclusive, which gives gradStep + 2 bands: the first in the start colour
  // and the last in the end colour.
  for (int i = 0; i <= n; ++i) {
    last = gdi::rgb(channel(r1, r2, n, i), channel(g1, g2, n, i), channel(b1, b2, n, i));
    if (vertical) {
      bands.push_back({0, p, width, p + thickness, last});
    } else {
      bands.push_back({p, 0, p + thickness, height, last});
    }
    p += thickness;
  }
  // The rest is filled only when more than one thickness remains; in the 258 example p is 260, so
  // nothing is added.
  if (p + thickness < extent) {
    if (vertical) {
      bands.push_back({0, p, width, height, last});
    } else {
      bands.push_back({p, 0, width, height, last});
    }
  }
  return bands;
}

std::vector<GradBand> clippedBands(const std::vector<GradBand>& bands, int width, int height) {
  std::vector<GradBand> visible;
  for (GradBand b : bands) {
    b.left = std::clamp(b.left, 0, width);
    b.right = std::clamp(b.right, 0, width);
    b.top = std::clamp(b.top, 0, height);
    b.bottom = std::clamp(b.bottom, 0, height);
    // Clamping collapses a band lying wholly outside the box to zero width or height, and such a
    // band is dropped.
    if (b.left < b.right && b.top < b.bottom) visible.push_back(b);
  }
  return visible;
}

void GradBoxProperties::setStartColor(gdi::ColorRef color) {
  m_startColor = color;
  changed();
}

void GradBoxProperties::setEndColor(gdi::ColorRef color) {
  m_endColor = color;
  changed();
}

void GradBoxProperties::setGradStep(std::uint8_t step) {
  m_gradStep = step;
  changed();
}

void GradBoxProperties::setDirection(TGradDirection direction) {
  if (direction == m_direction) return;
  m_direction = direction;
  changed();
}

void GradBoxProperties::changed() {
  // Either callback may be empty and is then skipped.
  if (m_repaint) m_repaint();
  if (m_onChange) m_onChange();
}

}  // namespace lobirex::setup
