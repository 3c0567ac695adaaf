// SPDX-License-Identifier: GPL-3.0-or-later
// Limit lines in an axis: the formulas, the sampling of polar and rectangular lines,
// the joins, symmetric output and the lines a damaged file can hold.
#include "engines/formula_lines_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/page_fixture.h"

namespace lobirex::engines {
namespace {

using core::kTrue;

core::SpecLine line(std::int16_t func, float x1, float x2, float a, float b) {
  core::SpecLine l;
  l.SpecLineFunc = func;
  l.SpecLineX1 = x1;
  l.SpecLineX2 = x2;
  l.SpecLineA = a;
  l.SpecLineB = b;
  return l;
}

TEST(LimitLineFormulas, LevelsSegmentsAndUsableLines) {
  struct Level {
    const char* name;
    core::SpecLine l;
    float x, y;
  } levels[] = {
      {"linear", line(core::kLimitLinear, -90, 90, 0.1f, -20), 90, -11},
      {"quadratic", line(core::kLimitQuadratic, 0, 10, 2, 1), 3, 19},
      {"log through 0 takes 1e-8", line(core::kLimitLog, -1, 1, 2, 5), 0, -11},
      {"log", line(core::kLimitLog, 1, 1000, 10, 0), 100, 20},
      {"two points", line(core::kLimitTwoPoint, 0, 90, -10, -40), 45, -25},
  };
  for (const Level& c : levels) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(limitLineLevel(c.l, c.x), c.y, 1e-4f);
  }
  EXPECT_TRUE(std::isnan(limitLineLevel(line(7, 0, 1, 1, 1), 0.5f)));

  struct Segs {
    float x1, x2;
    int m;
  } segs[] = {{0, 360, 1000}, {360, 0, 1000},   {0, 0.18f, 0}, {0, 0.19f, 1},
              {0, 20, 56},    {0, 1e7f, 36000}, {0, NAN, 0}};
  for (const Segs& c : segs) {
    SCOPED_TRACE(c.x2);
    EXPECT_EQ(polarLimitLineSegments(c.x1, c.x2), c.m);
  }

  EXPECT_TRUE(isDrawableLimitLine(line(core::kLimitLinear, 0, 0.0001f, 1, 1)));
  EXPECT_FALSE(isDrawableLimitLine(line(core::kLimitTwoPoint, 5, 5, 1, 2)));
  EXPECT_FALSE(isDrawableLimitLine(line(core::kLimitLinear, 0, 0.00005f, 1, 1)));
  EXPECT_FALSE(isDrawableLimitLine(line(core::kLimitLinear, 0, INFINITY, 1, 1)));
  EXPECT_FALSE(isDrawableLimitLine(line(core::kLimitLinear, 0, 10, NAN, 1)));
  EXPECT_FALSE(isDrawableLimitLine(line(0, 0, 10, 1, 1)));
}

// A polar axis with centre (50, 50) and radius 40, -40 dB at the centre and 0 dB at the
// circle (1 mm a decibel), angle A pointing A degrees counter-clockwise from +x.
class LimitLinesTest : public core::testing::PageTest {
 protected:
  void SetUp() override {
    core::Axis& ax = axis(1);
    ax.AxisKind = core::stored(core::AxisKind::Polar);
    ax.PolarCenterX = 50.0f;
    ax.PolarCenterY = 50.0f;
    ax.PolarRadius = 40.0f;
    ax.PolarAmpOuter = 0.0f;
    ax.PolarAmpCenter = -40.0f;
    ax.PolarTopAngle = 90.0f;
    ax.PolarDirection = -1;
    ax.PolarHalfFlag = 0;
    doc.AxisCount = 1;
  }

  core::SpecLine& add(const core::SpecLine& l) {
    core::SpecLine& slot = doc.specLines[static_cast<std::size_t>(++doc.SpecLineCount)];
    slot = l;
    return slot;
  }

