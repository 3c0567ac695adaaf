// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/spec_lines_axis.h"

namespace lobirex::engines {

// Neither function reads its arguments or draws anything, so any axis number passes through.
void DrawRectSpecLines(const core::PageContext&, std::int16_t) {}
void DrawPolarSpecLines(const core::PageContext&, std::int16_t) {}

}  // namespace lobirex::engines
