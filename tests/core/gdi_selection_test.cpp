// SPDX-License-Identifier: GPL-3.0-or-later
// Tool selection of the drawing state, seen as the logical calls the device receives.
#include "core/gdi_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/gdi/recording_device.h"

namespace lobirex::core {
namespace {

using gdi::Call;
using gdi::Op;
using gdi::RecordingDevice;
using gdi::rgb;
using Lines = std::vector<std::string>;

// Device units per millimetre for the printer cases: 1 mm gives 56.69 units.
constexpr float kPrinterK = 56.69f;

// Entry 0 of each list is padding, so the FontCount faces sit at indexes 1 and 2; a matching face
// copies its character set and pitch into the created font.
OfferedFonts twoFonts() {
  OfferedFonts f;
  f.FontCount = 2;
  f.FontList = {"", "ＭＳ ゴシック", "Arial"};
  f.FontCharSet = {0, 128, 0};
  f.FontPitchFamily = {0, 49, 34};
  return f;
}

// The CreateFont descriptions, in the order the device received them.
std::vector<gdi::LogFont> createdFonts(const RecordingDevice& dev) {
  std::vector<gdi::LogFont> out;
  for (const Call& c : dev.calls())
    if (c.op == Op::CreateFont) out.push_back(c.font);
  return out;
}

// The drawing state reads the offered fonts; form is the device that receives calls while
// OutputTarget keeps its default.
class GdiSelectionTest : public ::testing::Test {
 protected:
  OfferedFonts fonts = twoFonts();
  DrawingState state{fonts};
  RecordingDevice form;
};

TEST_F(GdiSelectionTest, PenWidthsInDeviceUnitsAtLeastOneAndWithinTheDeviceLimit) {
  struct Case {
    float k;
    float widthMm;
    std::int32_t units;
  } cases[] = {
      {kPrinterK, 0.0f, 1},     {kPrinterK, 0.01f, 1},  // 0.57 units
      {kPrinterK, 0.5f, 28},                            // 28.345
      {kPrinterK, 1.0f, 57},                            // 56.69
      {2.0f, 1.25f, 2},                                 // 2.5: halves to even
      {2.0f, 1.75f, 4},                                 // 3.5
      {kPrinterK, -3.0f, 1},    {kPrinterK, std::numeric_limits<float>::quiet_NaN(), 1},
      {567.0f, 100.0f, 32767},  // 1000 % zoom: 56700 would not fit a pen
      {567.0f, 1.0e30f, 32767},
  };
  for (const auto& c : cases) {
    // Cleared per case, so calls()[0] is this case's CreatePen.
    form.clearCalls();
    state.SelectPen(form, c.k, c.widthMm, rgb(0, 0, 255));
    const auto pens = form.log(Op::CreatePen);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(form.calls()[0].pen.width, c.units) << c.k << " x " << c.widthMm;
    EXPECT_EQ(form.calls()[0].pen.style, gdi::PenStyle::Solid);
  }
  EXPECT_TRUE(form.violations().empty());
}

// 0.2 mm is 11.338 units and 0.4 mm is 22.676, hence widths 11 and 23; each pen is created and
// selected, and the handle that selection returns is deleted, leaving one live object.
TEST_F(GdiSelectionTest, EachPenReleasesThePenItReplaces) {
  state.SelectPen(form, kPrinterK, 0.2f, rgb(255, 0, 0));
  state.SelectPen(form, kPrinterK, 0.4f, rgb(0, 255, 0));
  // Colours log as 0x00bbggrr, so red is 0x000000ff.
  EXPECT_EQ(form.log(), Lines({"CreatePen SOLID 11 0x000000ff -> 16", "SelectObject 16 -> 1",
                               "DeleteObject 1", "CreatePen SOLID 23 0x0000ff00 -> 17",
                               "SelectObject 17 -> 16", "DeleteObject 16"}));
  // Selection holds the pen in use and the one it replaced, which the device has already deleted.
  EXPECT_EQ(state.Selection.NewPen, 17u);
  EXPECT_EQ(state.Selection.OldPen, 16u);
  EXPECT_EQ(form.liveObjectCount(), 1);  // only the pen in use
}

// Flag -1 makes a solid brush in the given colour (rgb(10, 20, 30) logs as 0x001e140a) and every
// other flag makes a hollow one; RestoreBrush selects handle 3, the brush there before, and
// deletes the created one, so no object stays live.
TEST_F(GdiSelectionTest, OnlyMinusOneFills) {
  for (std::int16_t flag : {-1, 0, 1, 2}) {
    form.clearCalls();
    state.SelectBrush(form, flag, rgb(10, 20, 30));
    state.RestoreBrush(form);
    const std::string created = flag == -1 ? "CreateBrush SOLID 0x001e140a" : "CreateBrush HOLLOW";
    const auto log = form.log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].substr(0, created.size()), created) << flag;
    EXPECT_EQ(log[2], "SelectObject 3 -> " + std::to_string(form.calls()[0].result));
    EXPECT_EQ(log[3], "DeleteObject " + std::to_string(form.calls()[0].result));
  }
  EXPECT_TRUE(form.violations().empty());
  EXPECT_EQ(form.liveObjectCount(), 0);
}

