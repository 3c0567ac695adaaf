// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_dedit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "platform/ui/field_check.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {
namespace {

using ui::form::qs;

// The list's size is fixed in pixels; the column and row sizes below are derived from it.
constexpr int kListWidth = 300;  // pixels
constexpr int kListHeight = 390;

}  // namespace

// The model is flat: a valid parent has no children, and the top level has PointList's rows and
// two columns.
int PointListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_list.rows();
}

int PointListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant PointListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // View rows are 0-based and PointList rows 1-based, so view row 0 reads PointList row 1. Column
  // 0 is angle and column 1 is amplitude, as in headerData.
  if (role == Qt::DisplayRole) return qs(m_list.text(index.row() + 1, index.column()));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant PointListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return section == 0 ? qs("角度") : qs("振幅");
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
  return {};
}

// An empty reset makes the view query every row again after m_points has been loaded.
void PointListModel::reload() {
  beginResetModel();
  endResetModel();
}

// Takes a 1-based row like PointList, converting it to the model's 0-based index.
void PointListModel::changed(int row, int col) {
  const QModelIndex i = index(row - 1, col);
  emit dataChanged(i, i, {Qt::DisplayRole});
}

frmDedit::frmDedit(core::DialogFlags& flags, ui::ModalShowService& shows,
                   ui::MessageService& messages, ui::BusyService& busy, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent), m_flags(flags), m_busy(busy) {
  setObjectName("frmDedit");
  // The title bar has no close, min or max button, so the editor is left through mnuEnd.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  m_menu = new QMenuBar(this);
  m_menu->addAction(qs("ﾋﾟｰｸｻｰﾁ(&P)"))->setObjectName("mnuPeak");
  m_menu->addAction(qs("終了(&E)"))->setObjectName("mnuEnd");
  m_edit = new QLineEdit(this);
  m_edit->setObjectName("txtDedit");
  m_edit->setFrame(false);
  QPalette p = m_edit->palette();
  p.setColor(QPalette::Base, Qt::white);
  m_edit->setPalette(p);
  m_model = new PointListModel(m_points, this);
  m_list = new QTableView(this);
  m_list->setObjectName("grdDedit");
  m_list->setModel(m_model);
  m_list->verticalHeader()->hide();
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_list->setFixedSize(kListWidth, kListHeight);
  // Each column 0.9 of half the list, each row a thirteenth of it.
  const int colWidth = static_cast<int>(std::nearbyint(0.9 * kListWidth / 2));
  const int rowHeight = static_cast<int>(std::nearbyint(kListHeight / 13.0));
  for (int c = 0; c < 2; ++c) m_list->setColumnWidth(c, colWidth);
  m_list->verticalHeader()->setDefaultSectionSize(rowHeight);
  // A minimum of 1 keeps a larger style minimum from holding rows above the computed 30 px.
  m_list->verticalHeader()->setMinimumSectionSize(1);
  m_list->horizontalHeader()->setFixedHeight(rowHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(m_menu);
  layout->addWidget(m_edit);
  layout->addWidget(m_list);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(m_edit, m_list);

  m_edit->installEventFilter(this);
  connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { showCurrentCell(); });
  connect(m_list, &QTableView::doubleClicked, this, [this] {
    m_edit->setFocus(Qt::MouseFocusReason);
    SubDialogChanged = core::kTrue;
  });
  // The menu items are registered first; the handlers are then attached under the items' object
  // names.
  ui::runThrough(m_commandTable, {m_menu}, *this);
  m_commandTable.attach("mnuPeak", [this] { peakSearch(); });
  m_commandTable.attach("mnuEnd", [this] { leave(); });
}

std::vector<QAction*> frmDedit::commandItems() const {
  return ui::commandItems({m_menu});
}

void frmDedit::editTrace(core::TraceTable& table, int c) {
  m_flags.CurrentTrace = static_cast<std::int16_t>(c);
  setWindowTitle(qs(editorCaption(c)));
  const std::int32_t points = table.traces[static_cast<std::size_t>(c)].TracePoints;
  // Beyond kEditorRowLimit only shownPoints(points) are loaded. Any answer other than OK returns
  // before the editor is shown.
  if (points > kEditorRowLimit) {
    ui::MessageRequest q;
    q.text = "8000行以後のﾃﾞｰﾀは表示できませんが\r\n　　よろしいでしょうか？";
    q.title = "ﾃﾞｰﾀﾎﾟｲﾝﾄ数制限";
    q.icon = ui::MsgIcon::Warning;
    q.buttons = ui::MsgButtons::OkCancel;
    if (messages().show(q) != ui::MsgResult::Ok) return;
  }
  {
    ui::BusyScope busy(m_busy);
    m_points.load(table, c, shownPoints(points));
    m_model->reload();
  }
  // Cleared before the show so that only this session's edits decide the write-back.
  SubDialogChanged = core::kFalse;
  // Points are written back only when the show ends accepted, which only leave's Yes does, and
  // something was edited. DataDialogChanged is then raised for the caller.
  if (!showModal() || SubDialogChanged == core::kFalse) return;
  m_flags.DataDialogChanged = core::kTrue;
  ui::BusyScope busy(m_busy);
  m_points.writeBack(table, c);
}

