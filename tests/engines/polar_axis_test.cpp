// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

#include "engines/hpolar_axis.h"
#include "engines/polar_grid.h"
#include "engines/polar_labels.h"
#include "engines/polar_titles.h"
#include "support/page_fixture.h"

namespace lobirex::engines {
namespace {

using core::kFalse;
using core::kTrue;
using gdi::Op;
using Strings = std::vector<std::string>;

// Axis 1: a polar circle of radius 40 mm about (50, 50), levels 0 at the rim to -40 at the
// centre in 10 dB rings, radials every 30 degrees, 0 at the top, clockwise; 3 mm scale
// numbers (1 mm per character on the recording device).
class PolarAxisTest : public core::testing::PageTest {
 protected:
  void SetUp() override {
    core::Axis& ax = axis(1);
    ax.AxisKind = 2;
    ax.PolarCenterX = 50;
    ax.PolarCenterY = 50;
    ax.PolarRadius = 40;
    ax.PolarAmpOuter = 0;
    ax.PolarAmpCenter = -40;
    ax.PolarAmpStep = 10;
    ax.PolarAmpMinorStep = 10;
    ax.PolarAngleStep = 30;
    ax.PolarAngleMinorStep = 30;
    ax.PolarTopAngle = 0;
    ax.PolarDirection = 1;
    ax.PolarAngleLabelMode = 1;
    ax.PolarScaleNumberPos = 8;
    ax.AxisGridStyle = 1;
    ax.FrameLineWidth = 0.4f;
    ax.GridLineWidth = 0.2f;
    for (std::string* f : {&ax.ScaleNumberFontName, &ax.AngleTitleFontName, &ax.AmpTitleFontName,
                           &ax.MainTitleFontName, &ax.SubTitleFontName})
      *f = "Arial";
    ax.ScaleNumberFontSize = 3;
    ax.AngleTitleFontSize = 3;
    ax.AmpTitleFontSize = 3;
    ax.MainTitleFontSize = 6;
    ax.SubTitleFontSize = 3;
    ax.RebuildScaleLabels = kTrue;
  }