// Weight is 700 and the italic byte is 1 only for -1; the values 1 and 2 count as off, giving 400
// and 0.
TEST_F(GdiSelectionTest, BoldAndItalicCountOnlyForMinusOne) {
  struct Case {
    std::int16_t bold, italic;
    std::int32_t weight;
    std::uint8_t italicByte;
  } cases[] = {{-1, -1, 700, 1}, {1, 1, 400, 0}, {0, 0, 400, 0}, {-1, 0, 700, 0}, {2, -1, 400, 1}};
  for (const auto& c : cases) {
    state.SelectFont(form, kPrinterK, "Arial", 3.5f, 0, 0, c.bold, c.italic, -1);
    state.RestoreFont(form);
  }
  const auto made = createdFonts(form);
  ASSERT_EQ(made.size(), std::size(cases));
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].weight, cases[i].weight) << i;
    EXPECT_EQ(made[i].italic, cases[i].italicByte) << i;
  }
  EXPECT_TRUE(form.violations().empty());
}

TEST_F(GdiSelectionTest, FontDescriptionFromSizeAngleAndTheOfferedList) {
  // The last argument 0 gives the opaque background seen in the SetBkMode log; the -1 below gives
  // the transparent one.
  state.SelectFont(form, kPrinterK, "ＭＳ ゴシック", 10.0f, rgb(0, 0, 128), 90, 0, 0, 0);
  state.RestoreFont(form);
  // A face that is not offered, right after a listed one: its own name with the values of an
  // unlisted face, and the new size, weight and angle.
  state.SelectFont(form, kPrinterK, "Unknown Face", 2.0f, 0, 45, -1, 0, -1);
  state.RestoreFont(form);
  const auto made = createdFonts(form);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].height, -567);
  EXPECT_EQ(made[0].escapement, 900);
  EXPECT_EQ(made[0].faceName, "ＭＳ ゴシック");
  EXPECT_EQ(made[0].charSet, 128);
  EXPECT_EQ(made[0].pitchAndFamily, 49);
  EXPECT_EQ(made[1].height, -113);
  EXPECT_EQ(made[1].escapement, 450);
  EXPECT_EQ(made[1].weight, 700);
  EXPECT_EQ(made[1].faceName, "Unknown Face");
  EXPECT_EQ(made[1].charSet, 1);
  EXPECT_EQ(made[1].pitchAndFamily, 0);
  EXPECT_EQ(state.Selection.CurrentFontName, "Unknown Face");
  EXPECT_FLOAT_EQ(state.Selection.CurrentFontAngle, 45.0f);
  // Text colour and background mode follow each selection.
  EXPECT_EQ(form.log(Op::SetBkMode), Lines({"SetBkMode OPAQUE", "SetBkMode TRANSPARENT"}));
  EXPECT_EQ(form.log(Op::SetTextColor),
            Lines({"SetTextColor 0x00800000", "SetTextColor 0x00000000"}));
  EXPECT_TRUE(form.violations().empty());
}

