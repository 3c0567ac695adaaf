// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of every menu, attached in one place. A new menu's command class is built
// here and attaches its handlers in attach(); the composition root (app/qt/main_composition.h)
// hands in the services, and tests hand in scripted ones.
#pragma once

#include "app/command_table.h"
#include "app/commands/display_commands.h"
#include "app/commands/file_commands.h"
#include "app/commands/help_commands.h"
#include "app/main_controller.h"

namespace lobirex::app {

class MenuCommands {
 public:
  MenuCommands(core::Document& doc, core::PageView& view, core::DialogFlags& flags,
               MainWindowState& state, MainWindowPort& window, MainController& controller,
               FileCommands::Services services);

  // Attaches the handlers of every menu.
  void attach(CommandTable& commands);

  FileCommands& file() { return m_file; }

 private:
  FileCommands m_file;
  DisplayCommands m_display;
  HelpCommands m_help;
};

}  // namespace lobirex::app
