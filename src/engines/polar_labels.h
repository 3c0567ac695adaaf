// SPDX-License-Identifier: GPL-3.0-or-later
// Scale labels of the polar-circle and half-circle axes.
#pragma once

#include <cstdint>

#include "core/page_pass.h"

namespace lobirex::engines {

}  // namespace lobirex::engines
