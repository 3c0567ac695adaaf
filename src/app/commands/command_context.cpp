// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_context.h"

namespace lobirex::app {

// The window is cleared before the page pass, and the BusyCursor lives until the function returns,
// so the hourglass covers the whole pass.
void CommandContext::dialogRedraw() {
  window.clearWindow();
  const BusyCursor busy(window);
  controller.runPagePass();
}

// The text is kept in state.status and also sent to the window, so the state and the status bar
// hold the same text.
void CommandContext::prompt(std::string_view text) {
  state.status = std::string(text);
  window.setStatusText(state.status);
}

void showOutOfMemory(ui::MessageService& messages, std::string_view title) {
  ui::MessageRequest r;
  r.text = std::string(kOutOfMemoryText);
  r.title = std::string(title);
  r.icon = ui::MsgIcon::Warning;
  r.buttons = ui::MsgButtons::Ok;
  messages.show(r);
}

// The number is written in decimal with no padding, so axis 10 gives two digits.
std::string axisCaption(int axis, std::string_view suffix) {
  return "座標軸 " + std::to_string(axis) + std::string(suffix);
}

}  // namespace lobirex::app
