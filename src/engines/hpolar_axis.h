// SPDX-License-Identifier: GPL-3.0-or-later
// The polar half-circle axis: the upper half of the polar axis with its base line.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

void DrawHalfPolarAxis(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
