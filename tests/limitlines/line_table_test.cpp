// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/line_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace lobirex::limitlines {
namespace {

using core::kFalse;
using core::kTrue;

// Lines told apart by X1 = 10 k; each with its own offsets and one axis switched off.
core::SpecLine numbered(int k) {
  core::SpecLine l;
  // Func cycles 1 to 4 and SetNo cycles 1 to 9 so that neighbouring lines differ; the axis index 1
  // + k % 10 stays within 1 to 10.
  l.SpecLineFunc = static_cast<std::int16_t>(1 + k % 4);
  l.SpecLineX1 = 10.0f * static_cast<float>(k);
  l.SpecLineX2 = l.SpecLineX1 + 5.0f;
  l.SpecLineA = static_cast<float>(k);
  l.SpecLineSetNo = static_cast<std::int16_t>(1 + k % 9);
  l.SpecLineDeltaA = static_cast<float>(k);
  l.SpecLineDeltaR = -static_cast<float>(k);
  l.SpecLineOnAxis[1 + k % 10] = kFalse;
  return l;
}

class LineTableTest : public ::testing::Test {
 protected:
  // Every slot up to kMaxLimitLines is filled, not only the first count. This lets tests check
  // that slots past SpecLineCount are left as they were.
  void lines(int count) {
    for (int k = 1; k <= core::kMaxLimitLines; ++k) table.specLines[k] = numbered(k);
    table.SpecLineCount = static_cast<std::int16_t>(count);
  }
  // Which original line each line now is (by X1).
  std::vector<int> order() const {
    std::vector<int> o;
    // X1 = 10 k divides back to k exactly for these small whole numbers.
    for (int k = 1; k <= table.SpecLineCount; ++k)
      o.push_back(static_cast<int>(table.specLines[k].SpecLineX1 / 10.0f));
    return o;
  }
  core::LimitLineTable table;
  SpecCopyBuffer buffer;
};

TEST_F(LineTableTest, MoveKeepsTheOthersInOrder) {
  struct Case {
    int source;
    int destination;
    std::vector<int> order;
    bool moved;
  };
  // A move takes the line out and puts it back at the destination, shifting the lines between by
  // one place: moving 2 to 4 gives 1, 3, 4, 2, 5. Equal numbers, or either number past
  // SpecLineCount 5, return false and change nothing.
  const Case cases[] = {
      {2, 4, {1, 3, 4, 2, 5}, true},  {4, 2, {1, 4, 2, 3, 5}, true},
      {1, 5, {2, 3, 4, 5, 1}, true},  {5, 1, {5, 1, 2, 3, 4}, true},
      {3, 3, {1, 2, 3, 4, 5}, false}, {2, 6, {1, 2, 3, 4, 5}, false},  // no line 6
      {6, 2, {1, 2, 3, 4, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " -> " + std::to_string(c.destination));
    lines(5);
    EXPECT_EQ(moveLine(table, c.source, c.destination), c.moved);
    EXPECT_EQ(order(), c.order);
    // Every line travels whole: offsets and axis flags with it.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(table.specLines[k], numbered(c.order[k - 1]));
    // Slot 6, past the count, is never touched by a move.
    EXPECT_EQ(table.specLines[6], numbered(6));
  }
}

TEST_F(LineTableTest, DeleteARangeReachingBelowTheLastLine) {
  lines(5);
  // In range mode the range 3 to 8 is clipped to the last line, 5, so the question names 3 to 5
  // and three lines go.
  const DeleteRange r = deleteRange(table, 3, 3, 8, true);
  EXPECT_EQ(deleteQuestion(r), "規格線 No.3～5 を、削除してよろしいですか。");
  EXPECT_EQ(removeLines(table, r.first, r.last), 3);
  EXPECT_EQ(order(), (std::vector<int>{1, 2}));
  EXPECT_EQ(table.specLines[5], numbered(5));  // the old slots keep what they held

  // In range mode over one row (after a range deletion) the question still names a range.
  EXPECT_EQ(deleteQuestion(deleteRange(table, 2, 2, 2, true)),
            "規格線 No.2～2 を、削除してよろしいですか。");
  // Without range mode only the row (2) counts, whatever the range 1 to 2 says.
  const DeleteRange single = deleteRange(table, 2, 1, 2, false);
  EXPECT_EQ(deleteQuestion(single), "規格線 No.2 を、削除してよろしいですか。");
  EXPECT_EQ(removeLines(table, single.first, single.last), 1);
  EXPECT_EQ(order(), (std::vector<int>{1}));
  EXPECT_EQ(removeLines(table, 2, 2), 0);  // a row below the last line: nothing
  EXPECT_EQ(table.SpecLineCount, 1);
  EXPECT_EQ(removeLines(table, 1, 1), 1);  // the only line
  EXPECT_EQ(table.SpecLineCount, 0);
}

TEST_F(LineTableTest, InputUpToFiftyLines) {
  lines(49);
  // Slot 50 is given all axes off and an angle of 7 to show what appending keeps and what it
  // resets.
  table.specLines[50].SpecLineOnAxis.fill(kFalse);
  table.specLines[50].SpecLineDeltaA = 7.0f;
  SpcinValues v = SpcinValues::forInput();
  v.rtxCona = "2.5";
  // appendLine fills slot SpecLineCount + 1 and returns its number. It resets the offsets to 0 but
  // keeps the axis flags already in the slot.
  EXPECT_EQ(appendLine(table, v), 50);
  EXPECT_EQ(table.SpecLineCount, 50);
  const core::SpecLine& added = table.specLines[50];
  EXPECT_EQ(added.SpecLineFunc, core::kLimitTwoPoint);
  EXPECT_EQ(added.SpecLineA, 2.5f);
  EXPECT_EQ(added.SpecLineDeltaA, 0.0f);
  EXPECT_EQ(added.SpecLineOnAxis[3], kFalse);  // the flags its slot holds
  // A 51st line is refused with 0, and the count stays at 50.
  EXPECT_EQ(appendLine(table, v), 0);
  EXPECT_EQ(table.SpecLineCount, 50);

  // changeLine takes the dialog values but keeps the line's offsets, here the angle of 2 from
  // numbered(2).
  EXPECT_TRUE(changeLine(table, 2, v));
  EXPECT_EQ(table.specLines[2].SpecLineDeltaA, 2.0f);  // offsets stay
  EXPECT_EQ(table.specLines[2].SpecLineA, 2.5f);
  table.SpecLineCount = 3;
  EXPECT_FALSE(changeLine(table, 4, v));
  EXPECT_EQ(table.specLines[4], numbered(4));
}

TEST_F(LineTableTest, CopyAndInsertBeforeTheRow) {
  lines(5);
  ASSERT_TRUE(copyLine(table, 3, buffer));
  EXPECT_TRUE(buffer.SpecCopyBufferFull);
  EXPECT_EQ(insertLine(table, 3, buffer), 3);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(table.specLines[3], table.specLines[4]);
  // Below the last line the copy goes after it.
  EXPECT_EQ(insertLine(table, 9, buffer), 7);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 3, 4, 5, 3}));
  // Row 8 is past the seven lines, so nothing is copied.
  EXPECT_FALSE(copyLine(table, 8, buffer));
}

