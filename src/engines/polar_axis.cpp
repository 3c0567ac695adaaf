// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_axis.h"

namespace lobirex::engines {

void DrawPolarAxis(const core::PageContext& ctx, std::int16_t axis) {
  (void)ctx;
  (void)axis;
}

}  // namespace lobirex::engines