// Escapement is the angle reduced modulo 360 with its sign kept, in tenths: 4000 leaves 40 and so
// 400, 32767 leaves 7 and so 70, and -3600 leaves 0. A size of 0.001 mm is 0.057 units, raised to
// a height of -1.
TEST_F(GdiSelectionTest, EscapementOfAnyAngleFitsAndTinySizesGiveOneUnit) {
  struct Case {
    std::int32_t angle;
    std::int32_t escapement;
  } cases[] = {{0, 0},      {359, 3590}, {360, 0},    {450, 900},
               {-90, -900}, {-3600, 0},  {4000, 400}, {32767, 70}};
  for (const auto& c : cases) {
    state.SelectFont(form, kPrinterK, "Arial", 0.001f, 0, c.angle, 0, 0, -1);
    state.RestoreFont(form);
  }
  const auto made = createdFonts(form);
  ASSERT_EQ(made.size(), std::size(cases));
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].escapement, cases[i].escapement) << cases[i].angle;
    EXPECT_EQ(made[i].height, -1);
  }
}

TEST_F(GdiSelectionTest, LongFaceNamesAreCutToTheFaceField) {
  const std::string face = "とても長いフォント名前のフォントですよね本当に";  // 46 bytes in CP932
  state.SelectFont(form, kPrinterK, face, 3.0f, 0, 0, 0, 0, -1);
  const auto made = createdFonts(form);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].faceName,
            "とても長いフォント名前のフォン");  // 30 bytes: a character is not split
  // The selection keeps the full name; only the created description is cut.
  EXPECT_EQ(state.Selection.CurrentFontName, face);
}

