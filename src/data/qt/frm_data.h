// SPDX-License-Identifier: GPL-3.0-or-later
// frmData, the data window: the trace list in a grid, the selection and enabling rules of
// data_window_model.h, the menu bar and the list's popup. Every item runs its handler from
// the window's command table, which DataWindowCommands fills; the window is the port of
// those commands (the dialogs, the grid's rows and selection, the copy buffer's end when it
// closes).
#pragma once

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <memory>
#include <string>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/qt/form_environment.h"
#include "core/records.h"
#include "core/work_buffers.h"
#include "data/data_commands.h"
#include "data/data_window_commands.h"
#include "data/qt/frm_data_input_fname.h"
#include "data/qt/frm_data_loc.h"
#include "data/qt/frm_data_pnum.h"
#include "data/qt/frm_drag_drop_inp.h"
#include "data/qt/twips.h"
#include "data/trace_list_commands.h"
#include "platform/ui/command_table.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/grid_adapter.h"
#include "platform/ui/qt/wrapping_menu_bar.h"
#include "platform/ui/text_prompt_service.h"

namespace lobirex::data {

class DataWindowDialogs;

class frmData final : public ui::FormDialog,
                      public DataWindowPort,
                      public TraceListPort,
                      public DataMenuPort,
                      public ui::CommandWindow {
  Q_OBJECT
 public:
  // `state` (the file names of the inputs) and `results` (the last analysis) outlive the
  // window, which the close box discards; `prompts` ask for the amplitude offset.
  // `dialogs` are the dialogs of its commands, kept by the caller so that they outlive the
  // window; without them the window makes its own, which go with it.
  frmData(const core::FormEnvironment& context, DataInputState& state,
          core::AnalysisResults& results, ui::TextPromptService& prompts, QWidget* parent = nullptr,
          DataWindowDialogs* dialogs = nullptr);
  ~frmData() override;

  DataWindowDialogs& dialogs() { return *m_dialogs; }

  // A menu or popup item by its name (mnuDataDel, mnuDataCP's mnuOffsetP, ...).
  QAction* action(const QString& name) const;
  ui::GridAdapter& grid() { return *m_grid; }
  DataCommands& commands() { return *m_commands; }
  TraceListCommands& traceList() { return *m_list; }
  QMenu& popup() { return *m_popup; }
  // True after the close box: the next showing creates the window again.
  bool closedForGood() const { return m_closedForGood; }
  std::int16_t GridLeftButton = 0;
  std::int16_t GridShiftHeld = 0;

  void reject() override;  // the close box

  // CommandWindow
  const ui::CommandTable& commandTable() const override { return m_commandTable; }
  std::vector<QAction*> commandItems() const override;

  // DataMenuPort
  GridSelection selection() const override;
  void setTraceOffsets() override;
  void editPoints() override;
  void exitToMain() override;

  // TraceListPort
  RowTexts rowTexts(int row) const override;
  void setRowTexts(int row, const RowTexts& texts) override;
  void selectRow(int row) override;
  void setItemEnabled(std::string_view item, bool enabled) override;
  std::optional<int> askMoveDestination(int k, int count) override;

  // DataWindowPort
  std::optional<DataLocValues> showDataLoc(
      const std::vector<std::string>& lines,
      const std::optional<std::pair<int, int>>& columns) override;
  bool showDataPnum(const std::string& countText) override;
  std::optional<std::string> showDragDropInp() override;
  std::optional<std::string> showDataInputFname(const std::string& path) override;
  void showTraceRow(int k) override;
  void selectNewRow(int k) override;

 protected:
  void onActivate() override;
  void resizeEvent(QResizeEvent* event) override;
  // Closing the window empties the list's copy buffer.
  void hideEvent(QHideEvent* event) override;

 private:
  void buildMenus();
  QAction* addItem(QMenu* menu, const char* name, std::string_view caption, bool enabled = true);
  void setTraceItems(bool enabled);
  void applyColumnWidths(double oldWidthTwips, double newWidthTwips);
  int gridTop() const;
  void onMouseDown(Qt::MouseButton button, bool shift);
  void onClick(Qt::MouseButton button);
  bool onKeyDown(int code, bool shift);
  void onSelectionChange();
  void close8();

  core::FormEnvironment m_ctx;
  ui::TextPromptService& m_prompts;
  // Wrapped onto as many rows as the width needs: every item stays in sight.
  ui::WrappingMenuBar* m_menuBar;
  QMenu* m_popup;
  QTableWidget* m_table;
  ui::GridAdapter* m_grid;
  std::unique_ptr<DataWindowDialogs> m_ownDialogs;
  DataWindowDialogs* m_dialogs;
  frmDataLoc* m_dataLoc;
  frmDataPnum* m_dataPnum;
  frmDragDropInp* m_dragDrop;
  frmDataInputFname* m_fname;
  std::unique_ptr<DataCommands> m_commands;
  std::unique_ptr<TraceListCommands> m_list;
  std::unique_ptr<DataWindowCommands> m_windowCommands;
  ui::CommandTable m_commandTable;
  int m_selectionAnchor = 1;  // the row a Shift key move keeps
  int m_selectionEnd = 1;
  bool m_closedForGood = false;
};

}  // namespace lobirex::data
