// SPDX-License-Identifier: GPL-3.0-or-later
// The size of the image a picture is drawn into: the picture's own size in pixels while it
// fits the budget, else the picture drawn smaller as a whole, so that what lies far off the
// paper cannot make the image (and its time and memory) grow without bound.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"

namespace lobirex::gdi {

// About 16 million pixels (64 MB in 32 bits): an A3 page at 192 dpi still fits whole.
inline constexpr std::int64_t kImagePixelBudget = std::int64_t{4096} * 4096;
// The longest side of such an image: what one row of a raster image comfortably holds.
inline constexpr std::int32_t kImageMaxSide = 16384;

struct ImageFit {
  Size px;             // the image, each side 1..maxSide, px.cx * px.cy within the budget
  double scale = 1.0;  // what the picture is drawn at: 1, or below 1 when it is shrunk
};

// The image for a picture of `picturePx` pixels (a side below 1 counts as 1). A picture
// within both limits keeps its size and scale 1; a larger one is shrunk by one scale in both
// directions, so that its proportions stay, to the largest image within them.
ImageFit fitImage(Size picturePx, std::int64_t budget = kImagePixelBudget,
                  std::int32_t maxSide = kImageMaxSide);

}  // namespace lobirex::gdi
