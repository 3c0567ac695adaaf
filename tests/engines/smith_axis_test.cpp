// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/smith_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/page_fixture.h"

namespace lobirex::engines {
namespace {

using core::kFalse;
using core::kTrue;

// Chart geometry shared by the fixture and the expected curves: centre (50, 50) mm and radius 40
// mm, so the real axis runs from x = 10 to x = 90 along y = 50.
constexpr float kCx = 50.0f;
constexpr float kCy = 50.0f;
constexpr float kR = 40.0f;
constexpr float kF = 2.5f;  // scale-number font size; d = 0.5 mm

// Sets up axis 1 as a Smith chart with grid preset 1 and an outer level of 1. Tests then change
// single fields and call draw().
class SmithAxisTest : public core::testing::PageTest {
 protected:
  void SetUp() override {
    doc.AxisCount = 1;
    core::Axis& a = axis(1);
    a.AxisKind = core::stored(core::AxisKind::Smith);
    a.PolarCenterX = kCx;
    a.PolarCenterY = kCy;
    a.PolarRadius = kR;
    a.PolarAmpOuter = 1.0f;
    a.AxisGridStyle = core::kLineSolid;
    a.SmithGridPreset = 1;
    a.ScaleNumberFontName = "Arial";
    a.ScaleNumberFontSize = kF;
    a.MainTitleFontSize = 4.0f;
    a.SubTitleFontSize = 3.0f;
    // With the flag set, the first draw builds the label table; tests that change the grid or the
    // outer level set it again so the table is regenerated.
    a.RebuildScaleLabels = kTrue;
  }
  void draw() {
    // Recorded calls are cleared so that each assertion sees only the calls of this one draw.
    form.clearCalls();
    DrawSmithAxis(ctx, 1);
    EXPECT_TRUE(form.violations().empty());
  }
  std::vector<std::string> labelTexts() {
    std::vector<std::string> out;
    for (int k = 1; k <= axis(1).ScaleLabelCount; ++k)
      out.push_back(axis(1).scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText);
    return out;
  }
  // Returns the first table entry with exactly this text, or nullptr when the current table has
  // none. Tests use a null result to check that a label was left out.
  const core::ScaleLabel* label(const std::string& text) {
    for (int k = 1; k <= axis(1).ScaleLabelCount; ++k)
      if (axis(1).scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText == text)
        return &axis(1).scaleLabels[static_cast<std::size_t>(k)];
    return nullptr;
  }
  // Segment end points in page mm.
  std::vector<std::pair<float, float>> points() const {
    std::vector<std::pair<float, float>> out;
    for (const gdi::Call& c : form.calls())
      if (c.op == gdi::Op::MoveTo || c.op == gdi::Op::LineTo)
        out.emplace_back(static_cast<float>(c.a[0]) / 10.0f,
                         (1000.0f - static_cast<float>(c.a[1])) / 10.0f);
    return out;
  }
  std::vector<const gdi::Call*> ellipses() const { return calls(gdi::Op::Ellipse); }
};

// The r and x circles in chart units (outer circle 1), page mm.
struct Circle {
  float cx, cy, r;
};
float distanceToCircle(float x, float y, const Circle& c) {
  return std::fabs(std::hypot(x - c.cx, y - c.cy) - c.r);
}

// Checks each drawn vertex against the expected curves. An r circle has centre cx + R r/(r+1) and
// radius R/(r+1); for r = 1 that is centre 70 and radius 20. An x arc is centred at (cx + R, cy ±
// R/x) with radius R/x; for x = 2 that is (90, 70 or 30) with radius 20.
TEST_F(SmithAxisTest, PresetsDrawTheirCirclesAndArcsOnTheRightGeometry) {
  struct Case {
    std::int16_t preset;
    std::vector<float> rs, xs;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {1,
       {3.0f, 1.0f, 0.3333333f},
       {2.0f, 1.0f, 0.5f},
       {"3", "1", "0.33", "0", "Inf.", "+j2", "-j2", "+j1", "-j1", "+j0.5", "-j0.5"}},
      {2,
       {4.0f, 2.0f, 1.0f, 0.5f, 0.2f},
       {4.0f, 2.0f, 1.0f, 0.5f, 0.2f},
       {"4", "2", "1", "0.5", "0.2", "0", "Inf.", "+j4", "-j4", "+j2", "-j2", "+j1", "-j1", "+j0.5",
        "-j0.5", "+j0.2", "-j0.2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    axis(1).SmithGridPreset = c.preset;
    axis(1).RebuildScaleLabels = kTrue;
    draw();
    EXPECT_EQ(labelTexts(), c.labels);

    std::vector<Circle> circles;
    for (float r : c.rs) circles.push_back({kCx + kR * r / (r + 1.0f), kCy, kR / (r + 1.0f)});
    // Entries before this index are r circles and entries from it on are x arcs, so the touching
    // check below covers only the r circles.
    const std::size_t firstArc = circles.size();
    for (float x : c.xs) {
      circles.push_back({kCx + kR, kCy + kR / x, kR / x});
      circles.push_back({kCx + kR, kCy - kR / x, kR / x});
    }
    // Every drawn point lies on the real axis or on one of the grid curves, inside the chart.
    std::vector<int> hits(circles.size(), 0);
    for (const auto& [x, y] : points()) {
      // The horizontal real axis is exempt from the curve test, so points within 0.11 mm of y = 50
      // are skipped.
      if (std::fabs(y - kCy) < 0.11f) continue;  // the real axis
      ASSERT_LE(std::hypot(x - kCx, y - kCy), kR + 0.15f) << x << "," << y;
      bool on = false;
      for (std::size_t i = 0; i < circles.size(); ++i)
        if (distanceToCircle(x, y, circles[i]) < 0.15f) {
          ++hits[i];
          on = true;
        }
      EXPECT_TRUE(on) << x << "," << y;
    }
    // Requiring more than three points per curve shows that every expected circle and arc was
    // actually drawn, not just that the drawn points fit some curve.
    for (std::size_t i = 0; i < circles.size(); ++i) EXPECT_GT(hits[i], 3) << i;
    // The r circles are whole and all touch the right end of the real axis.
    for (std::size_t i = 0; i < firstArc; ++i) {
      const Circle& k = circles[i];
      EXPECT_NEAR(k.cx + k.r, kCx + kR, 1e-4);
    }
    // Outer circle: the frame pen's ellipse (10 device units wider on the screen).
    ASSERT_EQ(ellipses().size(), 1u);
    const gdi::Call* e = ellipses()[0];
    // 2 × 40 mm × 10 units = 800, plus the 10 device units described above.
    EXPECT_EQ(e->a[2] - e->a[0], 800 + 10);
  }
}

TEST_F(SmithAxisTest, LabelPlacesAtTheEdgesOfTheChart) {
  // Offset of the labels from their anchor points: 0.2 × 2.5 = 0.5 mm.
  const float d = 0.2f * kF;
  draw();
  // The r = 1 circle passes through the centre, and its label sits right-aligned just left of and
  // below that point.
  const core::ScaleLabel* one = label("1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->ScaleLabelAlignH, 2);
  EXPECT_EQ(one->ScaleLabelAlignV, 0);
  EXPECT_NEAR(one->ScaleLabelX, kCx - d, 1e-4);
  EXPECT_NEAR(one->ScaleLabelY, kCy - d, 1e-4);

  const core::ScaleLabel* pj1 = label("+j1");
  ASSERT_NE(pj1, nullptr);
  EXPECT_EQ(pj1->ScaleLabelAlignH, 1);
  EXPECT_EQ(pj1->ScaleLabelAlignV, 2);
  EXPECT_NEAR(pj1->ScaleLabelX, kCx + d, 1e-3);  // offset in x too, as it always was
  EXPECT_NEAR(pj1->ScaleLabelY, kCy + kR + d, 1e-3);
  const core::ScaleLabel* mj1 = label("-j1");
  ASSERT_NE(mj1, nullptr);
  EXPECT_EQ(mj1->ScaleLabelAlignH, 1);
  EXPECT_EQ(mj1->ScaleLabelAlignV, 0);
  EXPECT_NEAR(mj1->ScaleLabelX, kCx, 1e-3);
  EXPECT_NEAR(mj1->ScaleLabelY, kCy - kR - d, 1e-3);

  const core::ScaleLabel* zero = label("0");
  const core::ScaleLabel* inf = label("Inf.");
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(inf, nullptr);
  // The end labels sit 2d beyond the left end and 3d beyond the right end, aligned away from the
  // chart.
  EXPECT_NEAR(zero->ScaleLabelX, kCx - kR - 2.0f * d, 1e-4);
  EXPECT_EQ(zero->ScaleLabelAlignH, 2);
  EXPECT_NEAR(inf->ScaleLabelX, kCx + kR + 3.0f * d, 1e-4);
  EXPECT_EQ(inf->ScaleLabelAlignH, 0);

  // Box by alignment: "+j1" centred, standing on its point.
  const auto boxOf = [&](const core::ScaleLabel* l) -> const core::ScaleLabelBox& {
    // The table is indexed from 1, so the pointer's distance from element 0 is the label's number
    // for labelBox.
    return hits[1].labelBox(static_cast<int>(l - &axis(1).scaleLabels[0]));
  };
  const core::ScaleLabelBox& pj1Box = boxOf(pj1);
  const core::ScaleLabelBox& oneBox = boxOf(one);
  EXPECT_NEAR((pj1Box.ScaleLabelBoxLeft + pj1Box.ScaleLabelBoxRight) / 2.0f, pj1->ScaleLabelX,
              1e-4);
  EXPECT_NEAR(pj1Box.ScaleLabelBoxBottom, pj1->ScaleLabelY, 1e-4);
  EXPECT_NEAR(oneBox.ScaleLabelBoxRight, one->ScaleLabelX, 1e-4);
  EXPECT_NEAR(oneBox.ScaleLabelBoxTop, one->ScaleLabelY, 1e-4);

  axis(1).SmithGridPreset = 2;
  axis(1).RebuildScaleLabels = kTrue;
  draw();
  const core::ScaleLabel* small = label("+j0.2");
  const core::ScaleLabel* big = label("+j4");
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(small->ScaleLabelAlignH, 2);
  // An x arc meets the outer circle at ((x²−1)/(x²+1), 2x/(x²+1)). For x = 0.2 that is (−0.923,
  // 0.385), so the label is on the left half and right-aligned. For x = 4 it is (0.882, 0.471) on
  // the right half, with left alignment.
  EXPECT_NEAR(small->ScaleLabelX, kCx - 0.923f * kR - d, 0.05f);
  EXPECT_NEAR(small->ScaleLabelY, kCy + 0.385f * kR + d, 0.05f);
  EXPECT_EQ(big->ScaleLabelAlignH, 0);
  EXPECT_NEAR(big->ScaleLabelX, kCx + 0.882f * kR + d, 0.05f);
  EXPECT_NEAR(big->ScaleLabelY, kCy + 0.471f * kR + d, 0.05f);
}

TEST_F(SmithAxisTest, SmallerOuterLevelLeavesOutCurvesThatMissTheChart) {
  axis(1).SmithGridPreset = 2;
  axis(1).PolarAmpOuter = 0.5f;
  draw();
  // r = 4 (0.6..1) and r = 0.2 (around the whole chart) miss it, and so do the x = 4 and
  // x = 2 circles, whose nearest points lie 0.78 and 0.62 from the centre.
  EXPECT_EQ(labelTexts(), (std::vector<std::string>{"2", "1", "0.5", "+j1", "-j1", "+j0.5", "-j0.5",
                                                    "+j0.2", "-j0.2"}));
  // Nothing is drawn outside the chart's circle.
  for (const auto& [x, y] : points()) EXPECT_LE(std::hypot(x - kCx, y - kCy), kR + 0.15f);

  // An outer level of 0 draws as 0.01 and does not divide by zero.
  axis(1).PolarAmpOuter = 0.0f;
  axis(1).SmithVswrCircleShown = kTrue;
  axis(1).RebuildScaleLabels = kTrue;
  draw();
  EXPECT_EQ(ellipses().size(), 1u);  // no endless VSWR circle
  for (const auto& [x, y] : points()) EXPECT_LE(std::hypot(x - kCx, y - kCy), kR + 0.15f);
}

TEST_F(SmithAxisTest, EndLabelsOnlyForAnOuterLevelAbovePointNineNine) {
  // An entered 0.99 is stored as the float just above 0.99, which is above it.
  const struct {
    float outer;
    bool ends;
  } cases[] = {{1.0f, true}, {0.99f, true}, {0.9899f, false}, {0.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outer);
    axis(1).PolarAmpOuter = c.outer;
    axis(1).RebuildScaleLabels = kTrue;
    draw();
    EXPECT_EQ(label("0") != nullptr, c.ends);
    EXPECT_EQ(label("Inf.") != nullptr, c.ends);
  }
}

TEST_F(SmithAxisTest, VswrCircleIsUnclippedWithItsLabelBelow) {
  core::Axis& a = axis(1);
  a.SmithVswrCircleShown = kTrue;
  a.SmithVswrValue = 1.5f;
  draw();
  ASSERT_EQ(ellipses().size(), 2u);
  const gdi::Call* v = ellipses()[1];
  // A VSWR of 1.5 gives |Γ| = 0.5 / 2.5 = 0.2, so the radius is 0.2 × 40 = 8 mm and the diameter
  // is 160 units, plus the pen's 10.
  EXPECT_EQ(v->a[2] - v->a[0], 160 + 10);  // radius 0.2 R
  EXPECT_EQ(labelTexts().front(), "VSWR=1.50");
  // The label sits centred below the circle's bottom, 0.2 × font size lower.
  EXPECT_NEAR(a.scaleLabels[1].ScaleLabelY, kCy - 0.2f * kR - 0.2f * kF, 1e-4);
  EXPECT_EQ(a.scaleLabels[1].ScaleLabelAlignH, 1);

  // G = 0.3 and VSWR 3: the circle lies beyond the chart and is drawn as such.
  a.PolarAmpOuter = 0.3f;
  a.SmithVswrValue = 3.0f;
  a.RebuildScaleLabels = kTrue;
  draw();
  ASSERT_EQ(ellipses().size(), 2u);
  // A VSWR of 3 gives |Γ| = 0.5. Against an outer level of 0.3 the radius is 0.5 / 0.3 of R, so
  // the diameter is 2 × 400 × 0.5 / 0.3 ≈ 1333 units plus 10, which is wider than the chart.
  EXPECT_NEAR(ellipses()[1]->a[2] - ellipses()[1]->a[0], 2.0 * 400.0 * 0.5 / 0.3 + 10, 1.0);
  EXPECT_EQ(labelTexts().front(), "VSWR=3.00");

  // The label can be left out of the table while the circle stays.
  a.SmithVswrLabelShown = kFalse;
  a.RebuildScaleLabels = kTrue;
  draw();
  EXPECT_EQ(ellipses().size(), 2u);
  // The first entry no longer starts with "VSWR", so the table goes straight to the grid labels.
  EXPECT_NE(labelTexts().front().rfind("VSWR", 0), 0u);
}

TEST_F(SmithAxisTest, HiddenLabelsAreRebuiltButNotDrawnNorPickable) {
  draw();
  ASSERT_GT(hits[1].labelBox(1).ScaleLabelBoxRight, 0.0f);
  axis(1).SmithGridLabelsShown = kFalse;
  axis(1).RebuildScaleLabels = kTrue;
  // An edited text must be overwritten by the rebuild even though nothing is drawn.
  axis(1).scaleLabels[1].ScaleLabelText = "moved";
  draw();
  EXPECT_EQ(axis(1).scaleLabels[1].ScaleLabelText, "3");  // regenerated
  EXPECT_EQ(axis(1).RebuildScaleLabels, kFalse);
  EXPECT_EQ(count(gdi::Op::TextOut), 0);
  for (int k = 1; k <= axis(1).ScaleLabelCount; ++k)
    EXPECT_EQ(hits[1].labelBox(k), core::ScaleLabelBox{});
}

TEST_F(SmithAxisTest, UnknownPresetDrawsOnlyCircleAxisVswrAndTitles) {
  core::Axis& a = axis(1);
  a.SmithGridPreset = 0;
  a.SmithVswrCircleShown = kTrue;
  a.MainTitleText = "S11";
  a.SubTitleText = "1-2 GHz";
  draw();
  // With preset 0 the table holds only the VSWR label and the two end labels. The single LineTo is
  // the real axis, and the two ellipses are the outer circle and the VSWR circle.
  EXPECT_EQ(labelTexts(), (std::vector<std::string>{"VSWR=1.50", "0", "Inf."}));
  EXPECT_EQ(count(gdi::Op::LineTo), 1);  // the real axis
  EXPECT_EQ(ellipses().size(), 2u);
  std::vector<std::string> texts;
  for (const gdi::Call* c : calls(gdi::Op::TextOut)) texts.push_back(c->text);
  // Text is written in table order first, then the main title and the subtitle.
  EXPECT_EQ(texts, (std::vector<std::string>{"VSWR=1.50", "0", "Inf.", "S11", "1-2 GHz"}));
}

TEST_F(SmithAxisTest, TitlesUnderTheChartAndHiddenOnesCannotBePicked) {
  core::Axis& a = axis(1);
  a.MainTitleText = "S11";
  a.SubTitleText = "1-2 GHz";
  draw();
  // Expected main-title y: 50 − 40 − 1.2 × 2.5 − 0.3 × 4 = 5.8 mm below the chart. The subtitle
  // value is 5.8 − 4.4 − 0.3 = 1.1 mm.
  const float y1 = kCy - kR - 1.2f * kF - 0.3f * 4.0f;
  EXPECT_NEAR(hits[1].MainTitleHitRect[2][2], y1, 1e-4);
  EXPECT_NEAR((hits[1].MainTitleHitRect[1][1] + hits[1].MainTitleHitRect[2][1]) / 2.0f, kCx, 1e-4);
  EXPECT_NEAR(hits[1].SubTitleHitRect[2][2], y1 - 1.1f * 4.0f - 0.1f * 3.0f, 1e-4);

  a.MainTitleShown = kFalse;
  draw();
  EXPECT_EQ(hits[1].MainTitleHitRect, core::HitRect{});
  // With the main title hidden, the subtitle takes its place and is offset only by its own 0.1 ×
  // 3.
  EXPECT_NEAR(hits[1].SubTitleHitRect[2][2], y1 - 0.1f * 3.0f, 1e-4);  // in the main title's place
  a.SubTitleText.clear();
  draw();
  EXPECT_EQ(hits[1].SubTitleHitRect, core::HitRect{});
}

TEST_F(SmithAxisTest, MeasuringPassRebuildsAndWidensButWritesNoBoxes) {
  // A marker box is set beforehand, so keeping it at 1.0 proves that the measuring pass writes no
  // hit boxes.
  core::setHitRect(hits[1].AxisBodyHitRect, 1.0f, 1.0f, 2.0f, 2.0f);
  startMeasuring();
  draw();
  EXPECT_EQ(axis(1).ScaleLabelCount, 11);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kFalse);
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[1][1], 1.0f);
  // Extents must reach at least 1 mm beyond the chart on both sides, widened by the "0" label on
  // the left and "Inf." on the right.
  EXPECT_LE(state.Extents.ExtentMinX, kCx - kR - 1.0f);  // the "0" label left of the chart
  EXPECT_GE(state.Extents.ExtentMaxX, kCx + kR + 1.0f);  // "Inf." right of it
}

}  // namespace
}  // namespace lobirex::engines
