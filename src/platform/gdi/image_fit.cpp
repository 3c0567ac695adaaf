// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/image_fit.h"

#include <algorithm>
#include <cmath>

namespace lobirex::gdi {

ImageFit fitImage(Size picturePx, std::int64_t budget, std::int32_t maxSide) {
  budget = std::max<std::int64_t>(1, budget);
  maxSide = std::max<std::int32_t>(1, maxSide);
  const std::int64_t w = std::max<std::int32_t>(1, picturePx.cx);
  const std::int64_t h = std::max<std::int32_t>(1, picturePx.cy);
  if (w <= maxSide && h <= maxSide && w * h <= budget)
    return {{static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)}, 1.0};
  const auto dw = static_cast<double>(w);
  const auto dh = static_cast<double>(h);
  const double scale =
      std::min({std::sqrt(static_cast<double>(budget) / dw / dh), static_cast<double>(maxSide) / dw,
                static_cast<double>(maxSide) / dh});
  // Whole pixels inside the shrunk picture: its far edge loses less than one pixel. The
  // millionth keeps a side the scale was taken from (maxSide / w * w) from rounding down.
  auto side = [&](double d) {
    return static_cast<std::int32_t>(
        std::clamp<double>(std::floor(d * scale + 1e-6), 1.0, static_cast<double>(maxSide)));
  };
  Size px{side(dw), side(dh)};
  // The rounding of the scale may leave the product a row over the budget.
  while (std::int64_t{px.cx} * px.cy > budget) {
    if (px.cx >= px.cy) {
      --px.cx;
    } else {
      --px.cy;
    }
  }
  return {px, scale};
}

}  // namespace lobirex::gdi
