// SPDX-License-Identifier: GPL-3.0-or-later
// The polar-circle axis: outer circle, amplitude circles and radial lines in the grid style,
// their minor divisions, the separate amplitude scale, then the scale labels, the unit label,
// the direction arrow and the titles.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

// Draws polar-circle axis `axis` (1..10; other numbers draw nothing) on the current target.
// A scale-label rebuild that does not fit the table raises state.ScaleLabelOverflow and
// ends the drawing after the line work.
void DrawPolarAxis(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
