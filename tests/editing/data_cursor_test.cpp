// SPDX-License-Identifier: GPL-3.0-or-later
// The data cursor on small documents: the four stages, the catch radius, the projection of
// each axis kind, the readout texts, the mark, and the keys that step it.
#include "editing/data_cursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/formula_line_points.h"
#include "editing/data_cursor_keys.h"
#include "editing/page_marks.h"
#include "platform/gdi/recording_device.h"

namespace lobirex::editing {
namespace {

using core::kTrue;

// A page of 100 window units to the millimetre (zoom 1 = 100 %), axes added by hand, and no
// series drawing anything until a test binds one.
class CursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& st : doc->series) st.SeriesAxisNo = 0;
    setZoom(1.0f);
  }

  void setZoom(float zoom) {
    view.ViewOriginX = 0.0f;
    view.ViewOriginY = 0.0f;
    view.ViewWidthMm = 100.0f;
    view.ViewHeightMm = 100.0f;
    view.ViewScreenLeft = 0.0f;
    view.ViewScreenTop = 10000.0f * zoom;
    view.ViewScreenWidth = 10000.0f * zoom;
    view.ViewScreenHeight = -10000.0f * zoom;
  }

  core::Axis& newAxis(std::int16_t kind) {
    const int n = ++doc->AxisCount;
    core::Axis& ax = doc->axes[static_cast<std::size_t>(n)];
    ax = core::Axis{};
    ax.AxisKind = kind;
    (*hits)[n] = core::AxisPageHits{};
    return ax;
  }

  // Page mm equal data values: frame 0..100 both ways.
  core::Axis& rectAxis(float left = 0, float bottom = 0, float size = 100) {
    core::Axis& ax = newAxis(core::stored(core::AxisKind::Rect));
    ax.RectFrameLeft = left;
    ax.RectFrameBottom = bottom;
    ax.RectFrameWidth = size;
    ax.RectFrameHeight = size;
    ax.RectXLeft = 0;
    ax.RectXRight = size;
    ax.RectYBottom = 0;
    ax.RectYTop = size;
    core::setHitRect((*hits)[doc->AxisCount].AxisBodyHitRect, left, bottom, left + size,
                     bottom + size);
    return ax;
  }

  // Centre (50, 50), radius 40, level 0 at the circle and -40 at the centre (1 mm a dB),
  // angle 0 at the top, clockwise.
  core::Axis& polarAxis(std::int16_t kind = core::stored(core::AxisKind::Polar)) {
    core::Axis& ax = newAxis(kind);
    ax.PolarCenterX = 50;
    ax.PolarCenterY = 50;
    ax.PolarRadius = 40;
    ax.PolarAmpOuter = 0;
    ax.PolarAmpCenter = -40;
    ax.PolarTopAngle = 0;
    ax.PolarDirection = 1;
    const float top = kind == core::stored(core::AxisKind::HalfPolar) ? 50.0f : 10.0f;
    core::setHitRect((*hits)[doc->AxisCount].AxisBodyHitRect, 10, top, 90, 90);
    return ax;
  }

  int addTrace(const std::vector<std::pair<float, float>>& points) {
    const int t = ++doc->TraceCount;
    core::TraceRecord& tr = doc->traces[static_cast<std::size_t>(t)];
    tr.TraceStart = doc->PoolNext;
    tr.TracePoints = static_cast<std::int32_t>(points.size());
    for (const auto& [a, v] : points) {
      doc->PoolAngle.push_back(a);
      doc->PoolAmp.push_back(v);
    }
    doc->PoolNext += tr.TracePoints;
    return t;
  }

  core::SeriesStyle& bind(int s, int axis, int trace) {
    core::SeriesStyle& st = doc->series[static_cast<std::size_t>(s)];
    st.SeriesAxisNo = static_cast<std::int16_t>(axis);
    st.SeriesDataNo = static_cast<std::int16_t>(trace);
    return st;
  }

  // A level line (kind 1, a = 0) from x1 to x2 at `level`, sampled as the full redraw does.
  core::SpecLine& addLine(float x1, float x2, float level, float deltaA = 0) {
    const int j = ++doc->SpecLineCount;
    core::SpecLine& line = doc->specLines[static_cast<std::size_t>(j)];
    line = core::SpecLine{};
    line.SpecLineFunc = core::kLimitLinear;
    line.SpecLineX1 = x1;
    line.SpecLineX2 = x2;
    line.SpecLineB = level;
    line.SpecLineDeltaA = deltaA;
    core::BuildSpecLinePoints(*doc);
    return line;
  }

  CursorSearch click(float x, float y) {
    CursorSearch found = searchDataCursor(*doc, *hits, view, x, y);
    applyCursorSearch(found, cursor);
    return found;
  }

  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  std::unique_ptr<core::PageHits> hits = std::make_unique<core::PageHits>();
  core::PageView view;
  DataCursor cursor;
};

