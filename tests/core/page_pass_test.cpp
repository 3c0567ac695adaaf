// SPDX-License-Identifier: GPL-3.0-or-later
// The page pass on the recording device: which axes and objects it draws, the arrowheads,
// the measuring pass, the device-state bracket, and the main window's view set-up.
#include "core/page_pass.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/page_fixture.h"
#include "support/stress_document.h"

namespace lobirex::core {
namespace {

using gdi::Op;
using Strings = std::vector<std::string>;
using testing::PageTest;

// An axis is visible only when three things hold. Its number is 1 to kMaxAxes, its AxisShown is
// exactly kTrue, and either CurrentAxisOnly is 0 or the axis is the current one.
TEST(AxisVisibilityTest, ShownFlagCurrentAxisOnlyAndSlotZero) {
  auto doc = std::make_unique<Document>();
  struct Case {
    std::int16_t shown, only, current;
    int axis;
    bool visible;
  } cases[] = {
      {kTrue, kFalse, 1, 3, true},    // every axis on display
      {kFalse, kFalse, 3, 3, false},  // hidden
      {1, kFalse, 3, 3, false},       // only -1 means shown
      {kTrue, kTrue, 3, 3, true},     // the current one
      {kTrue, kTrue, 2, 3, false},    // not the current one
      {kTrue, kTrue, 11, 3, false},   // no current axis: nothing
      {kTrue, kFalse, 1, 0, false},   // owner 0 is no axis
      {kTrue, kFalse, 1, 11, false},  // nor anything past 10
      {kTrue, 1, 2, 3, false},        // any value but 0 limits the display
  };
  for (const Case& c : cases) {
    // Axes 0 and 11 get no flag written, so their result rests on the range check alone.
    if (c.axis >= 1 && c.axis <= kMaxAxes)
      doc->axes[static_cast<std::size_t>(c.axis)].AxisShown = c.shown;
    doc->CurrentAxisOnly = c.only;
    doc->CurrentAxis = c.current;
    EXPECT_EQ(isAxisVisible(*doc, c.axis), c.visible)
        << c.shown << " " << c.only << " " << c.current << " " << c.axis;
  }
}

// Every axis kind's entry in graphs is a recorder. The tests thus see which axes DrawPage hands to
// which engine, and in what order, without drawing any graph.
class PagePassTest : public PageTest {
 protected:
  std::vector<std::pair<int, int>> passes;  // (kind, axis) in call order

  void SetUp() override {
    // record binds the kind, so each callback logs its own kind together with the axis number it
    // is given.
    auto record = [this](int kind) {
      return [this, kind](const PageContext&, std::int16_t a) { passes.emplace_back(kind, a); };
    };
    for (const AxisKind kind : kAxisKinds) graphs[kind] = record(stored(kind));
  }
  void addLine(float x1, float y1, float x2, float y2, std::int16_t arrows,
               std::int16_t owner = 1) {
    // The count is raised first, so the first line lands in slot 1, matching the 1-based owner
    // numbers.
    LineObject& o = doc.lines[static_cast<std::size_t>(++doc.LineCount)];
    o = LineObject{x1, y1, x2, y2};
    o.LineArrowKind = arrows;
    o.LineAxis = owner;
  }
  // On screen, DrawPage ends with a RestoreDC, so a save must be in place first or the restore has
  // nothing to pop.
  void screenBracket() { form.saveDC(); }
};

// Axis 3 is hidden, axis 5's kind 7 reaches no engine, and axis 6 lies past AxisCount. Only axes
// 1, 2 and 4 run, in number order, each through its own kind.
TEST_F(PagePassTest, ShownAxesGoThroughTheirKindsPassInNumberOrder) {
  const std::int16_t kinds[] = {4, 1, 3, 2, 7};
  for (int a = 1; a <= 5; ++a) axis(a).AxisKind = kinds[a - 1];
  axis(3).AxisShown = kFalse;
  axis(6).AxisKind = stored(AxisKind::Rect);  // past AxisCount
  doc.AxisCount = 5;
  screenBracket();
  DrawPage(ctx);
  EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{4, 1}, {1, 2}, {2, 4}}));

  // With CurrentAxisOnly set and no current axis, every axis is hidden, and the line owned by axis
  // 1 goes with it.
  passes.clear();
  doc.CurrentAxisOnly = kTrue;
  doc.CurrentAxis = kNoCurrentAxis;
  addLine(1, 1, 5, 5, kArrowNone, 1);
  screenBracket();
  DrawPage(ctx);
  EXPECT_TRUE(passes.empty());
  EXPECT_TRUE(segments().empty());  // nor any object
}

