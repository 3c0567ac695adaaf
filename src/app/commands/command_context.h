// SPDX-License-Identifier: GPL-3.0-or-later
// What the axis, drawing and window commands share: the document, the window and its
// state, and the redraws and marks every command ends with.
#pragma once

#include <string>
#include <string_view>

#include "app/main_controller.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/page_view.h"
#include "platform/ui/message_service.h"

namespace lobirex::app {

struct CommandContext {
  core::Document& doc;
  core::PageView& view;
  core::DialogFlags& flags;
  MainWindowState& state;
  MainWindowPort& window;
  MainController& controller;
  ui::MessageService& messages;

  editing::PageState& page() { return state.page; }
  void markModified() { doc.GraphModified = core::kTrue; }
  // The whole window: status text, layout and page.
  void fullRedraw() { controller.formResize(); }
  // After an accepted dialog: the page alone, under the hourglass.
  void dialogRedraw();
  // A prompt in the status bar, replaced by the next full redraw.
  void prompt(std::string_view text);
  // Shows the menu model's changes.
  void menusChanged() { window.menusChanged(); }
  bool isAxis(int a) const { return a >= 1 && a <= doc.AxisCount; }
};

// An output pass (a picture, the metafile export, a print) that could not get the memory it
// needed ends with this box, titled after the command; the document stays as it was.
inline constexpr std::string_view kOutOfMemoryText = "メモリが不足しています。";
void showOutOfMemory(ui::MessageService& messages, std::string_view title);

// "座標軸 " + the axis number: the start of every axis dialog's caption.
std::string axisCaption(int axis, std::string_view suffix);

}  // namespace lobirex::app