TEST_F(CursorTest, CatchRadiusIsStrictlyBelowOneHundredWindowUnits) {
  rectAxis();
  bind(1, 1, addTrace({{50, 50}}));
  struct Case {
    float zoom;
    float dx;  // mm from the point
    bool found;
  };
  const Case cases[] = {
      {1.0f, 0.99f, true}, {1.0f, 1.0f, false},  // 99 and 100 units at 100 %
      {1.0f, 0.6f, true},  {2.0f, 0.6f, false},  // 200 %: half the millimetres
      {2.0f, 0.49f, true},
  };
  for (const Case& c : cases) {
    setZoom(c.zoom);
    const CursorSearch found = click(50 + c.dx, 50);
    EXPECT_EQ(found.stage == CursorStage::TracePoint, c.found) << c.zoom << " " << c.dx;
    if (!c.found) {
      // Inside the frame the search falls through to the axis body.
      EXPECT_EQ(found.stage, CursorStage::AxisBody);
      EXPECT_EQ(found.status, "Axis 1");
    }
  }
}

TEST_F(CursorTest, TiesGoToTheLowerAxisThenSeriesThenPoint) {
  rectAxis();
  rectAxis();
  // The same point on axis 2 through series 1 and on axis 1 through series 3 and 2.
  const int t = addTrace({{40, 40}, {40.5f, 40}});
  bind(1, 2, t);
  bind(3, 1, t);
  bind(2, 1, t);
  CursorSearch found = click(40, 40);
  EXPECT_EQ(found.axis, 1);
  EXPECT_EQ(found.series, 2);
  EXPECT_EQ(found.point, 1);
  EXPECT_EQ(cursor.CursorAxis, 1);
  // Halfway between the two points of one trace: the lower index.
  found = click(40.25f, 40);
  EXPECT_EQ(found.point, 1);
}

TEST_F(CursorTest, LineTiesGoToTheLowerLineThenPoint) {
  rectAxis();
  addLine(0, 500, 30);  // samples at every whole x
  addLine(0, 500, 30);
  CursorSearch found = click(20, 30);
  EXPECT_EQ(found.stage, CursorStage::LimitLinePoint);
  EXPECT_EQ(found.line, 1);
  EXPECT_EQ(found.point, 21);
  found = click(20.5f, 30);  // between samples 21 and 22
  EXPECT_EQ(found.point, 21);
  EXPECT_EQ(found.status, "Spec Line# = 1  Point# = 21   (Ang. = 20.00, Amp. = 30.00)");
  EXPECT_EQ(cursor.CursorOnSpecLine, kTrue);
  EXPECT_EQ(cursor.CursorOnTrace, 0);
}