// The fixture maps 10 device units to the mm with y flipped about 1000. The line ending at (20,
// 10) therefore ends at 200, 900, and the rectangle to (6, 6) spans 0, 1000 to 60, 940. Every
// object owned by hidden axis 2, or by no axis, is skipped.
TEST_F(PagePassTest, ObjectsFollowTheirOwnerAxis) {
  doc.AxisCount = 2;
  axis(1).AxisKind = axis(2).AxisKind = stored(AxisKind::Rect);
  axis(2).AxisShown = kFalse;
  addLine(10, 10, 20, 10, kArrowNone, 1);
  addLine(10, 20, 20, 20, kArrowNone, 2);  // hidden with its axis
  addLine(10, 30, 20, 30, kArrowNone, 0);  // owned by no axis
  doc.RectCount = 2;
  doc.rects[1].RectX2 = doc.rects[1].RectY2 = 5;
  doc.rects[1].RectAxis = 2;
  doc.rects[2].RectX2 = doc.rects[2].RectY2 = 6;
  doc.rects[2].RectAxis = 1;
  doc.EllipseCount = 1;
  doc.ellipses[1].EllipseAxis = 2;
  doc.TextCount = 1;
  doc.texts[1].TextString = "t";
  doc.texts[1].TextAxis = 2;
  DrawObjects(ctx);
  EXPECT_EQ(drawn(), (Strings{"LineTo 200 900", "Rectangle 0 1000 60 940"}));
  EXPECT_TRUE(form.violations().empty());
}

// With no arrow only the shaft is drawn. Each head adds two strokes running from its end back
// along the line, so one head gives 3 segments and both heads give 5.
TEST_F(PagePassTest, ArrowheadsAreOpenVsAtTheChosenEnds) {
  addLine(10, 50, 50, 50, kArrowNone);
  DrawObjects(ctx);
  EXPECT_EQ(segments().size(), 1u);

  form.clearCalls();
  doc.LineCount = 0;
  addLine(10, 50, 50, 50, kArrowEnd);  // opening 40 degrees, 3 mm strokes
  DrawObjects(ctx);
  // Each stroke lies half the opening, 20 degrees, off the line; a 3 mm stroke at 10 units to the
  // mm is 30 units long.
  const double h = 20 * M_PI / 180;
  const int dx = static_cast<int>(std::lround(30 * std::cos(h)));  // 28.19 -> 28 units
  const int dy = static_cast<int>(std::lround(30 * std::sin(h)));  // 10.26 -> 10 units
  const std::string tip = "500,500-";
  EXPECT_EQ(segments(), (Strings{"100,500-500,500",
                                 tip + std::to_string(500 - dx) + "," + std::to_string(500 + dy),
                                 tip + std::to_string(500 - dx) + "," + std::to_string(500 - dy)}));

  form.clearCalls();
  doc.lines[1].LineArrowKind = kArrowBoth;
  DrawObjects(ctx);
  const Strings s = segments();
  ASSERT_EQ(s.size(), 5u);
  // The start head's strokes point toward the far end, so they run to +dx, mirroring the end
  // head's.
  EXPECT_EQ(s[3], "100,500-" + std::to_string(100 + dx) + "," + std::to_string(500 - dy));
  EXPECT_EQ(s[4], "100,500-" + std::to_string(100 + dx) + "," + std::to_string(500 + dy));
}

TEST_F(PagePassTest, ZeroLengthArrowPointsLeft) {
  addLine(50, 50, 50, 50, kArrowEnd);
  // A 10 mm stroke at 45 degrees is 100 units times 0.707, about 70.7, which rounds to 71: 500 -
  // 71 = 429 and 500 + 71 = 571.
  doc.lines[1].LineArrowLength = 10;
  doc.lines[1].LineArrowAngle = 90;
  DrawObjects(ctx);
  // Direction 0, strokes at pi + 45 and pi - 45 degrees: to the left, down and up.
  EXPECT_EQ(segments(), (Strings{"500,500-500,500", "500,500-429,571", "500,500-429,429"}));
}

