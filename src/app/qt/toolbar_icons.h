// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar pictures and the program icon, drawn in code so they scale with the screen.
#pragma once

#include <QIcon>
#include <string_view>

namespace lobirex::app {

// The picture of a toolbar button by its key ("tblFileNew"); a blank icon for other keys.
QIcon toolbarIcon(std::string_view key);

// The program's icon: a polar pattern on a grid.
QIcon programIcon();

}  // namespace lobirex::app
