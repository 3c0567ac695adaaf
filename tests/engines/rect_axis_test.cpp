// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/rect_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/page_fixture.h"

namespace lobirex::engines {
namespace {

using core::kFalse;
using core::kTrue;

// A segment in device units (page (x, y) at (10 x, 1000 - 10 y)).
struct Seg {
  int x1, y1, x2, y2;
  bool vertical() const { return x1 == x2; }
  bool horizontal() const { return y1 == y2; }
  int length() const { return std::abs(x2 - x1) + std::abs(y2 - y1); }
};

class RectAxisTest : public core::testing::PageTest {
 protected:
  // Frame 150 x 100 mm from (10, 20); 0..360 by 30 across, -40..0 by 10 up, all in view.
  void SetUp() override {
    view = core::testing::tenUnitsPerMm(200.0f);
    doc.AxisCount = 1;
    core::Axis& a = axis(1);
    a.AxisKind = core::stored(core::AxisKind::Rect);
    a.RectFrameLeft = 10.0f;
    a.RectFrameWidth = 150.0f;
    a.RectFrameBottom = 20.0f;
    a.RectFrameHeight = 100.0f;
    setX(0.0f, 360.0f, 30.0f, 30.0f);
    setY(-40.0f, 0.0f, 10.0f, 10.0f);
    a.AxisGridStyle = 1;
    a.ScaleNumberFontName = "Arial";
    a.ScaleNumberFontSize = 3.0f;
    a.AngleTitleFontSize = 4.0f;
    a.AmpTitleFontSize = 4.0f;
    a.MainTitleFontSize = 5.0f;
    a.SubTitleFontSize = 4.0f;
    a.RebuildScaleLabels = kTrue;
  }
  void setX(float left, float right, float step, float minor) {
    axis(1).RectXLeft = left;
    axis(1).RectXRight = right;
    axis(1).RectXStep = step;
    axis(1).RectXMinorStep = minor;
  }
  void setY(float bottom, float top, float step, float minor) {
    axis(1).RectYBottom = bottom;
    axis(1).RectYTop = top;
    axis(1).RectYStep = step;
    axis(1).RectYMinorStep = minor;
  }
  void draw() {
    form.clearCalls();
    DrawRectAxis(ctx, 1);
    EXPECT_TRUE(form.violations().empty());
  }
  std::vector<Seg> segs() const {
    std::vector<Seg> out;
    gdi::Point at{};
    for (const gdi::Call& c : form.calls()) {
      if (c.op == gdi::Op::MoveTo) at = {c.a[0], c.a[1]};
      if (c.op == gdi::Op::LineTo) {
        out.push_back({at.x, at.y, c.a[0], c.a[1]});
        at = {c.a[0], c.a[1]};
      }
    }
    return out;
  }
  // x of every vertical line spanning the frame's height but the frame sides, sorted.
  std::vector<int> verticalGridXs() const {
    std::vector<int> xs;
    for (const Seg& s : segs())
      if (s.vertical() && std::min(s.y1, s.y2) == -200 && std::max(s.y1, s.y2) == 800 &&
          s.x1 != 100 && s.x1 != 1600)
        xs.push_back(s.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  std::vector<std::string> labelTexts() {
    std::vector<std::string> out;
    for (int k = 1; k <= axis(1).ScaleLabelCount; ++k)
      out.push_back(axis(1).scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText);
    return out;
  }
  std::vector<std::string> writtenTexts() const {
    std::vector<std::string> out;
    for (const gdi::Call* c : calls(gdi::Op::TextOut)) out.push_back(c->text);
    return out;
  }
};

TEST(RectDivisionsTest, CountsAndSpacingFromRoundedMajorCount) {
  struct Case {
    float from, to, step, minor, length;
    bool usable;
    std::int64_t majors, minors;
    float spacing, minorSpacing;
  };
  const Case cases[] = {
      {0.0f, 360.0f, 30.0f, 30.0f, 150.0f, true, 13, 0, 12.5f, 12.5f},
      {5.0f, 95.0f, 10.0f, 5.0f, 90.0f, true, 10, 1, 10.0f, 5.0f},
      // The minor spacing follows the rounded interval count, not the step.
      {0.0f, 100.0f, 30.0f, 15.0f, 150.0f, true, 4, 1, 50.0f, 25.0f},
      {360.0f, 0.0f, -30.0f, -30.0f, 150.0f, true, 13, 0, 12.5f, 12.5f},
      // Less than half a step: two positions, one interval.
      {0.0f, 4.0f, 10.0f, 10.0f, 80.0f, true, 2, 0, 80.0f, 80.0f},
      // A zero or non-finite minor step only drops the minor divisions.
      {0.0f, 10.0f, 1.0f, 0.0f, 100.0f, true, 11, 0, 10.0f, 10.0f},
      {0.0f, 10.0f, 1.0f, NAN, 100.0f, true, 11, 0, 10.0f, 10.0f},
      // No positions at all: zero step, empty range, zero length, non-finite values.
      {0.0f, 10.0f, 0.0f, 1.0f, 100.0f, false, 0, 0, 0.0f, 0.0f},
      {5.0f, 5.0f, 1.0f, 1.0f, 100.0f, false, 0, 0, 0.0f, 0.0f},
      {0.0f, 10.0f, 1.0f, 1.0f, 0.0f, false, 0, 0, 0.0f, 0.0f},
      {0.0f, INFINITY, 1.0f, 1.0f, 100.0f, false, 0, 0, 0.0f, 0.0f},
      {NAN, 10.0f, 1.0f, 1.0f, 100.0f, false, 0, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to) + " by " +
                 std::to_string(c.step));
    const RectDivisions d = rectDivisions(c.from, c.to, c.step, c.minor, c.length);
    EXPECT_EQ(d.usable, c.usable);
    if (!c.usable) continue;
    EXPECT_EQ(d.majors, c.majors);
    EXPECT_EQ(d.minors, c.minors);
    EXPECT_FLOAT_EQ(d.spacing, c.spacing);
    EXPECT_FLOAT_EQ(d.minorSpacing, c.minorSpacing);
  }
}

TEST(RectDivisionsTest, CountsBeyondSixteenBitsAndTheCaps) {
  // A step of 1e-6 over 0..1000 is a billion positions: counted exactly, never drawn.
  const RectDivisions huge = rectDivisions(0.0f, 1000.0f, 1e-6f, 1e-6f, 100.0f);
  ASSERT_TRUE(huge.usable);
  EXPECT_GT(huge.majors, 100000000);
  const RectDivisions y = rectDivisions(0.0f, 10.0f, 1.0f, 1.0f, 100.0f);
  EXPECT_FALSE(rectGridFits(huge, y, 1));

  const RectDivisions fine = rectDivisions(0.0f, 10.0f, 1.0f, 0.0001f, 100.0f);  // 9999 minors
  EXPECT_FALSE(rectGridFits(fine, y, 1));
  // 10,000 majors with 19 minors each: within the per-direction caps, past the segment cap.
  const RectDivisions dense = rectDivisions(0.0f, 9999.0f, 1.0f, 0.05f, 100.0f);
  EXPECT_EQ(dense.majors, 10000);
  EXPECT_FALSE(rectGridFits(dense, y, 1));
  EXPECT_TRUE(rectGridFits(rectDivisions(0.0f, 9999.0f, 1.0f, 1.0f, 100.0f), y, 1));
  // An unusable direction does not count.
  EXPECT_TRUE(rectGridFits(rectDivisions(0.0f, 1.0f, 0.0f, 0.0f, 100.0f), y, 5));
}

TEST_F(RectAxisTest, GridLinesNumbersAndTheirTable) {
  axis(1).AngleDecimals = 1;
  draw();
  // 30..330 get grid lines; 0 and 360 lie on the frame sides.
  std::vector<int> expected;
  for (int v = 30; v <= 330; v += 30)
    expected.push_back(static_cast<int>(std::lround(10.0 * (10.0 + v * 150.0 / 360.0))));
  const std::vector<int> xs = verticalGridXs();
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1);

