// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legend.h"

#include <gtest/gtest.h>

#include "support/page_fixture.h"

namespace lobirex::core {
namespace {

using gdi::Op;
using Strings = std::vector<std::string>;

// A number outside 1 to 16 falls back to the text for 1. Reading back only accepts one of the
// sixteen texts exactly, so a plain "10", a trailing space or an empty string all read as 1.
TEST(CircledNumberTest, TextAndValueBothWays) {
  EXPECT_EQ(CircledNumberText(1), "①");
  EXPECT_EQ(CircledNumberText(10), "⑩");
  EXPECT_EQ(CircledNumberText(16), "⑯");
  EXPECT_EQ(CircledNumberText(0), "①");
  EXPECT_EQ(CircledNumberText(17), "①");
  EXPECT_EQ(CircledNumberText(-5), "①");
  for (std::int16_t n = 1; n <= 16; ++n) EXPECT_EQ(CircledNumberValue(CircledNumberText(n)), n);
  EXPECT_EQ(CircledNumberValue("10"), 1);
  EXPECT_EQ(CircledNumberValue("⑩ "), 1);  // exact comparison only
  EXPECT_EQ(CircledNumberValue(""), 1);
}

// Axis 1 with a 3 mm legend font (1 mm per character) and 10 mm sample lines.
class LegendTest : public testing::PageTest {
 protected:
  void SetUp() override {
    Axis& ax = axis(1);
    ax.LegendFontName = "Arial";
    ax.LegendFontSize = 3;
    ax.LegendLineLength = 10;
    ax.LegendFrameOn = kTrue;
    doc.TraceCount = 2;
    // Every series starts off axis 1, so only those that series() attaches get legend rows.
    for (auto& s : doc.series) s.SeriesAxisNo = 0;
  }
  // Series s on axis 1 with trace 1, and legend entry k with its text.
  void series(int s) {
    doc.series[static_cast<std::size_t>(s)].SeriesAxisNo = 1;
    doc.series[static_cast<std::size_t>(s)].SeriesDataNo = 1;
  }
  void entry(int k, std::string text, std::int16_t shown = kTrue) {
    axis(1).legendEntries[static_cast<std::size_t>(k)] = LegendEntry{std::move(text), shown};
    // LegendCount only grows, so adding entry 1 after entry 2 keeps the count at 2.
    axis(1).LegendCount = static_cast<std::int16_t>(std::max<int>(axis(1).LegendCount, k));
  }
  Strings texts() const {
    Strings out;
    for (const gdi::Call* c : calls(Op::TextOut)) out.push_back(c->text);
    return out;
  }
};

TEST_F(LegendTest, LayoutOfTwoRowsAtTheBottomLeftAnchor) {
  series(1);
  series(2);
  entry(1, "short");
  entry(2, "twenty characters...");  // 20 mm
  // Anchor 7 puts the block's bottom-left corner at (50, 50). The width is 20 of text + 10 of
  // sample line + a 0.75 gap + 2 = 32.75. The height is 1 + 2 rows × 4 (font size plus a third) =
  // 9.
  const LegendLayout l = DrawLegend(ctx, 1, 7, 50, 50);
  EXPECT_EQ(l.rows, 2);
  EXPECT_FLOAT_EQ(l.textWidth, 20.0f);
  EXPECT_FLOAT_EQ(l.width, 32.75f);
  EXPECT_FLOAT_EQ(l.height, 9.0f);
  EXPECT_FLOAT_EQ(l.right, 82.75f);
  EXPECT_FLOAT_EQ(l.top, 59.0f);
  // Frame (50, 50)-(82.75, 59); first row top 58, its sample at y 56.5 from x 51 to 61,
  // its text at 61.75 (a 1.5 mm middle alignment moves the line's top to 58).
  EXPECT_EQ(calls(Op::Rectangle).front()->describe(), "Rectangle 500 500 828 410");
  const Strings s = segments();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0], "510,435-610,435");
  EXPECT_EQ(s[1], "510,475-610,475");  // one font size and a third lower
  const auto out = calls(Op::TextOut);
  ASSERT_EQ(out.size(), 2u);
  // 61.75 mm rounds to 618, and y 420 is the row top of 58 mm.
  EXPECT_EQ(out[0]->a[0], 618);
  EXPECT_EQ(out[0]->a[1], 420);
  EXPECT_EQ(texts(), (Strings{"short", "twenty characters..."}));
  // The first index picks the low or high corner and the second picks x or y. Here that is left
  // 50, right 82.75, bottom 50 and top 59.
  EXPECT_EQ(hits[1].LegendHitRect[1][1], 50.0f);
  EXPECT_EQ(hits[1].LegendHitRect[2][1], 82.75f);
  EXPECT_EQ(hits[1].LegendHitRect[1][2], 50.0f);
  EXPECT_EQ(hits[1].LegendHitRect[2][2], 59.0f);
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(LegendTest, AnchorCodesPlaceTheBlock) {
  series(1);
  entry(1, "abcd");  // W = 4 + 10 + 0.75 + 2 = 16.75, H = 5
  struct Case {
    std::int16_t anchor;
    float left, bottom;
  } cases[] = {{1, 50, 45},    {2, 50 - 8.375f, 45},    {3, 50 - 16.75f, 45},
               {4, 50, 47.5f}, {5, 50 - 8.375f, 47.5f}, {6, 50 - 16.75f, 47.5f},
               {7, 50, 50},    {8, 50 - 8.375f, 50},    {9, 50 - 16.75f, 50}};
  for (const Case& c : cases) {
    const LegendLayout l = DrawLegend(ctx, 1, c.anchor, 50, 50);
    EXPECT_FLOAT_EQ(l.left, c.left) << c.anchor;
    EXPECT_FLOAT_EQ(l.bottom, c.bottom) << c.anchor;
    EXPECT_FLOAT_EQ(l.right - l.left, 16.75f);
    EXPECT_FLOAT_EQ(l.top - l.bottom, 5.0f);
  }
  const LegendLayout l = DrawLegend(ctx, 1, 0, 50, 50);  // unknown: no size at the origin
  EXPECT_EQ(l.left, 0.0f);
  EXPECT_EQ(l.right, 0.0f);
  EXPECT_EQ(l.top, 0.0f);
}

TEST_F(LegendTest, NothingWithoutTracesOrSeries) {
  series(1);
  entry(1, "x");
  doc.TraceCount = 0;
  EXPECT_EQ(DrawLegend(ctx, 1, 1, 0, 0).rows, 0);
  doc.TraceCount = 1;
  // The series points at trace 2 while only one trace is loaded, so it gets no row.
  doc.series[1].SeriesDataNo = 2;  // names no loaded trace
  EXPECT_EQ(DrawLegend(ctx, 1, 1, 0, 0).rows, 0);
  EXPECT_TRUE(form.calls().empty());  // not even the frame
}

TEST_F(LegendTest, WhiteSeriesHiddenEntriesAndItemsPastTheCount) {
  series(1);
  series(2);
  series(3);
  doc.series[1].SeriesLineColor = 0xFFFFFF;
  entry(1, "white one, very long");
  entry(2, "second");
  const LegendLayout l = DrawLegend(ctx, 1, 1, 0, 100);
  // The white series has no row and its text no width; the third item has no entry.
  EXPECT_EQ(l.rows, 2);
  EXPECT_FLOAT_EQ(l.textWidth, 6.0f);
  EXPECT_EQ(texts(), (Strings{"second"}));
  EXPECT_EQ(segments().size(), 2u);

  form.clearCalls();
  axis(1).legendEntries[2].LegendEntryShown = kFalse;
  axis(1).LegendCount = 2;
  doc.series[1].SeriesLineColor = 0;
  axis(1).legendEntries[1].LegendEntryShown = kFalse;
  doc.series[3].SeriesAxisNo = 0;
  const LegendLayout none = DrawLegend(ctx, 1, 1, 0, 100);
  EXPECT_EQ(none.rows, 0);
  // With no rows the height formula leaves just 2 − 3/3 = 1 mm, and the frame is still drawn.
  EXPECT_FLOAT_EQ(none.height, 2.0f - 1.0f);  // 2 - F / 3
  EXPECT_EQ(count(Op::Rectangle), 1);         // the frame is still drawn
}

TEST_F(LegendTest, MarkersWidenTheBlockAndShiftTheRows) {
  series(1);
  series(2);
  entry(1, "a");
  entry(2, "b");
  const LegendLayout plain = DrawLegend(ctx, 1, 1, 0, 100);
  const Strings plainSegs = segments();
  const auto plainText = calls(Op::TextOut).front()->a[0];
  form.clearCalls();
  doc.series[2].SeriesMarkerType = kMarkerSquare;
  doc.series[2].SeriesMarkerSize = 2;
  const LegendLayout marked = DrawLegend(ctx, 1, 1, 0, 100);
  // A size-2 square marker widens the block by 2 mm. The gap becomes 1 + 0.75, the sample lines
  // move right by 1 mm (10 units) and the text moves by 2 mm.
  EXPECT_FLOAT_EQ(marked.width, plain.width + 2.0f);
  EXPECT_FLOAT_EQ(marked.textGap, 1.0f + 0.75f);
  EXPECT_EQ(segments()[0], "20,25-120,25");
  EXPECT_EQ(plainSegs[0], "10,25-110,25");
  EXPECT_EQ(calls(Op::TextOut).front()->a[0], plainText + 20);
  EXPECT_GT(count(Op::Rectangle), 1);  // the square markers
}

TEST_F(LegendTest, MeasuringWidensByTheBlockEvenWithoutAFrame) {
  series(1);
  entry(1, "abcd");
  axis(1).LegendFrameOn = kFalse;
  axis(1).LegendFillOn = kTrue;
  DrawLegend(ctx, 1, 7, 10, 20);
  // Fill is only applied together with the frame, so turning the frame off also drops the brush.
  EXPECT_TRUE(calls(Op::CreateBrush).empty());  // no fill without the frame
  EXPECT_EQ(count(Op::Rectangle), 0);

  form.clearCalls();
  hits[1].LegendHitRect = {};
  startMeasuring();
  DrawLegend(ctx, 1, 7, 10, 20);
  // Measuring grows the extents by the whole block from (10, 20): 10 + 16.75 = 26.75 across and 20
  // + 5 = 25 up. The hit rectangle stays untouched during this pass.
  EXPECT_FLOAT_EQ(state.Extents.ExtentMinX, 10.0f);
  EXPECT_FLOAT_EQ(state.Extents.ExtentMaxX, 26.75f);
  EXPECT_FLOAT_EQ(state.Extents.ExtentMaxY, 25.0f);
  EXPECT_EQ(hits[1].LegendHitRect[2][1], 0.0f);  // not written while measuring
  EXPECT_TRUE(form.calls().empty() || count(Op::Rectangle) == 0);
}

TEST_F(LegendTest, HitRectOnlyOnTheScreen) {
  series(1);
  entry(1, "abcd");
  gdi::RecordingDevice printer;
  state.PrinterDC = &printer;
  state.OutputTarget = kTargetPrinter;
  DrawLegend(ctx, 1, 7, 10, 20);
  // On a printer target the frame goes to the printer device, but the hit rectangle is only
  // written for the screen.
  EXPECT_EQ(hits[1].LegendHitRect[2][1], 0.0f);
  EXPECT_EQ(printer.log(Op::Rectangle).size(), 1u);
}

}  // namespace
}  // namespace lobirex::core
