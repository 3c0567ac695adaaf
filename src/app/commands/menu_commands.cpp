// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/menu_commands.h"

namespace lobirex::app {

MenuCommands::MenuCommands(core::Document& doc, core::PageView& view, core::DialogFlags& flags,
                           MainWindowState& state, MainWindowPort& window,
                           MainController& controller, FileCommands::Services services)
    : m_file(doc, view, flags, state, window, controller, services),
      m_display(controller),
      m_help(controller) {}

void MenuCommands::attach(CommandTable& commands) {
  m_file.attach(commands);
  m_display.attach(commands);
  m_help.attach(commands);
}

}  // namespace lobirex::app
