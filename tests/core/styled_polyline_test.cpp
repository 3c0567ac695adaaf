// SPDX-License-Identifier: GPL-3.0-or-later
// Line types and markers: the walkers' pieces and marker positions in page millimetres, and
// the drawers on the recording device.
#include "core/styled_polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "support/canvas_fixture.h"

namespace lobirex::core {
namespace {

using gdi::Op;
using testing::CanvasTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Piece {
  float x1, y1, x2, y2;
};

// Keeps what a walker produced. Its output shows every length unless given a unit: then
// squares of that side from the origin; `extent` makes it a measuring pass. It shows the
// whole page unless given a `seen` area, and has no bound unless given a `pieces` budget.
class Collect final : public PolylineSink {
 public:
  std::vector<Piece> pieces;
  std::vector<std::pair<float, float>> markers;
  float unit = 0.0f;
  float pen = 0.0f;
  bool extent = false;
  std::optional<PageBox> seen;
  mutable std::optional<PieceBudget> left;
  void piece(float x1, float y1, float x2, float y2) override {
    pieces.push_back({x1, y1, x2, y2});
  }
  void marker(float x, float y) override { markers.emplace_back(x, y); }
  float unitMm() const override { return unit; }
  bool extentOnly() const override { return extent; }
  float penWidthMm() const override { return pen; }
  bool sameUnit(float x1, float y1, float x2, float y2) const override {
    return unit > 0.0f && std::floor(x1 / unit) == std::floor(x2 / unit) &&
           std::floor(y1 / unit) == std::floor(y2 / unit);
  }
  std::optional<PageBox> seenArea() const override { return seen; }
  PieceBudget* budget() const override { return left ? &*left : nullptr; }
};

// Page millimetres 0..100 both ways, mapped to themselves.
PolylineGeometry pageGeometry(JumpBreak jumps = JumpBreak::Data) {
  PolylineGeometry g;
  g.frame = PlotFrame::pageMm(0, 100, 0, 100);
  g.jumps = jumps;
  return g;
}

struct Points {
  std::vector<float> x, y;
};

// Pieces along the x axis as [from, to] intervals of x.
std::vector<std::pair<float, float>> spans(const std::vector<Piece>& pieces) {
  std::vector<std::pair<float, float>> out;
  for (const Piece& p : pieces) out.emplace_back(p.x1, p.x2);
  return out;
}

void expectSpans(const std::vector<Piece>& pieces,
                 const std::vector<std::pair<float, float>>& expected) {
  const auto got = spans(pieces);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-4f);
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-4f);
  }
}

