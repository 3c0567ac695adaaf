// SPDX-License-Identifier: GPL-3.0-or-later
// The polar-circle axis: outer circle, level circles, radials, ticks, scale labels, titles and direction arrow.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

void DrawPolarAxis(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
