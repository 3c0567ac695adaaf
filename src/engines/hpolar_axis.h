// SPDX-License-Identifier: GPL-3.0-or-later
// The polar half-circle axis: the upper half of a polar axis standing on its diameter, with
// the amplitude numbers in a row under the right half of the diameter.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

// Draws half-circle axis `axis` (1..10; other numbers draw nothing) on the current target.
// A scale-label rebuild that does not fit the table raises state.ScaleLabelOverflow and
// ends the drawing after the line work.
void DrawHalfPolarAxis(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