TEST(LineCycles, EachLineTypeWalksItsCycleWithTheDefaults) {
  const LinePattern p;
  // Along a straight line from x 10 to 21.9: the drawn spans of each type.
  struct Case {
    std::int16_t type;
    std::vector<std::pair<float, float>> spans;
  } cases[] = {
      {kLineSolid, {{10, 21.9}}},
      {kLineDotted,
       {{10, 10.75},
        {11.5, 12.25},
        {13, 13.75},
        {14.5, 15.25},
        {16, 16.75},
        {17.5, 18.25},
        {19, 19.75},
        {20.5, 21.25}}},
      {kLineLongDash, {{10, 13}, {14.35, 17.35}, {18.7, 21.7}}},
      {kLineShortDash, {{10, 11.5}, {12.85, 14.35}, {15.7, 17.2}, {18.55, 20.05}, {21.4, 21.9}}},
      {kLineDashDot, {{10, 13}, {14.2, 14.7}, {15.9, 18.9}, {20.1, 20.6}, {21.8, 21.9}}},
      {kLineDashDotDot, {{10, 13}, {14.2, 14.7}, {15.9, 16.4}, {17.6, 20.6}, {21.8, 21.9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Collect out;
    const float x[] = {10, 21.9f};
    const float y[] = {50, 50};
    walkPattern(pageGeometry(), x, y, lineCycleOf(p, c.type), out);
    expectSpans(out.pieces, c.spans);
  }
}

TEST(LineCycles, DotsAlongTenMillimetres) {
  Collect out;
  const float x[] = {0, 10};
  const float y[] = {50, 50};
  walkPattern(pageGeometry(), x, y, lineCycleOf(LinePattern{}, kLineDotted), out);
  expectSpans(out.pieces,
              {{0, 0.75}, {1.5, 2.25}, {3, 3.75}, {4.5, 5.25}, {6, 6.75}, {7.5, 8.25}, {9, 9.75}});
}

TEST(LineCycles, PhaseCarriesAcrossAVertex) {
  // Long dash, a vertex 2 mm from the start: 2 mm of the first dash on the first segment,
  // 1 mm on the second, then a 1.35 mm gap.
  Collect out;
  const float x[] = {10, 12, 12};
  const float y[] = {50, 50, 60};
  walkPattern(pageGeometry(), x, y, lineCycleOf(LinePattern{}, kLineLongDash), out);
  ASSERT_GE(out.pieces.size(), 3u);
  const Piece& a = out.pieces[0];
  const Piece& b = out.pieces[1];
  const Piece& c = out.pieces[2];
  EXPECT_NEAR(a.x1, 10, 1e-5f);
  EXPECT_NEAR(a.x2, 12, 1e-5f);
  EXPECT_NEAR(b.y1, 50, 1e-5f);
  EXPECT_NEAR(b.y2, 51, 1e-5f);
  EXPECT_NEAR(c.y1, 52.35, 1e-5f);
  EXPECT_NEAR(c.y2, 55.35, 1e-5f);
}

TEST(LineCycles, PiecesAreCutAtTheRectangleAndAWhollyOutsideSegmentRestarts) {
  PolylineGeometry g = pageGeometry();
  g.frame = PlotFrame::pageMm(0, 10, 0, 100);
  const LineCycle dash = lineCycleOf(LinePattern{}, kLineLongDash);  // 3 on, 1.35 off
  {
    // Leaving at x 10: the dash 8.7..11.7 is cut at the edge, nothing beyond, and the
    // pattern does not restart at the edge (the pieces keep their places).
    Collect out;
    const float x[] = {0, 20};
    const float y[] = {50, 50};
    walkPattern(g, x, y, dash, out);
    expectSpans(out.pieces, {{0, 3}, {4.35, 7.35}, {8.7, 10}});
  }
  {
    // 0 -> 9 inside, 9 -> 30 out, 30 -> 40 wholly outside (restart at 40), 40 -> 5 back in:
    // the new dash starts at 40 and the walk reaches the frame in phase with that start.
    Collect out;
    const float x[] = {0, 9, 30, 40, 5};
    const float y[] = {50, 50, 50, 50, 50};
    walkPattern(g, x, y, dash, out);
    // 40 -> 5: dashes start at 40 - 4.35 k; k = 7 gives 9.55..6.55, k = 8 runs from 5.2 to
    // the end of the line.
    ASSERT_FALSE(out.pieces.empty());
    const Piece& last = out.pieces.back();
    EXPECT_NEAR(last.x1, 40 - 4.35f * 8, 1e-3f);  // 5.2
    EXPECT_NEAR(last.x2, 5, 1e-3f);
    const Piece& before = out.pieces[out.pieces.size() - 2];
    EXPECT_NEAR(before.x1, 9.55f, 1e-3f);
    EXPECT_NEAR(before.x2, 6.55f, 1e-3f);
  }
}

TEST(LineCycles, FoldingAndTheJumpBreak) {
  const LineCycle solid;
  struct Case {
    const char* name;
    FoldMode fold;
    JumpBreak jumps;
    std::vector<float> x;
    int pieces;
  } cases[] = {
      // Folded to 170, 179, -179, -170: the jump from 179 to -179 is not joined.
      {"fold -180..180", FoldMode::Minus180To180, JumpBreak::Data, {170, 179, 181, 190}, 2},
      // Folded to 350, 359, 1, 10.
      {"fold 0..360", FoldMode::Zero360, JumpBreak::Data, {350, 359, 361, 370}, 2},
      {"no folding", FoldMode::None, JumpBreak::Data, {170, 179, 181, 190}, 3},
      // Unfolded steps beyond 300 (frequencies): no line at all.
      {"frequencies", FoldMode::None, JumpBreak::Data, {0, 500, 1000}, 0},
      // The same numbers given in page millimetres are joined.
      {"page millimetres", FoldMode::None, JumpBreak::Off, {0, 500, 1000}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolylineGeometry g;
    g.frame = {0, 100, 0, 100, -1000, 1000, 0, 100};
    g.fold = c.fold;
    g.jumps = c.jumps;
    const std::vector<float> y(c.x.size(), 50.0f);
    Collect out;
    walkPattern(g, c.x, y, solid, out);
    EXPECT_EQ(static_cast<int>(out.pieces.size()), c.pieces);
  }
}

TEST(LineCycles, AJumpRestartsThePatternAndTheSpacedMarkers) {
  PolylineGeometry g;
  g.frame = {0, 360, 0, 100, -180, 180, 0, 100};  // 1 mm per degree
  g.fold = FoldMode::Minus180To180;
  const float x[] = {170, 175.5f, 185, 190};  // folded: 170, 175.5, -175, -170
  const float y[] = {50, 50, 50, 50};
  Collect dashes;
  walkPattern(g, x, y, lineCycleOf(LinePattern{}, kLineLongDash), dashes);
  ASSERT_EQ(dashes.pieces.size(), 4u);
  EXPECT_NEAR(dashes.pieces[2].x1, 5, 1e-4f);  // a new dash right at -175 (page 5)
  EXPECT_NEAR(dashes.pieces[2].x2, 8, 1e-4f);
  Collect markers;
  walkMarkersSpaced(g, x, y, 3.0f, markers);
  std::vector<float> mx;
  for (auto [px, py] : markers.markers) mx.push_back(px);
  ASSERT_EQ(mx.size(), 4u);
  EXPECT_NEAR(mx[0], 350, 1e-4f);
  EXPECT_NEAR(mx[1], 353, 1e-4f);
  EXPECT_NEAR(mx[2], 5, 1e-4f);  // a marker on the point after the jump
  EXPECT_NEAR(mx[3], 8, 1e-4f);
}

TEST(Markers, AtPointsWithinTheRectangleAndItsTolerance) {
  Collect out;
  const float x[] = {0, 100, 50, 100.001f, -0.001f, 50};
  const float y[] = {0, 100, 50, 50, 50, 100.00005f};
  walkMarkersAtPoints(pageGeometry(), x, y, out);
  ASSERT_EQ(out.markers.size(), 4u);  // the edges and the point within 0.0001 mm
  EXPECT_EQ(out.markers[3].second, 100.00005f);
}

TEST(Markers, SpacedAlongThePathAcrossVertices) {
  struct Case {
    const char* name;
    std::vector<float> x, y;
    float spacing;
    std::vector<std::pair<float, float>> at;
  } cases[] = {
      {"straight", {10, 20}, {50, 50}, 3, {{10, 50}, {13, 50}, {16, 50}, {19, 50}}},
      {"across a vertex",
       {10, 12, 12},
       {50, 50, 60},
       3,
       {{10, 50}, {12, 51}, {12, 54}, {12, 57}, {12, 60}}},
      {"path shorter than the spacing", {10, 11, 11}, {50, 50, 51}, 3, {{10, 50}}},
      // No positive spacing: a marker at every point.
      {"zero spacing", {10, 11, 30}, {50, 50, 50}, 0, {{10, 50}, {11, 50}, {30, 50}}},
      {"negative spacing", {10, 11}, {50, 50}, -2, {{10, 50}, {11, 50}}},
      {"spacing not a number", {10, 11}, {50, 50}, kNaN, {{10, 50}, {11, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collect out;
    walkMarkersSpaced(pageGeometry(), c.x, c.y, c.spacing, out);
    ASSERT_EQ(out.markers.size(), c.at.size());
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      EXPECT_NEAR(out.markers[i].first, c.at[i].first, 1e-4f);
      EXPECT_NEAR(out.markers[i].second, c.at[i].second, 1e-4f);
    }
  }
}

// Lengths the detail dialogs accept and graph files keep must never stall a redraw.
TEST(Pathological, PatternsAndSpacingsThatWouldNeverEndFinish) {
  const float x[] = {0, 50, 100};
  const float y[] = {50, 50, 50};
  struct Case {
    const char* name;
    std::vector<DashElement> cycle;
    std::size_t maxPieces;  // bounded work
    bool solid;
  } cases[] = {
      {"all zero", {{0, true}, {0, false}}, 2, true},
      {"negative total", {{-1, true}, {-2, false}}, 2, true},
      {"not a number", {{kNaN, true}, {1, false}}, 2, true},
      {"zero dash", {{0, true}, {1, false}}, 0, false},  // gaps only: nothing drawn
      {"zero gap", {{1, true}, {0, false}}, 101, false},
      {"tiny lengths", {{1e-30f, true}, {1e-30f, false}}, 5002, false},  // 0.01 mm each
      {"infinite dash", {{kInf, true}, {1, false}}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LineCycle cycle(c.cycle);
    EXPECT_EQ(cycle.solid(), c.solid);
    Collect out;
    walkPattern(pageGeometry(), x, y, cycle, out);
    EXPECT_LE(out.pieces.size(), c.maxPieces);
  }
  Collect markers;
  walkMarkersSpaced(pageGeometry(), x, y, 1e-30f, markers);  // floored at 0.01 mm
  EXPECT_NEAR(static_cast<double>(markers.markers.size()), 10001.0, 2.0);
}

// The walks of a pass are bounded by its budget of pieces, counted where the output shows
// them: a walk that fits is walked piece by piece, one that would go past what is left is
// drawn as its plain line, its spaced markers at its points. What lies outside the part
// shown is crossed without output, in whole cycles where it is long, and the phase after
// it is the whole walk's.
TEST(Bounded, WalksFitTheBudgetWhereTheOutputShowsThem) {
  PolylineGeometry g;
  g.frame = PlotFrame::pageMm(0, 2000, 0, 2000);
  g.jumps = JumpBreak::Off;
  const LineCycle tiny(std::vector<DashElement>{{0.01f, true}, {0.01f, false}});
  struct Case {
    const char* name;
    float to;
    std::optional<PageBox> seen;
    std::int64_t budget;
    std::size_t pieces, markers;  // markers every 0.01 mm
  } cases[] = {
      {"a walk within the budget", 150.0f, std::nullopt, 20'000, 7500, 15001},
      {"one beyond it: plain, marked at its points", 1000.0f, std::nullopt, 20'000, 1, 2},
      {"only 10 mm of it shown", 1000.0f, PageBox{500, 510, 0, 2000}, 20'000, 500, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float x[] = {0.0f, c.to};
    const float y[] = {500.0f, 500.0f};
    Collect out;
    out.seen = c.seen;
    out.left = PieceBudget(c.budget);
    walkPattern(g, x, y, tiny, out);
    EXPECT_NEAR(static_cast<double>(out.pieces.size()), static_cast<double>(c.pieces), 1.0);
    if (c.pieces == 1) expectSpans(out.pieces, {{0.0f, c.to}});
    Collect markers;
    markers.seen = c.seen;
    markers.left = PieceBudget(c.budget);
    walkMarkersSpaced(g, x, y, 0.01f, markers);
    EXPECT_NEAR(static_cast<double>(markers.markers.size()), static_cast<double>(c.markers), 1.0);
    if (c.seen) {
      // Where the part shown starts, in the phase of the whole walk: a dot starts on a whole
      // multiple of 0.02 mm, a marker stands at 500 mm.
      ASSERT_FALSE(out.pieces.empty());
      const float first = out.pieces.front().x1;
      EXPECT_NEAR(first / 0.02f, std::round(first / 0.02f), 0.25);
      EXPECT_NEAR(markers.markers.front().first, 500.0f, 0.005f);
    }
  }
}

TEST(Pathological, FarAndNonFinitePointsFinish) {
  const LineCycle dots = lineCycleOf(LinePattern{}, kLineDotted);
  struct Case {
    const char* name;
    std::vector<float> x, y;
    std::size_t minPieces, maxPieces;
  } cases[] = {
      // From inside to 1e12 mm away and back: only the dots inside the frame, 34 on the
      // way out and about as many on the way back, whatever phase the far point left.
      {"far away", {50, 1e12f, 50}, {50, 50, 50}, 66, 69},
      // Out of the frame after 61 mm (41 dots), then a segment wholly outside.
      {"far away diagonally", {50, 1e9f, -3e8f}, {50, 7e8f, 1e9f}, 41, 41},
      // A point that is not finite joins nothing.
      {"infinite", {50, kInf, 50}, {50, 50, 50}, 0, 0},
      {"not a number", {50, kNaN, 60, 70}, {50, 50, 50, 50}, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collect out;
    walkPattern(pageGeometry(JumpBreak::Off), c.x, c.y, dots, out);
    EXPECT_GE(out.pieces.size(), c.minPieces);
    EXPECT_LE(out.pieces.size(), c.maxPieces);
    for (const Piece& p : out.pieces) {
      EXPECT_TRUE(p.x1 >= 0 && p.x1 <= 100 && p.x2 >= 0 && p.x2 <= 100);
    }
    Collect markers;
    walkMarkersSpaced(pageGeometry(JumpBreak::Off), c.x, c.y, 0.01f, markers);
    EXPECT_LE(markers.markers.size(), 20002u);
  }
}

// What the output cannot show is not walked: a cycle shorter than its unit is drawn as the
// plain line it looks like there; one as long or longer is walked dash by dash. A measuring
// pass, whose output is the extent, measures plain a cycle whose gaps are all shorter.
TEST(OutputUnit, ACycleShorterThanTheUnitIsDrawnPlain) {
  const float x[] = {0, 50, 100};
  const float y[] = {50, 50, 50};
  const DashElement fine[] = {{0.01f, true}, {0.01f, false}};
  const DashElement fineGaps[] = {{0.05f, true}, {0.01f, false}};
  const DashElement wideGaps[] = {{0.01f, true}, {0.02f, false}};
  const LineCycle dots = lineCycleOf(LinePattern{}, kLineDotted);  // 1.5 mm
  struct Case {
    const char* name;
    LineCycle cycle;
    float unit;
    bool extent;
    std::size_t pieces;
  } cases[] = {
      {"fine dots on a coarse output", LineCycle(fine), 0.1f, false, 2},
      {"fine dots, one unit long", LineCycle(fine), 0.02f, false, 5000},
      {"fine dots on an output showing everything", LineCycle(fine), 0.0f, false, 5000},
      {"dots of one unit", dots, 1.5f, false, 67},
      {"dots shorter than the unit", dots, 1.6f, false, 2},
      {"measuring gaps shorter than the unit", LineCycle(fineGaps), 0.0176f, true, 2},
      {"drawing the same", LineCycle(fineGaps), 0.0176f, false, 1667},
      {"measuring gaps longer than the unit", LineCycle(wideGaps), 0.0176f, true, 3334},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collect out;
    out.unit = c.unit;
    out.extent = c.extent;
    walkPattern(pageGeometry(), x, y, c.cycle, out);
    EXPECT_NEAR(static_cast<double>(out.pieces.size()), static_cast<double>(c.pieces), 1.0);
    if (c.pieces == 2) expectSpans(out.pieces, {{0, 50}, {50, 100}});
  }
}

// A pen so wide that its round ends close the gaps of a pattern: each segment's dashes are
// drawn as one piece from the start of its first to the end of its last, so the line ends
// where its last dash does; a pen not that wide walks dash by dash. A pen of 1000 units
// over a gap of 20 leaves a notch of 0.1 unit at the edge of the line; one of 300, 0.34;
// one of 200 is not wide.
TEST(OutputUnit, APenThatClosesTheGapsDrawsEachSegmentsDashesAsOnePiece) {
  const float x[] = {0, 50, 100};
  const float y[] = {50, 50, 50};
  const DashElement sparse[] = {{1.0f, true}, {20.0f, false}};
  struct Case {
    float pen;
    std::vector<std::pair<float, float>> spans;
  } cases[] = {
      {1000.0f, {{0, 43}, {63, 85}}},
      {300.0f, {{0, 43}, {63, 85}}},
      {200.0f, {{0, 1}, {21, 22}, {42, 43}, {63, 64}, {84, 85}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pen);
    Collect out;
    out.unit = 1.0f;
    out.pen = c.pen;
    walkPattern(pageGeometry(), x, y, LineCycle(sparse), out);
    expectSpans(out.pieces, c.spans);
  }
}

// Spaced markers closer than the output's unit: the walk steps by whole multiples of the
// spacing within one unit, and a marker on the unit of the last one drawn is left out.
TEST(OutputUnit, SpacedMarkersAreThinnedToWhatTheOutputShows) {
  const float x[] = {0, 10};
  const float y[] = {50.1f, 50.1f};
  struct Case {
    float spacing, unit;
    std::size_t markers;
  } cases[] = {
      {0.1f, 0.0f, 101},   // every 0.1 mm
      {0.1f, 0.25f, 41},   // every 0.2 mm, one per square of 0.25 mm: 0 .. 10 mm
      {0.01f, 0.25f, 41},  // the walk steps by 0.25 mm
      {3.0f, 0.25f, 4},    // spacing beyond the unit: as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    SCOPED_TRACE(c.unit);
    Collect out;
    out.unit = c.unit;
    walkMarkersSpaced(pageGeometry(), x, y, c.spacing, out);
    EXPECT_NEAR(static_cast<double>(out.markers.size()), static_cast<double>(c.markers), 1.0);
    for (std::size_t i = 0; i < out.markers.size(); ++i) {
      const float at = out.markers[i].first;
      // Each where one of the spacing stands, none on the square of the one before.
      EXPECT_NEAR(at / c.spacing, std::round(at / c.spacing), 1e-2);
      if (i > 0) {
        EXPECT_FALSE(out.sameUnit(out.markers[i - 1].first, 50.1f, at, 50.1f));
      }
    }
  }
}

TEST(Frames, ADataWindowOfNoSizeIsNotWalked) {
  const float x[] = {0, 10};
  const float y[] = {0, 10};
  const PlotFrame frames[] = {
      {0, 100, 0, 100, 5, 5, 0, 10},      {0, 100, 0, 100, 0, 10, 3, 3},
      {0, 100, 0, 100, 0, kInf, 0, 10},   {0, 100, 0, 100, kNaN, 10, 0, 10},
      {0, 100, 0, 100, 0, 1e-38f, 0, 10},  // maps to an infinite scale
  };
  for (const PlotFrame& f : frames) {
    EXPECT_FALSE(isUsableFrame(f));
    PolylineGeometry g;
    g.frame = f;
    Collect out;
    walkSolid(g, x, y, out);
    walkMarkersAtPoints(g, x, y, out);
    EXPECT_TRUE(out.pieces.empty());
    EXPECT_TRUE(out.markers.empty());
  }
}

// ---- The drawers on the recording device.

using StyledPolylineTest = CanvasTest;

TEST_F(StyledPolylineTest, DottedLineAsDeviceCalls) {
  const float x[] = {0, 3};
  const float y[] = {50, 50};
  PolylineStyle style;
  style.color = gdi::rgb(255, 0, 0);
  style.lineType = kLineDotted;
  style.widthMm = 0.5f;
  DrawStyledPolyline(cv, pageGeometry(), x, y, style);
  ASSERT_EQ(count(Op::CreatePen), 1);
  EXPECT_EQ(first(Op::CreatePen)->pen.width, 5);
  EXPECT_EQ(first(Op::CreatePen)->pen.color, gdi::rgb(255, 0, 0));
  const std::vector<std::string> lines = {"MoveTo 0 500", "LineTo 8 500", "MoveTo 15 500",
                                          "LineTo 22 500"};
  std::vector<std::string> drawn = form.log(Op::MoveTo);
  std::vector<std::string> to = form.log(Op::LineTo);
  ASSERT_EQ(drawn.size(), 2u);
  ASSERT_EQ(to.size(), 2u);
  EXPECT_EQ((std::vector<std::string>{drawn[0], to[0], drawn[1], to[1]}), lines);
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(StyledPolylineTest, WhiteOrLineTypeNoneDrawsOnlyTheMarkers) {
  const float x[] = {10, 20};
  const float y[] = {50, 50};
  PolylineStyle style;
  style.markerType = kMarkerCross;
  style.markerSize = 2.0f;
  for (auto [color, type] :
       {std::pair{gdi::rgb(255, 255, 255), kLineSolid}, std::pair{gdi::rgb(0, 0, 0), kLineNone}}) {
    form.clearCalls();
    style.color = color;
    style.lineType = type;
    DrawStyledPolyline(cv, pageGeometry(), x, y, style);
    EXPECT_EQ(count(Op::LineTo), 4);  // two crosses
    EXPECT_EQ(count(Op::CreateBrush), 1);
    EXPECT_EQ(count(Op::CreatePen), 1);  // the outline pen only
  }
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(StyledPolylineTest, SpacedMarkersUseTheDocumentSpacingAndOutline) {
  pattern.MarkerSpacing = 2.5f;
  pattern.MarkerOutlineWidth = 0.3f;
  const float x[] = {10, 20};
  const float y[] = {50, 50};
  PolylineStyle style;
  style.lineType = kLineNone;
  style.markerType = kMarkerSquare;
  style.markerSize = 1.0f;
  style.spacedMarkers = -1;
  style.markerFill = -1;
  style.markerFillColor = gdi::rgb(0, 255, 0);
  DrawStyledPolyline(cv, pageGeometry(), x, y, style);
  EXPECT_EQ(count(Op::Rectangle), 5);  // 10, 12.5, 15, 17.5, 20
  EXPECT_EQ(first(Op::CreatePen)->pen.width, 3);
  EXPECT_EQ(first(Op::CreateBrush)->brush.color, gdi::rgb(0, 255, 0));
  EXPECT_EQ(state.Selection.CurrentMarkerType, kMarkerSquare);
}

TEST_F(StyledPolylineTest, PathologicalStoredPatternsFinishWithABoundedNumberOfCalls) {
  // What a graph file may hold: zero and negative lengths, zero spacing.
  pattern.PatternDotL1 = 0;
  pattern.PatternDotLs = 0;
  pattern.PatternDbr1L1 = -3;
  pattern.PatternDbr1L2 = -1;
  pattern.PatternDbr1Ls = -2;
  pattern.PatternLbrL1 = 0;
  pattern.PatternLbrLs = 5;
  pattern.MarkerSpacing = 0;
  const LinePattern stored = pattern;
  std::vector<float> x, y;
  for (int i = 0; i < 101; ++i) {
    x.push_back(static_cast<float>(i));
    y.push_back(50);
  }
  struct Case {
    std::int16_t type;
    int lineTos;
  } cases[] = {
      {kLineDotted, 100 + 101 * 2}, {kLineDashDot, 100 + 101 * 2}, {kLineLongDash, 101 * 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    form.clearCalls();
    PolylineStyle style;
    style.lineType = c.type;
    style.markerType = kMarkerCross;
    style.markerSize = 1.0f;
    style.spacedMarkers = -1;
    DrawStyledPolyline(cv, pageGeometry(), x, y, style);
    // Solid (100 segments) or gaps only (nothing), and a cross at each of the 101 points.
    EXPECT_EQ(count(Op::LineTo), c.lineTos);
  }
  EXPECT_EQ(pattern, stored);  // the stored values stay as they were
}

// The output's unit: a device pixel on the screen and the printer at the current view, a
// logical unit on a metafile, and a metafile's unit at full size while measuring.
TEST_F(StyledPolylineTest, TheOutputsUnitFollowsTheTargetAndTheZoom) {
  gdi::RecordingDevice printer;
  gdi::RecordingDevice metafile;
  auto pixelsOf = [](gdi::Device& dev, int units, int pixels) {
    dev.setMapMode(gdi::MapMode::Anisotropic);
    dev.setWindowExt({units, units});
    dev.setViewportExt({pixels, pixels});
  };
  struct Case {
    const char* name;
    std::int16_t target;
    int units, pixels;  // the device's mapping: units per that many pixels
    float zoom;         // of the view of 10 units per mm
    bool measuring;
    float unitMm;
  } cases[] = {
      {"screen", kTargetScreen, 1, 1, 1.0f, false, 0.1f},
      {"screen, 15 units a pixel", kTargetScreen, 15, 1, 1.0f, false, 1.5f},
      {"zoomed in twice", kTargetScreen, 15, 1, 2.0f, false, 0.75f},
      {"printer", kTargetPrinter, 12, 5, 1.0f, false, 0.24f},
      {"enhanced metafile", kTargetEnhancedMetafile, 15, 1, 1.0f, false, 0.1f},
      {"windows metafile", kTargetWindowsMetafile, 15, 1, 1.0f, false, 0.1f},
      {"measuring", kTargetScreen, 15, 1, 1.0f, true, 1.0f / 56.69f},
      {"no target", 7, 1, 1, 1.0f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (gdi::Device* dev : {static_cast<gdi::Device*>(&form), static_cast<gdi::Device*>(&printer),
                             static_cast<gdi::Device*>(&metafile)}) {
      pixelsOf(*dev, c.units, c.pixels);
    }
    state.OutputTarget = c.target;
    state.PrinterDC = &printer;
    state.MetafileDC = &metafile;
    state.MeasureOnly = c.measuring ? -1 : 0;
    view.ViewWidthMm = 100.0f / c.zoom;
    view.ViewHeightMm = 100.0f / c.zoom;
    EXPECT_NEAR(outputUnitMm(cv), c.unitMm, 1e-5f);
  }
}

// On the screen at 15 device units a pixel (1.5 mm here), dots of 0.7 mm are drawn as the
// line they look like, each segment one line; on a metafile of the same view, whose unit is
// 0.1 mm, they are walked. Spaced markers of 0.01 mm come one to a pixel.
TEST_F(StyledPolylineTest, WhatTheScreenCannotShowIsDrawnAsItLooks) {
  form.setMapMode(gdi::MapMode::Anisotropic);
  form.setWindowExt({15, 15});
  form.setViewportExt({1, 1});
  pattern.PatternDotL1 = 0.7f;
  pattern.PatternDotLs = 0.7f;
  pattern.MarkerSpacing = 0.01f;
  const float x[] = {0, 10, 20};
  const float y[] = {50, 50, 50};
  PolylineStyle style;
  style.lineType = kLineDotted;
  style.markerType = kMarkerSquare;
  style.markerSize = 0.5f;
  style.spacedMarkers = -1;
  DrawStyledPolyline(cv, pageGeometry(), x, y, style);
  EXPECT_EQ(count(Op::LineTo), 2);
  // Every 1.5 mm (150 spacings) from 0 to 19.5 mm, on pixels 0, 1, .. 13.
  EXPECT_EQ(count(Op::Rectangle), 14);
  EXPECT_TRUE(form.violations().empty());

  gdi::RecordingDevice metafile;
  state.OutputTarget = kTargetEnhancedMetafile;
  state.MetafileDC = &metafile;
  style.markerType = kMarkerNone;
  DrawStyledPolyline(cv, pageGeometry(), x, y, style);
  // 0..0.7, 1.4..2.1, .. 19.6..20: 15 dots, the one across the vertex in two pieces.
  EXPECT_EQ(metafile.countOf(Op::LineTo), 16u);
}

// What a pass draws is bounded by what its output holds (checkPassesBoundedByTheirOutput),
// for a line from (0, 5) along +x.
TEST_F(StyledPolylineTest, WhatAPassDrawsIsBoundedByWhatItsOutputHolds) {
  PolylineGeometry g;
  g.frame = PlotFrame::pageMm(0, 2000, 0, 2000);
  g.jumps = JumpBreak::Off;
  checkPassesBoundedByTheirOutput([&](const PolylineStyle& style, float to) {
    const float x[] = {0, to};
    const float y[] = {5, 5};
    DrawStyledPolyline(cv, g, x, y, style);
  });
}

TEST_F(StyledPolylineTest, ADataWindowOfNoSizeSkipsThePolyline) {
  const float x[] = {0, 10};
  const float y[] = {0, 10};
  PolylineGeometry g;
  g.frame = {0, 100, 0, 100, 5, 5, 0, 10};
  PolylineStyle style;
  style.markerType = kMarkerSquare;
  DrawStyledPolyline(cv, g, x, y, style);
  EXPECT_TRUE(form.calls().empty());
}

TEST_F(StyledPolylineTest, MeasuringWidensByThePiecesAndMarkers) {
  startMeasuring();
  const float x[] = {10, 200};
  const float y[] = {20, 20};
  PolylineStyle style;
  style.lineType = kLineSolid;
  style.markerType = kMarkerCircle;
  style.markerSize = 2.0f;
  DrawStyledPolyline(cv, pageGeometry(), x, y, style);
  EXPECT_EQ(state.Extents.ExtentMinX, 10.0f);
  EXPECT_EQ(state.Extents.ExtentMaxX, 100.0f);  // cut at the frame
  EXPECT_EQ(state.Extents.ExtentMinY, 20.0f);
  EXPECT_EQ(state.Extents.ExtentMaxY, 20.0f);
  EXPECT_TRUE(form.calls().empty());
}

}  // namespace
}  // namespace lobirex::core
