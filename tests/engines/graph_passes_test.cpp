// SPDX-License-Identifier: GPL-3.0-or-later
// The graph passes: the series pipeline (smoothing, factors, unit switches), the guard on
// traces that cannot be read, and what a pass plots where, told apart by pen colour from what
// the axis drawers draw.
#include "engines/graph_passes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/page_fixture.h"
#include "support/sample_axis.h"

namespace lobirex::engines {
namespace {

using core::kTrue;

// Puts traces into the pool as the data reader does: trace t at the next free index.
void addTrace(core::Document& doc, const std::vector<float>& angle,
              const std::vector<float>& level) {
  const int t = ++doc.TraceCount;
  core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(t)];
  tr.TraceStart = doc.PoolNext;
  tr.TracePoints = static_cast<std::int32_t>(angle.size());
  for (std::size_t i = 0; i < angle.size(); ++i) {
    doc.PoolAngle.push_back(angle[i]);
    doc.PoolAmp.push_back(level[i]);
  }
  doc.PoolNext += static_cast<std::int32_t>(angle.size());
}

float direct(const std::vector<float>& db, int i, int h) {
  const int n = static_cast<int>(db.size());
  double sum = 0.0;
  int count = 0;
  for (int j = std::max(0, i - h); j <= std::min(n - 1, i + h); ++j, ++count)
    sum += std::pow(10.0, db[static_cast<std::size_t>(j)] / 20.0);
  return static_cast<float>(20.0 * std::log10(std::max(sum / count, 1e-10)));
}

TEST(Smoothing, WindowsShrinkAtTheEndsAndAverageLinearly) {
  struct Case {
    std::int16_t count;
    int n;
    int half;
  } windows[] = {{5, 100, 2}, {3, 100, 1},  {4, 100, 2},  {6, 100, 2}, {1, 100, 0},
                 {0, 100, 0}, {-9, 100, 0}, {999, 10, 9}, {5, 1, 0},   {5, 0, 0}};
  for (const Case& c : windows) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(smoothingHalfWindow(c.count, c.n), c.half);
  }

  // 0 and -20 dB average as amplitudes 1 and 0.1.
  std::vector<float> level = {0, -20, 0, -20, 0};
  const std::vector<float> raw = level;
  std::vector<float> scratch(level.size());
  smoothDecibels(level, 2, scratch);
  EXPECT_NEAR(level[0], direct(raw, 0, 2), 1e-5f);  // mean of points 1..3
  EXPECT_NEAR(level[0], 20.0f * std::log10(2.1f / 3.0f), 1e-5f);
  EXPECT_NEAR(level[1], 20.0f * std::log10(2.2f / 4.0f), 1e-5f);  // points 1..4

  // A window of one point still floors at -200 dB.
  std::vector<float> deep = {-250, -100};
  smoothDecibels(deep, 0, scratch);
  EXPECT_FLOAT_EQ(deep[0], -200.0f);
  EXPECT_NEAR(deep[1], -100.0f, 1e-4f);

  // The sliding sum gives what summing every window gives, on a trace with deep nulls.
  std::vector<float> pattern(2001);
  for (std::size_t i = 0; i < pattern.size(); ++i)
    pattern[i] = 40.0f * std::log10(std::fabs(std::cos(static_cast<float>(i) * 0.01f)) + 1e-4f);
  std::vector<float> smoothed = pattern;
  std::vector<float> big(pattern.size());
  smoothDecibels(smoothed, 7, big);
  for (int i = 0; i < static_cast<int>(pattern.size()); i += 37) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(smoothed[static_cast<std::size_t>(i)], direct(pattern, i, 7), 1e-3f);
  }
}