  Strings labelTexts() const {
    Strings out;
    const core::Axis& ax = doc.axes[1];
    for (int k = 1; k <= ax.ScaleLabelCount; ++k)
      out.push_back(ax.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText);
    return out;
  }
  Strings texts() const {
    Strings out;
    for (const gdi::Call* c : calls(Op::TextOut)) out.push_back(c->text);
    return out;
  }
  // Each drawn segment with the width of the pen created last before it.
  std::vector<std::pair<std::string, int>> segmentsWithPen() const {
    std::vector<std::pair<std::string, int>> out;
    gdi::Point at{};
    int width = 0;
    for (const gdi::Call& c : form.calls()) {
      if (c.op == Op::CreatePen) width = c.pen.width;
      if (c.op == Op::MoveTo) at = {c.a[0], c.a[1]};
      if (c.op == Op::LineTo) {
        out.emplace_back(std::to_string(at.x) + "," + std::to_string(at.y) + "-" +
                             std::to_string(c.a[0]) + "," + std::to_string(c.a[1]),
                         width);
        at = {c.a[0], c.a[1]};
      }
    }
    return out;
  }
  bool hasSegment(const std::string& s) const {
    const Strings all = segments();
    return std::find(all.begin(), all.end(), s) != all.end();
  }
  const core::ScaleLabel& label(int k) const {
    return doc.axes[1].scaleLabels[static_cast<std::size_t>(k)];
  }
  // Where label k of axis 1 was last drawn on the screen.
  const core::ScaleLabelBox& box(int k) const { return hits[1].labelBox(k); }
  static bool isZero(const core::HitRect& r) {
    return r[1][1] == 0.0f && r[2][1] == 0.0f && r[1][2] == 0.0f && r[2][2] == 0.0f;
  }
};

TEST(PolarFrameTest, CountsDivideTheCircleEvenlyAndStopAtUnusableSteps) {
  struct Case {
    const char* what;
    float outer, center, step, minor, angleStep, angleMinor;
    bool half;
    std::int64_t nA, nTheta, nAm, nThetaM;
    bool amp, angle, grid;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"25 degrees: 14 sectors", 0, -40, 10, 10, 25, 25, false, 4, 14, 1, 1, true, true, true},
      {"range under half a step: one ring", 0, -4, 10, 5, 30, 10, false, 1, 12, 2, 3, true, true,
       true},
      {"half circle divides 180", 0, -30, 10, 10, 30, 30, true, 3, 6, 1, 1, true, true, true},
      {"zero angle step", 0, -40, 10, 10, 0, 0, false, 4, 1, 1, 1, true, false, true},
      {"zero level step", 0, -40, 0, 10, 30, 30, false, 1, 12, 1, 1, false, true, true},
      {"outer not a number", nan, -40, 10, 10, 30, 30, false, 1, 12, 1, 1, false, true, true},
      {"zero minor steps: no minor divisions", 0, -40, 10, 0, 30, 0, false, 4, 12, 1, 1, true, true,
       true},
      {"infinite angle step: one direction", 0, -40, 10, 10, inf, inf, false, 4, 1, 1, 1, true,
       true, true},
      {"tiny angle step: past the caps", 0, -40, 10, 10, 1e-6f, 1e-6f, false, 4, 10'000, 1, 1, true,
       true, false},
      {"tiny minor step: past the caps", 0, -40, 10, 1e-6f, 30, 30, false, 4, 12, 1000, 1, true,
       true, false},
      {"10000 sectors of 20 minor each: too many segments", 0, -40, 10, 10, 0.036f, 0.0018f, false,
       4, 10'000, 1, 20, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::Axis ax;
    ax.PolarRadius = 40;
    ax.PolarAmpOuter = c.outer;
    ax.PolarAmpCenter = c.center;
    ax.PolarAmpStep = c.step;
    ax.PolarAmpMinorStep = c.minor;
    ax.PolarAngleStep = c.angleStep;
    ax.PolarAngleMinorStep = c.angleMinor;
    const PolarFrame f = polarFrame(ax, c.half);
    EXPECT_EQ(f.ampDivided, c.amp);
    EXPECT_EQ(f.angleDivided, c.angle);
    EXPECT_EQ(f.gridDrawn, c.grid);
    EXPECT_EQ(f.nA, c.nA);
    EXPECT_GE(f.nTheta, c.nTheta);  // past the caps only "more than the cap" matters
    EXPECT_GE(f.nAm, c.nAm);
    EXPECT_GE(f.nThetaM, c.nThetaM);
    if (c.grid) {
      EXPECT_EQ(f.nTheta, c.nTheta);
      EXPECT_EQ(f.nAm, c.nAm);
      EXPECT_EQ(f.nThetaM, c.nThetaM);
    }
  }
  core::Axis ax;
  ax.PolarRadius = 40;
  ax.PolarAngleStep = 25;
  ax.PolarAmpOuter = 0;
  ax.PolarAmpCenter = -40;
  ax.PolarAmpStep = 10;
  EXPECT_FLOAT_EQ(polarFrame(ax, false).dTheta, 360.0f / 14.0f);
  EXPECT_FLOAT_EQ(polarFrame(ax, false).t, 2.0f);
  EXPECT_FLOAT_EQ(polarFrame(ax, false).tm, 1.0f);
}

TEST(PolarGridStyleTest, LineTypesAndFallbacks) {
  const std::int16_t types[] = {1, 1, 2, 3, 4, 1, 2, 3, 4};
  for (std::int16_t g = 0; g <= 8; ++g) EXPECT_EQ(gridLineType(g), types[g]) << g;
  EXPECT_EQ(effectiveGridStyle(9), 1);
  EXPECT_EQ(effectiveGridStyle(-1), 1);
  EXPECT_EQ(effectiveScaleNumberPos(0), 8);
  EXPECT_EQ(effectiveScaleNumberPos(10), 8);
  EXPECT_EQ(effectiveScaleNumberPos(3), 3);
}

TEST_F(PolarAxisTest, SolidGridDrawsCirclesAndRadialsWithTheirWidths) {
  axis(1).GridLineWidth = 0.4f;  // 4 units full, 3 units for the thinned radials
  DrawPolarAxis(ctx, 1);
  EXPECT_TRUE(form.violations().empty());
  // Outer circle R 40 then 30, 20, 10; none at the centre (the screen draws 10 units wider).
  Strings circles;
  for (const gdi::Call* c : calls(Op::Ellipse)) circles.push_back(c->describe());
  EXPECT_EQ(circles, (Strings{"Ellipse 100 100 910 910", "Ellipse 200 200 810 810",
                              "Ellipse 300 300 710 710", "Ellipse 400 400 610 610"}));
  // Twelve radials from the rim to the centre, starting at page +x whatever the top angle;
  // full width at 0, 90 and 270 degrees, three quarters elsewhere, 180 included.
  const auto segs = segmentsWithPen();
  ASSERT_EQ(segs.size(), 12u);
  EXPECT_EQ(segs[0], std::make_pair(std::string("900,500-500,500"), 4));
  EXPECT_EQ(segs[1], std::make_pair(std::string("846,300-500,500"), 3));
  EXPECT_EQ(segs[3], std::make_pair(std::string("500,100-500,500"), 4));
  EXPECT_EQ(segs[6], std::make_pair(std::string("100,500-500,500"), 3));
  EXPECT_EQ(segs[9], std::make_pair(std::string("500,900-500,500"), 4));
  EXPECT_EQ(hits[1].AxisBodyHitRect[1][1], 10.0f);
  EXPECT_EQ(hits[1].AxisBodyHitRect[2][2], 90.0f);

  // An enhanced metafile keeps the full width on every major radial.
  gdi::RecordingDevice metafile;
  state.MetafileDC = &metafile;
  state.OutputTarget = core::kTargetEnhancedMetafile;
  form.clearCalls();
  DrawPolarAxis(ctx, 1);
  int thin = 0;
  int width = 0;
  for (const gdi::Call& c : metafile.calls()) {
    if (c.op == Op::CreatePen) width = c.pen.width;
    if (c.op == Op::LineTo && width != 4) ++thin;
  }
  EXPECT_EQ(thin, 0);
}

TEST_F(PolarAxisTest, TickStyleDrawsTicksAndDiametersOnly) {
  axis(1).AxisGridStyle = 0;
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 1);  // the outer circle only
  const Strings s = segments();
  // 3 inner circles x 4 crossing ticks, 12 inward ticks, 2 diameters.
  EXPECT_EQ(s.size(), 26u);
  EXPECT_TRUE(hasSegment("800,510-800,490"));  // circle 30 crossing +x, R/20 long
  EXPECT_TRUE(hasSegment("510,200-490,200"));  // and crossing +y
  EXPECT_TRUE(hasSegment("900,500-880,500"));  // inward tick at 0 degrees
  EXPECT_TRUE(hasSegment("900,500-100,500"));
  EXPECT_TRUE(hasSegment("500,100-500,900"));
}

TEST_F(PolarAxisTest, MinorLevelDivisionsAreTicksOrCirclesByStyle) {
  axis(1).PolarAmpMinorStep = 5;
  axis(1).PolarAngleStep = 360;  // one radial keeps the count readable
  axis(1).PolarAngleMinorStep = 360;
  axis(1).AxisGridStyle = 6;  // dotted grid with minor ticks
  DrawPolarAxis(ctx, 1);
  EXPECT_TRUE(hasSegment("850,505-850,495"));  // minor tick at 35 mm, R/40 long
  EXPECT_EQ(count(Op::Ellipse), 1);            // dotted circles are drawn as arcs

  form.clearCalls();
  axis(1).AxisGridStyle = 1;
  DrawPolarAxis(ctx, 1);
  EXPECT_FALSE(hasSegment("850,505-850,495"));
  EXPECT_EQ(count(Op::Ellipse), 8);  // 4 major and 4 minor circles
}

TEST_F(PolarAxisTest, AngleLabelsNameThePageDirections) {
  struct Case {
    float top;
    std::int16_t dir, mode;
    Strings at0_90_180_270;
  };
  const Case cases[] = {
      {0, 1, 1, {"90", "0", "270", "180"}},
      {0, -1, 2, {"-90", "0", "90", "±180"}},
      {45, 1, 1, {"135", "45", "315", "225"}},
  };
  for (const Case& c : cases) {
    axis(1).PolarTopAngle = c.top;
    axis(1).PolarDirection = c.dir;
    axis(1).PolarAngleLabelMode = c.mode;
    axis(1).RebuildScaleLabels = kTrue;
    DrawPolarAxis(ctx, 1);
    ASSERT_EQ(axis(1).ScaleLabelCount, 16);  // 4 numbers, 12 angles
    const Strings got = {label(5).ScaleLabelText, label(8).ScaleLabelText, label(11).ScaleLabelText,
                         label(14).ScaleLabelText};
    EXPECT_EQ(got, c.at0_90_180_270);
  }
  EXPECT_EQ(label(6).ScaleLabelText, "105");  // 30 degrees on the page
  // The right-hand label starts 0.18 F outside the rim, centred vertically.
  EXPECT_EQ(label(5).ScaleLabelAlignH, 0);
  EXPECT_EQ(label(5).ScaleLabelAlignV, 1);
  EXPECT_FLOAT_EQ(label(5).ScaleLabelX, 90.54f);
  EXPECT_FLOAT_EQ(label(5).ScaleLabelY, 50.0f);
  EXPECT_EQ(axis(1).RebuildScaleLabels, kFalse);

  // Wrapped once: just under 360 becomes a small negative angle.
  axis(1).PolarTopAngle = 359.95f;
  axis(1).AngleDecimals = 2;
  axis(1).PolarAngleLabelMode = 1;
  axis(1).PolarDirection = 1;
  EXPECT_EQ(polarAngleLabelText(axis(1), 90.0f), "-0.05");
}

TEST_F(PolarAxisTest, AmplitudeNumbersByScaleNumberPosition) {
  struct Case {
    std::int16_t pos;
    std::int16_t h1, v1;
    float x1, y1;
    std::int16_t h2, v2;
    float x2, y2;
  };
  // g = 0.3 mm; the outer number at radius 40, the second at 30.
  const Case cases[] = {
      {1, 0, 1, 91.3f, 90, 0, 1, 91.3f, 80},        {2, 0, 0, 50.3f, 89.7f, 0, 2, 50.3f, 80.3f},
      {3, 2, 0, 49.7f, 89.7f, 2, 2, 49.7f, 80.3f},  {4, 0, 2, 10.3f, 50.3f, 0, 2, 20.3f, 50.3f},
      {5, 0, 0, 10.3f, 49.7f, 0, 0, 20.3f, 49.7f},  {6, 2, 2, 49.7f, 10.3f, 2, 0, 49.7f, 19.7f},
      {7, 0, 2, 50.3f, 10.3f, 0, 0, 50.3f, 19.7f},  {8, 2, 0, 89.7f, 49.7f, 2, 0, 79.7f, 49.7f},
      {9, 2, 2, 89.7f, 50.3f, 2, 2, 79.7f, 50.3f},  {0, 2, 0, 89.7f, 49.7f, 2, 0, 79.7f, 49.7f},
      {12, 2, 0, 89.7f, 49.7f, 2, 0, 79.7f, 49.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    axis(1).PolarScaleNumberPos = c.pos;
    axis(1).RebuildScaleLabels = kTrue;
    DrawPolarAxis(ctx, 1);
    EXPECT_EQ(label(1).ScaleLabelText, "0");
    EXPECT_EQ(label(2).ScaleLabelText, "-10");
    EXPECT_EQ(label(4).ScaleLabelText, "-30");  // no number at the centre
    EXPECT_EQ(label(1).ScaleLabelAlignH, c.h1);
    EXPECT_EQ(label(1).ScaleLabelAlignV, c.v1);
    EXPECT_NEAR(label(1).ScaleLabelX, c.x1, 1e-4);
    EXPECT_NEAR(label(1).ScaleLabelY, c.y1, 1e-4);
    EXPECT_EQ(label(2).ScaleLabelAlignH, c.h2);
    EXPECT_EQ(label(2).ScaleLabelAlignV, c.v2);
    EXPECT_NEAR(label(2).ScaleLabelX, c.x2, 1e-4);
    EXPECT_NEAR(label(2).ScaleLabelY, c.y2, 1e-4);
  }
  // Position 1 has its own vertical scale right of the circle with R/40 ticks.
  axis(1).PolarScaleNumberPos = 1;
  form.clearCalls();
  DrawPolarAxis(ctx, 1);
  EXPECT_TRUE(hasSegment("900,500-900,100"));
  EXPECT_TRUE(hasSegment("900,100-910,100"));
  EXPECT_TRUE(hasSegment("900,400-910,400"));
}

TEST_F(PolarAxisTest, StoredLabelsAreWrittenAsTheyStand) {
  core::Axis& ax = axis(1);
  ax.RebuildScaleLabels = kFalse;
  ax.ScaleLabelCount = 2;
  ax.scaleLabels[1].ScaleLabelText = "x";
  ax.scaleLabels[1].ScaleLabelFontName = "Arial";
  ax.scaleLabels[1].ScaleLabelFontSize = 3;
  ax.scaleLabels[1].ScaleLabelX = 20;
  ax.scaleLabels[1].ScaleLabelY = 20;
  ax.scaleLabels[2].ScaleLabelText = "";
  hits[1].labelBox(2).ScaleLabelBoxRight = 5;
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(texts(), Strings{"x"});
  EXPECT_TRUE(form.violations().empty());
  // 1 mm wide, 3 mm high, hanging below its point.
  EXPECT_FLOAT_EQ(box(1).ScaleLabelBoxLeft, 20.0f);
  EXPECT_FLOAT_EQ(box(1).ScaleLabelBoxRight, 21.0f);
  EXPECT_FLOAT_EQ(box(1).ScaleLabelBoxBottom, 17.0f);
  EXPECT_FLOAT_EQ(box(1).ScaleLabelBoxTop, 20.0f);
  EXPECT_EQ(box(2).ScaleLabelBoxRight, 0.0f);
}

TEST_F(PolarAxisTest, TooManyLabelsKeepTheTableAndStopTheAxis) {
  core::Axis& ax = axis(1);
  ax.PolarAngleStep = 3;  // 120 angle labels
  ax.PolarAngleMinorStep = 3;
  ax.MainTitleText = "Main";
  ax.PolarDirArrowShown = kTrue;
  ax.ScaleLabelCount = 1;
  ax.scaleLabels[1].ScaleLabelText = "old";
  hits[1].labelBox(1).ScaleLabelBoxRight = 5;
  core::setHitRect(hits[1].MainTitleHitRect, 1, 1, 2, 2);
  core::setHitRect(hits[1].DirArrowHitRect, 1, 1, 2, 2);
  for (int pass = 0; pass < 2; ++pass) {  // reported again on every redraw
    state.ScaleLabelOverflow = false;
    form.clearCalls();
    DrawPolarAxis(ctx, 1);
    EXPECT_TRUE(state.ScaleLabelOverflow);
    EXPECT_EQ(ax.RebuildScaleLabels, kTrue);
    EXPECT_EQ(ax.ScaleLabelCount, 1);
    EXPECT_EQ(label(1).ScaleLabelText, "old");
    EXPECT_EQ(box(1).ScaleLabelBoxRight, 0.0f);
    EXPECT_EQ(count(Op::TextOut), 0);
    EXPECT_EQ(count(Op::Ellipse), 4);  // the line work is drawn
    EXPECT_TRUE(isZero(hits[1].MainTitleHitRect));
    EXPECT_TRUE(isZero(hits[1].DirArrowHitRect));
    EXPECT_TRUE(form.violations().empty());
  }
}

TEST_F(PolarAxisTest, UnusableStepsLeaveTheirPartOutAndEndQuickly) {
  core::Axis& ax = axis(1);
  ax.PolarAngleStep = 1e-6f;  // hundreds of millions of radials
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 1);
  EXPECT_EQ(count(Op::LineTo), 0);
  EXPECT_TRUE(state.ScaleLabelOverflow);

  state.ScaleLabelOverflow = false;
  form.clearCalls();
  ax.PolarAngleStep = 30;
  ax.PolarAmpStep = 0;
  ax.RebuildScaleLabels = kTrue;
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 1);
  EXPECT_EQ(count(Op::LineTo), 12);
  EXPECT_EQ(ax.ScaleLabelCount, 12);  // angle labels only
  EXPECT_FALSE(state.ScaleLabelOverflow);

