// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu.
#pragma once

#include "app/main_controller.h"
#include "platform/ui/command_table.h"

namespace lobirex::app {

class HelpCommands {
 public:
  explicit HelpCommands(MainController& controller) : m_controller(controller) {}
  // mnuAPHelp.
  void attach(ui::CommandTable& commands);

 private:
  MainController& m_controller;
};

}  // namespace lobirex::app
