// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/display_commands.h"

#include "app/menu_model.h"

namespace lobirex::app {

// Each lambda captures its own index by value, so entry i always calls displayZoom(i); the
// controller must outlive the table.
void DisplayCommands::attach(ui::CommandTable& commands) {
  for (int i = 0; i < kZoomEntries; ++i) {
    commands.attach(menuArrayName("mnuDisplayNo", i), [this, i] { m_controller.displayZoom(i); });
  }
}

}  // namespace lobirex::app
