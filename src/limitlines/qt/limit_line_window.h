// SPDX-License-Identifier: GPL-3.0-or-later
// The window in which the user keeps the limit lines of the graph: a grid of the 50 line
// slots, the commands in a menu bar and a popup, and the dialogs those commands show. The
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
#include "limitlines/line_table.h"
#include "limitlines/qt/frm_soffset.h"
#include "limitlines/qt/frm_spcin.h"
#include "limitlines/qt/frm_spclout.h"
#include "limitlines/qt/frm_splin.h"
#include "limitlines/qt/frm_spmove.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/grid_adapter.h"
#include "platform/ui/qt/popup_menu_service.h"

namespace lobirex::limitlines {

class frmSpcl final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSpcl(const core::FormEnvironment& context);
  ~frmSpcl() override;

  // A command of the menu bar or the popup by its item name (mnuInput, mnuPcopy, ...).
  QAction* action(const std::string& name) const;
  QMenu& popupMenu() { return *m_popup; }
  ui::GridAdapter& grid() { return *m_grid; }
  int rememberedRow() const { return m_rememberedRow; }
  const SpecCopyBuffer& copyBuffer() const { return m_buffer; }

  // The window's close box: the window is unloaded and loads afresh at its next showing.
  void reject() override;

 protected:
  void onActivate() override;

 private:
  void buildHeading(QWidget* area);
  void buildMenus();
  QAction* addCommand(QWidget* menu, const char* name, std::string_view caption,
                      void (frmSpcl::*command)());
  void load();
  int count() const { return m_context.doc.SpecLineCount; }
  bool rangeMode() const { return m_context.flags.MultiSelect == core::kTrue; }
  void refillRows();
  void selectRow(int row);
  void applyStates(Moment moment);
  // After an edit in place: the change marked, the grid refilled, `row` selected.
  void showEdit(int row, Moment moment);
  void showDialog(ui::FormDialog& dialog);

  // Grid events.
  void mouseDown(Qt::MouseButton button, bool shift);
  void selectionChanged();
  void clicked(Qt::MouseButton button);
  bool keyDown(int keyCode);

  // Commands.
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

  bool m_loaded = false;
  int m_rememberedRow = 1;
  bool m_lastButtonLeft = true;
  bool m_shiftHeld = false;
  bool m_buttonDown = false;
  bool m_anchorPending = false;  // a plain left press: its row becomes the anchor
  int m_anchor = 1;              // the row a Shift range extends from
  SpecCopyBuffer m_buffer;
};

}  // namespace lobirex::limitlines
