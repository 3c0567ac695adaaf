// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/grid_adapter.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace lobirex::ui {

namespace {

int roundHalfEven(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

// Row 0 and column 0 are the table's header views, so the table itself holds one row and one
// column fewer: with rows = 5 and cols = 4 it gets 4 rows and 3 columns. Header items are created
// at once, and the filters go on the cell viewport, the number column's viewport, the table (for
// keys) and the corner button.
GridAdapter::GridAdapter(QTableWidget& table, int rows, int cols)
    : QObject(&table),
      m_table(table),
      m_rows(rows),
      m_cols(cols),
      m_columnAlignment(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter) {
  m_table.setRowCount(rows - 1);
  m_table.setColumnCount(cols - 1);
  m_table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table.setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table.setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_table.setWordWrap(false);
  m_table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  for (QHeaderView* h : {m_table.horizontalHeader(), m_table.verticalHeader()}) {
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setMinimumSectionSize(1);
  }
  m_table.horizontalHeader()->setStretchLastSection(false);
  for (int r = 1; r < rows; ++r) item(r, 0, true);
  for (int c = 1; c < cols; ++c) item(0, c, true);
  m_cells = m_table.viewport();
  m_numbers = m_table.verticalHeader()->viewport();
  m_cornerButton = m_table.findChild<QAbstractButton*>();
  m_cells->installEventFilter(this);
  m_numbers->installEventFilter(this);
  m_table.installEventFilter(this);
  if (m_cornerButton) {
    m_cornerButton->installEventFilter(this);
  }
  connect(&m_table, &QTableWidget::itemSelectionChanged, this, &GridAdapter::userSelectionChanged);
  // The table's column is one less than the grid's. While m_quiet is set, select and
  // setCurrentCell store m_col themselves, which may be column 0.
  connect(&m_table, &QTableWidget::currentCellChanged, this, [this](int, int column) {
    if (!m_quiet && column >= 0) m_col = column + 1;
  });
}

// Maps a grid cell to its item: row 0 goes to the horizontal header, column 0 to the vertical
// header, and (r, c) to table item (r − 1, c − 1), so (3, 2) is item (2, 1). (0, 0) and cells out
// of range give null, as does a missing item when create is false.
QTableWidgetItem* GridAdapter::item(int row, int col, bool create) {
  if (row < 0 || row >= m_rows || col < 0 || col >= m_cols || (row == 0 && col == 0)) {
    return nullptr;
  }
  QTableWidgetItem* it = nullptr;
  if (row == 0) {
    it = m_table.horizontalHeaderItem(col - 1);
  } else if (col == 0) {
    it = m_table.verticalHeaderItem(row - 1);
  } else {
    it = m_table.item(row - 1, col - 1);
  }
  if (it != nullptr || !create) return it;
  it = new QTableWidgetItem();
  // Enabled and selectable only, never editable. The alignment follows the line the item lies in:
  // centred in the header row, otherwise the stored alignment of its column.
  it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (row == 0) {
    it->setTextAlignment(Qt::AlignCenter);
    m_table.setHorizontalHeaderItem(col - 1, it);
  } else if (col == 0) {
    it->setTextAlignment(m_columnAlignment[0]);
    m_table.setVerticalHeaderItem(row - 1, it);
  } else {
    it->setTextAlignment(m_columnAlignment[static_cast<std::size_t>(col)]);
    m_table.setItem(row - 1, col - 1, it);
  }
  return it;
}

// The corner has no item: its text is kept here and drawn by the corner button's paint handler, so
// the button is repainted.
void GridAdapter::setText(int row, int col, const QString& text) {
  if (row == 0 && col == 0) {
    m_corner = text;
    if (m_cornerButton) m_cornerButton->update();
    return;
  }
  if (QTableWidgetItem* it = item(row, col, true)) it->setText(text);
}

QString GridAdapter::text(int row, int col) const {
  if (row == 0 && col == 0) return m_corner;
  // create is false, so item only looks up and nothing changes.
  auto* self = const_cast<GridAdapter*>(this);
  const QTableWidgetItem* it = self->item(row, col, false);
  return it != nullptr ? it->text() : QString();
}

void GridAdapter::setAlignment(int row, int col, Qt::Alignment alignment) {
  if (row == 0 && col == 0) {
    m_cornerAlignment = alignment;
    return;
  }
  if (QTableWidgetItem* it = item(row, col, true)) it->setTextAlignment(alignment);
}

Qt::Alignment GridAdapter::alignment(int row, int col) const {
  if (row == 0 && col == 0) return m_cornerAlignment;
  auto* self = const_cast<GridAdapter*>(this);
  const QTableWidgetItem* it = self->item(row, col, false);
  return it != nullptr ? Qt::Alignment(it->textAlignment()) : Qt::Alignment();
}

// Only existing items in rows 1..N are realigned; the header row keeps its own alignment. Items
// created later take the stored value in item.
void GridAdapter::setColumnAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= m_cols) return;
  m_columnAlignment[static_cast<std::size_t>(col)] = alignment;
  for (int r = 1; r < m_rows; ++r) {
    if (QTableWidgetItem* it = item(r, col, false)) it->setTextAlignment(alignment);
  }
}

