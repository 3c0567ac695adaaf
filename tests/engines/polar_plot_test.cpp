// SPDX-License-Identifier: GPL-3.0-or-later
// Polar polylines: the mapping of levels and angles, cutting at the circle and the diameter,
// the dash walk that runs on through hidden parts, the markers and the dispatcher.
#include "engines/polar_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/page_pass.h"
#include "core/work_buffers.h"
#include "engines/graph_passes.h"
#include "support/canvas_fixture.h"
#include "support/zig_zag_page.h"

namespace lobirex::engines {
namespace {

constexpr float kTol = 2e-4f;

struct Piece {
  float x1, y1, x2, y2;
};
struct Mark {
  float x, y;
};

// Keeps what a walker produced. Its output shows every length unless given a unit: then
// squares of that side from the origin. It shows the whole page unless given a `seen` area,
// and has no bound unless given a `left` budget of pieces.
class Collect final : public core::PolylineSink {
 public:
  std::optional<core::PageBox> seenArea() const override { return seen; }
  core::PieceBudget* budget() const override { return left ? &*left : nullptr; }
  std::optional<core::PageBox> seen;
  mutable std::optional<core::PieceBudget> left;
  void piece(float x1, float y1, float x2, float y2) override {
    pieces.push_back({x1, y1, x2, y2});
  }
  void marker(float x, float y) override { markers.push_back({x, y}); }
  float unitMm() const override { return unit; }
  float penWidthMm() const override { return pen; }
  bool sameUnit(float x1, float y1, float x2, float y2) const override {
    return unit > 0.0f && std::floor(x1 / unit) == std::floor(x2 / unit) &&
           std::floor(y1 / unit) == std::floor(y2 / unit);
  }
  std::vector<Piece> pieces;
  std::vector<Mark> markers;
  float unit = 0.0f;
  float pen = 0.0f;
};

// Centre at the origin, radius 10, one level unit per millimetre from level 0 at the centre,
// angle A pointing A degrees counter-clockwise from +x: the point (A, L) lies at
// (L cos A, L sin A).
PolarGeometry unitGeometry(std::int16_t half = 0) {
  PolarGeometry g;
  g.centerX = 0.0f;
  g.centerY = 0.0f;
  g.radius = 10.0f;
  g.ampOuter = 10.0f;
  g.ampCenter = 0.0f;
  g.topAngle = 90.0f;
  g.direction = -1;
  g.halfFlag = half;
  return g;
}

void expectPieces(const std::vector<Piece>& got, const std::vector<Piece>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x1, want[i].x1, kTol);
    EXPECT_NEAR(got[i].y1, want[i].y1, kTol);
    EXPECT_NEAR(got[i].x2, want[i].x2, kTol);
    EXPECT_NEAR(got[i].y2, want[i].y2, kTol);
  }
}