// Only kTrue fills: RectFillOn 1 still gets a hollow brush, and the solid brush takes
// RectFillColor.
TEST_F(PagePassTest, RectangleFillOnlyWithMinusOne) {
  doc.RectCount = 2;
  for (int i = 1; i <= 2; ++i) {
    doc.rects[static_cast<std::size_t>(i)].RectAxis = 1;
    doc.rects[static_cast<std::size_t>(i)].RectFillColor = 0x00FF00;
  }
  doc.rects[1].RectFillOn = 1;
  doc.rects[2].RectFillOn = kTrue;
  DrawObjects(ctx);
  const auto brushes = calls(Op::CreateBrush);
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_EQ(brushes[0]->brush.style, gdi::BrushStyle::Hollow);
  EXPECT_EQ(brushes[1]->brush.style, gdi::BrushStyle::Solid);
  EXPECT_EQ(brushes[1]->brush.color, 0x00FF00u);
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(PagePassTest, TextObjectsTurnAboutTheirAnchor) {
  doc.TextCount = 1;
  TextObject& t = doc.texts[1];
  t.TextString = "abc\r\ndef";
  t.TextX1 = 50;
  t.TextY1 = 50;
  t.TextFontName = "Arial";
  t.TextFontSize = 3;
  t.TextDirection = 90;
  t.TextAxis = 1;
  // The measuring pass records the turned text block in state.Extents, which is what the checks
  // read.
  startMeasuring();
  DrawObjects(ctx);
  // Two lines of 3 mm, 3 mm wide (a third of an em a byte), turned upward about the anchor:
  // the block runs from the anchor up 3 mm and to the right 6 mm.
  EXPECT_NEAR(state.Extents.ExtentMinX, 50.0f, 1e-3);
  EXPECT_NEAR(state.Extents.ExtentMaxX, 56.0f, 1e-3);
  EXPECT_NEAR(state.Extents.ExtentMinY, 50.0f, 1e-3);
  EXPECT_NEAR(state.Extents.ExtentMaxY, 53.0f, 1e-3);
}

// While measuring, nothing is drawn and no saved state is restored. The surface fill is still set
// once, and the engines still run.
TEST_F(PagePassTest, MeasuringPassDrawsNothingRestoresNothingButResetsTheFill) {
  doc.AxisCount = 1;
  axis(1).AxisKind = stored(AxisKind::Rect);
  addLine(10, 50, 50, 50, kArrowBoth);
  startMeasuring();
  DrawPage(ctx);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(count(Op::RestoreDC), 0);
  const auto fills = calls(Op::SetSurfaceFill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->a[1], 0);  // hollow
  // The arrowhead strokes widen the extent beyond the line.
  EXPECT_FLOAT_EQ(state.Extents.ExtentMinX, 10.0f);
  EXPECT_NEAR(state.Extents.ExtentMaxY, 50.0f + 3.0f * std::sin(20 * M_PI / 180), 1e-4);
  EXPECT_EQ(passes.size(), 1u);  // the engines run while measuring too
}

// Each target gets its restore on its own device: once on the screen form, on the printer rather
// than the form, and none on the metafile. Every save level thus returns to 0.
TEST_F(PagePassTest, DrawPageRestoresTheTargetsSavedState) {
  screenBracket();
  DrawPage(ctx);
  EXPECT_EQ(count(Op::RestoreDC), 1);
  EXPECT_EQ(form.saveLevel(), 0);

  gdi::RecordingDevice printer;
  printer.saveDC();
  state.PrinterDC = &printer;
  state.OutputTarget = kTargetPrinter;
  form.clearCalls();
  DrawPage(ctx);
  EXPECT_EQ(count(Op::RestoreDC), 0);
  EXPECT_EQ(printer.saveLevel(), 0);

  gdi::RecordingDevice metafile;
  state.MetafileDC = &metafile;
  state.OutputTarget = kTargetEnhancedMetafile;
  DrawPage(ctx);
  EXPECT_TRUE(metafile.violations().empty());  // nothing saved, nothing restored
  EXPECT_TRUE(form.violations().empty());
}

// The fixture page is 200 x 100 mm in a 4000 x 3000 area with no toolbar. It has one shown
// rectangle axis, so each drawing pass makes exactly one engine call.
class RedrawCanvasTest : public PagePassTest {
 protected:
  void SetUp() override {
    PagePassTest::SetUp();
    doc.PaperWidthMm = 200;
    doc.PaperHeightMm = 100;
    view.DrawAreaWidth = 4000;
    view.DrawAreaHeight = 3000;
    view.ToolbarHeight = 0;
    doc.AxisCount = 1;
    axis(1).AxisKind = stored(AxisKind::Rect);
  }
};

// An area of 0 on either side, or of 0.5 on both, counts as none. redrawMainPage then returns
// false before any device call, engine run or view change, even with a whole-graph zoom pending.
TEST_F(RedrawCanvasTest, NoDrawAreaSkipsEverything) {
  for (auto [w, h] : {std::pair{0.0f, 3000.0f}, std::pair{4000.0f, 0.0f}, std::pair{0.5f, 0.5f}}) {
    view.DrawAreaWidth = w;
    view.DrawAreaHeight = h;
    const PageView before = view;
    view.ZoomRequest = kZoomWholeGraph;
    EXPECT_FALSE(redrawMainPage(ctx));
    EXPECT_TRUE(form.calls().empty());
    EXPECT_EQ(view.ViewWidthMm, before.ViewWidthMm);
    EXPECT_TRUE(passes.empty());
  }
}

// The whole-graph zoom runs a measuring pass to get the extent, 50 to 150 by 100 to 140 mm, and
// then a drawing pass. 100 mm plus 5 % on each side gives 110 mm starting at 45, centred on y =
// 120, and MeasureOnly is cleared afterwards.
TEST_F(RedrawCanvasTest, WholeGraphMeasuresThenFitsTheExtent) {
  addLine(50, 100, 150, 140, kArrowNone);
  view.ZoomRequest = kZoomWholeGraph;
  ASSERT_TRUE(redrawMainPage(ctx));
  EXPECT_EQ(state.MeasureOnly, kFalse);
  EXPECT_FLOAT_EQ(view.ViewOriginX, 45.0f);
  EXPECT_FLOAT_EQ(view.ViewWidthMm, 110.0f);
  EXPECT_FLOAT_EQ(view.ViewOriginY + view.ViewHeightMm / 2, 120.0f);
  EXPECT_EQ(passes.size(), 2u);  // the measuring pass and the drawing pass
  EXPECT_EQ(form.saveLevel(), 0);
  EXPECT_TRUE(form.violations().empty());
}

// With the only axis hidden, the measured extent stays empty and the view falls back to the whole
// paper. The 2:1 paper is wider than the 4:3 area, so its 200 mm fill 90 % of the width: 222.2 mm,
// centred on x = 100.
TEST_F(RedrawCanvasTest, WholeGraphOfAnEmptyPageShowsThePaper) {
  axis(1).AxisShown = kFalse;
  view.ZoomRequest = kZoomWholeGraph;
  ASSERT_TRUE(RedrawCanvas(ctx));
  EXPECT_GT(view.ViewWidthMm, 0.0f);
  EXPECT_GT(view.ViewHeightMm, 0.0f);
  EXPECT_FLOAT_EQ(view.ViewOriginX + view.ViewWidthMm / 2, 100.0f);
  EXPECT_FLOAT_EQ(200.0f / view.ViewWidthMm, 0.9f);
}

// Zoom 6 is 100 %, or 56.7 units to the mm, so the 200 mm paper is 11340 units wide. RedrawCanvas
// leaves its mapping saved at level 1 for the following DrawPage to restore.
TEST_F(RedrawCanvasTest, MapsTheWindowAndOutlinesThePaperInDottedBlue) {
  view.ZoomRequest = 6;  // 100 %
  SetWorldWindow(view, 0, 0, 200, 100);
  ASSERT_TRUE(RedrawCanvas(ctx));
  EXPECT_EQ(form.saveLevel(), 1);
  EXPECT_EQ(form.state().mapMode, gdi::MapMode::Anisotropic);
  const auto pens = calls(Op::CreatePen);
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0]->pen.style, gdi::PenStyle::Dot);
  EXPECT_EQ(pens[0]->pen.width, 1);
  EXPECT_EQ(pens[0]->pen.color, gdi::rgb(0, 0, 255));
  const gdi::Point a = toDevicePoint(view, 0, 0);
  const gdi::Point b = toDevicePoint(view, 200, 100);
  EXPECT_EQ(drawn(), (Strings{"Rectangle " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                              std::to_string(b.x) + " " + std::to_string(b.y)}));
  EXPECT_EQ(b.x - a.x, 11340);  // 200 mm at 56.7 units
  DrawPage(ctx);
  EXPECT_EQ(form.saveLevel(), 0);
  EXPECT_TRUE(form.violations().empty());
}