// With MeasureOnly at -1 the device log holds only the window font, 5 * 113.4 / 20 = 28.35 points,
// while marker, alignment, size and angle are still recorded and the face name is not.
TEST_F(GdiSelectionTest, MeasuringPassOnlyRecordsStateAndTheWindowFont) {
  state.MeasureOnly = -1;
  state.SelectPen(form, kPrinterK, 1.0f, 0);
  state.SelectBrush(form, -1, 0);
  state.RestoreBrush(form);
  state.RestoreFont(form);
  state.SelectPenAndBrush(form, kPrinterK, 3, 2.5f, 0.2f, 0, -1, 0);
  state.SetTextAlignment(form, 2, 1);
  state.SelectFont(form, 113.4f, "Arial", 5.0f, rgb(1, 2, 3), 30, -1, -1, -1);
  EXPECT_EQ(form.log(), Lines({"SetWindowFont Arial 28.35pt 0x00030201"}));
  EXPECT_EQ(state.Selection.CurrentMarkerType, 3);
  EXPECT_FLOAT_EQ(state.Selection.CurrentMarkerSize, 2.5f);
  EXPECT_EQ(state.Selection.TextAlignHoriz, 2);
  EXPECT_EQ(state.Selection.TextAlignVert, 1);
  EXPECT_FLOAT_EQ(state.Selection.CurrentFontSize, 5.0f);
  EXPECT_FLOAT_EQ(state.Selection.CurrentFontAngle, 30.0f);
  EXPECT_EQ(state.Selection.CurrentFontName, "");
  // The window font is never below one point.
  state.SelectFont(form, 1.0f, "Arial", 1.0f, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(form.windowFont().points, 1.0);
}

// With vertical 2 adding no flag, horizontal 1 gives 6 and 2 gives 2, while 0, 3 and -1 give 0.
TEST_F(GdiSelectionTest, TextAlignmentFlags) {
  for (std::int16_t h : {0, 1, 2, 3, -1}) state.SetTextAlignment(form, h, 2);
  EXPECT_EQ(form.log(), Lines({"SetTextAlign 0", "SetTextAlign 6", "SetTextAlign 2",
                               "SetTextAlign 0", "SetTextAlign 0"}));
}

// OutputTarget picks the device: the printer target uses PrinterDC and does nothing while that is
// unset, the enhanced-metafile target uses MetafileDC, and form gets nothing in either case.
TEST_F(GdiSelectionTest, TargetsChooseTheDeviceAndUnknownTargetsDoNothing) {
  RecordingDevice printer;
  RecordingDevice metafile;
  state.OutputTarget = kTargetPrinter;
  state.SelectPen(form, kPrinterK, 1.0f, 0);  // no printer device yet: nothing, no crash
  state.PrinterDC = &printer;
  state.MetafileDC = &metafile;
  state.SelectPen(form, kPrinterK, 1.0f, 0);
  state.OutputTarget = kTargetEnhancedMetafile;
  state.SelectBrush(form, -1, 0);
  state.RestoreBrush(form);
  EXPECT_TRUE(form.calls().empty());
  EXPECT_EQ(printer.log(Op::CreatePen).size(), 1u);
  EXPECT_EQ(metafile.log(Op::CreateBrush).size(), 1u);

  // Targets -1, 4 and 7 are not known: neither form nor the printer gets a call, and the recorded
  // selection stays as it was.
  for (std::int16_t target : {-1, 4, 7}) {
    state.OutputTarget = target;
    const GdiSelection before = state.Selection;
    state.SelectPen(form, kPrinterK, 1.0f, 0);
    state.SelectBrush(form, -1, 0);
    state.RestoreBrush(form);
    state.SelectPenAndBrush(form, kPrinterK, 2, 1.0f, 1.0f, 0, -1, 0);
    state.SelectFont(form, kPrinterK, "Arial", 3.0f, 0, 90, -1, -1, -1);
    state.RestoreFont(form);
    state.SetTextAlignment(form, 1, 1);
    EXPECT_EQ(state.Selection.CurrentMarkerType, before.CurrentMarkerType);
    EXPECT_EQ(state.Selection.TextAlignHoriz, before.TextAlignHoriz);
    EXPECT_EQ(state.Selection.CurrentFontAngle, before.CurrentFontAngle);
  }
  EXPECT_TRUE(form.calls().empty());
  // The printer's three calls are the single pen's create, select and delete.
  EXPECT_EQ(printer.calls().size(), 3u);
}

TEST_F(GdiSelectionTest, ExportPresetsOfTheFontDescriptionPersist) {
  state.SelectFont(form, kPrinterK, "Arial", 3.0f, 0, 0, 0, 0, -1);
  state.RestoreFont(form);
  // The preset changes the kept description: both later fonts carry output precision 3, clip
  // precision 2, quality 1 and zero width and orientation, where the first font had output
  // precision 0.
  state.PresetExportLogFont();
  for (int pass = 0; pass < 2; ++pass) {
    state.SelectFont(form, kPrinterK, "Arial", 3.0f, 0, 30, -1, -1, -1);
    state.RestoreFont(form);
  }
  const auto made = createdFonts(form);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].outPrecision, 0);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(made[i].outPrecision, 3);
    EXPECT_EQ(made[i].clipPrecision, 2);
    EXPECT_EQ(made[i].quality, 1);
    EXPECT_EQ(made[i].width, 0);
    EXPECT_EQ(made[i].orientation, 0);
    EXPECT_EQ(made[i].escapement, 300);  // selections still set their own fields
    EXPECT_EQ(made[i].weight, 700);
  }
}

// Widen grows the box to take in each point; Reset sets ExtentMinX to 100000 and ExtentMaxY to
// -100000, so a later point inside that range replaces both.
TEST(GraphExtents, WidenAndReset) {
  GraphExtents e;
  e.Widen(3.0f, -2.0f);
  e.Widen(-1.0f, 5.0f);
  EXPECT_EQ(e.ExtentMinX, -1.0f);
  EXPECT_EQ(e.ExtentMaxX, 3.0f);
  EXPECT_EQ(e.ExtentMinY, -2.0f);
  EXPECT_EQ(e.ExtentMaxY, 5.0f);
  e.Reset();
  EXPECT_EQ(e.ExtentMinX, 100000.0f);
  EXPECT_EQ(e.ExtentMaxY, -100000.0f);
}

}  // namespace
}  // namespace lobirex::core
