// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_window_model.h"

#include <gtest/gtest.h>

namespace lobirex::data {
namespace {

// Short names keep each row of the table on one line.
constexpr ItemState E = ItemState::Enabled;
constexpr ItemState D = ItemState::Disabled;
constexpr ItemState U = ItemState::Unchanged;

// Without shift, the selection shrinks to its first row. With shift, the range is put in order (5,
// 2 → 2, 5), the current row goes to its top, and MultiSelect becomes -1 unless the range is one
// row. Items are enabled only while the first row is within the traces, and the multi-row cases
// leave xpdTilt Unchanged.
TEST(DataWindowModel, SelectionChangeTable) {
  struct Case {
    const char* name;
    int first, last, current;
    bool shift;
    int traces;
    int wantFirst, wantLast, wantCurrent;
    std::int16_t multi;
    ItemState delOffset, single, xpdTilt;
  };
  const Case cases[] = {
      {"one row within", 3, 3, 3, false, 5, 3, 3, 3, 0, E, E, E},
      {"one row past", 7, 7, 7, false, 5, 7, 7, 7, 0, D, D, D},
      {"no shift cuts back", 2, 5, 5, false, 5, 2, 2, 2, 0, E, E, E},
      {"shift range within", 2, 5, 5, true, 5, 2, 5, 2, -1, E, D, U},
      {"shift range from past rows", 6, 9, 9, true, 5, 6, 9, 6, -1, D, D, U},
      {"shift range upwards", 5, 2, 2, true, 5, 2, 5, 2, -1, E, D, U},
      {"shift on one row", 4, 4, 4, true, 5, 4, 4, 4, 0, E, E, E},
      {"empty store", 1, 1, 1, false, 0, 1, 1, 1, 0, D, D, D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SelectionResult r = selectionChange(c.first, c.last, c.current, c.shift, c.traces);
    EXPECT_EQ(r.first, c.wantFirst);
    EXPECT_EQ(r.last, c.wantLast);
    EXPECT_EQ(r.currentRow, c.wantCurrent);
    EXPECT_EQ(r.MultiSelect, c.multi);
    EXPECT_EQ(r.delOffset, c.delOffset);
    EXPECT_EQ(r.singleOnly, c.single);
    EXPECT_EQ(r.xpdTilt, c.xpdTilt);
  }
}

// Single-row items need no multiple selection and a row within the traces; offset and delete need
// only the row within. traceItemsEnabled is true for row 5 of 5 traces, but not for row 6 of 5 or
// any row when there are none.
TEST(DataWindowModel, PopupAndActivation) {
  struct Case {
    std::int16_t multi;
    int row, traces;
    bool single, offsetDelete;
  };
  for (const Case& c : {Case{0, 3, 5, true, true}, Case{0, 6, 5, false, false},
                        Case{-1, 2, 5, false, true}, Case{-1, 6, 5, false, false}}) {
    const PopupStates s = popupStates(c.multi, c.row, c.traces);
    EXPECT_EQ(s.singleItems, c.single) << c.row;
    EXPECT_EQ(s.offsetDelete, c.offsetDelete) << c.row;
  }
  EXPECT_TRUE(traceItemsEnabled(5, 5));
  EXPECT_FALSE(traceItemsEnabled(1, 0));
  EXPECT_FALSE(traceItemsEnabled(6, 5));
}

TEST(DataWindowModel, ColumnWidthsAtTheFirstSize) {
  // base = 10132.5: 450.33, 844.375, 7092.75 + the widening.
  const auto w = columnWidths(10500, 10500);
  // Only the second column takes the extra width: 2,000 more units turn 7,093 into 9,093.
  EXPECT_EQ(w, (std::array<int, 6>{450, 7093, 450, 450, 844, 844}));
  const auto wider = columnWidths(10500, 12500);
  EXPECT_EQ(wider[1], 9093);
  EXPECT_EQ(wider[4], 844);
}

}  // namespace
}  // namespace lobirex::data