TEST_F(LineTableTest, InsertAtFiftyLinesChangesNothing) {
  lines(50);
  ASSERT_TRUE(copyLine(table, 1, buffer));
  const core::LimitLineTable before = table;
  // At 50 lines insertion returns 0 and leaves every slot as it was. An empty SpecCopyBuffer also
  // gives 0.
  EXPECT_EQ(insertLine(table, 3, buffer), 0);
  EXPECT_EQ(table.specLines, before.specLines);
  EXPECT_EQ(table.SpecLineCount, 50);
  EXPECT_EQ(insertLine(table, 1, SpecCopyBuffer{}), 0);  // nothing copied
}

TEST_F(LineTableTest, CutTheOnlyLineThenBringItBack) {
  lines(1);
  ASSERT_TRUE(cutLine(table, 1, buffer));
  EXPECT_EQ(table.SpecLineCount, 0);
  // insertLine brings the cut line back whole, offsets included. pasteLine onto row 1 of the now
  // empty table appends instead, which zeroes the offsets.
  EXPECT_EQ(insertLine(table, 1, buffer), 1);
  EXPECT_EQ(table.specLines[1], numbered(1));

  ASSERT_TRUE(cutLine(table, 1, buffer));
  EXPECT_EQ(pasteLine(table, 1, buffer), 1);
  core::SpecLine pasted = numbered(1);
  pasted.SpecLineDeltaA = pasted.SpecLineDeltaR = 0.0f;  // an appended line has no offsets
  EXPECT_EQ(table.specLines[1], pasted);
  EXPECT_EQ(table.SpecLineCount, 1);
}