TEST(PrepareSeriesPoints, TransformsInTheirOrder) {
  auto doc = std::make_unique<core::Document>();
  addTrace(*doc, {0.5f, 1.0f}, {-10.0f, 6.0f});
  struct Case {
    const char* name;
    bool angFactor, ampFactor, toLinear, toDegrees;
    float angle1, level0;
  } cases[] = {
      {"untouched", false, false, false, false, 1.0f, -10.0f},
      {"factors", true, true, false, false, 2.0f, -20.0f},
      // The level factor acts before the conversion: -10 dB x 2 = -20 dB = 0.1.
      {"factor then linear", false, true, true, false, 1.0f, 0.1f},
      // The angle factor multiplies radians: 1 x 2 rad.
      {"factor then degrees", true, false, false, true, 114.59155f, -10.0f},
  };
  core::SeriesStyle& st = doc->series[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st.SeriesAngScaleOn = c.angFactor ? kTrue : 0;
    st.SeriesAngScale = 2.0f;
    st.SeriesAmpScaleOn = c.ampFactor ? kTrue : 0;
    st.SeriesAmpScale = 2.0f;
    st.SeriesDbToLinear = c.toLinear ? kTrue : 0;
    st.SeriesRadToDeg = c.toDegrees ? kTrue : 0;
    SeriesBuffers buf;
    ASSERT_EQ(prepareSeriesPoints(*doc, 1, buf), 2);
    EXPECT_NEAR(buf.angle[1], c.angle1, 1e-3f);
    EXPECT_NEAR(buf.level[0], c.level0, 1e-5f);
  }
  // Smoothing acts on the stored decibels, before the level factor.
  st = core::defaultSeriesStyle(1);
  st.SeriesSmoothing = kTrue;
  st.SeriesSmoothNum = 3;
  st.SeriesAmpScaleOn = kTrue;
  st.SeriesAmpScale = 2.0f;
  SeriesBuffers buf;
  ASSERT_EQ(prepareSeriesPoints(*doc, 1, buf), 2);
  const float mean = (std::pow(10.0f, -0.5f) + std::pow(10.0f, 0.3f)) / 2.0f;
  EXPECT_NEAR(buf.level[0], 2.0f * 20.0f * std::log10(mean), 1e-4f);
}