void frmDedit::onActivate() {
  SubDialogChanged = core::kFalse;
  // With no points there is no current cell, and showCurrentCell empties the edit box.
  if (m_points.rows() > 0) {
    // Starts on the amplitude cell of row 1.
    m_list->setCurrentIndex(m_model->index(0, 1));
    scrollToTop(1);
  }
  showCurrentCell();
  m_edit->setFocus(Qt::OtherFocusReason);
}

void frmDedit::showCurrentCell() {
  const QModelIndex i = m_list->currentIndex();
  m_edit->setText(i.isValid() ? qs(m_points.text(i.row() + 1, i.column())) : QString());
}

// Takes a 1-based row. The scroll bar value counts rows, so row r is value r−1. scrollTo then pins
// that row to the top.
void frmDedit::scrollToTop(int row) {
  m_list->verticalScrollBar()->setValue(row - 1);
  m_list->scrollTo(m_model->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

int frmDedit::topRow() const {
  // The scroll position in rows: at the end of the list the view aligns the last row to the
  // bottom, leaving part of the row above the top row in sight.
  return m_list->verticalScrollBar()->value() + 1;
}

void frmDedit::enter() {
  const QModelIndex i = m_list->currentIndex();
  if (!i.isValid()) return;
  const std::string text = m_edit->text().toStdString();
  const int row = i.row() + 1;
  // Compared before setText, since afterwards the cell would always match the text.
  const bool differs = text != m_points.text(row, i.column());
  // A refused text leaves the cell unchanged and keeps focus in the edit box for correction.
  if (!m_points.setText(row, i.column(), text)) {
    messages().show(ui::inputErrorRequest("入力値が不正です。"));
    m_edit->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A keyboard-only edit counts as going into editing too, so leaving asks about it.
  if (differs) SubDialogChanged = core::kTrue;
  m_model->changed(row, i.column());
  // Focus goes back to the list so the next key moves between cells.
  m_list->setFocus(Qt::OtherFocusReason);
}

bool frmDedit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enter();
        return true;
      }
      if (key == Qt::Key_Escape) {
        // Esc drops the typed text by reloading it from the current cell.
        m_list->setFocus(Qt::OtherFocusReason);
        showCurrentCell();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonPress) {
      // A click into the box counts as editing even if nothing is changed, so leaving asks.
      SubDialogChanged = core::kTrue;
    } else if (event->type() == QEvent::FocusIn) {
      // end(false) puts the caret at the end without selecting the text.
      m_edit->end(false);
    }
  }
  return FormDialog::eventFilter(watched, event);
}

void frmDedit::peakSearch() {
  const int a = m_points.peakRow();
  // A peak row of 0 means there is none, and the selection stays as it was.
  if (a == 0) return;
  const int n = m_points.rows();
  // Row a is 1-based: both of its cells are selected, and peakTopRow(n, a) picks the row to show
  // at the top.
  m_list->setCurrentIndex(m_model->index(a - 1, 0));
  m_list->selectionModel()->select(
      QItemSelection(m_model->index(a - 1, 0), m_model->index(a - 1, 1)),
      QItemSelectionModel::ClearAndSelect);
  scrollToTop(peakTopRow(n, a));
}

void frmDedit::leave() {
  if (SubDialogChanged != core::kFalse) {
    ui::MessageRequest q;
    q.text = "ﾃﾞｰﾀの変更を反映しますか";
    q.title = "ﾃﾞｰﾀ変更の確認";
    q.icon = ui::MsgIcon::Question;
    q.buttons = ui::MsgButtons::YesNoCancel;
    const ui::MsgResult r = messages().show(q);
    // Cancel keeps the editor open. Yes ends accepted, so editTrace writes back. No ends rejected
    // and the edits are dropped.
    if (r == ui::MsgResult::Cancel) return;
    m_list->setFocus(Qt::OtherFocusReason);
    if (r == ui::MsgResult::Yes) {
      finishOk();
    } else {
      finishCancel();
    }
    return;
  }
  m_list->setFocus(Qt::OtherFocusReason);
  finishCancel();
}

}  // namespace lobirex::data
