// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/smith_axis.h"

namespace lobirex::engines {

void DrawSmithAxis(const core::PageContext& /*ctx*/, std::int16_t /*axis*/) {}

}  // namespace lobirex::engines
