// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "trace_fixture.h"

namespace lobirex::data {
namespace {

using testing::Trace;

// A trace in the first pair of fresh work buffers.
struct Loaded {
  // Each Loaded owns its own buffers and results, so no case shares state with another. trace()
  // reads back WorkCount points from the first pair after a conversion.
  core::WorkBuffers w;
  core::AnalysisResults r;
  // Points are written from index 1 and the pair's count is set, leaving slot 0 untouched.
  explicit Loaded(const Trace& t) { t.load(firstPair(w)); }
  Trace trace() const { return Trace::of(w); }
};

// The count comes from rounding the span over the step, so 0..360 by 10 gives n = 36 and 37
// points. The level is the index i, so a converted point shows which input point it came from.
Trace steps(double from, double to, double step) {
  Trace t;
  const auto n = static_cast<int>(std::lround((to - from) / step));
  for (int i = 0; i <= n; ++i) t.add(static_cast<float>(from + step * i), static_cast<float>(i));
  return t;
}

// 37 points go in and 37 come out. 360 folds onto 0 and replaces the level 0 measured there, while
// 180 gains a copy at -180, so the count stays the same.
TEST(ToPlusMinus180, FullTurnInTenDegreeSteps) {
  Loaded l(steps(0, 360, 10));  // the level is the point's index: 0 at 0, 36 at 360
  ASSERT_EQ(ToPlusMinus180(firstPair(l.w), l.r), 0);
  const Trace t = l.trace();
  ASSERT_EQ(t.n(), 37);
  for (int i = 1; i <= 37; ++i) EXPECT_EQ(t.a[i], -190.0f + 10.0f * i) << i;
  EXPECT_EQ(t.y[1], 18.0f);   // -180 repeats the level at 180
  EXPECT_EQ(t.y[19], 36.0f);  // 0 keeps the level measured at 360
  EXPECT_EQ(t.y[37], 18.0f);
  EXPECT_EQ(l.r.WasZeroTo360, core::kTrue);
}

// Reversed input gives 180 down to -170. One zero is dropped and no copy at -180 is made, so 37
// points become 36. Unlike the ascending case, the zero keeps the level read at angle 0.
TEST(ToPlusMinus180, DescendingFullTurnLosesTheDuplicatedZero) {
  Loaded l(steps(0, 360, 10).reversed());
  ASSERT_EQ(ToPlusMinus180(firstPair(l.w), l.r), 0);
  const Trace t = l.trace();
  ASSERT_EQ(t.n(), 36);
  for (int i = 1; i <= 36; ++i) EXPECT_EQ(t.a[i], 190.0f - 10.0f * i) << i;
  EXPECT_EQ(t.y[19], 0.0f);  // the zero read as 0
}

// In the 0.01 case, the 36001 points lose one to the shared zero. The last kept angle is 180.1,
// and the next one, 180.11, wraps to 180.11 - 360, so no copy at -180 is added.
TEST(ToPlusMinus180, PointCounts) {
  const struct {
    const char* what;
    Trace t;
    std::int32_t count;
    float first, last;
  } cases[] = {
      {"one point at 200", Trace{{200}, {1}}, 1, -160, -160},
      {"0..359: the end at 180 gets a copy at -180", steps(0, 359, 1), 361, -180, 180},
      {"0..360 by 0.01 ends at 180.1 and keeps its points", steps(0, 360, 0.01), 36000,
       static_cast<float>(0.01 * 18011) - 360.0f, static_cast<float>(0.01 * 18010)},
  };
  for (const auto& c : cases) {
    Loaded l(c.t);
    ASSERT_EQ(ToPlusMinus180(firstPair(l.w), l.r), 0) << c.what;
    EXPECT_EQ(l.w.WorkCount, c.count) << c.what;
    EXPECT_EQ(l.w.WorkAngle[1], c.first) << c.what;
    EXPECT_EQ(l.w.WorkAngle[static_cast<std::size_t>(l.w.WorkCount)], c.last) << c.what;
  }
}

// A trace that already reaches -180 stays as it is even with a point at 180.1. The preset flag
// shows that the call resets WasZeroTo360 rather than leaving it.
TEST(ToPlusMinus180, LeavesPlusMinusDataAlone) {
  const Trace t{{-180, 0, 180.1f}, {1, 2, 3}};
  Loaded l(t);
  l.r.WasZeroTo360 = core::kTrue;
  ASSERT_EQ(ToPlusMinus180(firstPair(l.w), l.r), 0);
  EXPECT_EQ(l.r.WasZeroTo360, core::kFalse);
  EXPECT_EQ(l.trace().a, t.a);
}

// The lower half holds 18001 points from 0 to 180. The upper half spreads `upper` points over
// 180.2..359.99, with nothing at 360 to merge, and the end at 180 adds one point.
TEST(ToPlusMinus180, FailsOnlyPastTheWorkBuffers) {
  // 0..180 and 180.2..359.99: the turn ends at 180, so a copy at -180 is added.
  auto halves = [](int upper) {
    Trace t;
    for (int i = 0; i <= 18000; ++i) t.add(static_cast<float>(i * 0.01), 0.0f);
    // Dividing 179.79 by `upper` keeps the last upper point below 359.99 for any count.
    for (int i = 0; i < upper; ++i) t.add(static_cast<float>(180.2 + i * (179.79 / upper)), 0.0f);
    return t;
  };
  Loaded fits(halves(18000));  // 36001 points become 36002
  ASSERT_EQ(ToPlusMinus180(firstPair(fits.w), fits.r), 0);
  EXPECT_EQ(fits.w.WorkCount, 36002);
  Loaded passes(halves(18001));  // 36002 points would become 36003
  EXPECT_EQ(ToPlusMinus180(firstPair(passes.w), passes.r), 1);
}

// Slot 0 is the unused element. -10, 0, 20 reverse to 20, 0, -10 and are then negated, and levels
// 1, 2, 3 reverse to 3, 2, 1.
TEST(FlipLeftRight, ReversesAndNegates) {
  Loaded l(Trace{{-10, 0, 20}, {1, 2, 3}});
  flipLeftRight(firstPair(l.w));
  EXPECT_EQ(l.trace().a, (std::vector<float>{0, -20, 0, 10}));
  EXPECT_EQ(l.trace().y, (std::vector<float>{0, 3, 2, 1}));
}

// A width of 5 on three points clips every window to all three, so each result is the mean in
// linear terms: (1 + 10^-0.3 + 10^-1) / 3 ≈ 0.534, back to about -5.45 dB.
TEST(Smoothing, WindowsShrinkAtTheEnds) {
  Loaded three(Trace{{0, 1, 2}, {0, -6, -20}});
  ASSERT_TRUE(smoothAmplitudes(firstPair(three.w), 5));
  EXPECT_EQ(three.w.WorkAmp[1], three.w.WorkAmp[2]);
  EXPECT_EQ(three.w.WorkAmp[2], three.w.WorkAmp[3]);
  const float mean3 = static_cast<float>(
      (1.0f + static_cast<float>(std::pow(10.0, -0.3)) + static_cast<float>(std::pow(10.0, -1.0))) /
      3.0f);
  EXPECT_FLOAT_EQ(three.w.WorkAmp[1], static_cast<float>(20.0 * std::log10(mean3)));

  const Trace longer{{0, 1, 2, 3, 4, 5}, {0, -6, -20, -3, -9, -1}};
  Loaded five(longer), four(longer), first3(Trace{{0, 1, 2}, {0, -6, -20}});
  ASSERT_TRUE(smoothAmplitudes(firstPair(five.w), 5));
  ASSERT_TRUE(smoothAmplitudes(firstPair(four.w), 4));  // half of 3 rounds to 2 as well
  EXPECT_EQ(five.trace().y, four.trace().y);
  EXPECT_EQ(five.w.WorkAmp[1], three.w.WorkAmp[1]);  // the first point averages points 1..3
}

// A lone -250 dB comes back at the -200 floor, and widths of zero or below are refused. At 800 dB
// the linear value 10^40 exceeds single precision, so the call fails and both points stay as they
// were.
TEST(Smoothing, FloorAndRefusals) {
  Loaded low(Trace{{0}, {-250}});
  ASSERT_TRUE(smoothAmplitudes(firstPair(low.w), 1));
  EXPECT_EQ(low.w.WorkAmp[1], -200.0f);
  for (int n : {0, -1}) {
    Loaded l(Trace{{0, 1}, {1, 2}});
    EXPECT_FALSE(smoothAmplitudes(firstPair(l.w), n));
  }
  Loaded huge(Trace{{0, 1}, {800, 2}});
  EXPECT_FALSE(smoothAmplitudes(firstPair(huge.w), 3));
  EXPECT_EQ(huge.w.WorkAmp[1], 800.0f);
  EXPECT_EQ(huge.w.WorkAmp[2], 2.0f);
}

// RL -20 dB gives reflection 0.1, and 1.1 / 0.9 = 1.2222. At 0 dB or above the VSWR is pinned to
// 1e10. VSWR 2 gives reflection 1/3, and 20·log10(1/3) = -9.5424, while a VSWR of 1 or less goes
// to the -200 floor. AR/XPD gives the same result for ±3 dB. The angle passes through at 5 in
// every case.
TEST(AmplitudeConversions, Values) {
  using Convert = std::function<bool(BufferPair)>;
  const struct {
    const char* what;
    Convert f;
    float in, out, tolerance;
  } cases[] = {
      {"AR/XPD 0 dB", xpdAxialRatio, 0, 144.4944f, 1e-3f},
      {"AR/XPD 3 dB", xpdAxialRatio, 3, 15.3402f, 1e-4f},
      {"AR/XPD -3 dB", xpdAxialRatio, -3, 15.3402f, 1e-4f},
      {"AR/XPD 10 dB", xpdAxialRatio, 10, 5.6884f, 1e-4f},
      {"RL -20 dB", rlToVswr, -20, 1.2222f, 1e-4f},
      {"RL -3 dB", rlToVswr, -3, 5.8480f, 1e-4f},
      {"RL 0 dB", rlToVswr, 0, 1e10f, 0},
      {"RL 5 dB", rlToVswr, 5, 1e10f, 0},
      {"VSWR 2", vswrToRl, 2, -9.5424f, 1e-4f},
      {"VSWR 1", vswrToRl, 1, -200, 0},
      {"VSWR -3", vswrToRl, -3, -200, 0},
      {"VSWR -1", vswrToRl, -1, -200, 0},
  };
  for (const auto& c : cases) {
    Loaded l(Trace{{5}, {c.in}});
    ASSERT_TRUE(c.f(firstPair(l.w))) << c.what;
    EXPECT_NEAR(l.w.WorkAmp[1], c.out, c.tolerance) << c.what;
    EXPECT_EQ(l.w.WorkAngle[1], 5.0f) << c.what;
  }
  // The 800 dB point makes xpdAxialRatio fail and leaves even the earlier point 1 unchanged.
  Loaded huge(Trace{{0, 1}, {1, 800}});
  EXPECT_FALSE(xpdAxialRatio(firstPair(huge.w)));
  EXPECT_EQ(huge.w.WorkAmp[1], 1.0f);
}

// The real part sits in the angle slot and the imaginary part in the amplitude slot. 3+4j has
// magnitude 5, giving 13.98 dB and phase 53.13 (atan of 4/3). A zero input gets phase 0 and the
// -200 floor.
TEST(ReImToLogMag, PhaseAndMagnitude) {
  const struct {
    float re, im, phase, level;
  } cases[] = {
      {0, 0, 0, -200},         {3, 4, 53.1301f, 13.9794f},
      {0, 1, 89.99999f, 0},    {1, 1, 44.999996f, 3.0103f},
      {-1, 0, -179.99998f, 0},
  };
  for (const auto& c : cases) {
    Loaded l(Trace{{c.re}, {c.im}});
    ASSERT_EQ(ReImToLogMag(firstPair(l.w)), 0);
    EXPECT_NEAR(l.w.WorkAngle[1], c.phase, 1e-4) << c.re << "," << c.im;
    EXPECT_NEAR(l.w.WorkAmp[1], c.level, 1e-4) << c.re << "," << c.im;
  }
  // The single-precision phases stop just short of whole degrees.
  Loaded up(Trace{{0}, {1}});
  ReImToLogMag(firstPair(up.w));
  EXPECT_LT(up.w.WorkAngle[1], 90.0f);
  Loaded left(Trace{{-1}, {0}});
  ReImToLogMag(firstPair(left.w));
  EXPECT_GT(left.w.WorkAngle[1], -180.0f);

  // The second point's magnitude, about 4.2e38, is beyond single precision, so the call returns 1.
  // Point 1 still holds its raw real part, so no point is converted when any point fails.
  Loaded bad(Trace{{1, 3e38f}, {1, 3e38f}});
  EXPECT_EQ(ReImToLogMag(firstPair(bad.w)), 1);
  EXPECT_EQ(bad.w.WorkAngle[1], 1.0f);
}

}  // namespace
}  // namespace lobirex::data