  form.clearCalls();
  ax.PolarAmpStep = 10;
  ax.PolarAngleStep = std::numeric_limits<float>::quiet_NaN();
  ax.RebuildScaleLabels = kTrue;
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 4);
  EXPECT_EQ(count(Op::LineTo), 0);
  EXPECT_EQ(labelTexts(), (Strings{"0", "-10", "-20", "-30"}));
}

TEST_F(PolarAxisTest, DottedCirclesCountTheirChordsAgainstTheSegmentCap) {
  // 4 rings of 1000 minor circles each: 4000 circles, far under the segment cap, but as dotted
  // arcs about a million chords.
  core::Axis& ax = axis(1);
  ax.PolarAmpMinorStep = 0.01f;
  ax.AxisGridStyle = 2;
  const PolarFrame dotted = polarFrame(ax, false);
  ASSERT_EQ(dotted.nA * dotted.nAm, 4000);
  EXPECT_FALSE(dotted.gridDrawn);
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 1);  // the outer circle only
  EXPECT_EQ(count(Op::LineTo), 0);   // no radials either
  EXPECT_LT(form.calls().size(), 500u);
  EXPECT_EQ(ax.ScaleLabelCount, 16);  // the numbers are still written

  // The half circle: its outer arc and diameter only.
  form.clearCalls();
  EXPECT_FALSE(polarFrame(ax, true).gridDrawn);
  DrawHalfPolarAxis(ctx, 1);
  for (const gdi::Call* c : calls(Op::LineTo))
    EXPECT_NEAR(std::hypot(c->a[0] - 500, c->a[1] - 500), 400.0, 1.0) << c->describe();
  EXPECT_LT(form.calls().size(), 2000u);

  // The same circles as ellipses are one call each and drawn in full.
  form.clearCalls();
  ax.AxisGridStyle = 1;
  EXPECT_TRUE(polarFrame(ax, false).gridDrawn);
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 4000);
}

