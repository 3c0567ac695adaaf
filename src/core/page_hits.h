// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window last drew what a click on the page can pick: per axis the hit
// rectangles of its body, titles, legend and direction arrow, and the boxes of its scale
// labels, in page mm. Only the window's screen pass writes them (PageContext::hits); the
// page editor and the data cursor read them, so no print, export or measuring pass can move
// what a click is tested against. A label moved with the mouse takes its new box here until
// the next redraw.
#pragma once

#include <array>
#include <cstddef>

#include "core/axis.h"
#include "core/limits.h"

namespace lobirex::core {

struct AxisPageHits : AxisHitRects {
  // Labels 1..ScaleLabelCount of the axis; element 0 unused.
  std::array<ScaleLabelBox, kMaxScaleLabels + 1> labelBoxes{};

  ScaleLabelBox& labelBox(int k) { return labelBoxes[static_cast<std::size_t>(k)]; }
  const ScaleLabelBox& labelBox(int k) const { return labelBoxes[static_cast<std::size_t>(k)]; }
};

// Axes 1..10; element 0 unused.
struct PageHits {
  std::array<AxisPageHits, kMaxAxes + 1> axes{};

  AxisPageHits& operator[](int a) { return axes[static_cast<std::size_t>(a)]; }
  const AxisPageHits& operator[](int a) const { return axes[static_cast<std::size_t>(a)]; }
};

}  // namespace lobirex::core
