// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/point_editor.h"

#include <gtest/gtest.h>

#include "core/name_tables.h"
#include "data/trace_store.h"

namespace lobirex::data {
namespace {

TEST(PointEditorTest, FourDecimalTexts) {
  const std::pair<float, const char*> cases[] = {
      {90.0f, "90."}, {-12.345678f, "-12.3457"}, {0.00004f, "0."},           {-0.00004f, "0."},
      {0.5f, "0.5"},  {-1.25f, "-1.25"},         {12345.6789f, "12345.679"}, {100000.0f, "100000."},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(core::formatUpTo4Decimals(v), text) << v;
}

TEST(PointEditorTest, EntriesFollowTheDataFileGrammar) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {" -12.5 ", -12.5f},    {".5", 0.5f},          {"3.", 3.0f},       {"1.5D3", 1500.0f},
      {"\t1e-2", 0.01f},      {"abc", std::nullopt}, {"", std::nullopt}, {"1-2", std::nullopt},
      {"1e39", std::nullopt}, {"- 1", std::nullopt},
  };
  for (const auto& [text, v] : cases) EXPECT_EQ(parsePointText(text), v) << text;
}

TEST(PointEditorTest, ShownRowsAndPeakScroll) {
  EXPECT_EQ(shownPoints(8000), 8000);
  // More than 8000 points show 7999 rows, not 8000.
  EXPECT_EQ(shownPoints(8001), 7999);
  EXPECT_EQ(shownPoints(0), 0);
  // The peak row is put five rows below the top where it can be (40 gives 35); the top is held at
  // row 1 or above and, for 100 rows, at row 90 or below.
  const std::pair<int, int> tops[] = {{98, 90}, {3, 1}, {40, 35}, {100, 90}, {6, 1}};
  for (const auto& [a, top] : tops) EXPECT_EQ(peakTopRow(100, a), top) << a;
  EXPECT_EQ(peakTopRow(8, 8), 3);
}

class PointListTest : public ::testing::Test {
 protected:
  void traceOf(std::vector<float> amps) {
    HeldTrace h;
    // Angles step by 1.5 from 0, so row 2 shows 1.5.
    for (std::size_t i = 0; i < amps.size(); ++i) h.angle.push_back(static_cast<float>(i) * 1.5f);
    h.amp = std::move(amps);
    insertTrace(table, 1, h);
    list.load(table, 1, shownPoints(table.traces[1].TracePoints));
  }
  core::TraceTable table;
  PointList list;
};

TEST_F(PointListTest, PeakIsTheFirstHighestAmplitudeAsOpened) {
  traceOf({1, 5, 5, 2});
  // The peak is fixed when the list is loaded, at the first of the two 5s; editing row 4 to 9
  // afterwards does not move it.
  ASSERT_TRUE(list.setText(4, 1, "9"));
  EXPECT_EQ(list.peakRow(), 2);
}

TEST_F(PointListTest, NoPeakAtOrBelowTheFloor) {
  traceOf({-100000000.0f, -1e9f});
  // When every amplitude is -1e8 or below, the peak row is 0.
  EXPECT_EQ(list.peakRow(), 0);
}

TEST_F(PointListTest, OnlyEditedCellsAreWrittenBack) {
  traceOf({-12.345678f, 0.00004f, 7.0f});
  EXPECT_EQ(list.text(1, 1), "-12.3457");
  EXPECT_EQ(list.text(2, 1), "0.");
  EXPECT_EQ(list.text(1, 0), "0.");
  EXPECT_EQ(list.text(2, 0), "1.5");
  // Column 1 holds the amplitude and column 0 the angle; a refused text leaves the cell's text as
  // it was, while an accepted one is kept exactly as typed.
  EXPECT_FALSE(list.setText(3, 1, "abc"));
  EXPECT_EQ(list.text(3, 1), "7.");
  ASSERT_TRUE(list.setText(3, 1, " 2.5e1"));
  EXPECT_EQ(list.text(3, 1), " 2.5e1");
  // Only the edited cell is written back, so row 1 keeps its full value rather than its
  // four-decimal text.
  list.writeBack(table, 1);
  EXPECT_EQ(table.PoolAmp[1], -12.345678f);
  EXPECT_EQ(table.PoolAmp[2], 0.00004f);
  EXPECT_EQ(table.PoolAmp[3], 25.0f);
  EXPECT_EQ(table.PoolAngle[3], 3.0f);
}

TEST_F(PointListTest, PointsPastTheShownRowsAreUntouched) {
  traceOf(std::vector<float>(8001, 0.123456f));
  ASSERT_EQ(list.rows(), 7999);
  ASSERT_TRUE(list.setText(7999, 1, "1"));
  // Rows past the 7999 shown, here point 8000, are never written.
  list.writeBack(table, 1);
  EXPECT_EQ(table.PoolAmp[7999], 1.0f);
  EXPECT_EQ(table.PoolAmp[8000], 0.123456f);
  EXPECT_EQ(table.PoolAmp[7998], 0.123456f);
}

}  // namespace
}  // namespace lobirex::data
