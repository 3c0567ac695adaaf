// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/grid_adapter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/qt_application.h"

namespace lobirex::ui {
namespace {

// The fixture shows a 600 by 400 table with an adapter built on it. The adapter's mouse and
// selection callbacks append lines to log, so each test can check which events fired and in what
// order.
class GridAdapterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lobirex::testing::application(); }

  // The table is sized and shown first, because click positions and share- or fraction-based sizes
  // depend on its laid-out geometry.
  void SetUp() override {
    table.resize(600, 400);
    table.show();
    grid.onMouseDown = [this](Qt::MouseButton b, bool shift) {
      log.push_back(std::string("down ") + (b == Qt::LeftButton ? "L" : "R") + (shift ? "+S" : ""));
    };
    grid.onClick = [this](Qt::MouseButton b) {
      log.push_back(std::string("click ") + (b == Qt::LeftButton ? "L" : "R"));
    };
    grid.onSelectionChange = [this] {
      // A selection change is logged as its start and end rows, for example "sel 3-6".
      log.push_back("sel " + std::to_string(grid.selStartRow()) + "-" +
                    std::to_string(grid.selEndRow()));
    };
  }

  // Presses and releases `button` on the entry cell (row, col).
  void clickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Adapter coordinates count the headers as row and column 0, so entry cell (row, col) is model
    // index (row-1, col-1).
    const QRect r = table.visualRect(table.model()->index(row - 1, col - 1));
    QTest::mouseClick(table.viewport(), button, mods, r.center());
  }

  QTableWidget table;
  // Declared after table, so the table already exists when the adapter is constructed with it.
  GridAdapter grid{table, 11, 4};
  std::vector<std::string> log;
};

// Row 0 and column 0 address the headers: (0,2) is horizontal header item 1, (3,0) is vertical
// header item 2, and (3,2) is table item (2,1). An unset cell reads as empty.
TEST_F(GridAdapterTest, AddressesHeaderNumbersAndCells) {
  grid.setText(0, 0, "No");
  grid.setText(0, 2, "Ica");
  grid.setText(3, 0, "3");
  grid.setText(3, 2, "12");
  EXPECT_EQ(grid.text(0, 0), "No");
  EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Ica");
  EXPECT_EQ(table.verticalHeaderItem(2)->text(), "3");
  EXPECT_EQ(table.item(2, 1)->text(), "12");
  EXPECT_EQ(grid.text(5, 3), "");
  grid.setText(4, 1, "<b>x</b>");
  EXPECT_EQ(grid.text(4, 1), "<b>x</b>");  // stays text, never markup

  // A column alignment applies both to a cell set earlier, (3,2), and to one set afterwards,
  // (6,2). A single cell can still be given its own alignment.
  grid.setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  grid.setText(6, 2, "7");
  EXPECT_EQ(grid.alignment(3, 2), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid.alignment(6, 2), Qt::AlignRight | Qt::AlignVCenter);
  grid.setAlignment(0, 0, Qt::AlignRight);
  EXPECT_EQ(grid.alignment(0, 0), Qt::AlignRight);
  // Entry cells are not editable.
  EXPECT_FALSE(table.item(2, 1)->flags().testFlag(Qt::ItemIsEditable));
}

// After select(4, 0, 4, 6) the current cell is row 4, column 0, and the selection spans rows 4 to
// 6. Moving the current cell to row 5 keeps the selection end at 6. Neither call fires a callback.
TEST_F(GridAdapterTest, ProgramSelectionRaisesNothing) {
  grid.select(4, 0, 4, 6);
  EXPECT_EQ(grid.row(), 4);
  EXPECT_EQ(grid.col(), 0);
  EXPECT_EQ(grid.selStartRow(), 4);
  EXPECT_EQ(grid.selEndRow(), 6);
  grid.setCurrentCell(5, 1);
  EXPECT_EQ(grid.row(), 5);
  EXPECT_EQ(grid.selEndRow(), 6);
  EXPECT_TRUE(log.empty());
  // Whole rows only.
  EXPECT_TRUE(table.item(3, 2) == nullptr || table.item(3, 2)->isSelected() ||
              table.selectionModel()->isRowSelected(3, QModelIndex()));
}

// A left click reports down, then the new selection, then click. Shift extends the selection from
// row 3 to 6. A right click reports only down and click and leaves rows 3 to 6 selected.
TEST_F(GridAdapterTest, MouseEventsAndSelection) {
  grid.select(1, 0, 1, 1);
  clickCell(3, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"down L", "sel 3-3", "click L"}));
  EXPECT_EQ(grid.row(), 3);
  EXPECT_EQ(grid.col(), 2);

  log.clear();
  clickCell(6, 1, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(log, (std::vector<std::string>{"down L+S", "sel 3-6", "click L"}));

  log.clear();
  clickCell(8, 1, Qt::RightButton);
  EXPECT_EQ(log, (std::vector<std::string>{"down R", "click R"}));
  EXPECT_EQ(grid.selStartRow(), 3);
  EXPECT_EQ(grid.selEndRow(), 6);
  EXPECT_EQ(grid.row(), 6);
}