// The keep mode holds the earlier 100 % scale and centres on the window the print left, which is
// the paper's middle (100, 50).
TEST_F(RedrawCanvasTest, AfterAPrintTheKeepModeCentersOnWhatThePrintLeft) {
  SetWorldWindow(view, 0, 0, 30, 30);
  view.ZoomRequest = 6;
  ASSERT_TRUE(redrawMainPage(ctx));
  const float width = view.ViewWidthMm;
  // A print (or preview) maps its own target and leaves the whole paper as page window.
  SetWorldWindow(view, 0, 0, doc.PaperWidthMm, doc.PaperHeightMm);
  view.ZoomRequest = kZoomKeep;
  ASSERT_TRUE(redrawMainPage(ctx));
  EXPECT_FLOAT_EQ(view.ViewWidthMm, width);  // the scale stays
  EXPECT_FLOAT_EQ(view.ViewOriginX + view.ViewWidthMm / 2, 100.0f);
  EXPECT_FLOAT_EQ(view.ViewOriginY + view.ViewHeightMm / 2, 50.0f);
}

TEST_F(RedrawCanvasTest, TargetMappings) {
  // The preview: paper at 90 % of the area, painted white, the mapping saved.
  ASSERT_TRUE(SetupPageMapping(ctx));
  // The 2:1 paper in the 4:3 area is limited by the width: 0.9 x 4000 = 3600 units.
  EXPECT_FLOAT_EQ(view.ViewScreenWidth, 3600.0f);
  EXPECT_EQ(form.saveLevel(), 1);
  EXPECT_EQ(count(Op::Rectangle), 1);
  DrawPage(ctx);

  // Measuring: the view rectangle only.
  form.clearCalls();
  startMeasuring();
  ASSERT_TRUE(SetupPageMapping(ctx));
  EXPECT_TRUE(form.calls().empty());
  state.MeasureOnly = kFalse;

  gdi::DeviceCaps pc = gdi::RecordingDevice::defaultCaps();
  pc.widthPx = 4800;  // 8 x 11 inch at 600 dpi
  pc.heightPx = 6600;
  pc.dpiX = pc.dpiY = 600;
  gdi::RecordingDevice printer(pc);
  state.PrinterDC = &printer;
  state.OutputTarget = kTargetPrinter;
  // The window counts 1440 units to the inch of printer pixels: 4800 px at 600 dpi are 8 inches,
  // or 11520 units, and 6600 px give 15840. The viewport is the pixel size.
  ASSERT_TRUE(SetupPageMapping(ctx));
  EXPECT_FLOAT_EQ(view.ViewScreenWidth, 11520.0f);
  EXPECT_FLOAT_EQ(view.ViewScreenTop, 15840.0f);
  EXPECT_EQ(printer.state().windowExt, (gdi::Size{11520, 15840}));
  EXPECT_EQ(printer.state().viewportExt, (gdi::Size{4800, 6600}));
  DrawPage(ctx);
  EXPECT_EQ(printer.saveLevel(), 0);

  gdi::RecordingDevice metafile;
  state.MetafileDC = &metafile;
  state.OutputTarget = kTargetEnhancedMetafile;
  state.Extents = GraphExtents{10, 160, 20, 120};  // 150 x 100 mm
  // The metafile window is the extent plus 10 % at 56.69 units to the mm. 150 x 1.1 x 56.69 =
  // 9353.9 rounds to 9354, and 100 mm gives 6236. No state is saved on the metafile.
  ASSERT_TRUE(SetupPageMapping(ctx));
  EXPECT_EQ(metafile.state().windowExt, (gdi::Size{9354, 6236}));
  EXPECT_EQ(metafile.saveLevel(), 0);

  // Nothing measured: a metafile of no size is refused.
  state.Extents.Reset();
  EXPECT_FALSE(SetupPageMapping(ctx));
  // An output target outside the known ones also gets no mapping.
  state.OutputTarget = 7;
  EXPECT_FALSE(SetupPageMapping(ctx));
}