TEST_F(CursorTest, ReadoutShowsTheSeriesConversions) {
  rectAxis().RectYTop = 1;  // levels 0..1 over 100 mm
  core::SeriesStyle& st = bind(1, 1, addTrace({{0.0f, -40.0f}, {1.5708f, -6.0206f}}));
  st.SeriesRadToDeg = kTrue;
  st.SeriesDbToLinear = kTrue;
  const CursorSearch found = click(90, 50);
  ASSERT_EQ(found.stage, CursorStage::TracePoint);
  EXPECT_EQ(found.status, "Data# = 1  Point# = 2   (Ang. = 90.00, Amp. = 0.50)");
}

TEST_F(CursorTest, TraceReadoutText) {
  EXPECT_EQ(traceReadout(3, 12, -30.0, -2.5),
            "Data# = 3  Point# = 12   (Ang. = -30.00, Amp. = -2.50)");
  EXPECT_EQ(limitLineReadout(7, 501, 0.004, -0.004, true),
            "Spec Line# = 7  Point# = 501   (Ang. = 0.00, Amp. = 0.00) (Symmetry Line) ");
  EXPECT_EQ(axisReadout(3), "Axis 3");
}

TEST_F(CursorTest, SearchRecordsTheCursorOfAFoundTracePoint) {
  rectAxis().RectXLeft = -100;  // x: -100..100 over 100 mm
  std::vector<std::pair<float, float>> points;
  for (int k = 1; k <= 20; ++k) points.emplace_back(-52.0f + 2.0f * k, 40.0f);  // -30 at 11
  addTrace({{0, 0}});
  addTrace({{0, 0}});
  bind(4, 1, addTrace(points));
  const CursorSearch found = click(35, 40);
  ASSERT_EQ(found.stage, CursorStage::TracePoint);
  EXPECT_EQ(found.status, "Data# = 3  Point# = 11   (Ang. = -30.00, Amp. = 40.00)");
  EXPECT_EQ(cursor.CursorOnTrace, kTrue);
  EXPECT_EQ(cursor.CursorSeries, 4);
  EXPECT_EQ(cursor.CursorTrace, 3);
  EXPECT_EQ(cursor.CursorPoint, 11);
  EXPECT_EQ(cursor.CursorRightIsNext, kTrue);
  // The cross-hair spans the frame through the point.
  EXPECT_EQ(found.mark.shape, CursorMark::Shape::CrossHair);
  EXPECT_DOUBLE_EQ(found.mark.x, 35.0);
  EXPECT_DOUBLE_EQ(found.mark.left, 0.0);
  EXPECT_DOUBLE_EQ(found.mark.top, 100.0);
}

TEST_F(CursorTest, MirroredLineReadsTheMirroredAngle) {
  rectAxis().RectXLeft = -100;  // x: -100..100 over 100 mm
  addLine(0, 500, 50, 10);      // sample 21 at angle 30, its copy at 2 * 10 - 30
  doc->SpecLineSymmetric = kTrue;
  const CursorSearch found = click(45, 50);  // angle -10
  ASSERT_EQ(found.stage, CursorStage::MirrorLinePoint);
  EXPECT_EQ(found.point, 21);
  EXPECT_EQ(found.status,
            "Spec Line# = 1  Point# = 21   (Ang. = -10.00, Amp. = 50.00) (Symmetry Line) ");
  // The copy runs the other way, so Right steps to the previous sample.
  EXPECT_EQ(cursor, (DataCursor{0, 0, kTrue, 1, 0, 0, 1, 21, 0}));
}

