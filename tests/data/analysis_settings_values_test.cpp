// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_settings_values.h"

#include <gtest/gtest.h>

namespace lobirex::data {
namespace {

// Default settings passed through shown turn every output flag on except the second side lobe, and
// each range comes back with its three flags and its start and end as text with one decimal place,
// such as 1.2 and 40.0.
TEST(AnaSetValues, ShownFromTheNewGraphDefaults) {
  const AnaSetValues v = AnaSetValues::shown(core::AnalysisSettings{});
  EXPECT_TRUE(v.peak && v.sideLobe1 && v.bw1 && v.bw3 && v.bw10 && v.min);
  EXPECT_FALSE(v.sideLobe2);
  const AnaSetRange expected[] = {{false, true, true, "1.2", "40.0"},
                                  {false, true, true, "40.0", "180.0"},
                                  {false, true, true, "2.5", "48.0"},
                                  {false, true, true, "48.0", "180.0"}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v.ranges[i], expected[i]) << i;
}

// Each case puts its texts into the third range, which check must pass, and then applies them. A
// value above 180 loses 360 once (190 → -170, 600 → 240, while 180 stays). A start left above the
// end is swapped with it (200, 170 → -160, 170).
TEST(AnaSetValues, AnglesWrapOnceAndPairsTurnRound) {
  const struct {
    const char *start, *end;
    float storedStart, storedEnd;
  } cases[] = {
      {"190", "350", -170, -10}, {"100", "20", 20, 100},   {"200", "170", -160, 170},
      {"170", "200", -160, 170}, {"180", "600", 180, 240}, {"1.24", "-3.06", -3.06f, 1.24f},
  };
  for (const auto& c : cases) {
    AnaSetValues v = AnaSetValues::shown(core::AnalysisSettings{});
    v.ranges[2].start = c.start;
    v.ranges[2].end = c.end;
    ASSERT_FALSE(v.check());
    core::AnalysisSettings s;
    v.apply(s);
    EXPECT_FLOAT_EQ(s.AnaRange3Start, c.storedStart) << c.start << " " << c.end;
    EXPECT_FLOAT_EQ(s.AnaRange3End, c.storedEnd) << c.start << " " << c.end;
  }
}

// Apply reads the shown text, not the stored value: 1.26 is shown as 1.3 and goes back as 1.3.
// Each edited flag is written as kTrue or kFalse.
TEST(AnaSetValues, OkRoundsToTheShownDecimalAndTakesEveryFlag) {
  core::AnalysisSettings s;
  s.AnaRange1Start = 1.26f;
  AnaSetValues v = AnaSetValues::shown(s);
  v.sideLobe2 = true;
  v.peak = false;
  v.ranges[3].out = true;
  v.ranges[3].norm = false;
  v.apply(s);
  EXPECT_FLOAT_EQ(s.AnaRange1Start, 1.3f);
  EXPECT_EQ(s.AnaOutSideLobe2, core::kTrue);
  EXPECT_EQ(s.AnaOutPeak, core::kFalse);
  EXPECT_EQ(s.AnaOutRange4, core::kTrue);
  EXPECT_EQ(s.AnaNormRange4, core::kFalse);
  EXPECT_EQ(s.AnaPlusMinusRange4, core::kTrue);
}

// Text such as 1O is refused in any of the eight fields, and check names that field.
TEST(AnaSetValues, AnglesMustBeNumbers) {
  for (int range = 1; range <= 4; ++range) {
    for (bool start : {true, false}) {
      AnaSetValues v = AnaSetValues::shown(core::AnalysisSettings{});
      (start ? v.ranges[range - 1].start : v.ranges[range - 1].end) = "1O";
      EXPECT_EQ(v.check(), start ? anaSetStartField(range) : anaSetEndField(range));
    }
  }
}

}  // namespace
}  // namespace lobirex::data
