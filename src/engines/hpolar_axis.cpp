// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/hpolar_axis.h"

namespace lobirex::engines {

void DrawHalfPolarAxis(const core::PageContext& ctx, std::int16_t axis) {
  (void)ctx;
  (void)axis;
}

}  // namespace lobirex::engines
