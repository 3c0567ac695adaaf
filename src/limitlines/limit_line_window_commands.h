// SPDX-License-Identifier: GPL-3.0-or-later
// The limit-line window's menu bar and popup, item by item: the handler of each item,
// attached to the window's command table. They edit the document's lines through the table
// operations of line_table.h and reach the grid, the dialogs and the items' states through
// LimitLineWindowPort.
#pragma once

#include <optional>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "limitlines/command_states.h"
#include "limitlines/line_dialog_values.h"
#include "limitlines/line_table.h"
#include "platform/ui/command_table.h"
#include "platform/ui/message_service.h"

namespace lobirex::limitlines {

// What the window keeps between its commands.
struct LimitLineWindowState {
  int RememberedRow = 1;  // the row the window selects when it becomes active
  SpecCopyBuffer buffer;
};

// The grid's current row and selected rows.
struct GridRows {
  int row = 1;
  int first = 1;  // SelStartRow
  int last = 1;   // SelEndRow
};

// The limit-line window as its menu items reach it.
class LimitLineWindowPort {
 public:
  virtual ~LimitLineWindowPort() = default;
  virtual GridRows gridRows() const = 0;
  // frmSpcin loaded with `values`; what it holds after OK.
  virtual std::optional<SpcinValues> editLine(const SpcinValues& values) = 0;
  // frmSpmove for line `source` of `count`; the destination after OK.
  virtual std::optional<int> askMoveDestination(int count, int source) = 0;
  // frmSplin, frmSpclout and frmSoffset, which store their values; true after OK.
  virtual bool showLineSettings() = 0;
  virtual bool showOutputAxes() = 0;
  virtual bool showOffsets() = 0;
  // The grid's line rows written again from the document.
  virtual void refillRows() = 0;
  // Row `row` current and the only one selected.
  virtual void selectRow(int row) = 0;
  // The items' states after `moment`.
  virtual void applyStates(Moment moment) = 0;
  // ON or OFF ticked under 対称出力.
  virtual void showSymmetric(bool on) = 0;
  // The window becomes active again, as after every command that showed one of its dialogs.
  virtual void becomeActive() = 0;
  // Back to the main window.
  virtual void exitToMain() = 0;
};

class LimitLineWindowCommands {
 public:
  LimitLineWindowCommands(core::Document& doc, core::DialogFlags& flags,
                          ui::MessageService& messages, LimitLineWindowState& state,
                          LimitLineWindowPort& window);

  // Attaches every item of the menu bar and the popup.
  void attach(ui::CommandTable& table);

  void inputLine();
  void changeLine();
  void deleteLines();
  void moveLine();
  void setOffsets();
  void lineSetting(int setNo);
  void outputAxes();
  void symmetric(bool on);
  void exitWindow();
  void copyLine();
  void cutLine();
  void insertLine();
  void pasteLine();

 private:
  int count() const { return m_doc.SpecLineCount; }
  bool rangeMode() const { return m_flags.MultiSelect == core::kTrue; }
  // After an edit in place: the change marked, the grid refilled, `row` selected.
  void showEdit(int row, Moment moment);

  core::Document& m_doc;
  core::DialogFlags& m_flags;
  ui::MessageService& m_messages;
  LimitLineWindowState& m_state;
  LimitLineWindowPort& m_window;
};

}  // namespace lobirex::limitlines
