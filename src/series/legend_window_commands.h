// SPDX-License-Identifier: GPL-3.0-or-later
// The legend window's menu bar and popup 凡例操作, item by item: the handler of each item,
// attached to the window's command table. The entry operations are LegendCommands'; the
// dialogs, the grid and the items' states are the window's, reached through
// LegendWindowPort.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_transfer.h"
#include "editing/style_values.h"
#include "platform/ui/command_table.h"
#include "series/legend_entries.h"

namespace lobirex::series {

// The dialogs of the legend window other than the font dialog, which is the program's one.
enum class LegendDialog {
  Input,     // frmExplInp
  Change,    // frmExplch
  Position,  // the position dialog of the axis' kind
  Length,    // frmExplength
  Frame,     // frmExplrec
};

// The legend window as its menu items reach it.
class LegendWindowPort {
 public:
  virtual ~LegendWindowPort() = default;
  // Whether the item is enabled now.
  virtual bool itemEnabled(std::string_view item) const = 0;
  // Shows the dialog modally, captioned `caption` unless that is empty; whether it ended
  // with OK, nullopt when the window has no such dialog (a position for an unknown kind).
  virtual std::optional<bool> showDialog(LegendDialog dialog, const std::string& caption) = 0;
  // The shared font dialog, captioned, with the check of the face; its values after OK.
  virtual std::optional<editing::SetFontValues> showFont(const std::string& caption,
                                                         editing::AcceptanceCheck faceCheck) = 0;
  // The grid's rows and selection and the items' states from the commands' view.
  virtual void applyView() = 0;
  // 表示ON or 表示OFF ticked as the legend is shown or not.
  virtual void showShownChecks() = 0;
  // The window becomes active again, as after every command that showed one of its dialogs.
  virtual void becomeActive() = 0;
  // Back to the main window.
  virtual void exitToMain() = 0;
};

class LegendWindowCommands {
 public:
  // `flags` names the axis (EditAxisIndex); `transfer` carries the font to the font dialog.
  LegendWindowCommands(LegendCommands& commands, core::DialogFlags& flags,
                       core::DialogTransfer& transfer, LegendWindowPort& window);

  // Attaches every item of the menu bar and the popup.
  void attach(ui::CommandTable& table);

  void input();
  void change();
  void remove();
  void font();

 private:
  // One of the window's dialogs that store their values themselves (frame, length,
  // position); `what` ends its caption, empty keeps the dialog's own.
  void dialog(LegendDialog which, std::string_view what);
  int axisNo() const { return m_flags.EditAxisIndex; }

  LegendCommands& m_commands;
  core::DialogFlags& m_flags;
  core::DialogTransfer& m_transfer;
  LegendWindowPort& m_window;
};

}  // namespace lobirex::series
