// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/rect_axis.h"

namespace lobirex::engines {

void DrawRectAxis(const core::PageContext& /*ctx*/, std::int16_t /*axis*/) {}

}  // namespace lobirex::engines
