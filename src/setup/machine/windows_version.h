// SPDX-License-Identifier: GPL-3.0-or-later
// The platform family and the version name of the emulated Windows, from the version that
// the root's description gives.
#pragma once

#include <cstdint>

#include "setup/machine/setup_root.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// The platform identifier of the version query: 2 for the NT family, 1 for the older one.
int platformIdOf(const WindowsVersion& version);

// "NT" for platform 2, "notNT" for anything else.
Text GetPlatformKind(const WindowsVersion& version);

// The name for a version query's numbers; `build` is the whole 32-bit field, in which the
// older family keeps major and minor in the high word. A failed query passes -1 everywhere.
Text windowsNameOf(int platformId, int major, int minor, std::int32_t build);
Text GetWindowsName(const WindowsVersion& version);

}  // namespace lobirex::setup
