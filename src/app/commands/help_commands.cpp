// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/help_commands.h"

namespace lobirex::app {

// The Help command goes straight to the controller; this class keeps no state of its own.
void HelpCommands::attach(ui::CommandTable& commands) {
  commands.attach("mnuAPHelp", [this] { m_controller.helpCommand(); });
}

}  // namespace lobirex::app