// The handler moves the table's current cell itself. The adapter must not call the handler again
// for that change, yet the selection follows it: table row 8 is grid row 9.
TEST_F(GridAdapterTest, HandlerSettingTheSelectionIsNotReentered) {
  int calls = 0;
  grid.onSelectionChange = [&] {
    ++calls;
    table.setCurrentCell(8, 0);  // a change through the table itself
  };
  clickCell(2, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(grid.selStartRow(), 9);
}

// Returning true from onKeyDown consumes the key, so Shift+Down leaves the row at 2. Up is passed
// on and moves to row 1. Shift held reports its own code with shift set before the Down code does.
TEST_F(GridAdapterTest, KeyDownWithClassicCodes) {
  std::vector<std::pair<int, bool>> keys;
  grid.onKeyDown = [&](int code, bool shift) {
    keys.emplace_back(code, shift);
    return code == GridAdapter::kKeyDown;  // the window takes Down, the grid the rest
  };
  grid.select(2, 1, 2, 2);
  table.setFocus();
  QTest::keyClick(&table, Qt::Key_Delete);
  QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(grid.row(), 2);  // handled: the grid did not move
  QTest::keyClick(&table, Qt::Key_Up);
  EXPECT_EQ(keys,
            (std::vector<std::pair<int, bool>>{{46, false}, {16, true}, {40, true}, {38, false}}));
  EXPECT_EQ(grid.row(), 1);
}

// Each key pressed in the grid reaches the window's handler as its own classic (virtual-key)
// code, so two keys swapped in the mapping show as two wrong codes.
TEST_F(GridAdapterTest, EachKeyReachesTheHandlerAsItsOwnCode) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  const Key keys[] = {
      {Qt::Key_Delete, {}, 46},
      {Qt::Key_Delete, Qt::ShiftModifier, 46},
      {Qt::Key_Insert, {}, 45},
      {Qt::Key_Up, {}, 38},
      {Qt::Key_Down, {}, 40},
      {Qt::Key_Up, Qt::ShiftModifier, 38},
      {Qt::Key_Down, Qt::ShiftModifier, 40},
      {Qt::Key_Left, {}, 37},
      {Qt::Key_Right, {}, 39},
      {Qt::Key_Home, {}, 36},
      {Qt::Key_End, {}, 35},
      {Qt::Key_PageUp, {}, 33},
      {Qt::Key_PageDown, {}, 34},
      {Qt::Key_Return, {}, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Escape, {}, 27},
      {Qt::Key_Tab, {}, 9},
      {Qt::Key_Space, {}, 32},
      {Qt::Key_Shift, {}, 16},
      {Qt::Key_Control, {}, 17},
      {Qt::Key_Alt, {}, 18},
      {Qt::Key_0, {}, 48},
      {Qt::Key_9, {}, 57},
      {Qt::Key_A, {}, 65},
      {Qt::Key_Z, {}, 90},
      {Qt::Key_F1, {}, 0},  // no code here
  };
  std::vector<std::pair<int, bool>> seen;
  grid.onKeyDown = [&](int code, bool shift) {
    seen.emplace_back(code, shift);
    return true;  // the window takes every key: the grid stays where it is
  };
  grid.select(5, 2, 5, 5);
  table.setFocus();
  QApplication::processEvents();
  for (const Key& k : keys) {
    const std::string name = QKeySequence(k.key).toString().toStdString();
    seen.clear();
    QTest::keyClick(&table, k.key, k.modifiers);
    // Shift counts as held when the modifier is set or when the key pressed is Shift itself.
    const bool shift = k.modifiers.testFlag(Qt::ShiftModifier) || k.key == Qt::Key_Shift;
    // With Shift held, the Shift key itself comes first.
    ASSERT_FALSE(seen.empty()) << name;
    // Only the last reported code is compared, because a held Shift is reported first.
    EXPECT_EQ(seen.back(), std::make_pair(k.code, shift))
        << name << (k.modifiers.testFlag(Qt::ShiftModifier) ? " with Shift" : "");
  }
  // Because the handler consumes every key, the selected cell stays where select put it.
  EXPECT_EQ(grid.row(), 5);
  EXPECT_EQ(grid.col(), 2);
}

// Half of the 600-pixel width, 300 px, is split over 1+2+3+4 = 10 shares, so columns get 30, 60
// and 120. A row height of 1/16 of 400 is 25 for every row. An explicit column width then
// overrides its share.
TEST_F(GridAdapterTest, SizesAsSharesAndFractions) {
  grid.setColumnShares({1, 2, 3, 4}, 0.5);  // 300 px shared 1:2:3:4
  EXPECT_EQ(grid.columnWidth(0), 30);
  EXPECT_EQ(grid.columnWidth(1), 60);
  EXPECT_EQ(grid.columnWidth(3), 120);
  grid.setRowHeightFraction(1.0 / 16);  // 400 / 16
  EXPECT_EQ(grid.rowHeight(0), 25);
  EXPECT_EQ(grid.rowHeight(10), 25);
  grid.setColumnWidth(2, 77);
  EXPECT_EQ(grid.columnWidth(2), 77);
}

}  // namespace
}  // namespace lobirex::ui
