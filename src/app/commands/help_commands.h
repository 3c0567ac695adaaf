// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu.
#pragma once

#include "app/command_table.h"
#include "app/main_controller.h"

namespace lobirex::app {

class HelpCommands {
 public:
  explicit HelpCommands(MainController& controller) : m_controller(controller) {}
  // mnuAPHelp.
  void attach(CommandTable& commands);

 private:
  MainController& m_controller;
};

}  // namespace lobirex::app