TEST_F(LineTableTest, PasteKeepsTheOffsetsOfTheLineItOverwrites) {
  lines(3);
  ASSERT_TRUE(copyLine(table, 3, buffer));
  EXPECT_EQ(pasteLine(table, 2, buffer), 2);
  core::SpecLine expected = numbered(3);
  expected.SpecLineDeltaA = 2.0f;
  expected.SpecLineDeltaR = -2.0f;
  EXPECT_EQ(table.specLines[2], expected);
  EXPECT_EQ(table.SpecLineCount, 3);

  // Below the last line it appends; the slot's old offsets (4, -4) are not taken.
  EXPECT_EQ(pasteLine(table, 7, buffer), 4);
  expected = numbered(3);
  expected.SpecLineDeltaA = expected.SpecLineDeltaR = 0.0f;
  EXPECT_EQ(table.specLines[4], expected);
  // Cell 8 is the offset angle, shown as "0.0" for zero.
  EXPECT_EQ(lineCells(table.specLines[4])[8], "0.0");
  EXPECT_EQ(table.SpecLineCount, 4);

  EXPECT_EQ(pasteLine(table, 2, SpecCopyBuffer{}), 0);
  lines(50);
  // With 50 lines a paste past the end is refused with 0.
  EXPECT_EQ(pasteLine(table, 51, buffer), 0);
  EXPECT_EQ(table.SpecLineCount, 50);
}

TEST(LineCellsTest, WhatARowShows) {
  core::SpecLine l;
  l.SpecLineFunc = core::kLimitQuadratic;
  l.SpecLineX1 = -180.0f;
  l.SpecLineX2 = 12.3456f;
  l.SpecLineA = 0.0005f;
  l.SpecLineB = 123456.0f;
  l.SpecLineCont = 1;
  l.SpecLineShown = 0;
  l.SpecLineSetNo = 9;
  l.SpecLineDeltaA = 1.5f;
  l.SpecLineDeltaR = -2.25f;
  // X1, X2, A and B show three decimals. Continuity and shown read ON or OFF, followed by the set
  // number and the two offsets.
  EXPECT_EQ(lineCells(l),
            (std::array<std::string, 10>{"２次", "-180.000", "12.346", "0.001", "123456.000", "ON",
                                         "OFF", "9", "1.5", "-2.25"}));
  // Codes 1 to 3 name their kind; 4, and any code outside 1 to 4 such as 0 or 7, shows as 端点.
  const std::pair<std::int16_t, const char*> kinds[] = {{1, "１次"}, {2, "２次"}, {3, "対数"},
                                                        {4, "端点"}, {0, "端点"}, {7, "端点"}};
  for (const auto& [code, text] : kinds) {
    l.SpecLineFunc = code;
    EXPECT_EQ(lineCells(l)[0], text) << code;
  }
  // offsetText keeps at least one decimal and at most three, dropping trailing zeros. -0.0004
  // rounds to "0.0" with no minus sign.
  const std::pair<float, const char*> offsets[] = {
      {0.0f, "0.0"},     {100.0f, "100.0"},     {1.25f, "1.25"},   {0.1234f, "0.123"},
      {-0.0004f, "0.0"}, {-1000.0f, "-1000.0"}, {2.0005f, "2.001"}};
  for (const auto& [value, text] : offsets) EXPECT_EQ(offsetText(value), text) << value;
  // Continuity and shown flags are 1 / 0: anything else is off.
  l.SpecLineCont = -1;
  EXPECT_EQ(lineCells(l)[5], "OFF");
}

}  // namespace
}  // namespace lobirex::limitlines