int GridAdapter::row() const {
  const int r = m_table.currentRow();
  // The table reports −1 when no cell is current; the grid then reads row 1.
  return r < 0 ? 1 : r + 1;
}

int GridAdapter::selStartRow() const {
  const QList<QTableWidgetSelectionRange> ranges = m_table.selectedRanges();
  if (ranges.isEmpty()) return row();
  // m_rows starts above any entry row, so the first range always lowers it.
  int first = m_rows;
  for (const auto& r : ranges) first = std::min(first, r.topRow() + 1);
  return first;
}

int GridAdapter::selEndRow() const {
  const QList<QTableWidgetSelectionRange> ranges = m_table.selectedRanges();
  if (ranges.isEmpty()) return row();
  int last = 0;
  for (const auto& r : ranges) last = std::max(last, r.bottomRow() + 1);
  return last;
}

// m_quiet is saved and restored, not just cleared, so a call from inside onSelectionChange leaves
// the handler's quiet state in place. Out-of-range rows are clamped: with m_rows = 6, first = 0
// and last = 10 select rows 1..5. Reversed bounds are swapped.
void GridAdapter::select(int row, int col, int first, int last) {
  const bool wasQuiet = m_quiet;
  m_quiet = true;
  first = std::clamp(first, 1, m_rows - 1);
  last = std::clamp(last, 1, m_rows - 1);
  if (first > last) std::swap(first, last);
  QItemSelectionModel* sel = m_table.selectionModel();
  const QModelIndex current = m_table.model()->index(std::clamp(row, 1, m_rows - 1) - 1,
                                                     std::clamp(col, 1, m_cols - 1) - 1);
  sel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  // Whole rows: from the first table column to the last, m_cols − 2.
  const QItemSelection range(m_table.model()->index(first - 1, 0),
                             m_table.model()->index(last - 1, m_cols - 2));
  sel->select(range, QItemSelectionModel::ClearAndSelect);
  m_col = std::clamp(col, 0, m_cols - 1);
  m_table.scrollTo(current);
  // Stores this state as the last known one, so the itemSelectionChanged signals it causes are not
  // taken for a user change.
  remember();
  m_quiet = wasQuiet;
}

void GridAdapter::setCurrentCell(int row, int col) {
  const bool wasQuiet = m_quiet;
  m_quiet = true;
  const QModelIndex current = m_table.model()->index(std::clamp(row, 1, m_rows - 1) - 1,
                                                     std::clamp(col, 1, m_cols - 1) - 1);
  m_table.selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  m_col = std::clamp(col, 0, m_cols - 1);
  remember();
  m_quiet = wasQuiet;
}

void GridAdapter::setColumnWidth(int col, int width) {
  if (col == 0) {
    // Column 0 is the vertical header, sized by fixing its width.
    m_table.verticalHeader()->setFixedWidth(width);
  } else if (col > 0 && col < m_cols) {
    m_table.setColumnWidth(col - 1, width);
  }
}

int GridAdapter::columnWidth(int col) const {
  if (col == 0) return m_table.verticalHeader()->width();
  return m_table.columnWidth(col - 1);
}

void GridAdapter::setRowHeight(int row, int height) {
  if (row == 0) {
    // Row 0 is the horizontal header, sized by fixing its height.
    m_table.horizontalHeader()->setFixedHeight(height);
  } else if (row > 0 && row < m_rows) {
    m_table.setRowHeight(row - 1, height);
  }
}

int GridAdapter::rowHeight(int row) const {
  if (row == 0) return m_table.horizontalHeader()->height();
  return m_table.rowHeight(row - 1);
}

// Each column gets width × share ÷ total. For a 400-pixel grid, fraction 0.5 and shares {1, 3}:
// 200 pixels split into 50 for column 0 and 150 for column 1. Shares beyond the last column are
// ignored, and a total of zero or less changes nothing.
void GridAdapter::setColumnShares(const std::vector<double>& shares, double fraction) {
  const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
  if (total <= 0.0) return;
  const double width = m_table.width() * fraction;
  for (std::size_t c = 0; c < shares.size() && static_cast<int>(c) < m_cols; ++c) {
    setColumnWidth(static_cast<int>(c), roundHalfEven(width * shares[c] / total));
  }
}

