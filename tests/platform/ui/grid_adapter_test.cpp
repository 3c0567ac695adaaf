// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/grid_adapter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/qt_application.h"

namespace lobirex::ui {
namespace {

class GridAdapterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lobirex::testing::application(); }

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
      log.push_back("sel " + std::to_string(grid.selStartRow()) + "-" +
                    std::to_string(grid.selEndRow()));
    };
  }

  // Presses and releases `button` on the entry cell (row, col).
  void clickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QRect r = table.visualRect(table.model()->index(row - 1, col - 1));
    QTest::mouseClick(table.viewport(), button, mods, r.center());
  }

  QTableWidget table;
  GridAdapter grid{table, 11, 4};
  std::vector<std::string> log;
};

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

  grid.setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  grid.setText(6, 2, "7");
  EXPECT_EQ(grid.alignment(3, 2), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid.alignment(6, 2), Qt::AlignRight | Qt::AlignVCenter);
  grid.setAlignment(0, 0, Qt::AlignRight);
  EXPECT_EQ(grid.alignment(0, 0), Qt::AlignRight);
  EXPECT_FALSE(table.item(2, 1)->flags().testFlag(Qt::ItemIsEditable));
}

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