TEST_F(PolarAxisTest, DottedGridWithinTheCapIsDrawnInFull) {
  axis(1).PolarAmpMinorStep = 5;
  axis(1).AxisGridStyle = 2;
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(count(Op::Ellipse), 1);
  // Away from the radials, the dots lie on the seven inner circles, 5 mm apart.
  std::set<int> radii;
  for (const gdi::Call* c : calls(Op::LineTo)) {
    const double dx = c->a[0] - 500;
    const double dy = c->a[1] - 500;
    const double deg = std::atan2(dy, dx) * 180.0 / 3.14159265358979;
    const double offRadial = std::fabs(std::remainder(deg, 30.0));
    const double r = std::hypot(dx, dy);
    const double ring = std::nearbyint(r / 50.0) * 50.0;
    if (offRadial > 3.0 && r > 20.0) {  // near the centre the radials meet at every angle
      EXPECT_NEAR(r, ring, 2.0) << c->describe();
      radii.insert(static_cast<int>(ring));
    }
  }
  EXPECT_EQ(radii, (std::set<int>{50, 100, 150, 200, 250, 300, 350}));
}

TEST_F(PolarAxisTest, UnitLabelSitsBetweenTheSecondAndThirdCircle) {
  core::Axis& ax = axis(1);
  ax.AmpTitleText = "dB";
  DrawPolarAxis(ctx, 1);
  // Position 8: centred under the right radius, one title size below it, at R - 1.5 rings.
  EXPECT_FLOAT_EQ(hits[1].AmpTitleHitRect[1][1], 75.0f - 1.0f);
  EXPECT_FLOAT_EQ(hits[1].AmpTitleHitRect[2][2], 47.0f);

  ax.PolarAmpCenter = -10;  // one ring: half the radius
  DrawPolarAxis(ctx, 1);
  EXPECT_FLOAT_EQ(hits[1].AmpTitleHitRect[1][1], 70.0f - 1.0f);

  for (const char* hidden : {"なし", ""}) {
    ax.AmpTitleText = hidden;
    form.clearCalls();
    DrawPolarAxis(ctx, 1);
    EXPECT_TRUE(isZero(hits[1].AmpTitleHitRect));
  }
}

