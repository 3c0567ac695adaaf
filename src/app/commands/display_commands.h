// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the ten zoom entries.
#pragma once

#include "app/main_controller.h"
#include "platform/ui/command_table.h"

namespace lobirex::app {

class DisplayCommands {
 public:
  explicit DisplayCommands(MainController& controller) : m_controller(controller) {}
  // mnuDisplayNo(0..9).
  void attach(ui::CommandTable& commands);

 private:
  MainController& m_controller;
};

}  // namespace lobirex::app