TEST_F(CursorTest, PolarCandidatesLieInsideTheRing) {
  polarAxis();
  polarAxis(core::stored(core::AxisKind::HalfPolar));
  struct Case {
    const char* what;
    int axis;
    float angle;
    float level;
    float pressX;
    float pressY;
    bool found;
  };
  const Case cases[] = {
      {"20 dB up", 1, 0, -20, 50, 70, true},
      {"level below the centre (drawn at the centre)", 1, 0, -41, 50, 50, false},
      {"0.05 mm from the centre", 1, 0, -39.95f, 50, 50.05f, false},
      {"0.2 mm from the centre", 1, 0, -39.8f, 50, 50.2f, true},
      {"on the outer circle", 1, 90, 0, 90, 50, true},
      {"0.1 mm beyond the circle", 1, 90, 0.1f, 90.1f, 50, false},
      {"half circle, above the diameter", 2, 90, -20, 70, 50.5f, true},
      {"half circle, below the diameter", 2, 180, -20, 50, 30, false},
  };
  for (const Case& c : cases) {
    doc->TraceCount = 0;
    doc->PoolNext = 1;
    doc->PoolAngle.resize(1);
    doc->PoolAmp.resize(1);
    bind(1, c.axis, addTrace({{c.angle, c.level}}));
    const CursorSearch found = click(c.pressX, c.pressY);
    EXPECT_EQ(found.stage == CursorStage::TracePoint, c.found) << c.what;
  }
}

TEST_F(CursorTest, RectangularFrameEdgeIsInsideAndATouchBeyondIsNot) {
  rectAxis();
  bind(1, 1, addTrace({{100.0f, 50.0f}, {50.0f, 100.001f}}));
  EXPECT_EQ(click(100, 50).stage, CursorStage::TracePoint);
  EXPECT_EQ(click(50, 100.001f).stage, CursorStage::Nothing);
}

TEST_F(CursorTest, UnreadableValuesAndFlatAxesGiveNoCandidate) {
  core::Axis& flat = rectAxis();
  rectAxis();
  // A level far beyond single precision once linear, and a trace on a flat axis.
  bind(1, 2, addTrace({{50, 1.0e30f}})).SeriesDbToLinear = kTrue;
  bind(2, 1, addTrace({{50, 60}}));
  flat.RectXRight = flat.RectXLeft;
  const CursorSearch found = click(50, 60);
  EXPECT_EQ(found.stage, CursorStage::AxisBody);
  EXPECT_EQ(found.lastBestAxis, 0);
}

TEST_F(CursorTest, SmithChartHasLevelZeroAtItsCentre) {
  core::Axis& ax = polarAxis(core::stored(core::AxisKind::Smith));
  ax.PolarAmpOuter = 1;
  ax.PolarAmpCenter = 5;  // what a file may hold; the chart draws with 0
  ax.PolarTopAngle = 90;
  ax.PolarDirection = -1;
  bind(1, 1, addTrace({{0, 0.5f}, {10, 0.5f}}));
  const CursorSearch found = click(70, 50);
  ASSERT_EQ(found.stage, CursorStage::TracePoint);
  EXPECT_EQ(found.point, 1);
  EXPECT_EQ(found.mark.shape, CursorMark::Shape::Radius);
  EXPECT_NEAR(found.mark.outerX, 90.0, 1e-5);
  // Counter-clockwise axis: Right (clockwise) goes to smaller angles.
  EXPECT_EQ(found.rightIsNext, 0);
}

TEST_F(CursorTest, LinesAreFoundOnlyWhereTheEnginesDrawThem) {
  core::Axis& smith = polarAxis(core::stored(core::AxisKind::Smith));
  smith.PolarAmpOuter = 40;
  core::Axis& off = rectAxis();
  off.SpecLinesOnAxis = core::kFalse;
  addLine(0, 500, 30);  // on both axes by its own flags
  // Its samples on the Smith chart (radius 30 mm) and on the switched-off frame.
  EXPECT_EQ(click(50, 80).stage, CursorStage::AxisBody);
  EXPECT_EQ(click(20, 30).stage, CursorStage::AxisBody);
  off.SpecLinesOnAxis = kTrue;
  EXPECT_EQ(click(20, 30).stage, CursorStage::LimitLinePoint);
  EXPECT_EQ(cursor.CursorAxis, 2);
}