TEST(PolarMapper, LevelsAndAnglesFollowTheAxis) {
  // An antenna pattern axis: centre (100, 80), radius 50, -40 dB at the centre, 0 dB at the
  // circle, 0 degrees at the top.
  PolarGeometry g;
  g.centerX = 100.0f;
  g.centerY = 80.0f;
  g.radius = 50.0f;
  g.ampOuter = 0.0f;
  g.ampCenter = -40.0f;
  g.topAngle = 0.0f;
  struct Case {
    const char* name;
    std::int16_t direction;
    float top, angle, level;
    float x, y, rho;
  } cases[] = {
      {"peak at the top", 1, 0, 0, 0, 100, 130, 50},
      {"clockwise: 90 to the right", 1, 0, 90, -20, 125, 80, 25},
      {"counter-clockwise: 90 to the left", -1, 0, 90, -20, 75, 80, 25},
      {"180 at the bottom", 1, 0, 180, -10, 100, 42.5f, 37.5f},
      {"below the centre level sits at the centre", 1, 0, 45, -60, 100, 80, 0},
      {"above the outer level lies beyond the circle", 1, 0, 0, 8, 100, 140, 60},
      {"top angle 90 counter-clockwise: 0 to the right", -1, 90, 0, 0, 150, 80, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.direction = c.direction;
    g.topAngle = c.top;
    const PolarPagePoint p = PolarMapper(g).map(c.angle, c.level);
    EXPECT_NEAR(p.x, c.x, 1e-3f);
    EXPECT_NEAR(p.y, c.y, 1e-3f);
    EXPECT_NEAR(p.rho, c.rho, 1e-3f);
  }
  g.ampOuter = g.ampCenter;
  EXPECT_FALSE(PolarMapper(g).valid());
}

TEST(ClipSegmentToCircle, KeepsTheInsidePieceInDrawingOrder) {
  struct Case {
    const char* name;
    float xN, yN, xP, yP;
    std::int16_t half;
    bool newerInside;
    Piece kept;  // (ClipX2, ClipY2) -> (ClipX1, ClipY1): older towards newer
  } cases[] = {
      {"leaving the circle", 20, 0, 5, 0, 0, false, {5, 0, 10, 0}},
      {"entering the circle", 5, 0, 20, 0, 0, true, {10, 0, 5, 0}},
      {"leaving diagonally", 10, 10, 0, 0, 0, false, {0, 0, 7.0710678f, 7.0710678f}},
      {"half circle: down through the diameter", 0, -5, 0, 5, -1, false, {0, 5, 0, 0}},
      {"half circle: up through the diameter", 3, 4, 3, -4, -1, true, {3, 0, 3, 4}},
      {"half circle: out below the diameter", 8, -1, 5, 0.5f, -1, false, {5, 0.5f, 6, 0}},
      // Crossing the line of the diameter outside the circle: cut at the circle.
      {"half circle: out above the diameter", 20, 5, 0, 5, -1, false, {0, 5, 8.6602540f, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipResults r;
    ClipSegmentToCircle(r, 0, 0, 10, c.xN, c.yN, c.xP, c.yP, c.half, c.newerInside);
    expectPieces({{r.ClipX2, r.ClipY2, r.ClipX1, r.ClipY1}}, {c.kept});
  }
}

TEST(IntersectCircleSegment, TakesTheMeetingPointOnTheSegment) {
  ClipResults r;
  IntersectCircleSegment(r, 0, 0, 10, 5, 0, 20, 0);
  EXPECT_NEAR(r.ClipPointX, 10.0f, kTol);
  IntersectCircleSegment(r, 0, 0, 10, -20, 0, -5, 0);
  EXPECT_NEAR(r.ClipPointX, -10.0f, kTol);
  IntersectCircleSegment(r, 0, 0, 10, 3, 0, 3, 30);  // vertical
  EXPECT_NEAR(r.ClipPointX, 3.0f, kTol);
  EXPECT_NEAR(r.ClipPointY, std::sqrt(91.0f), kTol);
}

// Polar points (angle, level) of the unit geometry.
struct Path {
  std::vector<float> angle;
  std::vector<float> level;
};

TEST(WalkPolarLine, SolidLineIsCutAtTheCircleAndTheDiameter) {
  struct Case {
    const char* name;
    std::int16_t half;
    Path path;
    std::vector<Piece> pieces;
  } cases[] = {
      {"inside", 0, {{0, 90}, {5, 5}}, {{5, 0, 0, 5}}},
      {"out and back in", 0, {{0, 0, 0}, {5, 20, 6}}, {{5, 0, 10, 0}, {10, 0, 6, 0}}},
      // Both ends outside, the chord through the circle: not drawn.
      {"chord across", 0, {{45, 135}, {20, 20}}, {}},
      {"level below the centre level at the centre", 0, {{0, 0}, {-5, 5}}, {{0, 0, 5, 0}}},
      {"half: down through the diameter", -1, {{90, 270}, {5, 5}}, {{0, 5, 0, 0}}},
      {"half: along the diameter", -1, {{0, 180}, {5, 5}}, {{5, 0, -5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collect out;
    walkPolarLine(unitGeometry(c.half), c.path.angle, c.path.level, core::LineCycle(), out);
    expectPieces(out.pieces, c.pieces);
  }
}

TEST(WalkPolarLine, DashPatternRunsOnThroughTheHiddenPart) {
  // Out along +x from 5 mm to 15 mm (beyond the circle) and back to 5 mm: 3 mm dashes,
  // 1.35 mm gaps measured along the whole path, only the pieces inside drawn.
  const core::DashElement e[] = {{3.0f, true}, {1.35f, false}};
  Collect out;
  const std::vector<float> angle = {0, 0, 0};
  const std::vector<float> level = {5, 15, 5};
  walkPolarLine(unitGeometry(), angle, level, core::LineCycle(e), out);
  expectPieces(out.pieces, {{5, 0, 8, 0}, {9.35f, 0, 10, 0}, {10, 0, 8.95f, 0}, {7.6f, 0, 5, 0}});
}

TEST(WalkPolarLine, LineTypesWalkTheirCycles) {
  // One straight 10 mm segment from the centre, with the default pattern lengths.
  const core::LinePattern pattern;
  struct Case {
    std::int16_t type;
    std::vector<float> starts;  // where each drawn piece begins, mm from the centre
    float lastEnd;
  } cases[] = {
      {core::kLineDotted, {0, 1.5f, 3, 4.5f, 6, 7.5f, 9}, 9.75f},
      {core::kLineLongDash, {0, 4.35f, 8.7f}, 10},
      {core::kLineShortDash, {0, 2.85f, 5.7f, 8.55f}, 10},
      {core::kLineDashDot, {0, 4.2f, 5.9f}, 8.9f},
      {core::kLineDashDotDot, {0, 4.2f, 5.9f, 7.6f}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Collect out;
    const std::vector<float> angle = {0, 0};
    const std::vector<float> level = {0, 10};
    walkPolarLine(unitGeometry(), angle, level, core::lineCycleOf(pattern, c.type), out);
    ASSERT_EQ(out.pieces.size(), c.starts.size());
    for (std::size_t i = 0; i < c.starts.size(); ++i)
      EXPECT_NEAR(out.pieces[i].x1, c.starts[i], kTol);
    EXPECT_NEAR(out.pieces.back().x2, c.lastEnd, kTol);
  }
}

TEST(WalkPolarMarkers, EdgeTolerancesAndSpacingAcrossHiddenParts) {
  {
    SCOPED_TRACE("at points");
    Collect out;
    // On the circle: drawn; 0.0001 mm beyond: not; on the diameter of a half circle: drawn;
    // 0.001 mm below it: not.
    const std::vector<float> angle = {0, 90, 180, 270};
    const std::vector<float> level = {10, 10.0001f, 3, 0.001f};
    walkPolarMarkersAtPoints(unitGeometry(-1), angle, level, out);
    ASSERT_EQ(out.markers.size(), 2u);
    EXPECT_NEAR(out.markers[0].x, 10, kTol);
    EXPECT_NEAR(out.markers[1].x, -3, kTol);
  }
  {
    SCOPED_TRACE("spaced");
    // The out-and-back path: markers every 3 mm of path length from the first point, those
    // beyond the circle left out without shifting the others.
    Collect out;
    const std::vector<float> angle = {0, 0, 0};
    const std::vector<float> level = {5, 15, 5};
    walkPolarMarkersSpaced(unitGeometry(), angle, level, 3.0f, out);
    ASSERT_EQ(out.markers.size(), 4u);
    const float xs[] = {5, 8, 10, 7};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(out.markers[i].x, xs[i], kTol);
  }
}

TEST(WalkPolarLine, FarPointsAndBadLengthsEndQuickly) {
  // A point a hundred million millimetres away, and a level that does not map: the walks
  // end, and the pieces inside are still drawn.
  const std::vector<float> angle = {0, 0, 0, 0};
  const std::vector<float> level = {5, 1e8f, NAN, 6};
  const core::DashElement dots[] = {{0.01f, true}, {0.01f, false}};
  Collect line;
  walkPolarLine(unitGeometry(), angle, level, core::LineCycle(dots), line);
  EXPECT_FALSE(line.pieces.empty());
  EXPECT_NEAR(line.pieces.front().x1, 5.0f, kTol);
  Collect marks;
  walkPolarMarkersSpaced(unitGeometry(), angle, level, 0.01f, marks);
  EXPECT_GT(marks.markers.size(), 400u);  // 5 to 10 mm, every 0.01 mm
  EXPECT_LT(marks.markers.size(), 600u);
}

// A walk that fits the pass's budget is walked piece by piece, one that would go past it is
// drawn plain and marked at its points; outside the part the output shows nothing is drawn,
// and the part shown keeps the phase of the whole walk.
TEST(WalkPolarLine, WalksFitTheBudgetWhereTheOutputShowsThem) {
  // A circle of 2 m, and 150 mm of a radius along +x in dots of 0.01 mm.
  PolarGeometry g = unitGeometry();
  g.radius = g.ampOuter = 2000.0f;
  const std::vector<float> angle = {0, 0};
  const std::vector<float> level = {0, 150};
  const core::DashElement dots[] = {{0.01f, true}, {0.01f, false}};
  struct Case {
    const char* name;
    std::optional<core::PageBox> seen;
    std::int64_t budget;
    std::size_t pieces, markers;  // markers every 0.01 mm
  } cases[] = {
      {"within the budget", std::nullopt, 20'000, 7500, 15'001},
      {"beyond it: plain, marked at its points", std::nullopt, 5'000, 1, 2},
      {"only 10 mm of it shown", core::PageBox{100, 110, -1, 1}, 5'000, 500, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collect line;
    line.seen = c.seen;
    line.left = core::PieceBudget(c.budget);
    walkPolarLine(g, angle, level, core::LineCycle(dots), line);
    EXPECT_NEAR(static_cast<double>(line.pieces.size()), static_cast<double>(c.pieces), 1.0);
    if (c.pieces == 1) expectPieces(line.pieces, {{0, 0, 150, 0}});
    Collect marks;
    marks.seen = c.seen;
    marks.left = core::PieceBudget(c.budget);
    walkPolarMarkersSpaced(g, angle, level, 0.01f, marks);
    EXPECT_NEAR(static_cast<double>(marks.markers.size()), static_cast<double>(c.markers), 1.0);
    if (c.seen) {
      const float first = line.pieces.front().x1;
      EXPECT_NEAR(first / 0.02f, std::round(first / 0.02f), 0.25);
      EXPECT_NEAR(marks.markers.front().x, 100.0f, 0.005f);
    }
  }
}

// A pen of 1000 units whose round ends close gaps of 40 units to within 0.4 of one: the
// dashes of the radius are drawn as one piece, which ends where the last dash does.
TEST(WalkPolarLine, APenThatClosesTheGapsDrawsEachSegmentsDashesAsOnePiece) {
  const std::vector<float> angle = {0, 0};
  const std::vector<float> level = {0, 9.7f};
  const core::DashElement dashes[] = {{0.5f, true}, {0.4f, false}};
  Collect out;
  out.unit = 0.01f;
  out.pen = 10.0f;
  walkPolarLine(unitGeometry(), angle, level, core::LineCycle(dashes), out);
  expectPieces(out.pieces, {{0, 0, 9.5f, 0}});
}

// What the output cannot show is not walked: dots shorter than its unit are drawn as the
// plain line they look like, with the dashes' tolerance at the circle; spaced markers come
// one to a unit.
TEST(WalkPolarLine, WhatTheOutputCannotShowIsDrawnAsItLooks) {
  const core::DashElement fine[] = {{0.01f, true}, {0.01f, false}};
  {
    SCOPED_TRACE("a radius");
    const std::vector<float> angle = {0, 0};
    const std::vector<float> level = {0, 10};
    Collect shown;
    shown.unit = 0.1f;
    walkPolarLine(unitGeometry(), angle, level, core::LineCycle(fine), shown);
    expectPieces(shown.pieces, {{0, 0, 10, 0}});
    Collect everything;
    walkPolarLine(unitGeometry(), angle, level, core::LineCycle(fine), everything);
    EXPECT_NEAR(static_cast<double>(everything.pieces.size()), 500.0, 1.0);
  }
  {
    // A chord between two points 0.00005 mm beyond the circle: outside for a solid line,
    // within the dashes' 0.0001 mm, so the plain stand-in for the dots is drawn.
    SCOPED_TRACE("just beyond the circle");
    const std::vector<float> angle = {0, 90};
    const std::vector<float> level = {10.00005f, 10.00005f};
    Collect shown;
    shown.unit = 0.1f;
    walkPolarLine(unitGeometry(), angle, level, core::LineCycle(fine), shown);
    EXPECT_EQ(shown.pieces.size(), 1u);
    Collect solid;
    solid.unit = 0.1f;
    walkPolarLine(unitGeometry(), angle, level, core::LineCycle(), solid);
    EXPECT_TRUE(solid.pieces.empty());
  }
  {
    // Chords between points outside the circle (level 13 at (12, 5) and its mirror images):
    // the dots are drawn where the chord passes through the plot area, and so is the plain
    // line that stands for them; a solid line leaves such a segment out.
    SCOPED_TRACE("chords through the circle");
    const float a = static_cast<float>(std::atan2(5.0, 12.0) * 180.0 / 3.14159265358979);
    const float across = std::sqrt(75.0f);  // half the chord at y = 5
    struct Case {
      std::int16_t half;
      std::vector<float> angle;
      std::vector<Piece> pieces;
    } cases[] = {
        {0, {a, 180 - a}, {{across, 5, -across, 5}}},
        // From below the diameter of a half circle: cut there, at the centre.
        {-1, {180 + a, a}, {{0, 0, 12 * 10 / 13.0f, 5 * 10 / 13.0f}}},
    };
    for (const Case& c : cases) {
      const std::vector<float> level = {13, 13};
      Collect shown;
      shown.unit = 0.1f;
      walkPolarLine(unitGeometry(c.half), c.angle, level, core::LineCycle(fine), shown);
      expectPieces(shown.pieces, c.pieces);
      Collect solid;
      walkPolarLine(unitGeometry(c.half), c.angle, level, core::LineCycle(), solid);
      EXPECT_TRUE(solid.pieces.empty());
    }
  }
  {
    // 0 to 10 mm along +x: markers every 0.2 mm (two spacings of 0.1 within the unit of
    // 0.25 mm), one per square of 0.25 mm.
    SCOPED_TRACE("spaced markers");
    const std::vector<float> angle = {0, 0};
    const std::vector<float> level = {0, 10};
    Collect out;
    out.unit = 0.25f;
    walkPolarMarkersSpaced(unitGeometry(), angle, level, 0.1f, out);
    EXPECT_NEAR(static_cast<double>(out.markers.size()), 41.0, 1.0);
  }
}

class PolarDrawerTest : public core::testing::CanvasTest {
 protected:
  // Centre (50, 50), radius 40, level L at L mm; angle A at A degrees from +x.
  PolarGeometry g = [] {
    PolarGeometry p = unitGeometry();
    p.centerX = 50.0f;
    p.centerY = 50.0f;
    p.radius = 40.0f;
    p.ampOuter = 40.0f;
    return p;
  }();
  const std::vector<float> angle = {0, 0};
  const std::vector<float> level = {0, 10};
};

TEST_F(PolarDrawerTest, DispatcherDrawsEachLineTypeAndTheMarkers) {
  struct Case {
    std::int16_t type;
    gdi::ColorRef color;
    int lines;
  } cases[] = {
      {core::kLineSolid, 0x0000FF, 1},
      {core::kLineDotted, 0, 7},
      {core::kLineLongDash, 0, 3},
      {core::kLineShortDash, 0, 4},
      {core::kLineDashDot, 0, 3},
      {core::kLineDashDotDot, 0, 4},
      {core::kLineNone, 0, 0},
      {core::kLineSolid, 0xFFFFFF, 0},
      {9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    form.clearCalls();
    core::PolylineStyle s;
    s.lineType = c.type;
    s.color = c.color;
    s.widthMm = 0.3f;
    s.markerType = core::kMarkerSquare;
    s.markerSize = 1.0f;
    DrawPolarStyledPolyline(cv, g, angle, level, s);
    EXPECT_EQ(count(gdi::Op::LineTo), c.lines);
    EXPECT_EQ(count(gdi::Op::Rectangle), 2);  // a marker on each point, line or not
  }
  EXPECT_TRUE(form.violations().empty());
  // The solid piece in device units: from the centre (500, 500) to 10 mm right.
  form.clearCalls();
  DrawPolarSolidPolyline(cv, g, angle, level, 0, 0.3f);
  ASSERT_EQ(points(gdi::Op::LineTo).size(), 1u);
  EXPECT_EQ(points(gdi::Op::MoveTo)[0].x, 500);
  EXPECT_EQ(points(gdi::Op::LineTo)[0].x, 600);
  EXPECT_EQ(points(gdi::Op::LineTo)[0].y, 500);
}

TEST_F(PolarDrawerTest, NoPointDrawsNothing) {
  core::PolylineStyle s;
  s.markerType = core::kMarkerCircle;
  DrawPolarStyledPolyline(cv, g, {}, {}, s);
  EXPECT_TRUE(form.calls().empty());
}

// What a pass draws is bounded by what its output holds
// (core::testing::CanvasTest::checkPassesBoundedByTheirOutput), for a radius from the centre
// (0, 5) of a circle of 2 m along +x.
TEST_F(PolarDrawerTest, WhatAPassDrawsIsBoundedByWhatItsOutputHolds) {
  PolarGeometry wide = unitGeometry();
  wide.centerY = 5.0f;
  wide.radius = wide.ampOuter = 2000.0f;
  checkPassesBoundedByTheirOutput([&](const core::PolylineStyle& style, float to) {
    const std::vector<float> along = {0, 0};
    const std::vector<float> levels = {0, to};
    DrawPolarStyledPolyline(cv, wide, along, levels, style);
  });
}

// A page whose dots are far shorter than a pixel costs no more than one with ordinary dots:
// the main window's redraw (1600 x 1000 pixels at 96 dpi, 100 %) of a dotted trace that
// zig-zags across a circle of 100 mm radius, counted in lines and markers drawn. With dots
// of 0.01 mm each diameter holds 10,000 cycles; on the screen they look like a line.
TEST(PolarPage, DotsAndSpacedMarkersFinerThanAPixelCostNoMoreThanOrdinaryOnes) {
  const core::AxisGraphPasses graphs = makeAxisGraphPasses();
  core::OfferedFonts fonts;
  fonts.FontCount = 1;
  fonts.FontList = {"", "Arial"};
  fonts.FontCharSet = {0, 0};
  fonts.FontPitchFamily = {0, 34};
  struct Work {
    std::size_t lines, markers;
  };
  auto workOf = [&](core::Document& doc) {
    gdi::DeviceCaps caps = gdi::RecordingDevice::defaultCaps();
    caps.widthPx = 1600;
    caps.heightPx = 1000;
    caps.dpiX = 96;
    caps.dpiY = 96;
    gdi::RecordingDevice form(caps);
    form.setKeepCalls(false);
    core::DrawingState state(fonts);
    core::PageView view;
    view.DrawAreaWidth = 1600.0f * 15.0f;
    view.DrawAreaHeight = 1000.0f * 15.0f;
    core::SetWorldWindow(view, 0, 0, doc.PaperWidthMm, doc.PaperHeightMm);
    view.ZoomPercent = 100;
    view.ZoomRequest = core::kZoomPercentN;
    auto work = std::make_unique<core::WorkBuffers>();
    EXPECT_TRUE(core::redrawMainPage(core::PageContext{doc, *work, state, form, view, &graphs}));
    EXPECT_TRUE(form.violations().empty());
    return Work{form.countOf(gdi::Op::LineTo), form.countOf(gdi::Op::Ellipse)};
  };
  constexpr std::size_t kPoints = 200;
  const Work fine = workOf(*testing::zigZagDottedPage(0.01f, kPoints));
  const Work plain = workOf(*testing::zigZagDottedPage(0.75f, kPoints));
  EXPECT_GT(plain.lines, kPoints * 100);  // 133 dots a diameter
  EXPECT_LE(fine.lines, 3 * plain.lines);
  // Circles every 0.02 mm against every 0.3 mm (a pixel is 0.26 mm).
  const Work fineMarkers = workOf(*testing::zigZagDottedPage(0.75f, kPoints, 0.02f));
  const Work plainMarkers = workOf(*testing::zigZagDottedPage(0.75f, kPoints, 0.3f));
  EXPECT_GT(plainMarkers.markers, kPoints * 600);
  EXPECT_LE(fineMarkers.markers, 3 * plainMarkers.markers);
}

}  // namespace
}  // namespace lobirex::engines