TEST_F(PolarAxisTest, DirectionArrowRunsFromTheTopTowardsIncreasingAngles) {
  core::Axis& ax = axis(1);
  ax.PolarDirArrowShown = kTrue;
  ax.PolarDirArrowStartLen = 0.1f;
  ax.PolarDirArrowArc = 5;
  ax.PolarDirArrowHeadLen = 2;
  ax.PolarDirArrowHeadAngle = 40;
  ax.AngleTitleText = "Angle";
  const PolarFrame f = polarFrame(ax, false);
  for (std::int16_t dir : {1, -1}) {
    SCOPED_TRACE(dir);
    ax.PolarDirection = dir;
    const DirArrowGeometry g = dirArrowGeometry(ax, f);
    // Start line 4 mm (0.1 R) from 1.3 F above the rim; the arc through its middle.
    EXPECT_FLOAT_EQ(g.y0, 93.9f);
    EXPECT_FLOAT_EQ(g.y1, 97.9f);
    EXPECT_FLOAT_EQ(g.ra, 45.9f);
    EXPECT_FLOAT_EQ(g.arcStart, dir == 1 ? 85.0f : 90.0f);
    EXPECT_FLOAT_EQ(g.arcEnd, dir == 1 ? 90.0f : 95.0f);
    const double beta = 5.0 * 3.14159265358979 / 180.0;
    EXPECT_NEAR(g.tipX, 50 + dir * 45.9 * std::sin(beta), 1e-4);
    EXPECT_NEAR(g.tipY, 50 + 45.9 * std::cos(beta), 1e-4);
    // Both head lines are 2 mm long, 20 degrees either side of the way back along the arc.
    const double backX = -dir * std::cos(beta);
    const double backY = std::sin(beta);
    for (auto [hx, hy] : {std::pair{g.head1X, g.head1Y}, std::pair{g.head2X, g.head2Y}}) {
      const double dx = hx - g.tipX;
      const double dy = hy - g.tipY;
      EXPECT_NEAR(std::hypot(dx, dy), 2.0, 1e-4);
      EXPECT_NEAR((dx * backX + dy * backY) / 2.0, std::cos(20.0 * 3.14159265358979 / 180.0), 1e-4);
    }
    form.clearCalls();
    DrawPolarAxis(ctx, 1);
    EXPECT_TRUE(hasSegment("500,61-500,21"));  // the start line
    EXPECT_FLOAT_EQ(hits[1].DirArrowHitRect[1][1], dir == 1 ? 50.0f : g.tipX);
    EXPECT_FLOAT_EQ(hits[1].DirArrowHitRect[2][1], dir == 1 ? g.tipX : 50.0f);
    EXPECT_FLOAT_EQ(hits[1].DirArrowHitRect[1][2], g.y0);
    EXPECT_FLOAT_EQ(hits[1].DirArrowHitRect[2][2], g.y1);
    // The angle title continues past the tip: 5 characters of 1 mm, 0.25 FA away.
    const float start = g.tipX + dir * 0.75f;
    EXPECT_FLOAT_EQ(hits[1].AngleTitleHitRect[1][1], dir == 1 ? start : start - 5.0f);
    EXPECT_FLOAT_EQ(hits[1].AngleTitleHitRect[1][2], g.tipY - 1.5f);
  }
  // Without the arrow the title sits 1.05 R + 1.3 F above the centre.
  ax.PolarDirArrowShown = kFalse;
  ax.PolarDirection = 1;
  DrawPolarAxis(ctx, 1);
  EXPECT_TRUE(isZero(hits[1].DirArrowHitRect));
  EXPECT_FLOAT_EQ(hits[1].AngleTitleHitRect[1][1], 50.75f);
  EXPECT_FLOAT_EQ(hits[1].AngleTitleHitRect[1][2], 95.9f - 1.5f);
}

