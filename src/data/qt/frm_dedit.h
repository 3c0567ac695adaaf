// SPDX-License-Identifier: GPL-3.0-or-later
// frmDedit, the point editor: the points of one trace in a two-column list (a model over
// PointList, so 8001 rows fill at once), the edit box above it through which every change
// goes, and the menu bar commands peak search and leave, which run from the window's own
// command table.
#pragma once

#include <QAbstractTableModel>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <cstdint>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/point_editor.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/command_table.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

class PointListModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit PointListModel(PointList& list, QObject* parent = nullptr)
      : QAbstractTableModel(parent), m_list(list) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void reload();
  void changed(int row, int col);

 private:
  PointList& m_list;
};

class frmDedit final : public ui::FormDialog, public ui::CommandWindow {
  Q_OBJECT
 public:
  frmDedit(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
           ui::BusyService& busy, QWidget* parent = nullptr);

  // mnuDedit on trace c: shows the editor and writes the edited points back when the user
  // leaves with Yes.
  void editTrace(core::TraceTable& table, int c);

  // -1 once the user has gone into editing (double click, click into the edit box, or an
  // Enter that changed a cell).
  std::int16_t SubDialogChanged = 0;

  // mnuPeak, mnuEnd.
  void peakSearch();
  void leave();

  // The list row (1..n) shown at the top.
  int topRow() const;

  // CommandWindow
  const ui::CommandTable& commandTable() const override { return m_commandTable; }
  std::vector<QAction*> commandItems() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void onActivate() override;

 private:
  void enter();
  void showCurrentCell();
  void scrollToTop(int row);

  core::DialogFlags& m_flags;
  ui::BusyService& m_busy;
  PointList m_points;
  PointListModel* m_model;
  QMenuBar* m_menu;
  QLineEdit* m_edit;
  QTableView* m_list;
  ui::CommandTable m_commandTable;
};

}  // namespace lobirex::data
