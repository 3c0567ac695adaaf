// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular axis: frame, major and minor grid, scale labels and titles.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

// Draws rectangular axis `axis` (1..10) on the current target.
void DrawRectAxis(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