  std::vector<std::string> want;
  for (int v = 0; v <= 360; v += 30) want.push_back(std::to_string(v) + ".0");
  for (int v = -40; v <= 0; v += 10) want.push_back(std::to_string(v));
  EXPECT_EQ(labelTexts(), want);
  EXPECT_EQ(writtenTexts(), want);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kFalse);

  const core::ScaleLabel& first = axis(1).scaleLabels[1];  // "0.0" under the left side
  EXPECT_EQ(first.ScaleLabelAlignH, 1);
  EXPECT_EQ(first.ScaleLabelAlignV, 0);
  EXPECT_FLOAT_EQ(first.ScaleLabelX, 10.0f);
  EXPECT_FLOAT_EQ(first.ScaleLabelY, 20.0f - 3.0f / 5.0f);
  const core::ScaleLabel& y0 = axis(1).scaleLabels[14];  // "-40" beside the bottom
  EXPECT_EQ(y0.ScaleLabelAlignH, 2);
  EXPECT_EQ(y0.ScaleLabelAlignV, 1);
  EXPECT_FLOAT_EQ(y0.ScaleLabelX, 10.0f - 3.0f / 5.0f);
  EXPECT_FLOAT_EQ(y0.ScaleLabelY, 20.0f);
  EXPECT_EQ(y0.ScaleLabelFontName, "Arial");
  EXPECT_FLOAT_EQ(y0.ScaleLabelFontSize, 3.0f);
  // Screen boxes: centred under the point, and ending at the point.
  const core::ScaleLabelBox& firstBox = hits[1].labelBox(1);
  const core::ScaleLabelBox& y0Box = hits[1].labelBox(14);
  EXPECT_FLOAT_EQ((firstBox.ScaleLabelBoxLeft + firstBox.ScaleLabelBoxRight) / 2.0f, 10.0f);
  EXPECT_FLOAT_EQ(firstBox.ScaleLabelBoxTop, first.ScaleLabelY);
  EXPECT_LT(firstBox.ScaleLabelBoxBottom, firstBox.ScaleLabelBoxTop);
  EXPECT_FLOAT_EQ(y0Box.ScaleLabelBoxRight, y0.ScaleLabelX);
  EXPECT_FLOAT_EQ(y0Box.ScaleLabelBoxTop - y0.ScaleLabelY,
                  y0.ScaleLabelY - y0Box.ScaleLabelBoxBottom);
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[1][1], 10.0f);
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[2][2], 120.0f);
}

