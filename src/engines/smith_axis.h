// SPDX-License-Identifier: GPL-3.0-or-later
// The Smith chart axis: unit circle, r circles and x arcs by grid preset, VSWR circle,
// scale labels and titles.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

// Draws Smith chart axis `axis` (1..10) on the current target.
void DrawSmithAxis(const core::PageContext& ctx, std::int16_t axis);

}  // namespace lobirex::engines