TEST_F(CursorTest, AxisBodyOrEmptyPaperClearsThePlaceFlags) {
  rectAxis(0, 0, 10);
  rectAxis(20, 0, 10);
  rectAxis(40, 0, 10);
  cursor = DataCursor{kTrue, kTrue, kTrue, 2, 1, 1, 1, 1, kTrue};
  CursorSearch found = click(45, 5);
  EXPECT_EQ(found.status, "Axis 3");
  EXPECT_EQ(found.pickAxis, 3);
  EXPECT_EQ(cursor, (DataCursor{0, 0, 0, 2, 1, 1, 1, 1, kTrue}));
  found = click(80, 80);
  EXPECT_EQ(found.stage, CursorStage::Nothing);
  EXPECT_EQ(found.status, "");
  EXPECT_EQ(found.pickAxis, 4);
}

TEST_F(CursorTest, AxisBodiesOfThePolarKindsAreTheirCircles) {
  polarAxis();                                         // 1: circle round (50, 50), radius 40
  polarAxis(core::stored(core::AxisKind::HalfPolar));  // 2: the upper half of the same circle
  polarAxis(core::stored(core::AxisKind::Smith));      // 3: as 1
  struct Case {
    float x, y;
    const char* status;
  } cases[] = {
      {50, 89, "Axis 1"},  // inside the circle
      {87, 87, ""},        // inside the square, outside the circle
      {20, 51, "Axis 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(click(c.x, c.y).status, c.status) << c.x << " " << c.y;
  doc->axes[1].AxisShown = 0;  // hidden axes are skipped
  EXPECT_EQ(click(50, 60).status, "Axis 2");
  EXPECT_EQ(click(50, 40).status, "Axis 3");  // below the half circle's diameter
}

TEST_F(CursorTest, CursorAxisFollowsTheLastBestOfAFailedStage) {
  rectAxis();
  rectAxis(200, 0);
  bind(1, 2, addTrace({{10, 10}}));  // page (210, 10): far from the click
  cursor.CursorAxis = 1;
  click(50, 50);
  EXPECT_EQ(cursor.CursorAxis, 2);
}

TEST_F(CursorTest, OnePointTraceStaysOnItsPoint) {
  rectAxis();
  bind(1, 1, addTrace({{50, 50}}));
  addTrace({{10, 10}, {20, 20}});  // the next points in the pool
  const CursorSearch found = click(50, 50);
  EXPECT_EQ(found.rightIsNext, kTrue);
  for (int key : {kKeyRight, kKeyLeft}) {
    const KeyStep step = stepPageKey(key, *doc, {}, cursor);
    EXPECT_TRUE(step.showCursor);
    EXPECT_EQ(cursor.CursorPoint, 1);
    EXPECT_EQ(showDataCursor(*doc, cursor).status,
              "Data# = 1  Point# = 1   (Ang. = 50.00, Amp. = 50.00)");
  }
}

TEST_F(CursorTest, MarkIsDrawnRedInWindowUnits) {
  rectAxis();
  bind(1, 1, addTrace({{30, 40}}));
  gdi::RecordingDevice dev;
  const WindowMark cross = markInWindow(click(30, 40).mark, view);
  polarAxis();
  bind(1, 2, addTrace({{90, -20}}));
  const WindowMark radius = markInWindow(click(70, 50).mark, view);
  {
    MarkPainter marks(dev);
    drawCursorMark(marks, cross);
    drawCursorMark(marks, radius);
  }
  EXPECT_TRUE(dev.violations().empty());
  EXPECT_EQ(dev.log(gdi::Op::LineTo).size(), 3u);
  for (const std::string& pen : dev.log(gdi::Op::CreatePen)) {
    EXPECT_NE(pen.find("SOLID"), std::string::npos) << pen;
    EXPECT_NE(pen.find("0x000000ff"), std::string::npos) << pen;
  }
  // Cross-hair: x = 30 mm from the frame's bottom to its top, then y = 40 mm across it.
  auto point = [](WindowPoint p) { return std::pair{p.x, p.y}; };
  EXPECT_EQ(point(cross.from1), std::pair(3000.0f, 10000.0f));
  EXPECT_EQ(point(cross.to1), std::pair(3000.0f, 0.0f));
  EXPECT_EQ(point(cross.to2), std::pair(10000.0f, 6000.0f));
  // The circle: 50 units round (70, 50) mm.
  const std::vector<std::string> circles = dev.log(gdi::Op::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NE(circles[0].find("6950 4950 7050 5050"), std::string::npos) << circles[0];
}

// ---------------------------------------------------------------------------------------
// Keys

class CursorKeysTest : public CursorTest {
 protected:
  void SetUp() override {
    CursorTest::SetUp();
    rectAxis().RectXRight = 360;
    std::vector<std::pair<float, float>> points;
    for (int k = 0; k < 361; ++k) points.emplace_back(static_cast<float>(k), 50.0f);
    bind(1, 1, addTrace(points));
  }
  KeyStep press(int key) { return stepPageKey(key, *doc, bar, cursor); }
  VerticalBar bar{50, 100, 1, 10, 90};
};

TEST_F(CursorKeysTest, RightAndLeftWrapRoundATrace) {
  cursor = DataCursor{kTrue, 0, 0, 1, 1, 1, 0, 361, kTrue};
  EXPECT_TRUE(press(kKeyRight).showCursor);
  EXPECT_EQ(cursor.CursorPoint, 1);
  press(kKeyLeft);
  EXPECT_EQ(cursor.CursorPoint, 361);
  press(kKeyLeft);
  EXPECT_EQ(cursor.CursorPoint, 360);
  // Stored from high to low angles: Right steps to the previous index.
  cursor.CursorRightIsNext = 0;
  press(kKeyRight);
  EXPECT_EQ(cursor.CursorPoint, 359);
}

TEST_F(CursorKeysTest, LineEndsHoldTheCursor) {
  addLine(0, 360, 20);
  cursor = DataCursor{0, kTrue, 0, 1, 0, 0, 1, 501, kTrue};
  EXPECT_TRUE(press(kKeyRight).showCursor);
  EXPECT_EQ(cursor.CursorPoint, 501);
  cursor.CursorPoint = 1;
  EXPECT_TRUE(press(kKeyLeft).showCursor);
  EXPECT_EQ(cursor.CursorPoint, 1);
  EXPECT_EQ(showDataCursor(*doc, cursor).status,
            "Spec Line# = 1  Point# = 1   (Ang. = 0.00, Amp. = 20.00)");
}

TEST_F(CursorKeysTest, MarkIsHeldInsideTheAxisWhileTheReadoutKeepsTheValue) {
  doc->axes[1].RectXLeft = 10;  // angles below 10 lie left of the frame
  cursor = DataCursor{kTrue, 0, 0, 1, 1, 1, 0, 4, kTrue};
  CursorReadout shown = showDataCursor(*doc, cursor);
  EXPECT_EQ(shown.status, "Data# = 1  Point# = 4   (Ang. = 3.00, Amp. = 50.00)");
  EXPECT_EQ(shown.mark.shape, CursorMark::Shape::CrossHair);
  EXPECT_DOUBLE_EQ(shown.mark.x, 0.0);  // the frame's left edge

  // Polar: below the centre level at the centre, beyond the outer level on the circle; on a
  // half circle nothing below the diameter.
  core::Axis& polar = polarAxis(core::stored(core::AxisKind::HalfPolar));
  const int t = addTrace({{90, -50}, {90, 10}, {180, -20}});
  bind(2, 2, t);
  cursor = DataCursor{kTrue, 0, 0, 2, 2, static_cast<std::int16_t>(t), 0, 1, kTrue};
  shown = showDataCursor(*doc, cursor);
  EXPECT_DOUBLE_EQ(shown.mark.x, 50.0);
  EXPECT_DOUBLE_EQ(shown.mark.y, 50.0);
  cursor.CursorPoint = 2;
  shown = showDataCursor(*doc, cursor);
  EXPECT_NEAR(shown.mark.x, 90.0, 1e-5);
  EXPECT_EQ(shown.status, "Data# = 2  Point# = 2   (Ang. = 90.00, Amp. = 10.00)");
  cursor.CursorPoint = 3;
  shown = showDataCursor(*doc, cursor);
  EXPECT_DOUBLE_EQ(shown.mark.y, polar.PolarCenterY);
  EXPECT_DOUBLE_EQ(shown.mark.outerY, polar.PolarCenterY);
}

TEST_F(CursorKeysTest, ScrollingRunsInReverseAndClamps) {
  cursor = DataCursor{kTrue, 0, 0, 1, 1, 1, 0, 5, kTrue};
  struct Case {
    int key;
    int value;
    int scrollTo;
    bool show;
  };
  const Case cases[] = {
      {kKeyUp, 50, 60, true},       {kKeyUp, 100, 100, true},  // at the top: stays, shows
      {kKeyDown, 50, 40, true},     {kKeyDown, 5, 1, true},
      {kKeyPageUp, 50, 100, false}, {kKeyPageDown, 50, 1, false},  // the mark stays erased
  };
  for (const Case& c : cases) {
    bar.value = c.value;
    const KeyStep step = press(c.key);
    EXPECT_EQ(step.scrollTo, c.scrollTo) << c.key << " " << c.value;
    EXPECT_EQ(step.showCursor, c.show) << c.key;
    EXPECT_FALSE(step.cancelModes);
  }
  EXPECT_EQ(cursor.CursorPoint, 5);
}

TEST_F(CursorKeysTest, WithoutAxisOnlyEscActsAndEscKeepsTheCursor) {
  cursor = DataCursor{kTrue, 0, 0, 1, 1, 1, 0, 5, kTrue};
  const DataCursor before = cursor;
  const KeyStep esc = press(kKeyEscape);
  EXPECT_TRUE(esc.cancelModes);
  EXPECT_FALSE(esc.scrollTo);
  EXPECT_FALSE(esc.showCursor);
  EXPECT_EQ(cursor, before);
  doc->AxisCount = 0;
  EXPECT_TRUE(press(kKeyEscape).cancelModes);
  for (int key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyPageUp, kKeyPageDown, 65}) {
    const KeyStep step = press(key);
    EXPECT_FALSE(step.cancelModes || step.scrollTo || step.showCursor) << key;
  }
  EXPECT_EQ(cursor, before);
}

TEST_F(CursorKeysTest, StaleCursorIsDroppedBeforeAnythingIsRead) {
  struct Case {
    const char* what;
    DataCursor cursor;
  };
  const Case cases[] = {
      {"trace deleted", {kTrue, 0, 0, 1, 1, 2, 0, 5, kTrue}},
      {"point beyond the trace", {kTrue, 0, 0, 1, 1, 1, 0, 362, kTrue}},
      {"axis deleted", {kTrue, 0, 0, 2, 1, 1, 0, 5, kTrue}},
      {"line deleted", {0, kTrue, 0, 1, 0, 0, 1, 5, kTrue}},
      {"mirrored line deleted", {0, 0, kTrue, 1, 0, 0, 1, 5, kTrue}},
  };
  for (const Case& c : cases) {
    cursor = c.cursor;
    EXPECT_FALSE(press(kKeyRight).showCursor) << c.what;
    EXPECT_EQ(cursor, DataCursor{}) << c.what;
    EXPECT_EQ(showDataCursor(*doc, c.cursor).status, "") << c.what;
  }
  // Up still scrolls without the cursor it dropped.
  cursor = cases[0].cursor;
  const KeyStep up = press(kKeyUp);
  EXPECT_EQ(up.scrollTo, 60);
  EXPECT_FALSE(up.showCursor);
  // Without a cursor Left and Right do nothing.
  EXPECT_FALSE(press(kKeyLeft).showCursor);
}

}  // namespace
}  // namespace lobirex::editing