TEST_F(RectAxisTest, OffsetRangesSnapToTheStepAndMinorSpacingFollowsTheIntervals) {
  setX(5.0f, 95.0f, 10.0f, 5.0f);  // W = 150: 1 unit = 1.6667 mm
  draw();
  const std::vector<std::string> all = labelTexts();
  const std::vector<std::string> xs(all.begin(), all.begin() + 9);
  EXPECT_EQ(xs, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90"}));
  // The minor position of the snapped 0 coincides with the left side: no line there; the
  // first line is at 10, then every 5 up to 90 (majors 10..90, minors 15..85).
  const std::vector<int> lines = verticalGridXs();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines.front(), 183);  // 10 mm + 5 units of 1.6667 mm
  EXPECT_EQ(lines.back(), 1517);

  setX(0.0f, 100.0f, 30.0f, 15.0f);
  axis(1).RebuildScaleLabels = kTrue;
  draw();
  // Majors 30, 60, 90 at 45, 90, 135 mm from the left; minors W / 6 = 25 mm after each
  // position (so after 30 at the value 46.7, not 45).
  EXPECT_EQ(verticalGridXs(), (std::vector<int>{350, 550, 800, 1000, 1250, 1450}));
}

TEST_F(RectAxisTest, ReversedRangeMirrorsTheNumbers) {
  setX(360.0f, 0.0f, -30.0f, -30.0f);
  draw();
  const std::vector<std::string> t = labelTexts();
  EXPECT_EQ(t.front(), "360");
  EXPECT_EQ(t[12], "0");
  EXPECT_FLOAT_EQ(axis(1).scaleLabels[1].ScaleLabelX, 10.0f);
  EXPECT_FLOAT_EQ(axis(1).scaleLabels[13].ScaleLabelX, 160.0f);
}

