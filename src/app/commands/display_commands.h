// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the ten zoom entries.
#pragma once

#include "app/command_table.h"
#include "app/main_controller.h"

namespace lobirex::app {

class DisplayCommands {
 public:
  explicit DisplayCommands(MainController& controller) : m_controller(controller) {}
  // mnuDisplayNo(0..9).
  void attach(CommandTable& commands);

 private:
  MainController& m_controller;
};

}  // namespace lobirex::app