TEST_F(PolarAxisTest, TitlesUnderTheCircleAndTheirBoxes) {
  core::Axis& ax = axis(1);
  ax.MainTitleText = "Main";
  ax.SubTitleText = "one\r\ntwo";
  DrawPolarAxis(ctx, 1);
  // Main title hangs from Cy - R - 1.2 F - 0.3 FM = 4.6, the subtitle 1.1 FM + 0.1 FS lower.
  EXPECT_FLOAT_EQ(hits[1].MainTitleHitRect[2][2], 4.6f);
  EXPECT_FLOAT_EQ(hits[1].MainTitleHitRect[1][1], 50.0f - 4.0f);  // 4 characters of 2 mm
  EXPECT_NEAR(hits[1].SubTitleHitRect[2][2], 4.6f - 6.6f - 0.3f, 1e-5);
  EXPECT_NEAR(hits[1].SubTitleHitRect[1][2], 4.6f - 6.6f - 0.3f - 6.0f, 1e-5);  // both lines

  ax.MainTitleShown = kFalse;  // the subtitle takes its place
  DrawPolarAxis(ctx, 1);
  EXPECT_TRUE(isZero(hits[1].MainTitleHitRect));
  EXPECT_NEAR(hits[1].SubTitleHitRect[2][2], 4.3f, 1e-5);
  EXPECT_TRUE(form.violations().empty());

  // Measuring and printing leave every rectangle as the screen left it.
  const core::AxisHitRects before = hits[1];
  startMeasuring();
  ax.MainTitleShown = kTrue;
  ax.PolarCenterX = 10;
  DrawPolarAxis(ctx, 1);
  EXPECT_EQ(static_cast<const core::AxisHitRects&>(hits[1]), before);
  EXPECT_GT(state.Extents.ExtentMaxX, state.Extents.ExtentMinX);
}

