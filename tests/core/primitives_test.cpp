// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric primitives on the recording device, their extents in a measuring pass, and
// the math functions.
#include "core/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/canvas_fixture.h"

namespace lobirex::core {
namespace {

using gdi::Op;
using Lines = std::vector<std::string>;
using testing::CanvasTest;

constexpr float kPi = 3.1415927f;

TEST(PrimitiveMath, ArcTan2AcrossTheQuadrantsAndItsDeadZone) {
  struct Case {
    float y, x, expected;
  } cases[] = {
      {0.0f, 0.0f, 0.0f},
      {1.0f, 0.0f, kPi / 2},
      {-1.0f, 0.0f, -kPi / 2},
      {0.0f, 1.0f, 0.0f},
      {1.0f, 1.0f, kPi / 4},
      {1.0f, -1.0f, 3 * kPi / 4},
      {-1.0f, -1.0f, -3 * kPi / 4},
      // Straight left is -pi; a hair above it comes out just below -pi, a hair below just
      // above it.
      {0.0f, -1.0f, -kPi},
      {1e-6f, -1.0f, -kPi - 1e-6f},
      {-1e-6f, -1.0f, -kPi + 1e-6f},
      // Right at the dead zone's edge the single-precision angle decides: atan(-1e-5) lies a
      // hair above -1e-5 in double precision but rounds onto it, so pi is added.
      {1e-5f, -1.0f, kPi - 1e-5f},
      // x within 1e-5 of zero counts as vertical.
      {2.0f, 5e-6f, kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ArcTan2(" << c.y << ", " << c.x << ")");
    EXPECT_NEAR(ArcTan2(c.y, c.x), c.expected, 1e-6f);
  }
  // Left of the vertical, pi is added as the single-precision 3.14159274: the double
  // 3.1415927 would give 2.11121583, one float step lower.
  EXPECT_EQ(ArcTan2(5.0f, -3.0f), 2.11121607f);
  EXPECT_EQ(ArcTan2(-5.0f, -3.0f), -2.11121607f);
}

TEST(PrimitiveMath, ArcCosAndLog10Floor) {
  EXPECT_EQ(ArcCos(0.99995f), 0.0f);
  EXPECT_EQ(ArcCos(-0.99995f), kPi);
  EXPECT_NEAR(ArcCos(0.0f), kPi / 2, 1e-6f);
  EXPECT_NEAR(ArcCos(0.5f), kPi / 3, 1e-6f);
  EXPECT_NEAR(ArcCos(-0.5f), 2 * kPi / 3, 1e-6f);

  EXPECT_EQ(Log10Floor(0.0f), -10.0f);
  EXPECT_EQ(Log10Floor(-5.0f), -10.0f);
  EXPECT_EQ(Log10Floor(std::numeric_limits<float>::quiet_NaN()), -10.0f);
  EXPECT_NEAR(Log10Floor(1e-10f), -10.0f, 1e-5f);
  EXPECT_EQ(Log10Floor(1000.0f), 3.0f);
  EXPECT_NEAR(Log10Floor(2.0f), 0.30103f, 1e-6f);
}

TEST(PrimitiveMath, ArcSweepAndPointCount) {
  EXPECT_EQ(arcSweep(0, 360), 360.0f);
  EXPECT_EQ(arcSweep(90, 90), 360.0f);
  EXPECT_EQ(arcSweep(300, 60), 120.0f);
  struct Case {
    float sweep, r;
    int n;
  } cases[] = {
      {90, 1, 6},         // 1.57 mm: still six points
      {360, 150, 1886},   // 942 mm
      {360, 300, 3601},   // capped
      {360, 1e6f, 3601},  // far beyond a 16-bit count: still capped, never wrapped
      {360, 0, 6},
      {360, std::numeric_limits<float>::infinity(), 3601},
      {360, std::numeric_limits<float>::quiet_NaN(), 3601},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sweep << " degrees, r " << c.r);
    EXPECT_EQ(arcPointCount(c.sweep, c.r), c.n);
  }
}

using PrimitivesTest = CanvasTest;

TEST_F(PrimitivesTest, FiguresMapPagePointsToTheDevice) {
  DrawLine(cv, 1.0f, 2.0f, 3.0f, 4.0f);
  DrawRectangle(cv, 10.0f, 20.0f, 30.0f, 40.0f);
  DrawEllipse(cv, 10.0f, 20.0f, 30.0f, 40.0f);
  // Halves go to the even neighbour: 0.25 mm is 2.5 units, 0.35 mm 3.5.
  DrawLine(cv, 0.25f, 0.35f, 0.45f, 0.15f);
  EXPECT_EQ(form.log(), (Lines{"MoveTo 10 980", "LineTo 30 960", "Rectangle 100 800 300 600",
                               "Ellipse 100 800 300 600", "MoveTo 2 996", "LineTo 4 998"}));
}

TEST_F(PrimitivesTest, CircleIsTenUnitsLargerOnTheScreenAndTheEnhancedMetafile) {
  gdi::RecordingDevice other;
  state.PrinterDC = &other;
  state.MetafileDC = &other;
  struct Case {
    std::int16_t target;
    const char* expected;
  } cases[] = {
      {kTargetScreen, "Ellipse 450 450 560 560"},
      {kTargetPrinter, "Ellipse 450 450 550 550"},
      {kTargetWindowsMetafile, "Ellipse 450 450 550 550"},
      {kTargetEnhancedMetafile, "Ellipse 450 450 560 560"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    form.clearCalls();
    other.clearCalls();
    state.OutputTarget = c.target;
    DrawCircle(cv, 50.0f, 50.0f, 5.0f);
    const Lines drawn = c.target == kTargetScreen ? form.log() : other.log();
    EXPECT_EQ(drawn, Lines{c.expected});
  }
  // A circle past the device range saturates, the screen's extra units included.
  form.clearCalls();
  state.OutputTarget = kTargetScreen;
  DrawCircle(cv, 50.0f, 50.0f, 1e30f);
  EXPECT_EQ(form.log(), Lines{"Ellipse -2147483648 -2147483648 2147483647 2147483647"});
}

TEST_F(PrimitivesTest, TargetOutsideTheKnownOnesDrawsNothing) {
  state.OutputTarget = 7;
  DrawLine(cv, 1, 2, 3, 4);
  DrawCircle(cv, 50, 50, 5);
  DrawArc(cv, 50, 50, 10, 0, 360, 0, 1, 0.1f);
  state.Selection.CurrentMarkerType = kMarkerCross;
  DrawMarkerShape(cv, 5, 5);
  EXPECT_TRUE(form.calls().empty());
}

TEST_F(PrimitivesTest, MeasuringWidensTheExtentByWhatEachFigureWouldCover) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    GraphExtents expected;  // min x, max x, min y, max y
  } cases[] = {
      {"line", [&] { DrawLine(cv, 10, 20, 5, 30); }, {5, 10, 20, 30}},
      {"rectangle", [&] { DrawRectangle(cv, 10, 20, 5, 30); }, {5, 10, 20, 30}},
      {"ellipse", [&] { DrawEllipse(cv, 10, 20, 5, 30); }, {5, 10, 20, 30}},
      {"circle", [&] { DrawCircle(cv, 50, 40, 5); }, {45, 55, 35, 45}},
      // 300 to 60 degrees passes 0 but not 90: the right extreme and the end points.
      {"arc through 0",
       [&] { DrawArc(cv, 0, 0, 10, 300, 60, 0, 1, 0.1f); },
       {5, 10, -8.660254f, 8.660254f}},
      {"arc 45 to 135",
       [&] { DrawArc(cv, 0, 0, 10, 45, 135, 0, 1, 0.1f); },
       {-7.071068f, 7.071068f, 7.071068f, 10}},
      {"full circle from 90",
       [&] { DrawArc(cv, 0, 0, 10, 90, 90, 0, 1, 0.1f); },
       {-10, 10, -10, 10}},
      {"marker",
       [&] {
         state.Selection.CurrentMarkerType = kMarkerSquare;
         state.Selection.CurrentMarkerSize = 4;
         DrawMarkerShape(cv, 7, 8);
       },
       {7, 7, 8, 8}},
      {"no marker",
       [&] {
         state.Selection.CurrentMarkerType = kMarkerNone;
         DrawMarkerShape(cv, 7, 8);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startMeasuring();
    c.draw();
    EXPECT_NEAR(state.Extents.ExtentMinX, c.expected.ExtentMinX, 1e-4f);
    EXPECT_NEAR(state.Extents.ExtentMaxX, c.expected.ExtentMaxX, 1e-4f);
    EXPECT_NEAR(state.Extents.ExtentMinY, c.expected.ExtentMinY, 1e-4f);
    EXPECT_NEAR(state.Extents.ExtentMaxY, c.expected.ExtentMaxY, 1e-4f);
  }
  EXPECT_TRUE(form.calls().empty());
}

TEST_F(PrimitivesTest, ArcIsDrawnWithItsPointCountAsChordsOfItsOwnPen) {
  // A view large enough for the whole circle.
  view.ViewOriginX = -400.0f;
  view.ViewOriginY = -400.0f;
  view.ViewWidthMm = 800.0f;
  view.ViewHeightMm = 800.0f;
  struct Case {
    float r, a1, a2;
    int points;
  } cases[] = {{1, 0, 90, 6}, {150, 0, 360, 1886}, {300, 10, 10, 3601}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    form.clearCalls();
    DrawArc(cv, 0, 0, c.r, c.a1, c.a2, gdi::rgb(0, 0, 255), kLineSolid, 0.3f);
    EXPECT_EQ(count(Op::CreatePen), 1);
    EXPECT_EQ(first(Op::CreatePen)->pen.color, gdi::rgb(0, 0, 255));
    EXPECT_EQ(count(Op::LineTo), c.points - 1);
  }
  // The full circle from 0 ends where it starts.
  form.clearCalls();
  DrawArc(cv, 0, 0, 150, 0, 360, 0, kLineSolid, 0.3f);
  EXPECT_EQ(points(Op::MoveTo).front(), points(Op::LineTo).back());
  EXPECT_EQ(points(Op::MoveTo).front(), mapToDevice(view, 150, 0));
  // White and line type 0 draw nothing.
  form.clearCalls();
  DrawArc(cv, 0, 0, 50, 0, 90, gdi::rgb(255, 255, 255), kLineSolid, 0.3f);
  DrawArc(cv, 0, 0, 50, 0, 90, 0, kLineNone, 0.3f);
  EXPECT_EQ(count(Op::LineTo), 0);
}

TEST_F(PrimitivesTest, ArcOutsideTheViewIsCutAtTheViewsEdge) {
  // Centre on the left edge of the 0..100 view: only the right half is drawn.
  DrawArc(cv, 0, 50, 20, 0, 360, 0, kLineSolid, 0.3f);
  for (const gdi::Point& p : points(Op::LineTo)) EXPECT_GE(p.x, 0);
  for (const gdi::Point& p : points(Op::MoveTo)) EXPECT_GE(p.x, 0);
  EXPECT_GT(count(Op::LineTo), 100);
}

TEST_F(PrimitivesTest, MarkerShapes) {
  state.SelectPenAndBrush(form, cv.k(), kMarkerSquare, 2.0f, 0.2f, 0, -1, gdi::rgb(255, 0, 0));
  form.clearCalls();
  struct Case {
    std::int16_t type;
    Lines expected;
  } cases[] = {
      {kMarkerSquare, {"Rectangle 490 510 510 490"}},
      {kMarkerCircle, {"Ellipse 490 490 520 520"}},  // 10 units larger on the screen
      // Equilateral, side 2, centroid on the point: apex 1.1547 mm above, base 0.5774 below;
      // three lines even with a filling brush.
      {kMarkerTriangle,
       {"MoveTo 500 488", "LineTo 490 506", "MoveTo 490 506", "LineTo 510 506", "MoveTo 510 506",
        "LineTo 500 488"}},
      {kMarkerInvTriangle,
       {"MoveTo 500 512", "LineTo 490 494", "MoveTo 490 494", "LineTo 510 494", "MoveTo 510 494",
        "LineTo 500 512"}},
      {kMarkerCross, {"MoveTo 490 510", "LineTo 510 490", "MoveTo 490 490", "LineTo 510 510"}},
      {kMarkerNone, {}},
      {9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    form.clearCalls();
    state.Selection.CurrentMarkerType = c.type;
    DrawMarkerShape(cv, 50.0f, 50.0f);
    EXPECT_EQ(form.log(), c.expected);
  }
  state.RestoreBrush(form);
  EXPECT_TRUE(form.violations().empty());
}

}  // namespace
}  // namespace lobirex::core