TEST(PrepareSeriesPoints, TracesThatCannotBeReadAreSkipped) {
  auto doc = std::make_unique<core::Document>();
  addTrace(*doc, {1, 2, 3}, {4, 5, 6});
  addTrace(*doc, {}, {});
  struct Case {
    const char* name;
    std::int16_t trace;
    std::int32_t start, points;
    int result;
  } cases[] = {
      {"good", 1, 1, 3, 3},
      {"no points", 2, 4, 0, 0},
      {"trace 0", 0, 1, 3, -1},
      {"past TraceCount", 3, 1, 3, -1},
      {"runs past the pool", 1, 2, 3, -1},
      {"starts at index 0", 1, 0, 3, -1},
      {"negative count", 1, 1, -1, -1},
      {"more than a trace holds", 1, 1, core::kMaxTracePoints + 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->series[1].SeriesDataNo = c.trace;
    if (c.trace >= 1 && c.trace <= 2) {
      doc->traces[static_cast<std::size_t>(c.trace)].TraceStart = c.start;
      doc->traces[static_cast<std::size_t>(c.trace)].TracePoints = c.points;
    }
    SeriesBuffers buf;
    EXPECT_EQ(prepareSeriesPoints(*doc, 1, buf), c.result);
    doc->traces[1].TraceStart = 1;
    doc->traces[1].TracePoints = 3;
  }
}

// A page with one axis of a kind, the engines plugged in, and series drawn in colours no
// axis drawer uses.
class GraphPassTest : public core::testing::PageTest {
 protected:
  static constexpr gdi::ColorRef kSeriesA = 0x123456;
  static constexpr gdi::ColorRef kSeriesB = 0x654321;

  void SetUp() override {
    graphs = makeAxisGraphPasses();
    for (int s = 1; s <= core::kMaxSeries; ++s)
      doc.series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  }

  core::Axis& polarAxis(core::AxisKind kind) {
    core::Axis& ax = axis(1);
    ax.PolarRadius = 40.0f;
    ax.PolarAmpOuter = kind == core::AxisKind::Smith ? 1.0f : 0.0f;
    ax.PolarAmpCenter = -40.0f;
    ax.PolarAmpStep = 10.0f;
    ax.PolarTopAngle = kind == core::AxisKind::Smith ? 90.0f : 0.0f;
    ax.PolarDirection = kind == core::AxisKind::Smith ? -1 : 1;
    ax.PolarAngleStep = 30.0f;
    lobirex::testing::initAxis(doc, 1, kind, {50.0f, 50.0f});
    doc.AxisCount = 1;
    return ax;
  }

  core::SeriesStyle& series(int s, int trace, gdi::ColorRef color) {
    core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
    st = core::defaultSeriesStyle(s);
    st.SeriesDataNo = static_cast<std::int16_t>(trace);
    st.SeriesLineColor = color;
    st.SeriesMarkerOutColor = color;
    return st;
  }

  // Segments drawn with a pen of the colour, in device units (page (x, y) at (10 x, 1000 - 10 y)).
  std::vector<std::string> segmentsIn(gdi::ColorRef color) const {
    std::vector<std::string> out;
    gdi::ColorRef pen = 0xFFFFFFFF;
    gdi::Point at{};
    for (const gdi::Call& c : form.calls()) {
      if (c.op == gdi::Op::CreatePen) pen = c.pen.color;
      if (c.op == gdi::Op::MoveTo) at = {c.a[0], c.a[1]};
      if (c.op == gdi::Op::LineTo) {
        if (pen == color)
          out.push_back(std::to_string(at.x) + "," + std::to_string(at.y) + "-" +
                        std::to_string(c.a[0]) + "," + std::to_string(c.a[1]));
        at = {c.a[0], c.a[1]};
      }
    }
    return out;
  }
  int markersIn(gdi::ColorRef color) const {
    int n = 0;
    gdi::ColorRef pen = 0xFFFFFFFF;
    for (const gdi::Call& c : form.calls()) {
      if (c.op == gdi::Op::CreatePen) pen = c.pen.color;
      if (c.op == gdi::Op::Rectangle && pen == color) ++n;
    }
    return n;
  }
};

TEST_F(GraphPassTest, PolarPassPlotsEverySeriesOfTheAxisWithItsMirror) {
  polarAxis(core::AxisKind::Polar);
  axis(1).PolarHalfFlag = kTrue;       // as a damaged file may leave it: the pass resets it
  addTrace(doc, {90, 0}, {-20, -40});  // 20 mm right of the centre, then the centre
  addTrace(doc, {}, {});               // no points
  series(1, 1, kSeriesA).SeriesSymOut = kTrue;
  series(2, 1, kSeriesB);
  series(3, 2, kSeriesB).SeriesMarkerType = core::kMarkerSquare;
  series(4, 1, kSeriesB).SeriesAxisNo = 2;  // another axis
  series(5, 7, kSeriesB);                   // no such trace
  DrawPolarGraph(ctx, 1);
  EXPECT_EQ(axis(1).PolarHalfFlag, 0);
  // Mirrored: angle -90 lies 20 mm left.
  EXPECT_EQ(segmentsIn(kSeriesA), (std::vector<std::string>{"700,500-500,500", "300,500-500,500"}));
  EXPECT_EQ(segmentsIn(kSeriesB), (std::vector<std::string>{"700,500-500,500"}));
  // The trace of no points draws no marker anywhere.
  EXPECT_EQ(markersIn(kSeriesB), 0);
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(GraphPassTest, HalfPolarPassCutsAtTheDiameter) {
  polarAxis(core::AxisKind::HalfPolar);
  // From 20 mm up to 20 mm down: only the upper half down to the centre is drawn.
  addTrace(doc, {0, 180}, {-20, -20});
  series(1, 1, kSeriesA);
  DrawHalfPolarGraph(ctx, 1);
  EXPECT_EQ(axis(1).PolarHalfFlag, kTrue);
  EXPECT_EQ(segmentsIn(kSeriesA), (std::vector<std::string>{"500,300-500,500"}));
}

TEST_F(GraphPassTest, SmithPassPutsMagnitudeZeroAtTheCenter) {
  polarAxis(core::AxisKind::Smith);
  axis(1).PolarAmpOuter = 1.0f;
  axis(1).PolarAmpCenter = -40.0f;  // not used on a Smith chart
  // Magnitude 0.5 at angle 0 and 90: right of the centre, then above it.
  addTrace(doc, {0, 90}, {0.5f, 0.5f});
  series(1, 1, kSeriesA);
  DrawSmithGraph(ctx, 1);
  EXPECT_EQ(segmentsIn(kSeriesA), (std::vector<std::string>{"700,500-500,300"}));
}

TEST_F(GraphPassTest, RectPassFoldsAnglesForSeriesOnly) {
  core::Axis& ax = axis(1);
  ax.RectXLeft = -180.0f;
  ax.RectXRight = 180.0f;
  ax.RectXStep = 90.0f;
  ax.RectYBottom = -40.0f;
  ax.RectYTop = 0.0f;
  ax.RectYStep = 10.0f;
  ax.RectFrameWidth = 72.0f;
  ax.RectFrameHeight = 40.0f;
  lobirex::testing::initAxis(doc, 1, core::AxisKind::Rect, {10.0f, 10.0f});
  doc.AxisCount = 1;
  ax.RectFold180 = kTrue;
  ax.RectFold360 = kTrue;  // -180..180 wins
  // 270 folds to -90: 18 mm right of the frame's left edge; 0 dB at its top.
  addTrace(doc, {270, 0}, {0, 0});
  series(1, 1, kSeriesA);
  DrawRectGraph(ctx, 1);
  EXPECT_EQ(segmentsIn(kSeriesA), (std::vector<std::string>{"280,500-460,500"}));
}

TEST_F(GraphPassTest, OnlyTheScreenPassMovesWhatAClickIsTestedAgainst) {
  polarAxis(core::AxisKind::Polar);
  DrawPolarGraph(ctx, 1);
  const core::AxisPageHits drawn = hits[1];
  EXPECT_FLOAT_EQ(drawn.AxisBodyHitRect[1][1], 10.0f);
  // A pass that is not the window's own (print, export, picture) leaves them alone, though
  // the axis has moved since.
  axis(1).PolarCenterX += 30.0f;
  core::PageContext other = ctx;
  other.hits = nullptr;
  DrawPolarGraph(other, 1);
  EXPECT_EQ(static_cast<const core::AxisHitRects&>(hits[1]),
            static_cast<const core::AxisHitRects&>(drawn));
  // So does a measuring pass on the screen.
  state.MeasureOnly = core::kTrue;
  DrawPolarGraph(ctx, 1);
  state.MeasureOnly = core::kFalse;
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[1][1], 10.0f);
  DrawPolarGraph(ctx, 1);
  EXPECT_FLOAT_EQ(hits[1].AxisBodyHitRect[1][1], 40.0f);
}

TEST_F(GraphPassTest, LegendHitBoxIsClearedWhenTheLegendIsNotShown) {
  polarAxis(core::AxisKind::Polar);
  core::setHitRect(hits[1].LegendHitRect, 1, 2, 3, 4);
  axis(1).LegendShown = 0;
  DrawPolarGraph(ctx, 1);
  EXPECT_EQ(hits[1].LegendHitRect[1][1], 0.0f);
  EXPECT_EQ(hits[1].LegendHitRect[2][2], 0.0f);

  // Shown, at position 2 of the circle: centred above it.
  addTrace(doc, {0}, {0});
  series(1, 1, kSeriesA);
  axis(1).LegendShown = kTrue;
  axis(1).LegendPosition = 2;
  form.clearCalls();
  DrawPolarGraph(ctx, 1);
  const core::HitRect& r = hits[1].LegendHitRect;
  const float yHigh =
      50.0f + 1.1f * 40.0f + 1.3f * axis(1).ScaleNumberFontSize + 0.2f * axis(1).AngleTitleFontSize;
  EXPECT_NEAR(r[1][2], yHigh, 1e-3f);                     // bottom on the point
  EXPECT_NEAR((r[1][1] + r[2][1]) / 2.0f, 50.0f, 1e-3f);  // centred
}

TEST_F(GraphPassTest, PagePassRunsThePassesByKind) {
  polarAxis(core::AxisKind::Polar);
  axis(1).AxisShown = kTrue;
  addTrace(doc, {90, 0}, {-20, -40});
  series(1, 1, kSeriesA);
  core::DrawPage(ctx);
  EXPECT_EQ(segmentsIn(kSeriesA).size(), 1u);
}

// The data commands keep points in the shared work buffers across their dialogs, so a
// redraw of any axis kind, grid, curves and legend samples included, must leave them alone.
TEST_F(GraphPassTest, RedrawsLeaveTheSharedWorkBuffersAlone) {
  for (const core::AxisKind kind : core::kAxisKinds) {
    if (kind == core::AxisKind::Rect) {
      core::Axis& ax = axis(1);
      ax.RectXLeft = -180.0f;
      ax.RectXRight = 180.0f;
      ax.RectXStep = 30.0f;
      ax.RectYTop = 0.0f;
      ax.RectYBottom = -40.0f;
      ax.RectYStep = 10.0f;
      ax.AxisGridStyle = 1;
      lobirex::testing::initAxis(doc, 1, kind);
      doc.AxisCount = 1;
    } else {
      polarAxis(kind);
      axis(1).AxisGridStyle = 1;
    }
    axis(1).AxisShown = kTrue;
    axis(1).RebuildScaleLabels = -1;
    axis(1).LegendShown = kTrue;
    axis(1).LegendCount = 1;
    axis(1).legendEntries[1].LegendEntryText = "A";
    axis(1).legendEntries[1].LegendEntryShown = kTrue;
    doc.TraceCount = 0;
    doc.PoolNext = 1;
    addTrace(doc, {0, 30, 60}, {-20, -10, -30});
    series(1, 1, kSeriesA).SeriesAxisNo = 1;
    for (std::size_t i = 0; i < 16; ++i) {
      work->WorkAngle[i] = 1000.0f + static_cast<float>(i);
      work->WorkAmp[i] = 2000.0f + static_cast<float>(i);
    }
    core::DrawPage(ctx);
    for (std::size_t i = 0; i < 16; ++i) {
      EXPECT_EQ(work->WorkAngle[i], 1000.0f + static_cast<float>(i))
          << "kind " << core::stored(kind);
      EXPECT_EQ(work->WorkAmp[i], 2000.0f + static_cast<float>(i)) << "kind " << core::stored(kind);
    }
  }
}

}  // namespace
}  // namespace lobirex::engines
