// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/offset_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/name_tables.h"
#include "data/trace_store.h"

namespace lobirex::data {
namespace {

// Traces of (x, amplitude) points with the given totals.
struct TraceShape {
  // Each pair is one point, stored as its angle and then its amplitude.
  std::vector<std::pair<float, float>> points;
  // The totals become the trace's angle and amp offsets while the points stay as given, so the
  // points count as already shifted by these totals.
  float angleTotal = 0.0f;
  float ampTotal = 0.0f;
};

core::TraceTable tableOf(const std::vector<TraceShape>& shapes) {
  core::TraceTable t;
  for (const TraceShape& s : shapes) {
    HeldTrace h;
    h.TraceAngleOffset = s.angleTotal;
    h.TraceAmpOffset = s.ampTotal;
    for (auto [x, y] : s.points) {
      h.angle.push_back(x);
      h.amp.push_back(y);
    }
    // Each shape is inserted at TraceCount + 1, so the shapes become traces 1, 2, 3 in order.
    insertTrace(t, t.TraceCount + 1, h);
  }
  return t;
}

// Covers trace 1 alone.
constexpr OffsetSelection kOne{1, 1, false};

TEST(OffsetValuesTest, NormalisingAPeakOfFiveAndAHalfAtThirtyDegrees) {
  core::TraceTable t = tableOf({{{{0, 1}, {30, 5.5f}, {60, 2}}}});
  EXPECT_EQ(angleNormalisation(t, kOne), "-30.00");
  EXPECT_EQ(ampNormalisation(t, kOne), "-5.50");
  // Both texts are flagged as edited, so the peak point (30, 5.5) moves to (0, 0) and the point at
  // 60 moves to 30; the pools are indexed from 1, so index 2 is the second point.
  ASSERT_TRUE(applyTraceOffsets(t, kOne, true, "-30.00", true, "-5.50"));
  EXPECT_EQ(t.PoolAngle[2], 0.0f);
  EXPECT_EQ(t.PoolAmp[2], 0.0f);
  EXPECT_EQ(t.PoolAngle[3], 30.0f);
  EXPECT_EQ(t.traces[1].TraceAngleOffset, -30.0f);
  EXPECT_EQ(t.traces[1].TraceAmpOffset, -5.5f);
}

TEST(OffsetValuesTest, TotalsReplaceEachOther) {
  core::TraceTable t = tableOf({{{{1, 0}, {2, 0}}}});
  // A new total replaces the old one rather than adding to it: from raw angles 1 and 2, total 10
  // and then total 5 leave 6 and 7, and total 0 restores 1.
  applyAngleTotal(t, 1, 10.0f);
  applyAngleTotal(t, 1, 5.0f);
  EXPECT_EQ(t.PoolAngle[1], 6.0f);
  EXPECT_EQ(t.PoolAngle[2], 7.0f);
  applyAngleTotal(t, 1, 0.0f);
  EXPECT_EQ(t.PoolAngle[1], 1.0f);
}

TEST(OffsetValuesTest, NormalisationsTakeThePeakTraceAndItsTotal) {
  struct Case {
    const char* name;
    std::vector<TraceShape> traces;
    OffsetSelection sel;
    std::string angle;
    std::optional<std::string> amp;
    std::optional<std::string> to3;
  };
  // A normalisation is the peak trace's total minus the peak, and normalizing to 3 adds 3 to it:
  // amp -2.25 under total 1 gives 1 + 2.25 = 3.25 and then 6.25; among equal maxima the first
  // point wins, here (20, 4).
  const Case cases[] = {
      {"normalize to 3", {{{{0, -2.25f}}, 0, 1}}, kOne, "0.00", "3.25", "6.25"},
      {"first of equal maxima",
       {{{{10, 1}}, 0, 0}, {{{20, 4}, {25, 4}}, 0, 0}, {{{30, 4}}, 0, 0}},
       {1, 3, true},
       "-20.00",
       "-4.00",
       "-1.00"},
      // The peak lies in the trace of total 0, the last trace has 3.
      {"mixed totals",
       {{{{5, 2}}, 0, 0}, {{{7, 1}}, 0, 3}},
       {1, 2, true},
       "-5.00",
       "-2.00",
       "1.00"},
      {"only empty traces",
       {{{}, 0, 0}, {{}, 0, 0}},
       {1, 2, true},
       "0.00",
       std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::TraceTable t = tableOf(c.traces);
    EXPECT_EQ(angleNormalisation(t, c.sel), c.angle);
    EXPECT_EQ(ampNormalisation(t, c.sel), c.amp);
    EXPECT_EQ(normalizeTo(t, c.sel, "3"), c.to3);
  }
  core::TraceTable t = tableOf({{{{0, 1}}, 0, 0}});
  EXPECT_EQ(normalizeTo(t, kOne, "abc"), std::nullopt);  // ignored
}

TEST(OffsetValuesTest, RangeWithTotalsZeroAndThreeNormalisedPutsItsPeakAtZero) {
  core::TraceTable t = tableOf({{{{5, 2}, {6, -1}}, 0, 0}, {{{7, 1}}, 0, 3}});
  const OffsetSelection sel{1, 2, true};
  const auto total = ampNormalisation(t, sel);
  ASSERT_TRUE(total);
  ASSERT_TRUE(applyTraceOffsets(t, sel, false, "", true, *total));
  // Trace 1 holds the range's peak 2 under total 0, so the new total -2 brings it to 0.00.
  EXPECT_EQ(core::FormatDecimals(t.PoolAmp[1], 2), "0.00");
}

TEST(OffsetValuesTest, MixedRangesKeepTheirUneditedTotals) {
  core::TraceTable t = tableOf({{{{1, 1}}, 0, 0}, {{{2, 2}}, 0, 0}, {{{3, 3}}, 0, 2}});
  const OffsetSelection sel{1, 3, true};
  const OffsetStart s = offsetStart(t, sel);
  // The amp totals differ (0, 0, 2), so amp is flagged mixed, while all the angle totals agree.
  EXPECT_EQ(s.ampText, "0.00");
  EXPECT_TRUE(s.ampMixed);
  EXPECT_FALSE(s.angleMixed);
  // Only the angle is flagged as edited: every trace takes angle total 1, so trace 3's point goes
  // from 3 to 4, but each trace keeps its own amp total instead of the shown 0.00.
  ASSERT_TRUE(applyTraceOffsets(t, sel, true, "1", false, s.ampText));
  EXPECT_EQ(t.traces[3].TraceAmpOffset, 2.0f);
  EXPECT_EQ(t.traces[1].TraceAmpOffset, 0.0f);
  EXPECT_EQ(t.PoolAngle[3], 4.0f);
  // A range heading names both ends and a single trace only its number, each followed by the given
  // suffix.
  EXPECT_EQ(offsetHeading(sel, " のｵﾌｾｯﾄ設定"), "ﾃﾞｰﾀNO.1 ～3 のｵﾌｾｯﾄ設定");
  EXPECT_EQ(offsetHeading(kOne, "の振幅ｵﾌｾｯﾄ"), "ﾃﾞｰﾀNO.1の振幅ｵﾌｾｯﾄ");
}

TEST(OffsetValuesTest, FieldCheckAcceptsUpToAThousand) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"1000", std::nullopt},
      {"-1000", std::nullopt},
      {"1001", std::string(kOffsetLimitText)},
      {"x", "入力パラメータが不正です。"},
      {"", "入力パラメータが不正です。"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(offsetFieldError(text), error) << text;
}

TEST(OffsetValuesTest, AnEditedTextThatIsNoNumberAppliesNothing) {
  core::TraceTable t = tableOf({{{{1, 1}}, 0, 0}});
  // One bad text stops the whole call, so even the valid angle 5 is not applied.
  EXPECT_FALSE(applyTraceOffsets(t, kOne, true, "5", true, "nan"));
  EXPECT_EQ(t.PoolAngle[1], 1.0f);
}

}  // namespace
}  // namespace lobirex::data