TEST_F(RedrawCanvasTest, EnhancedMetafileViewportIsTheUnroundedSizeInScreenPixels) {
  // At 12 units to the screen pixel, 104.4 x 104.2 mm of extent are 6510.28 x 6497.81 units:
  // 542.52 x 541.48 pixels. Dividing the rounded window extent (6510 x 6498) would give
  // 542.5 and 541.5, which round the other way.
  gdi::DeviceCaps sc = gdi::RecordingDevice::defaultCaps();
  sc.dpiX = sc.dpiY = 120;
  gdi::RecordingDevice screen(sc, &measurer);
  // This context draws on the 120 dpi screen instead of the fixture form, so the viewport's pixels
  // come from that screen's resolution.
  const PageContext onScreen{doc, *work, state, screen, view, &graphs};
  gdi::RecordingDevice metafile;
  state.MetafileDC = &metafile;
  state.OutputTarget = kTargetEnhancedMetafile;
  state.Extents = GraphExtents{0, 104.4f, 0, 104.2f};
  ASSERT_TRUE(SetupPageMapping(onScreen));
  EXPECT_EQ(metafile.state().windowExt, (gdi::Size{6510, 6498}));
  EXPECT_EQ(metafile.state().viewportExt, (gdi::Size{543, 541}));
}

