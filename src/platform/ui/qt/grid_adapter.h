// SPDX-License-Identifier: GPL-3.0-or-later
// A list grid over QTableWidget addressed as the list windows address it: row 0 is the
// fixed header row, column 0 the fixed row-number column, the entries lie in rows 1..N and
// columns 1..M. Both fixed lines stay in place while the grid scrolls (they are the table's
// header views). The current cell (Row, Col), the selected rows (SelStartRow..SelEndRow,
// always whole rows, one contiguous range) and the sizes are set and read in these terms.
//
// Events go to the window's handlers: a mouse press (button, Shift), a click once the button
// is released, a key-down with its classic key code (46 is Delete), and a selection change
// made by the user. A selection the program sets raises nothing, and a selection change is
// never raised again while its handler is running. A press of any button but the left one
// changes neither the selection nor the current cell. Cells hold plain text only.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace lobirex::ui {

class GridAdapter final : public QObject {
  Q_OBJECT
 public:
  // Classic key codes of the keys the windows look at.
  static constexpr int kKeyDelete = 46;
  static constexpr int kKeyUp = 38;
  static constexpr int kKeyDown = 40;

  // Takes over `table` (made non-editable, whole-row contiguous selection) with `rows`
  // rows and `cols` columns counting the fixed ones.
  GridAdapter(QTableWidget& table, int rows, int cols);

  QTableWidget& table() { return m_table; }
  int rows() const { return m_rows; }
  int cols() const { return m_cols; }

  // Cell texts and alignments; row 0 is the header row, column 0 the number column.
  void setText(int row, int col, const QString& text);
  QString text(int row, int col) const;
  void setAlignment(int row, int col, Qt::Alignment alignment);
  Qt::Alignment alignment(int row, int col) const;
  // The alignment of rows 1..N of a column, now and for texts written later.
  void setColumnAlignment(int col, Qt::Alignment alignment);

  // The current cell; column 0 is allowed (the row stays current, no entry cell is).
  int row() const;
  int col() const { return m_col; }
  // First and last selected rows (the current row when nothing is selected).
  int selStartRow() const;
  int selEndRow() const;
  // The row of the last mouse press in the cells or the number column, until a key is
  // pressed in the grid (then 0): a selection made with the mouse started at this row,
  // wherever the current cell has moved during the drag.
  int pressRow() const { return m_pressRow; }
  // Makes (row, col) current and selects rows first..last, raising no event.
  void select(int row, int col, int first, int last);
  // Moves the current cell without touching the selection, raising no event.
  void setCurrentCell(int row, int col);

  // Sizes in pixels: column widths (column 0 included), the height of every row.
  void setColumnWidth(int col, int width);
  int columnWidth(int col) const;
  void setRowHeight(int row, int height);
  int rowHeight(int row) const;
  // Column widths as shares of `fraction` of the grid's width (one share per column, from
  // column 0), each rounded half to even.
  void setColumnShares(const std::vector<double>& shares, double fraction);
  // Every row, the header row included, `fraction` of the grid's height.
  void setRowHeightFraction(double fraction);

  // Handlers; each may be empty.
  std::function<void(Qt::MouseButton button, bool shift)> onMouseDown;
  std::function<void(Qt::MouseButton button)> onClick;
  // True when the key was handled: the grid then does nothing with it.
  std::function<bool(int keyCode, bool shift)> onKeyDown;
  std::function<void()> onSelectionChange;

  // The classic key code of a Qt key (0 for keys without one here).
  static int classicKeyCode(int qtKey);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void userSelectionChanged();
  QTableWidgetItem* item(int row, int col, bool create);
  void remember();

  QTableWidget& m_table;
  // The watched parts, kept so that events arriving while the table is destroyed never
  // reach into it.
  QPointer<QWidget> m_cells;
  QPointer<QWidget> m_numbers;
  QPointer<QWidget> m_cornerButton;  // the table's corner button
  int m_rows;
  int m_cols;
  int m_col = 1;
  QString m_corner;
  Qt::Alignment m_cornerAlignment = Qt::AlignCenter;
  std::vector<Qt::Alignment> m_columnAlignment;
  Qt::MouseButton m_pressed = Qt::NoButton;
  int m_pressRow = 0;
  bool m_quiet = false;  // the program or a handler is changing the selection
  int m_lastRow = 0;
  int m_lastStart = 0;
  int m_lastEnd = 0;
};

}  // namespace lobirex::ui