TEST_F(RectAxisTest, GridStylesPutTicksAndLinesOnTheirSides) {
  setX(0.0f, 360.0f, 90.0f, 45.0f);  // majors 90, 180, 270 inside; one minor per interval
  setY(0.0f, 100.0f, 50.0f, 25.0f);  // major 50 inside
  const int t = static_cast<int>(std::lround(10.0 * 100.0 / 45.0));  // tick length, units
  struct Case {
    std::int16_t style;
    int fullVertical, bottomTicks, topTicks, leftTicks, rightTicks;
  };
  const Case cases[] = {
      {0, 0, 3 + 4, 0, 1 + 2, 0},  // majors and minors on bottom and left only
      {5, 0, 3 + 4, 3 + 4, 1 + 2, 1 + 2},
      {1, 3 + 4, 0, 0, 0, 0},  // minors are full lines too
      {6, 3, 4, 4, 2, 2},      // solid major lines, minor ticks all round
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    axis(1).AxisGridStyle = c.style;
    draw();
    int full = 0, bottom = 0, top = 0, left = 0, right = 0;
    for (const Seg& s : segs()) {
      const int len = s.length();
      if (s.vertical() && len == 1000 && s.x1 != 100 && s.x1 != 1600) ++full;
      const bool tick = len == t || len == (t + 1) / 2 || len == t / 2;
      if (!tick) continue;
      if (s.vertical() && std::max(s.y1, s.y2) == 800) ++bottom;
      if (s.vertical() && std::min(s.y1, s.y2) == -200) ++top;
      if (s.horizontal() && std::min(s.x1, s.x2) == 100) ++left;
      if (s.horizontal() && std::max(s.x1, s.x2) == 1600) ++right;
    }
    EXPECT_EQ(full, c.fullVertical);
    EXPECT_EQ(bottom, c.bottomTicks);
    EXPECT_EQ(top, c.topTicks);
    EXPECT_EQ(left, c.leftTicks);
    EXPECT_EQ(right, c.rightTicks);
  }
}

TEST_F(RectAxisTest, MeasuringPassDrawsNoGridButRebuildsTheTable) {
  core::setHitRect(hits[1].AngleTitleHitRect, 1.0f, 2.0f, 3.0f, 4.0f);
  startMeasuring();
  draw();
  EXPECT_EQ(count(gdi::Op::LineTo), 0);
  EXPECT_EQ(axis(1).ScaleLabelCount, 18);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kFalse);
  EXPECT_FLOAT_EQ(state.Extents.ExtentMinX, std::min(10.0f, state.Extents.ExtentMinX));
  EXPECT_LE(state.Extents.ExtentMinY, 20.0f);
  EXPECT_GE(state.Extents.ExtentMaxX, 160.0f);
  EXPECT_FLOAT_EQ(hits[1].AngleTitleHitRect[1][1], 1.0f);  // boxes untouched
}

TEST_F(RectAxisTest, OverflowKeepsThePreviousTableAndDrawsNoLabelsOrTitles) {
  draw();  // a complete table of 18
  const core::AxisLists before = axis(1);
  axis(1).MainTitleText = "Pattern";
  // 0..100 by 1 is 101 numbers across and 5 up: more than the table holds.
  setX(0.0f, 100.0f, 1.0f, 1.0f);
  axis(1).RebuildScaleLabels = kTrue;
  draw();
  EXPECT_TRUE(state.ScaleLabelOverflow);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kTrue);
  EXPECT_EQ(axis(1).ScaleLabelCount, before.ScaleLabelCount);
  for (int k = 1; k <= 18; ++k) {
    const auto& l = axis(1).scaleLabels[static_cast<std::size_t>(k)];
    EXPECT_EQ(l.ScaleLabelText, before.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText);
    EXPECT_EQ(hits[1].labelBox(k).ScaleLabelBoxRight, 0.0f);  // not drawn: not pickable
  }
  EXPECT_EQ(count(gdi::Op::TextOut), 0);
  EXPECT_EQ(hits[1].MainTitleHitRect, core::HitRect{});
  EXPECT_GT(count(gdi::Op::LineTo), 4);  // the grid drawn so far stays

  // 100 numbers in all fit exactly.
  state.ScaleLabelOverflow = false;
  setX(0.0f, 94.0f, 1.0f, 1.0f);  // 95 + 5
  draw();
  EXPECT_FALSE(state.ScaleLabelOverflow);
  EXPECT_EQ(axis(1).ScaleLabelCount, 100);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kFalse);
}

