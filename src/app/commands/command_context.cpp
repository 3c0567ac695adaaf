// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_context.h"

namespace lobirex::app {

void CommandContext::dialogRedraw() {
  window.clearWindow();
  const BusyCursor busy(window);
  controller.runPagePass();
}

void CommandContext::prompt(std::string_view text) {
  state.status = std::string(text);
  window.setStatusText(state.status);
}

std::string axisCaption(int axis, std::string_view suffix) {
  return "座標軸 " + std::to_string(axis) + std::string(suffix);
}

}  // namespace lobirex::app
