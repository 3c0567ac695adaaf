// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of every menu, attached in one place. A new menu's command class is built
// here and attaches its handlers in attach(); the composition root (app/qt/main_composition.h)
// hands in the services and attaches them to the controller's table, and tests hand in
// scripted ones.
#pragma once

#include "app/commands/axis_commands.h"
#include "app/commands/command_forms.h"
#include "app/commands/display_commands.h"
#include "app/commands/draw_commands.h"
#include "app/commands/export_commands.h"
#include "app/commands/file_commands.h"
#include "app/commands/help_commands.h"
#include "app/commands/print_commands.h"
#include "app/commands/window_commands.h"
#include "app/main_controller.h"
#include "core/dialog_transfer.h"
#include "platform/gdi/text_measurer.h"
#include "platform/ui/command_table.h"

namespace lobirex::app {

// The forms of the axis, drawing and window commands.
struct CommandForms {
  WindowForms& windows;
  AxisCopyForm& axisCopy;
  StyleForms& styles;
  core::DialogTransfer& transfer;  // the start values of the style dialogs
  const gdi::TextMeasurer& measurer;
};

class MenuCommands {
 public:
  MenuCommands(core::Document& doc, core::PageView& view, core::DialogFlags& flags,
               MainWindowState& state, MainWindowPort& window, MainController& controller,
               FileCommands::Services services, PrintCommands::Services print,
               ExportCommands::Services pictures, CommandForms forms);

  // Attaches the handlers of every menu.
  void attach(ui::CommandTable& commands);

  FileCommands& file() { return m_file; }
  AxisCommands& axis() { return m_axis; }
  DrawCommands& draw() { return m_draw; }
  WindowCommands& windows() { return m_windows; }
  PrintCommands& print() { return m_print; }
  ExportCommands& exports() { return m_export; }

 private:
  FileCommands m_file;
  DisplayCommands m_display;
  HelpCommands m_help;
  WindowCommands m_windows;
  AxisCommands m_axis;
  DrawCommands m_draw;
  PrintCommands m_print;
  ExportCommands m_export;
};

}  // namespace lobirex::app
