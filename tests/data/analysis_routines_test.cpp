// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_routines.h"

#include <gtest/gtest.h>

#include "trace_fixture.h"

namespace lobirex::data {
namespace {

using testing::Trace;

// Peak of 0 at 0, falling on both sides with no lobes. The 3 dB edges are -10+10*3/6 = -5 and
// 10*3/4 = 7.5, giving width 12.5, and the minimum is -20 at -20.
const Trace kSingleBeam{{-20, -10, 0, 10, 20}, {-20, -6, 0, -4, -12}};
// Edges at -5 and 6, lobes of -12 at -30 and -18 at 30, and a minimum of -30 at 20.
const Trace kLobedBeam{{-40, -30, -20, -10, 0, 10, 20, 30, 40},
                       {-15, -12, -25, -6, 0, -5, -30, -18, -22}};

// Every field the beam analysis writes, for comparing whole results.
core::AnalysisResults beam(const Trace& t, float d, std::int32_t* code = nullptr) {
  core::AnalysisResults r;
  // Fills default-constructed results so whole results can be compared with ==. The return code is
  // stored only when a place for it is passed.
  const std::int32_t c = AnalyseBeam(t.view(), d, r);
  if (code) *code = c;
  return r;
}

TEST(AnalyseBeam, WorkedExampleWithoutSideLobes) {
  std::int32_t code = 0;
  const auto r = beam(kSingleBeam, 3.0f, &code);
  EXPECT_EQ(code, 111100);
  EXPECT_EQ(r.PeakLevel, 0.0f);
  EXPECT_EQ(r.PeakAngle, 0.0f);
  EXPECT_FLOAT_EQ(r.BeamStart, -5.0f);
  EXPECT_FLOAT_EQ(r.BeamEnd, 7.5f);
  EXPECT_FLOAT_EQ(r.BeamWidth, 12.5f);
  for (float a :
       {r.SideLobe1MinusAngle, r.SideLobe1PlusAngle, r.SideLobe2MinusAngle, r.SideLobe2PlusAngle}) {
    EXPECT_EQ(a, 0.0f);
  }
  // Absent side lobes read as angle 0 and level -1e8.
  for (float l :
       {r.SideLobe1MinusLevel, r.SideLobe1PlusLevel, r.SideLobe2MinusLevel, r.SideLobe2PlusLevel}) {
    EXPECT_EQ(l, -1e8f);
  }
  EXPECT_EQ(r.MinLevel, -20.0f);
  EXPECT_EQ(r.MinAngle, -20.0f);
}

TEST(AnalyseBeam, WorkedExampleWithFirstSideLobes) {
  std::int32_t code = 0;
  const auto r = beam(kLobedBeam, 3.0f, &code);
  EXPECT_EQ(code, 110000);
  EXPECT_FLOAT_EQ(r.BeamStart, -5.0f);
  EXPECT_FLOAT_EQ(r.BeamEnd, 6.0f);
  EXPECT_FLOAT_EQ(r.BeamWidth, 11.0f);
  EXPECT_EQ(r.SideLobe1MinusAngle, -30.0f);
  EXPECT_EQ(r.SideLobe1MinusLevel, -12.0f);
  EXPECT_EQ(r.SideLobe1PlusAngle, 30.0f);
  EXPECT_EQ(r.SideLobe1PlusLevel, -18.0f);
  EXPECT_EQ(r.SideLobe2MinusAngle, 0.0f);
  EXPECT_EQ(r.SideLobe2MinusLevel, -1e8f);
  EXPECT_EQ(r.SideLobe2PlusAngle, 0.0f);
  EXPECT_EQ(r.SideLobe2PlusLevel, -1e8f);
  EXPECT_EQ(r.MinLevel, -30.0f);
  EXPECT_EQ(r.MinAngle, 20.0f);
}

// A trace stored back to front must give the same results and the same code at each d.
TEST(AnalyseBeam, ReversedCopyMeasuresTheSame) {
  for (const Trace* t : {&kSingleBeam, &kLobedBeam}) {
    for (float d : {1.0f, 3.0f, 10.0f}) {
      std::int32_t c1 = 0, c2 = 0;
      EXPECT_EQ(beam(*t, d, &c1), beam(t->reversed(), d, &c2)) << d;
      EXPECT_EQ(c1, c2);
    }
  }
}

// Equal maxima: the peak is the first 0, at 0. The beam runs on until the level falls past -3
// beyond 20, at 20+10*3/9 = 23.33, and the second 0 at 20 becomes the first plus-side lobe.
// Missing edge: start stays 99, end is at 15, width is 2*(15-10) = 10.
TEST(AnalyseBeam, CasesAtTheEdgesOfTheRules) {
  // Exact -3: the edges come out at -10 and 10. Plateau: end 10*3/20 = 1.5 and width 3; lobe 1 is
  // the 20 of the -10 pair, and lobe 2 the higher -5 at 50, ordered outward. Low levels: edges
  // 10-10*3/1000 = 9.97 and 10+10*3/500 = 10.06.
  struct Case {
    const char* what;
    Trace t;
    float d;
    std::int32_t code;
    float peakAngle, start, end, width, lobe1Minus, lobe1Plus, lobe2Plus;
  };
  // A start or end of 99 is the value left from before the call.
  const Case cases[] = {
      {"equal maxima: the first is the peak, the second a lobe",
       {{-10, 0, 10, 20, 30}, {-9, 0, -2, 0, -9}},
       3,
       110100,
       0,
       -3.333333f,
       23.333334f,
       26.666667f,
       0,
       20,
       0},
      {"no edge before the peak doubles the other half",
       {{0, 10, 20, 30}, {-1, 0, -6, -7}},
       3,
       111101,
       10,
       99,
       15,
       10,
       0,
       0,
       0},
      {"a level exactly d below does not end the beam",
       {{-20, -10, 0, 10, 20}, {-9, -3, 0, -3, -9}},
       3,
       111100,
       0,
       -10,
       10,
       20,
       0,
       0,
       0},
      {"a plateau beside a lobe: the point above its inner neighbour",
       {{0, 10, 20, 30, 40, 50, 60}, {0, -20, -10, -10, -30, -5, -40}},
       3,
       10101,
       0,
       99,
       1.5f,
       3,
       0,
       20,
       50},
      {"levels at or below -1000 still have a peak",
       {{0, 10, 20}, {-3000, -2000, -2500}},
       3,
       111100,
       10,
       9.97f,
       10.06f,
       0.09f,
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    core::AnalysisResults r;
    // BeamStart and BeamEnd are preset to 99, so a case can show an edge the call left unwritten.
    r.BeamStart = 99.0f;
    r.BeamEnd = 99.0f;
    EXPECT_EQ(AnalyseBeam(c.t.view(), c.d, r), c.code) << c.what;
    EXPECT_FLOAT_EQ(r.PeakAngle, c.peakAngle) << c.what;
    EXPECT_NEAR(r.BeamStart, c.start, 1e-4) << c.what;
    EXPECT_NEAR(r.BeamEnd, c.end, 1e-4) << c.what;
    EXPECT_NEAR(r.BeamWidth, c.width, 1e-4) << c.what;
    EXPECT_EQ(r.SideLobe1MinusAngle, c.lobe1Minus) << c.what;
    EXPECT_EQ(r.SideLobe1PlusAngle, c.lobe1Plus) << c.what;
    EXPECT_EQ(r.SideLobe2PlusAngle, c.lobe2Plus) << c.what;
  }
}

// An empty trace gives the level sentinels -1000 and 1000 and width 0, and leaves every angle
// field as it was.
TEST(AnalyseBeam, EmptyTraceKeepsTheAnglesOfEarlierCalls) {
  core::AnalysisResults r;
  r.PeakAngle = 7.0f;
  r.MinAngle = 8.0f;
  r.BeamStart = 1.0f;
  r.BeamEnd = 2.0f;
  EXPECT_EQ(AnalyseBeam(Trace{}.view(), 3.0f, r), 111111);
  EXPECT_EQ(r.PeakLevel, -1000.0f);
  EXPECT_EQ(r.MinLevel, 1000.0f);
  EXPECT_EQ(r.BeamWidth, 0.0f);
  EXPECT_EQ(r.PeakAngle, 7.0f);
  EXPECT_EQ(r.MinAngle, 8.0f);
  EXPECT_EQ(r.BeamStart, 1.0f);
  EXPECT_EQ(r.BeamEnd, 2.0f);
}

TEST(LevelAtAngle, HeldAtTheEndsInterpolatedBetween) {
  const struct {
    float x, level;
  } cases[] = {{0, 0}, {10, -4}, {5, -2}, {-15, -13}, {-30, -20}, {20, -12}, {99, -12}};
  for (const Trace& t : {kSingleBeam, kSingleBeam.reversed()}) {
    for (const auto& c : cases) {
      core::AnalysisResults r;
      LevelAtAngle(t.view(), c.x, r);
      EXPECT_FLOAT_EQ(r.LevelAtAngleValue, c.level) << c.x;
    }
  }
}

// Each bound is interpolated and competes with the stored points between the bounds. -1.2 lies
// between -10 (-6) and 0 (0), giving -0.72, and a bound of 5 gives -2.5.
TEST(RangeMaxLevel, InterpolatedBoundsAndPointsBetween) {
  const struct {
    float x1, x2, value, angle;
  } cases[] = {
      {1.2f, 40, -0.6f, 1.2f},      // the interpolated bound wins
      {-40, -1.2f, -0.72f, -1.2f},  // the mirror: the upper bound wins
      {-35, -25, -12, -30},         // a point between the bounds
      {-100, 100, 0, 0},            // bounds beyond the ends never win
      {5, 5, -2.5f, 5},             // one angle between two points
  };
  for (const Trace& t : {kLobedBeam, kLobedBeam.reversed()}) {
    for (const auto& c : cases) {
      core::AnalysisResults r;
      ASSERT_TRUE(RangeMaxLevel(t.view(), 0.0f, c.x1, c.x2, r));
      EXPECT_NEAR(r.RangeMaxValue, c.value, 1e-5) << c.x1 << ".." << c.x2;
      EXPECT_FLOAT_EQ(r.RangeMaxAngle, c.angle) << c.x1 << ".." << c.x2;
    }
  }
}

TEST(RangeMaxLevel, DescendingTraceStaysWithinTheBounds) {
  // Read as stored, the walk would take in the point at 10 (-5) beyond the bound at 15.
  const Trace t{{40, 30, 20, 10, 0}, {-30, -20, -10, -5, 0}};
  core::AnalysisResults r;
  ASSERT_TRUE(RangeMaxLevel(t.view(), 0.0f, 15, 25, r));
  // Bound 15 interpolates between 10 (-5) and 20 (-10) to -7.5.
  EXPECT_FLOAT_EQ(r.RangeMaxValue, -7.5f);
  EXPECT_FLOAT_EQ(r.RangeMaxAngle, 15.0f);
}

// Ranges wholly beyond -20..20 on either side are not found, and the stored values are not
// overwritten.
TEST(RangeRoutines, RangeOutsideTheTraceIsNotFound) {
  for (const Trace& t : {kSingleBeam, kSingleBeam.reversed()}) {
    for (auto [x1, x2] : {std::pair{25.0f, 40.0f}, std::pair{-40.0f, -25.0f}}) {
      core::AnalysisResults r;
      r.RangeMaxValue = 5.0f;
      r.XpdValue = 6.0f;
      EXPECT_FALSE(RangeMaxLevel(t.view(), 0.0f, x1, x2, r));
      EXPECT_FALSE(RangeXpd(t.view(), 0.0f, x1, x2, r));
      EXPECT_FALSE(AngleXpd(t.view(), t.view(), x1, x2, r));
      EXPECT_EQ(r.RangeMaxValue, 5.0f);
      EXPECT_EQ(r.XpdValue, 6.0f);
    }
  }
}

// With 0 as the second argument, each expected XPD is the negated highest cross level in the
// range. That is -20 over the whole trace and over -10..10, -25.33 at 3.33, -27.84 at 0.2, -28 at
// 0 and -24 at 5.
TEST(RangeXpd, PeakAgainstTheHighestLevelInTheRange) {
  const Trace cross{{-20, -10, 0, 10, 20}, {-30, -25, -28, -20, -35}};
  const struct {
    float x1, x2, xpd;
  } cases[] = {{-1000, 1000, 20},     {-10, 10, 20}, {-3.333333f, 3.333333f, 25.333334f},
               {-0.2f, 0.2f, 27.84f}, {0, 0, 28},    {5, 5, 24}};
  for (const Trace& t : {cross, cross.reversed()}) {
    for (const auto& c : cases) {
      core::AnalysisResults r;
      ASSERT_TRUE(RangeXpd(t.view(), 0.0f, c.x1, c.x2, r));
      EXPECT_NEAR(r.XpdValue, c.xpd, 1e-4) << c.x1 << ".." << c.x2;
    }
  }
}

// Smallest co minus cross over the range. Over 2..8, 2 gives -0.6 against -26.4 (25.8) and 8 gives
// -2.4 against -21.6 (19.2), so 19.2. -30..-20 reduces to -20: -12 against -30, giving 18. The
// whole trace gives 17 at 10.
TEST(AngleXpd, WorstDifferenceAngleByAngle) {
  const Trace co{{-20, -10, 0, 10, 20}, {-12, -3, 0, -3, -12}};
  const Trace cross{{-20, -10, 0, 10, 20}, {-30, -25, -28, -20, -35}};
  const struct {
    float x1, x2, xpd;
  } cases[] = {
      {-10, 10, 17},         {-3.333333f, 3.333333f, 24.333334f},
      {-0.2f, 0.2f, 27.78f}, {2, 8, 19.2f},  // no cross-polar point inside: only the two bounds
      {-30, -20, 18},                        // from the first angle: the end points' own levels
      {-1000, 1000, 17},                     // clipped to where both have data
  };
  for (const Trace* c1 : {&co}) {
    for (const Trace& x : {cross, cross.reversed()}) {
      for (const auto& c : cases) {
        core::AnalysisResults r;
        ASSERT_TRUE(AngleXpd(c1->view(), x.view(), c.x1, c.x2, r));
        EXPECT_NEAR(r.XpdValue, c.xpd, 1e-4) << c.x1 << ".." << c.x2;
        core::AnalysisResults rev;
        // Reversing the co-polar trace must give exactly the same value.
        ASSERT_TRUE(AngleXpd(c1->reversed().view(), x.view(), c.x1, c.x2, rev));
        EXPECT_EQ(rev.XpdValue, r.XpdValue);
      }
    }
  }
}

// The cross points at -30 and 30 lie outside the co-polar -10..10 and are ignored, leaving 17 at
// 10 (-3 against -20).
TEST(AngleXpd, CrossPolarPointsBeyondTheCoPolarTraceAreSkipped) {
  const Trace co{{-10, 0, 10}, {-3, 0, -3}};
  const Trace cross{{-30, -10, 0, 10, 30}, {-5, -25, -28, -20, 10}};
  core::AnalysisResults r;
  ASSERT_TRUE(AngleXpd(co.view(), cross.view(), -1000, 1000, r));
  EXPECT_FLOAT_EQ(r.XpdValue, 17.0f);
}

}  // namespace
}  // namespace lobirex::data
