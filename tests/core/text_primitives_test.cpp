// SPDX-License-Identifier: GPL-3.0-or-later
// Text primitives on the recording device: start points for each alignment and angle, the
// line blocks, the measuring pass and text widths per target. The recording device measures
// every byte half an em wide, so with 10 units to the millimetre and a 5 mm font a byte is
// 25 units (2.5 mm) wide and a line 50 units high.
#include "core/text_primitives.h"

#include <gtest/gtest.h>

#include <string>

#include "support/canvas_fixture.h"

namespace lobirex::core {
namespace {

using gdi::Op;
using Lines = std::vector<std::string>;
using testing::CanvasTest;

TEST(SplitTextLines, CrLfPairsSeparateLines) {
  struct Case {
    const char* text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"abc", {"abc"}},
      {"ab\r\ncd", {"ab", "cd"}},
      {"ab\r\ncd\r\n", {"ab", "cd"}},  // a trailing pair adds no empty line
      {"\r\n", {""}},
      {"\r\n\r\nx", {"", "", "x"}},
      {"a\rb\nc", {"a\rb\nc"}},  // a lone CR or LF stays in its line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(splitTextLines(c.text), c.lines);
  }
  std::string many;
  for (int i = 1; i <= 35; ++i) many += std::to_string(i) + "\r\n";
  const auto cut = splitTextLines(many);
  ASSERT_EQ(cut.size(), 30u);
  EXPECT_EQ(cut.back(), "30");
  EXPECT_EQ(splitTextLines(many, 0).size(), 35u);
}

class TextPrimitivesTest : public CanvasTest {
 protected:
  void font(std::int32_t angle, float sizeMm = 5.0f) {
    state.SelectFont(form, cv.k(), "Arial", sizeMm, 0, angle, 0, 0, -1);
  }
  Lines textOuts() const { return form.log(Op::TextOut); }
};

TEST_F(TextPrimitivesTest, DrawTextAtStartPointForEachAlignmentAndAngle) {
  // Anchor (50, 50) is device (500, 500); the line is 50 units high.
  struct Case {
    std::int32_t angle;
    std::int16_t horiz, vert;
    const char* expected;
    unsigned deviceAlign;
  } cases[] = {
      {0, 0, 0, "TextOut 500 500 \"Ab\"", gdi::ta::kLeft},
      {0, 1, 1, "TextOut 500 475 \"Ab\"", gdi::ta::kCenter},
      {0, 2, 2, "TextOut 500 450 \"Ab\"", gdi::ta::kRight},  // its bottom on the anchor
      {90, 0, 0, "TextOut 500 500 \"Ab\"", gdi::ta::kLeft},
      {90, 1, 1, "TextOut 475 500 \"Ab\"", gdi::ta::kCenter},  // half a line to the left
      {90, 0, 2, "TextOut 450 500 \"Ab\"", gdi::ta::kLeft},
      {180, 0, 2, "TextOut 500 550 \"Ab\"", gdi::ta::kLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " degrees, " << c.horiz << "/" << c.vert);
    font(c.angle);
    state.SetTextAlignment(form, c.horiz, c.vert);
    form.clearCalls();
    DrawTextAt(cv, 50.0f, 50.0f, "Ab");
    EXPECT_EQ(textOuts(), Lines{c.expected});
    EXPECT_EQ(form.state().textAlign & gdi::ta::kHorizontalMask, c.deviceAlign);
    state.RestoreFont(form);
  }
  form.clearCalls();
  font(0);
  DrawTextAt(cv, 50.0f, 50.0f, "");
  EXPECT_TRUE(textOuts().empty());
  state.RestoreFont(form);
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(TextPrimitivesTest, DrawTextRotatedPlacesTheBlockAndItsLines) {
  struct Case {
    std::int32_t angle;
    std::int16_t horiz, vert;
    Lines expected;
  } cases[] = {
      // Widest line 4 bytes: block 100 x 100 units, centred horizontally, hanging below.
      {0, 1, 0, {"TextOut 450 500 \"ab\"", "TextOut 450 550 \"cdef\""}},
      {0, 2, 2, {"TextOut 400 400 \"ab\"", "TextOut 400 450 \"cdef\""}},
      // Turned a quarter counter-clockwise: the lines follow each other to the right.
      {90, 0, 0, {"TextOut 500 500 \"ab\"", "TextOut 550 500 \"cdef\""}},
      {90, 2, 2, {"TextOut 400 600 \"ab\"", "TextOut 450 600 \"cdef\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " degrees, " << c.horiz << "/" << c.vert);
    font(c.angle);
    state.SetTextAlignment(form, c.horiz, c.vert);
    form.clearCalls();
    DrawTextRotated(cv, 50.0f, 50.0f, "ab\r\ncdef\r\n");
    EXPECT_EQ(textOuts(), c.expected);
    EXPECT_EQ(state.LastTextX, 100.0f);
    EXPECT_EQ(state.LastTextY, 100.0f);
    // Each line is written from its top-left corner; the caller's alignment comes back.
    EXPECT_EQ(state.Selection.TextAlignHoriz, c.horiz);
    EXPECT_EQ(state.Selection.TextAlignVert, c.vert);
    state.RestoreFont(form);
  }
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(TextPrimitivesTest, AtMostThirtyLinesAndTheirSizeOnTheScreenOnly) {
  std::string many;
  for (int i = 1; i <= 35; ++i) many += (i == 33 ? "a very long line" : "x") + std::string("\r\n");
  font(0);
  state.SetTextAlignment(form, 0, 0);
  DrawTextRotated(cv, 10.0f, 90.0f, many);
  EXPECT_EQ(textOuts().size(), 30u);
  EXPECT_EQ(state.LastTextX, 25.0f);  // the long line 33 is not drawn and not counted
  EXPECT_EQ(state.LastTextY, 1500.0f);

  form.clearCalls();
  DrawTextRotated(cv, 10.0f, 90.0f, "\r\n");  // one empty line
  EXPECT_EQ(state.LastTextX, 0.0f);
  EXPECT_EQ(state.LastTextY, 50.0f);
  DrawTextRotated(cv, 10.0f, 90.0f, "");  // nothing at all
  EXPECT_EQ(state.LastTextY, 50.0f);
  EXPECT_EQ(textOuts().size(), 1u);
  state.RestoreFont(form);

  // Other targets leave the last screen block's size alone.
  gdi::RecordingDevice printer;
  state.PrinterDC = &printer;
  state.OutputTarget = kTargetPrinter;
  state.SelectFont(form, cv.k(), "Arial", 5.0f, 0, 0, 0, 0, -1);
  DrawTextRotated(cv, 10.0f, 90.0f, "abc\r\ndef");
  EXPECT_EQ(printer.log(Op::TextOut).size(), 2u);
  EXPECT_EQ(state.LastTextY, 50.0f);
  state.RestoreFont(form);
}

TEST_F(TextPrimitivesTest, MeasuringWidensByTheTurnedBoxAndCountsEveryLine) {
  startMeasuring();
  font(90);
  state.SetTextAlignment(form, 1, 1);
  DrawTextAt(cv, 50.0f, 50.0f, "abcd");  // 10 x 5 mm, centred, turned a quarter
  EXPECT_NEAR(state.Extents.ExtentMinX, 47.5f, 1e-4f);
  EXPECT_NEAR(state.Extents.ExtentMaxX, 52.5f, 1e-4f);
  EXPECT_NEAR(state.Extents.ExtentMinY, 45.0f, 1e-4f);
  EXPECT_NEAR(state.Extents.ExtentMaxY, 55.0f, 1e-4f);

  startMeasuring();
  font(0);
  state.SetTextAlignment(form, 0, 0);
  std::string many;
  for (int i = 0; i < 35; ++i) many += "xy\r\n";
  DrawTextRotated(cv, 50.0f, 100.0f, many);
  EXPECT_NEAR(state.Extents.ExtentMinX, 50.0f, 1e-4f);
  EXPECT_NEAR(state.Extents.ExtentMaxX, 55.0f, 1e-4f);
  EXPECT_NEAR(state.Extents.ExtentMinY, 100.0f - 35 * 5.0f, 1e-3f);  // all 35 lines
  EXPECT_NEAR(state.Extents.ExtentMaxY, 100.0f, 1e-4f);

  startMeasuring();
  DrawTextAt(cv, 50.0f, 50.0f, "");
  DrawTextRotated(cv, 50.0f, 50.0f, "");
  EXPECT_EQ(state.Extents.ExtentMinX, 100000.0f);  // an empty text adds nothing
  EXPECT_TRUE(form.log(Op::TextOut).empty());
}

TEST_F(TextPrimitivesTest, TextWidthPerTarget) {
  font(0);
  EXPECT_FLOAT_EQ(TextWidthMm(cv, "abcd"), 10.0f);
  EXPECT_EQ(TextWidthMm(cv, ""), 0.0f);
  state.RestoreFont(form);

  startMeasuring();
  font(0);
  EXPECT_FLOAT_EQ(TextWidthMm(cv, "abcd"), 10.0f);
  state.MeasureOnly = 0;

  // The metafiles measure as the printer would, at 56.69 units to the millimetre.
  gdi::RecordingDevice metafile;
  state.MetafileDC = &metafile;
  state.OutputTarget = kTargetEnhancedMetafile;
  state.SelectFont(form, 56.69f, "Arial", 5.0f, 0, 0, -1, 0, -1);
  const gdi::FixedPitchMeasurer printer;
  Canvas withPrinter{state, form, view, pattern, &printer};
  EXPECT_NEAR(TextWidthMm(withPrinter, "abcd"), 10.0f, 1e-4f);
  const gdi::MeasureFont windowFont = form.windowFont();
  EXPECT_NEAR(TextWidthMm(cv, "abcd"), 10.0f, 1e-4f);  // no printer: the window's facility
  EXPECT_EQ(form.windowFont(), windowFont);
  state.RestoreFont(form);

  state.OutputTarget = 9;
  EXPECT_EQ(TextWidthMm(cv, "abcd"), 0.0f);
}

}  // namespace
}  // namespace lobirex::core
