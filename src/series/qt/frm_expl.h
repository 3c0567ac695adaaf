// SPDX-License-Identifier: GPL-3.0-or-later
// frmExpl, the legend window of one axis: the entries in a grid, the menu bar and the popup
// 凡例操作, whose items run from the window's command table (LegendWindowCommands). Every
// command writes the document at once (LegendCommands); the window has no Cancel. It becomes
// active, reloading its grid and ending its copy buffer, when it is shown and at the end of every
// command that showed one of its dialogs.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/kinds.h"
#include "core/name_tables.h"
#include "core/qt/form_environment.h"
#include "editing/qt/frm_set_font.h"
#include "platform/ui/command_table.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/grid_adapter.h"
#include "series/legend_entries.h"
#include "series/legend_window_commands.h"
#include "series/qt/frm_expl_inp.h"
#include "series/qt/frm_explch.h"
#include "series/qt/frm_explength.h"
#include "series/qt/frm_explrec.h"
#include "series/qt/legend_loc_form.h"

namespace lobirex::series {

class frmExpl final : public ui::FormDialog, public LegendWindowPort, public ui::CommandWindow {
  Q_OBJECT
 public:
  // The font dialog is the shared one.
  frmExpl(const core::FormEnvironment& context, editing::frmSetFont& fontDialog,
          QWidget* parent = nullptr);
  ~frmExpl() override;

  // A menu or popup item by its name (mnuAdd, mnuPcut, ...).
  QAction* action(const QString& name) const;
  ui::GridAdapter& grid() { return *m_grid; }
  QMenu& popup() { return *m_popup; }
  LegendCommands& commands() { return m_commands; }
  // The dialogs, for their callers' tests.
  frmExplInp& inputDialog() { return *m_input; }
  LegendLocForm* positionDialog(core::AxisKind axisKind);

  // ﾒｲﾝｳｨﾝﾄﾞｳへ and the close box: back to row 1 at the next opening.
  void exitToMain() override;
  void reject() override;

  // CommandWindow
  const ui::CommandTable& commandTable() const override { return m_commandTable; }
  std::vector<QAction*> commandItems() const override;

  // LegendWindowPort
  bool itemEnabled(std::string_view item) const override;
  std::optional<bool> showDialog(LegendDialog dialog, const std::string& caption) override;
  std::optional<editing::SetFontValues> showFont(const std::string& caption,
                                                 editing::AcceptanceCheck faceCheck) override;
  void applyView() override;
  void showShownChecks() override;
  void becomeActive() override { activate(); }

 protected:
  void onActivate() override;

 private:
  void buildMenus();
  void showRows();
  void onMouseDown(Qt::MouseButton button, bool shift);
  bool onKeyDown(int code, bool shift);
  void onSelectionChange();
  void syncSelection();

  core::FormEnvironment m_ctx;
  editing::frmSetFont& m_fontDialog;
  LegendWindowState m_state;
  LegendCommands m_commands;
  LegendWindowCommands m_windowCommands;
  ui::CommandTable m_commandTable;
  QMenuBar* m_menuBar = nullptr;
  QMenu* m_popup = nullptr;
  QTableWidget* m_table = nullptr;
  ui::GridAdapter* m_grid = nullptr;
  frmExplInp* m_input = nullptr;
  frmExplch* m_change = nullptr;
  frmExplrec* m_frame = nullptr;
  frmExplength* m_length = nullptr;
  core::PerAxisKind<LegendLocForm*> m_positions;
  bool m_syncPending = false;
};

}  // namespace lobirex::series