TEST_F(PolarAxisTest, WhiteGridKeepsOnlyWhatThePenDraws) {
  // Pure white suppresses what goes through the styled-line drawers (dashed circles, radial
  // lines), while circles of the solid styles and the ticks are still drawn with the pen.
  struct Case {
    std::int16_t style;
    int ellipses;
    int lines;
  };
  const Case cases[] = {
      {1, 4, 0},   // outer and 3 inner circles; no radial lines
      {5, 4, 0},   // the same with minor ticks (none at this minor step)
      {2, 1, 0},   // dotted circles and radials all suppressed
      {0, 1, 26},  // 12 crossing ticks, 12 inward ticks, 2 diameters
  };
  axis(1).GridLineColor = core::kWhite;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    axis(1).AxisGridStyle = c.style;
    form.clearCalls();
    DrawPolarAxis(ctx, 1);
    EXPECT_EQ(count(Op::Ellipse), c.ellipses);
    EXPECT_EQ(count(Op::LineTo), c.lines);
  }
  // The separate amplitude scale is drawn with the white pen too.
  axis(1).AxisGridStyle = 2;
  axis(1).PolarScaleNumberPos = 1;
  form.clearCalls();
  DrawPolarAxis(ctx, 1);
  EXPECT_TRUE(hasSegment("900,500-900,100"));
}