void GridAdapter::setRowHeightFraction(double fraction) {
  const int h = roundHalfEven(m_table.height() * fraction);
  // The default size covers rows added later; the loop starts at row 0, so the header row takes
  // the same height. A 300-pixel grid with fraction 0.1 gives 30-pixel rows.
  m_table.verticalHeader()->setDefaultSectionSize(h);
  for (int r = 0; r < m_rows; ++r) setRowHeight(r, h);
}

int GridAdapter::classicKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_End:
      return 35;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    default:
      break;
  }
  // Qt's codes for digits and capital letters are the character codes themselves, so they pass
  // through unchanged; any other key gives 0.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey;  // the same codes as the classic ones
  }
  return 0;
}

bool GridAdapter::eventFilter(QObject* watched, QEvent* event) {
  QWidget* corner = m_cornerButton.data();
  if (corner != nullptr && watched == corner &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
       event->type() == QEvent::MouseButtonDblClick)) {
    // Swallowing every press, release and double-click keeps the button from selecting the whole
    // table.
    return true;  // header cell (0, 0), not a select-all button
  }
  if (corner != nullptr && watched == corner && event->type() == QEvent::Paint) {
    // Painted as a single header section showing the stored corner text and alignment, in place of
    // the button's own look.
    QPainter painter(corner);
    QStyleOptionHeader opt;
    opt.initFrom(corner);
    opt.state = QStyle::State_Enabled | QStyle::State_Raised;
    opt.rect = corner->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.text = m_corner;
    opt.textAlignment = m_cornerAlignment;
    corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
    return true;
  }
  const bool onCells =
      watched != nullptr && (watched == m_cells.data() || watched == m_numbers.data());
  if (onCells && event->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(event);
    m_pressed = me->button();
    const int y = me->position().toPoint().y();
    // The cell viewport finds the row by its y position, the number column by its header section.
    // A press below the last row gives −1 and is stored as 0.
    const int r = watched == m_table.viewport() ? m_table.rowAt(y)
                                                : m_table.verticalHeader()->logicalIndexAt(y);
    m_pressRow = r >= 0 ? r + 1 : 0;
    if (onMouseDown) onMouseDown(me->button(), me->modifiers().testFlag(Qt::ShiftModifier));
    // Swallowing the press keeps the table from moving the selection or the current cell, so the
    // focus is given by hand.
    if (me->button() != Qt::LeftButton) {
      m_table.setFocus(Qt::MouseFocusReason);
      return true;  // neither selection nor current cell follow other buttons
    }
  } else if (onCells && event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    // Only the release of the button whose press was seen raises a click, and once only, since
    // m_pressed is cleared.
    if (m_pressed != Qt::NoButton && me->button() == m_pressed) {
      m_pressed = Qt::NoButton;
      const bool other = me->button() != Qt::LeftButton;
      if (onClick) onClick(me->button());
      if (other) return true;
    }
  } else if (onCells && event->type() == QEvent::MouseButtonDblClick) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::LeftButton) return true;
  } else if (watched == &m_table && event->type() == QEvent::KeyPress) {
    // A key press ends the mouse selection that pressRow describes.
    m_pressRow = 0;
    auto* ke = static_cast<QKeyEvent*>(event);
    const int code = classicKeyCode(ke->key());
    // A true result swallows the key, so the table does not handle it as well.
    if (onKeyDown && onKeyDown(code, ke->modifiers().testFlag(Qt::ShiftModifier))) return true;
  }
  return QObject::eventFilter(watched, event);
}

void GridAdapter::remember() {
  m_lastRow = row();
  m_lastStart = selStartRow();
  m_lastEnd = selEndRow();
}

void GridAdapter::userSelectionChanged() {
  if (m_quiet) return;
  // The signal also fires for changes that leave the current row and the row range as they were,
  // such as a move to another cell in the same row; these are dropped.
  if (row() == m_lastRow && selStartRow() == m_lastStart && selEndRow() == m_lastEnd) return;
  remember();
  if (!onSelectionChange) return;
  // The handler may call select itself. With m_quiet set its changes are not reported again, and
  // the remember after it makes its result the new baseline.
  m_quiet = true;
  onSelectionChange();
  m_quiet = false;
  remember();
}

}  // namespace lobirex::ui