// Traces lie back to back in the point pool, each ending where the next starts and the last ending
// at PoolNext. Together they fill kMaxPoolPoints exactly, with 27 of them at the per-trace limit.
TEST_F(PagePassTest, StressDocumentHoldsEveryLimitAndDrawsCleanly) {
  const auto stress = lobirex::testing::makeStressDocument();
  long points = 0;
  int full = 0;
  for (int t = 1; t <= stress->TraceCount; ++t) {
    const TraceRecord& tr = stress->traces[static_cast<std::size_t>(t)];
    points += tr.TracePoints;
    full += tr.TracePoints == kMaxTracePoints;
    EXPECT_EQ(tr.TraceStart + tr.TracePoints,
              t < kMaxTraces ? stress->traces[static_cast<std::size_t>(t + 1)].TraceStart
                             : stress->PoolNext);
  }
  EXPECT_EQ(points, kMaxPoolPoints);
  EXPECT_EQ(full, 27);
  // The document reaches the axis and limit-line maxima and holds 400 objects in all, and each
  // axis kind 1 to 4 is used by at least two axes.
  EXPECT_EQ(stress->AxisCount, kMaxAxes);
  EXPECT_EQ(stress->SpecLineCount, kMaxLimitLines);
  EXPECT_EQ(stress->LineCount + stress->RectCount + stress->EllipseCount + stress->TextCount, 400);
  for (std::int16_t kind = 1; kind <= 4; ++kind) {
    int n = 0;
    for (const Axis& ax : stress->axes) n += ax.AxisKind == kind;
    EXPECT_GE(n, 2) << kind;
  }

  // Every object is drawn, with the tools paired, and measured within the paper.
  PageContext sctx{*stress, *work, state, form, view, &graphs};
  screenBracket();
  DrawPage(sctx);
  // Ten engine calls, one for each of the document's axes.
  EXPECT_EQ(passes.size(), 10u);
  EXPECT_EQ(count(Op::TextOut), 125);  // 100 texts, a quarter of them in two lines
  EXPECT_TRUE(form.violations().empty());
  startMeasuring();
  DrawPage(sctx);
  EXPECT_GE(state.Extents.ExtentMinX, 0.0f);
  EXPECT_LE(state.Extents.ExtentMaxX, stress->PaperWidthMm);
  EXPECT_LE(state.Extents.ExtentMaxY, stress->PaperHeightMm);
}

}  // namespace
}  // namespace lobirex::core