// A half circle of radius 40 on the diameter y = 50; 30-degree steps, 90 at the top,
// counter-clockwise.
class HalfPolarAxisTest : public PolarAxisTest {
 protected:
  void SetUp() override {
    PolarAxisTest::SetUp();
    axis(1).AxisKind = 3;
    axis(1).PolarTopAngle = 90;
    axis(1).PolarDirection = -1;
    axis(1).GridLineWidth = 0.4f;
    axis(1).FrameLineWidth = 0.5f;
  }
};

TEST_F(HalfPolarAxisTest, StandsOnItsDiameterWithLabelsAtBothEnds) {
  DrawHalfPolarAxis(ctx, 1);
  EXPECT_TRUE(form.violations().empty());
  EXPECT_EQ(count(Op::Ellipse), 0);  // arcs only
  EXPECT_EQ(labelTexts(),
            (Strings{"0", "-10", "-20", "-30", "-40", "0", "30", "60", "90", "120", "150", "180"}));
  // Numbers in a row under the right half of the diameter, one under each arc's end.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(label(i).ScaleLabelX, 90.0f - 10.0f * static_cast<float>(i - 1));
    EXPECT_FLOAT_EQ(label(i).ScaleLabelY, 50.0f - 0.45f);
  }
  // End labels stand just below the level of the diameter, beside its ends.
  EXPECT_FLOAT_EQ(label(6).ScaleLabelX, 90.6f);
  EXPECT_FLOAT_EQ(label(6).ScaleLabelY, 49.55f);
  EXPECT_EQ(label(12).ScaleLabelAlignH, 2);
  EXPECT_FLOAT_EQ(label(12).ScaleLabelX, 9.4f);
  // The diameter with the frame pen; radials at three quarters except the vertical one. (The
  // arcs are drawn as short chords, left out here.)
  std::vector<std::pair<std::string, int>> segs;
  for (const auto& s : segmentsWithPen()) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::sscanf(s.first.c_str(), "%d,%d-%d,%d", &x1, &y1, &x2, &y2);
    if (std::abs(x2 - x1) + std::abs(y2 - y1) > 100) segs.push_back(s);
  }
  ASSERT_EQ(segs.size(), 6u);
  EXPECT_EQ(segs[0], std::make_pair(std::string("900,500-100,500"), 5));
  EXPECT_EQ(segs[1].second, 3);
  EXPECT_EQ(segs[3], std::make_pair(std::string("500,100-500,500"), 4));
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[1][2], 50.0f);
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[2][2], 90.0f);
}

TEST_F(HalfPolarAxisTest, TickStyleStaysAboveTheDiameter) {
  axis(1).AxisGridStyle = 0;
  axis(1).PolarAmpMinorStep = 5;
  DrawHalfPolarAxis(ctx, 1);
  int below = 0;
  for (const gdi::Call* c : calls(Op::LineTo)) below += c->a[1] > 500;
  for (const gdi::Call* c : calls(Op::MoveTo)) below += c->a[1] > 500;
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(hasSegment("500,100-500,500"));  // the vertical radius
  EXPECT_TRUE(hasSegment("800,500-800,487"));  // end tick of arc 30, R/30 high
  EXPECT_TRUE(hasSegment("513,200-487,200"));  // top tick of arc 30, R/15 across
  EXPECT_TRUE(hasSegment("850,500-850,493"));  // minor end tick at 35, R/60 high
}

TEST_F(HalfPolarAxisTest, UnitLabelAndMainTitleGoUnderTheNumbers) {
  axis(1).AmpTitleText = "dB";
  axis(1).MainTitleText = "Main";
  DrawHalfPolarAxis(ctx, 1);
  // Unit label centred at R - 1.5 rings right of the centre, one title size below the diameter.
  EXPECT_FLOAT_EQ(hits[1].AmpTitleHitRect[1][1], 74.0f);
  EXPECT_FLOAT_EQ(hits[1].AmpTitleHitRect[2][2], 47.0f);
  // Main title from Cy - 2 FU - 0.3 FM.
  EXPECT_FLOAT_EQ(hits[1].MainTitleHitRect[2][2], 50.0f - 6.0f - 1.8f);
}

TEST_F(HalfPolarAxisTest, WhiteFrameHidesTheOuterArcButNotTheDiameter) {
  axis(1).FrameLineColor = core::kWhite;
  DrawHalfPolarAxis(ctx, 1);
  EXPECT_TRUE(hasSegment("900,500-100,500"));
  // Nothing reaches the outer rim but the diameter's ends.
  for (const gdi::Call* c : calls(Op::LineTo)) {
    const double r = std::hypot(c->a[0] - 500, c->a[1] - 500);
    if (r > 395.0) {
      EXPECT_EQ(c->a[1], 500) << c->describe();
    }
  }
}

}  // namespace
}  // namespace lobirex::engines