  std::vector<gdi::Point> moves() const {
    std::vector<gdi::Point> out;
    for (const gdi::Call* c : calls(gdi::Op::MoveTo)) out.push_back({c->a[0], c->a[1]});
    return out;
  }
};

TEST_F(LimitLinesTest, PolarLineIsShiftedAndMirroredAboutItsOffset) {
  // 20..40 degrees at -20 dB, shifted by 10 degrees: drawn from 30 to 50 and mirrored onto
  // -10 to -30; 56 segments each.
  core::SpecLine& l = add(line(core::kLimitTwoPoint, 20, 40, -20, -20));
  l.SpecLineDeltaA = 10.0f;
  doc.SpecLineSymmetric = kTrue;
  DrawPolarSpecLines(ctx, 1);
  ASSERT_EQ(count(gdi::Op::LineTo), 112);
  const auto m = moves();
  EXPECT_EQ(m[0].x, 673);   // 50 + 20 cos 30
  EXPECT_EQ(m[0].y, 400);   // 50 + 20 sin 30 = 60 mm
  EXPECT_EQ(m[56].x, 697);  // 50 + 20 cos -10
  EXPECT_EQ(m[56].y, 535);
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(LimitLinesTest, JoinsFollowTheContinuousFlagOfTheFirstLine) {
  struct Case {
    const char* name;
    bool firstShown, firstOnAxis, secondShown, secondOnAxis, cont;
    float firstSpan;
    int lines;  // LineTo calls: 56 per 20-degree line, 1 per join
  } cases[] = {
      {"both drawn and joined", true, true, true, true, true, 20, 56 + 56 + 1},
      {"not continuous", true, true, true, true, false, 20, 56 + 56},
      {"next line hidden still joined", true, true, false, true, true, 20, 56 + 1},
      {"next line not on the axis still joined", true, true, true, false, true, 20, 56 + 1},
      {"first line hidden: no join", false, true, true, true, true, 20, 56},
      {"first line not on the axis: no join", true, false, true, true, true, 20, 56},
      {"first line too short to draw, joined", true, true, true, true, true, 0.18f, 56 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.SpecLineCount = 0;
    core::SpecLine& a = add(line(core::kLimitTwoPoint, 0, c.firstSpan, -20, -20));
    a.SpecLineShown = c.firstShown ? 1 : 0;
    a.SpecLineOnAxis[1] = c.firstOnAxis ? kTrue : 0;
    a.SpecLineCont = c.cont ? 1 : 0;
    core::SpecLine& b = add(line(core::kLimitTwoPoint, 40, 60, -20, -20));
    b.SpecLineShown = c.secondShown ? 1 : 0;
    b.SpecLineOnAxis[1] = c.secondOnAxis ? kTrue : 0;
    b.SpecLineCont = 1;  // the last line's flag joins nothing
    form.clearCalls();
    DrawPolarSpecLines(ctx, 1);
    EXPECT_EQ(count(gdi::Op::LineTo), c.lines);
  }
}

TEST_F(LimitLinesTest, MirroredJoinReflectsAboutTheFirstLinesOffset) {
  // The first line spans too little to be drawn, the second is hidden: only the join is.
  core::SpecLine& a = add(line(core::kLimitTwoPoint, 19.9f, 20, -20, -20));
  a.SpecLineCont = 1;
  a.SpecLineDeltaA = 45.0f;
  add(line(core::kLimitTwoPoint, 40, 60, -20, -20)).SpecLineShown = 0;
  doc.SpecLineSymmetric = kTrue;
  DrawPolarSpecLines(ctx, 1);
  // The join runs from 65 degrees (20 + 45) to 40; mirrored about 45: from 25 to 50.
  ASSERT_EQ(count(gdi::Op::LineTo), 2);
  const auto m = moves();
  auto at = [](float deg) {
    const double t = deg * 3.14159265 / 180.0;
    return gdi::Point{static_cast<std::int32_t>(std::lround(10 * (50 + 20 * std::cos(t)))),
                      static_cast<std::int32_t>(std::lround(1000 - 10 * (50 + 20 * std::sin(t))))};
  };
  EXPECT_EQ(m[0].x, at(65).x);
  EXPECT_EQ(m[0].y, at(65).y);
  EXPECT_EQ(m[1].x, at(25).x);
  EXPECT_EQ(m[1].y, at(25).y);
}

TEST_F(LimitLinesTest, LinesFromDamagedFilesAreSkippedOrCapped) {
  add(line(core::kLimitLinear, 5, 5, 1, 1));          // no range
  add(line(core::kLimitTwoPoint, 0, NAN, -20, -20));  // not a number
  add(line(9, 0, 90, -20, -20));                      // unknown function
  core::SpecLine& wide = add(line(core::kLimitTwoPoint, 0, 1e7f, -20, -20));
  wide.SpecLineSetNo = 42;  // no such setting: drawn with setting 1
  DrawPolarSpecLines(ctx, 1);
  EXPECT_EQ(count(gdi::Op::LineTo), 36000);
}

TEST_F(LimitLinesTest, RectangularLinesTake500SegmentsWhateverTheirRange) {
  core::Axis& ax = axis(1);
  ax.AxisKind = core::stored(core::AxisKind::Rect);
  ax.RectXLeft = -180.0f;
  ax.RectXRight = 180.0f;
  ax.RectYBottom = -40.0f;
  ax.RectYTop = 0.0f;
  ax.RectFrameLeft = 10.0f;
  ax.RectFrameWidth = 72.0f;
  ax.RectFrameBottom = 10.0f;
  ax.RectFrameHeight = 40.0f;
  add(line(core::kLimitLinear, -10, 10, 0, -20));
  DrawRectSpecLines(ctx, 1);
  EXPECT_EQ(count(gdi::Op::LineTo), 500);
  EXPECT_EQ(moves()[0].x, 440);  // -10 degrees: 10 + 170 x 0.2 mm
  EXPECT_EQ(moves()[0].y, 700);  // -20 dB: 30 mm
}

// What the data cursor asks: the engines draw a line on an axis only through both switches,
// on the kinds that show limit lines, and when the line can be drawn there.
TEST(LimitLineFormulas, LineIsDrawnOnAnAxisOnlyWhereThePassesDrawIt) {
  struct Case {
    const char* what;
    std::int16_t kind;
    std::int16_t axisSwitch;
    std::int16_t lineFlag;
    std::int16_t shown;
    float x2;
    bool drawn;
  } cases[] = {
      {"rectangular", core::stored(core::AxisKind::Rect), kTrue, kTrue, 1, 90, true},
      {"polar circle", core::stored(core::AxisKind::Polar), kTrue, kTrue, 1, 90, true},
      {"half circle", core::stored(core::AxisKind::HalfPolar), kTrue, kTrue, 1, 90, true},
      {"Smith chart", core::stored(core::AxisKind::Smith), kTrue, kTrue, 1, 90, false},
      {"axis switch off", core::stored(core::AxisKind::Rect), core::kFalse, kTrue, 1, 90, false},
      {"line not on the axis", core::stored(core::AxisKind::Rect), kTrue, 0, 1, 90, false},
      {"hidden line", core::stored(core::AxisKind::Rect), kTrue, kTrue, 0, 90, false},
      {"no polar segment", core::stored(core::AxisKind::Polar), kTrue, kTrue, 1, 0.18f, false},
      {"the same span on a frame", core::stored(core::AxisKind::Rect), kTrue, kTrue, 1, 0.18f,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = std::make_unique<core::Document>();
    doc->AxisCount = 1;
    doc->axes[1].AxisKind = c.kind;
    doc->axes[1].SpecLinesOnAxis = c.axisSwitch;
    doc->SpecLineCount = 1;
    doc->specLines[1] = line(core::kLimitLinear, 0, c.x2, 0, -10);
    doc->specLines[1].SpecLineOnAxis[1] = c.lineFlag;
    doc->specLines[1].SpecLineShown = c.shown;
    EXPECT_EQ(drawsLimitLineOnAxis(*doc, 1, 1), c.drawn);
  }
  auto doc = std::make_unique<core::Document>();
  doc->AxisCount = 1;
  doc->axes[1].AxisKind = core::stored(core::AxisKind::Rect);
  doc->specLines[1] = line(core::kLimitLinear, 0, 90, 0, -10);
  EXPECT_FALSE(drawsLimitLineOnAxis(*doc, 1, 1));  // beyond SpecLineCount
  doc->SpecLineCount = 1;
  EXPECT_TRUE(drawsLimitLineOnAxis(*doc, 1, 1));
  EXPECT_FALSE(drawsLimitLineOnAxis(*doc, 1, 2));  // beyond AxisCount
}

}  // namespace
}  // namespace lobirex::engines
