// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a picture: its size from the measuring pass, the numbers the clipboard and
// the exported file announce, and the page pass coming back from both metafile kinds as it
// was drawn.
#include "core/metafile_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gdi/emf_writer.h"
#include "platform/gdi/wmf_writer.h"
#include "support/metafile_reader.h"
#include "support/page_fixture.h"

namespace lobirex::core {
namespace {

using ::testing::IsEmpty;

GraphExtents box(float w, float h) {
  return GraphExtents{10.0f, 10.0f + w, 20.0f, 20.0f + h};
}

TEST(MetafileSizes, BoxFrameAndDivisorFromTheExtent) {
  struct Case {
    float w, h;
    gdi::Size wmfBox;
    int divisor;
  } cases[] = {
      {180, 120, {11225, 7483}, 1}, {150, 100, {9354, 6236}, 1}, {525, 100, {32738, 6236}, 1},
      {700, 100, {21826, 3118}, 2},  // 43651 units at full size: half the step fits
      {2000, 10, {31180, 156}, 4},   // 1440 / 4 = 360 units per inch
  };
  for (const Case& c : cases) {
    const std::optional<int> n = wmfUnitDivisor(box(c.w, c.h));
    ASSERT_TRUE(n.has_value()) << c.w;
    EXPECT_EQ(*n, c.divisor) << c.w;
    EXPECT_EQ(wmfPictureBox(box(c.w, c.h), *n), c.wmfBox) << c.w;
  }
  EXPECT_FALSE(wmfUnitDivisor(box(1e9f, 10)).has_value());
  EXPECT_FALSE(wmfUnitDivisor(GraphExtents{0, INFINITY, 0, 10}).has_value());
  // Wide enough to need a coarser step, so thin that its height then rounds to nothing.
  EXPECT_FALSE(wmfUnitDivisor(box(2000, 0.01f)).has_value());

  gdi::DeviceCaps screen;
  screen.dpiX = screen.dpiY = 96;
  const gdi::Size frame = emfFrame(box(180, 120), screen);
  EXPECT_NEAR(frame.cx, 19800, 1);
  EXPECT_NEAR(frame.cy, 13200, 1);
}

class PicturePass : public testing::PageTest {
 protected:
  PicturePass() {
    doc.PaperWidthMm = 200;
    doc.PaperHeightMm = 280;
    doc.AxisCount = 1;
    doc.CurrentAxis = 1;
    view.DrawAreaWidth = 14175;
    view.DrawAreaHeight = 9000;
  }
  void addLine(float x1, float y1, float x2, float y2) {
    LineObject& l = doc.lines[static_cast<std::size_t>(++doc.LineCount)];
    l = LineObject{x1, y1, x2, y2};
    l.LineAxis = 1;
    l.LineArrowKind = kArrowBoth;
  }
  void fixture() {
    addLine(20, 30, 150, 110);
    RectObject& r = doc.rects[static_cast<std::size_t>(++doc.RectCount)];
    r = RectObject{30, 40, 120, 90};
    r.RectFillOn = kTrue;
    r.RectFillColor = 0x00C0FFC0;
    r.RectAxis = 1;
    EllipseObject& e = doc.ellipses[static_cast<std::size_t>(++doc.EllipseCount)];
    e = EllipseObject{60, 50, 100, 80};
    e.EllipseAxis = 1;
    TextObject& t = doc.texts[static_cast<std::size_t>(++doc.TextCount)];
    t.TextString = "放射パターン\r\n-3 dB";
    t.TextX1 = 40;
    t.TextY1 = 100;
    t.TextFontName = "ＭＳ Ｐゴシック";
    t.TextAxis = 1;
    t.TextDirection = 90;
  }
};

TEST_F(PicturePass, NothingOrAFlatDrawingGivesTheWholePaper) {
  measurePictureExtent(ctx);  // nothing drawn
  EXPECT_EQ(state.Extents.ExtentMaxX, 200.0f);
  EXPECT_EQ(state.Extents.ExtentMaxY, 280.0f);
  EXPECT_EQ(state.Extents.ExtentMinX, 0.0f);
  doc.LineCount = 0;
  addLine(20, 50, 150, 50);  // one horizontal line has no height
  doc.lines[1].LineArrowKind = kArrowNone;
  measurePictureExtent(ctx);
  EXPECT_EQ(state.Extents.ExtentMaxY, 280.0f);
  EXPECT_EQ(state.OutputTarget, kTargetScreen);
  EXPECT_EQ(state.MeasureOnly, kFalse);
  // A line slanting by less than a unit of the picture (1/1440 inch over its 1.1 times) is
  // as flat: the picture of the paper maps, where one of its height would not.
  doc.lines[1].LineY2 = 50.005f;
  measurePictureExtent(ctx);
  EXPECT_EQ(state.Extents.ExtentMaxY, 280.0f);
  gdi::RecordingDevice picture(gdi::RecordingDevice::defaultCaps(), &measurer);
  EXPECT_TRUE(drawPicture(ctx, kTargetEnhancedMetafile, picture));
  EXPECT_THAT(picture.violations(), IsEmpty());
}

TEST_F(PicturePass, BothMetafilesReadBackAsThePageWasDrawn) {
  fixture();
  gdi::WmfWriter wmf(measurer);
  gdi::EmfWriter emf(measurer, gdi::DeviceCaps{});
  gdi::RecordingDevice asWmf(gdi::RecordingDevice::defaultCaps(), &measurer);
  gdi::RecordingDevice asEmf(gdi::RecordingDevice::defaultCaps(), &measurer);
  for (auto [target, device] : {std::pair<std::int16_t, gdi::Device*>{kTargetWindowsMetafile, &wmf},
                                {kTargetWindowsMetafile, &asWmf},
                                {kTargetEnhancedMetafile, &emf},
                                {kTargetEnhancedMetafile, &asEmf}}) {
    measurePictureExtent(ctx);
    ASSERT_TRUE(drawPicture(ctx, target, *device));
    EXPECT_EQ(state.OutputTarget, kTargetScreen);
    EXPECT_EQ(state.MetafileDC, nullptr);
  }
  const testsupport::DecodedMetafile w = testsupport::decodeWmf(std::move(wmf).toBytes());
  EXPECT_THAT(w.problems, IsEmpty());
  EXPECT_EQ(w.calls, testsupport::normalisedCalls(asWmf.calls(), true));
  const testsupport::DecodedMetafile e = testsupport::decodeEmf(std::move(emf).toBytes());
  EXPECT_THAT(e.problems, IsEmpty());
  EXPECT_EQ(e.calls, testsupport::normalisedCalls(asEmf.calls(), false));
  // Every kind of drawing came through, the Japanese text included.
  const std::string all = ::testing::PrintToString(w.calls);
  for (const char* what : {"LineTo", "Rectangle", "Ellipse", "放射パターン"})
    EXPECT_THAT(all, ::testing::HasSubstr(what)) << what;
}

TEST_F(PicturePass, AWindowsMetafileTooWideForFullSizeIsDrawnAtACoarserStep) {
  doc.PaperWidthMm = 900;
  addLine(10, 10, 810, 60);  // 880 mm with the margins: 54,880 units at full size
  measurePictureExtent(ctx);
  const std::optional<int> n = wmfUnitDivisor(state.Extents);
  ASSERT_EQ(n, 2);
  gdi::RecordingDevice rec(gdi::RecordingDevice::defaultCaps(), &measurer);
  ASSERT_TRUE(drawPicture(ctx, kTargetWindowsMetafile, rec, *n));
  for (const gdi::Call& c : rec.calls()) {
    if (c.op != gdi::Op::LineTo && c.op != gdi::Op::SetWindowExt) continue;
    EXPECT_LE(std::abs(c.a[0]), 32767) << c.describe();
  }
}

}  // namespace
}  // namespace lobirex::core
