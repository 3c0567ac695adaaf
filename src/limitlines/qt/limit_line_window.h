// SPDX-License-Identifier: GPL-3.0-or-later
// The window in which the user keeps the limit lines of the graph: a grid of the 50 line
// slots, the commands in a menu bar and a popup (run from the window's command table, which
// LimitLineWindowCommands fills), and the dialogs those commands show. The
// main window clears DataDialogChanged, shows this window modally and redraws when it
// comes back as -1; the window itself only edits the tables.
//
// Activation (refill the grid, select RememberedRow, empty the copy buffer, set the
// commands' states) runs when the window is shown and after each of its dialogs returns,
// never after a message box.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <array>
#include <map>
#include <string>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/qt/form_environment.h"
#include "limitlines/command_states.h"
#include "limitlines/limit_line_window_commands.h"
#include "limitlines/line_table.h"
#include "limitlines/qt/frm_soffset.h"
#include "limitlines/qt/frm_spcin.h"
#include "limitlines/qt/frm_spclout.h"
#include "limitlines/qt/frm_splin.h"
#include "limitlines/qt/frm_spmove.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/command_table.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/grid_adapter.h"
#include "platform/ui/qt/popup_menu_service.h"

namespace lobirex::limitlines {

class frmSpcl final : public ui::FormDialog, public LimitLineWindowPort, public ui::CommandWindow {
  Q_OBJECT
 public:
  explicit frmSpcl(const core::FormEnvironment& context);
  ~frmSpcl() override;

  // A command of the menu bar or the popup by its item name (mnuInput, mnuPcopy, ...).
  QAction* action(const std::string& name) const;
  QMenu& popupMenu() { return *m_popup; }
  ui::GridAdapter& grid() { return *m_grid; }
  int rememberedRow() const { return m_state.RememberedRow; }
  const SpecCopyBuffer& copyBuffer() const { return m_state.buffer; }

  // The window's close box: the window is unloaded and loads afresh at its next showing.
  void reject() override;

  // CommandWindow
  const ui::CommandTable& commandTable() const override { return m_commandTable; }
  std::vector<QAction*> commandItems() const override;

  // LimitLineWindowPort
  GridRows gridRows() const override;
  std::optional<SpcinValues> editLine(const SpcinValues& values) override;
  std::optional<int> askMoveDestination(int count, int source) override;
  bool showLineSettings() override;
  bool showOutputAxes() override;
  bool showOffsets() override;
  void refillRows() override;
  void selectRow(int row) override;
  void applyStates(Moment moment) override;
  void showSymmetric(bool on) override;
  void becomeActive() override { activate(); }
  void exitToMain() override { finishCancel(); }

 protected:
  void onActivate() override;

 private:
  void buildHeading(QWidget* area);
  void buildMenus();
  QAction* addCommand(QWidget* menu, const char* name, std::string_view caption);
  void load();
  int count() const { return m_context.doc.SpecLineCount; }
  bool rangeMode() const { return m_context.flags.MultiSelect == core::kTrue; }

  // Grid events.
  void mouseDown(Qt::MouseButton button, bool shift);
  void selectionChanged();
  void clicked(Qt::MouseButton button);
  bool keyDown(int keyCode);

  core::FormEnvironment m_context;
  core::FormEnvironment m_dialogs;
  frmSpcin m_spcin;
  frmSpclout m_spclout;
  frmSpmove m_spmove;
  frmSplin m_splin;
  frmSoffset m_soffset;

  QMenuBar* m_menuBar = nullptr;
  QMenu* m_popup = nullptr;
  QTableWidget* m_table = nullptr;
  ui::GridAdapter* m_grid = nullptr;
  std::map<std::string, QAction*> m_actions;
  LimitLineWindowState m_state;
  LimitLineWindowCommands m_windowCommands;
  ui::CommandTable m_commandTable;

  bool m_loaded = false;
  bool m_lastButtonLeft = true;
  bool m_shiftHeld = false;
  bool m_buttonDown = false;
  bool m_anchorPending = false;  // a plain left press: its row becomes the anchor
  int m_anchor = 1;              // the row a Shift range extends from
};

}  // namespace lobirex::limitlines
