// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/menu_commands.h"

namespace lobirex::app {

// Members are built in their declaration order, and m_windows is declared before m_axis, so it
// already exists when m_axis takes a reference to it. The window, axis, draw and print commands
// each get their own CommandContext, made from the same references and the file services' message
// service.
MenuCommands::MenuCommands(core::Document& doc, core::PageView& view, core::DialogFlags& flags,
                           MainWindowState& state, MainWindowPort& window,
                           MainController& controller, FileCommands::Services services,
                           PrintCommands::Services print, ExportCommands::Services pictures,
                           CommandForms forms)
    : m_file(doc, view, flags, state, window, controller, services),
      m_display(controller),
      m_help(controller),
      m_windows(CommandContext{doc, view, flags, state, window, controller, services.messages},
                forms.windows),
      m_axis(CommandContext{doc, view, flags, state, window, controller, services.messages},
             m_windows, AxisCommands::Services{services.newGraph, forms.axisCopy, forms.styles}),
      m_draw(CommandContext{doc, view, flags, state, window, controller, services.messages},
             DrawCommands::Services{forms.styles, forms.transfer, forms.measurer}),
      m_print(CommandContext{doc, view, flags, state, window, controller, services.messages},
              print),
      m_export(view, state, window, controller, pictures) {}

// Every owned command class attaches its handlers to the one table; since the handlers capture
// their classes, the table must not run them after this object is gone.
void MenuCommands::attach(ui::CommandTable& commands) {
  m_file.attach(commands);
  m_display.attach(commands);
  m_help.attach(commands);
  m_windows.attach(commands);
  m_axis.attach(commands);
  m_draw.attach(commands);
  m_print.attach(commands);
  m_export.attach(commands);
}

}  // namespace lobirex::app