TEST_F(RectAxisTest, DegenerateScalesDrawTheFrameAndStop) {
  struct Case {
    const char* what;
    float left, right, step, minor;
    int labels;  // of the x direction
  };
  const Case cases[] = {
      {"zero step", 0.0f, 360.0f, 0.0f, 0.0f, 0},
      {"empty range", 5.0f, 5.0f, 1.0f, 1.0f, 0},
      {"not a number", NAN, 360.0f, 30.0f, 30.0f, 0},
      {"zero minor step", 0.0f, 360.0f, 30.0f, 0.0f, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setX(c.left, c.right, c.step, c.minor);
    axis(1).RebuildScaleLabels = kTrue;
    state.ScaleLabelOverflow = false;
    draw();
    EXPECT_EQ(axis(1).ScaleLabelCount, c.labels + 5);
    EXPECT_FALSE(state.ScaleLabelOverflow);
    // Four frame sides are always there.
    int sides = 0;
    for (const Seg& s : segs())
      if (s.length() == 1500 || (s.length() == 1000 && (s.x1 == 100 || s.x1 == 1600))) ++sides;
    EXPECT_GE(sides, 4);
  }

  // A billion positions: the frame alone, in no time, and the rebuild reports overflow.
  setX(0.0f, 1000.0f, 1e-6f, 1e-6f);
  axis(1).RebuildScaleLabels = kFalse;
  draw();
  EXPECT_EQ(count(gdi::Op::LineTo), 4);
  axis(1).RebuildScaleLabels = kTrue;
  draw();
  EXPECT_TRUE(state.ScaleLabelOverflow);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kTrue);
}

TEST_F(RectAxisTest, TitlesStackAndHiddenOnesCannotBePicked) {
  core::Axis& a = axis(1);
  a.AngleTitleText = "Angle (deg.)";
  a.AmpTitleText = "なし";
  a.MainTitleText = "E-plane";
  a.MainTitleShown = kFalse;
  a.SubTitleText = "f = 10 GHz";
  core::setHitRect(hits[1].AmpTitleHitRect, 1.0f, 1.0f, 2.0f, 2.0f);
  core::setHitRect(hits[1].MainTitleHitRect, 1.0f, 1.0f, 2.0f, 2.0f);
  draw();
  const std::vector<std::string> texts = writtenTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "なし"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "E-plane"), 0);
  EXPECT_EQ(hits[1].AmpTitleHitRect, core::HitRect{});
  EXPECT_EQ(hits[1].MainTitleHitRect, core::HitRect{});
  // The subtitle takes the main title's place: b = yB - 1.2 F - 1.2 FA, less 0.1 FS.
  const float b = 20.0f - 1.2f * 3.0f - 1.2f * 4.0f;
  EXPECT_NEAR(hits[1].SubTitleHitRect[2][2], b - 0.1f * 4.0f, 1e-4);
  EXPECT_NEAR((hits[1].SubTitleHitRect[1][1] + hits[1].SubTitleHitRect[2][1]) / 2.0f, 85.0f, 1e-4);
  EXPECT_NEAR(hits[1].AngleTitleHitRect[2][2], 20.0f - 1.2f * 3.0f - 0.2f * 4.0f, 1e-4);

  a.MainTitleShown = kTrue;
  draw();
  EXPECT_NEAR(hits[1].MainTitleHitRect[2][2], b - 0.3f * 5.0f, 1e-4);
  EXPECT_NEAR(hits[1].SubTitleHitRect[2][2], b - 1.3f * 5.0f - 0.1f * 4.0f, 1e-4);
}

TEST_F(RectAxisTest, VerticalTitleFollowsTheWidestGeneratedNumber) {
  core::Axis& a = axis(1);
  a.AmpTitleText = "Level (dB)";
  a.AmpTitleRotated = kTrue;
  draw();
  const core::HitRect rotated = hits[1].AmpTitleHitRect;
  // Rotated: the text runs upward and ends left of its point, centred on the frame height.
  EXPECT_NEAR((rotated[1][2] + rotated[2][2]) / 2.0f, 70.0f, 1e-4);
  EXPECT_LT(rotated[2][1], 10.0f - 0.6f);
  const gdi::Call* font = nullptr;
  for (const gdi::Call* c : calls(gdi::Op::CreateFont))
    if (c->font.escapement == 900) font = c;
  EXPECT_NE(font, nullptr);

  // A label the user widened does not move the title; it follows the scale's own numbers.
  a.scaleLabels[14].ScaleLabelText = "a very long edited label";
  draw();
  EXPECT_EQ(hits[1].AmpTitleHitRect, rotated);
  // An empty label is skipped with no box; an unusual alignment keeps its box.
  a.scaleLabels[2].ScaleLabelText.clear();
  a.scaleLabels[3].ScaleLabelAlignH = 0;
  core::setHitRect(hits[1].AmpTitleHitRect, 0, 0, 0, 0);
  const core::ScaleLabelBox kept = hits[1].labelBox(3);
  draw();
  EXPECT_EQ(hits[1].labelBox(2), core::ScaleLabelBox{});
  EXPECT_EQ(hits[1].labelBox(3), kept);
}

}  // namespace
}  // namespace lobirex::engines
