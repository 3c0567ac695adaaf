// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/graph_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "core/graph_file_slots.h"
#include "core/startup_defaults.h"
#include "graph_file_fixture.h"
#include "platform/fs/binary_stream.h"
#include "platform/fs/files.h"
#include "support/graph_file_encoder.h"
#include "support/maximal_document.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::core {
namespace {

// Saves the maximal document, loads it into a startup document and saves that again. The second
// file must equal the first byte for byte, which holds only if loading restores everything the
// writer stores.
TEST_F(GraphFileTest, MaximalDocumentRoundTripsAndRewritesByteIdentical) {
  const auto original = testing::MaximalDocumentBuilder().build();
  const auto path = folder / "max.lxc";
  ASSERT_TRUE(SaveGraphFile(*original, path, messages).ok());
  const std::string first = readBytes(path);
  // The writer's image is the layout, field for field, as the test encoder builds it.
  EXPECT_TRUE(first == GraphFileEncoder::encode(*original, 252));
  EXPECT_GT(first.size(), 8'000'000u);

  auto loaded = startupDocument();
  ASSERT_TRUE(LoadGraphFile(*loaded, path, messages).ok());
  expectSameStoredContent(*original, *loaded);
  // A version-252 file carries its scale labels, so no axis is marked for rebuilding; the version
  // test expects kTrue here only for files before 251.
  for (int a = 1; a <= kMaxAxes; ++a)
    EXPECT_EQ(loaded->axes[static_cast<std::size_t>(a)].RebuildScaleLabels, 0);

  const auto again = folder / "again.lxc";
  ASSERT_TRUE(SaveGraphFile(*loaded, again, messages).ok());
  EXPECT_TRUE(readBytes(again) == first);
  // No message box may appear anywhere along the save, load and save path.
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(GraphFileTest, EmptyGraphHasHeaderAndFirstSectionAtFour) {
  const auto doc = startupDocument();
  const GraphImage image = graphFileImage(*doc);
  ASSERT_TRUE(image.ok());
  // Offsets 0 and 2 hold the version and the axis count, as in the offset table below. With no
  // axes, section 1 begins at offset 4, and its first field is checked too.
  EXPECT_EQ(image.bytes.substr(0, 6), std::string("\xFC\x00\x00\x00\x00\x00", 6));
  EXPECT_TRUE(image.bytes == GraphFileEncoder::encode(*doc, 252));
}

// The byte positions of a small document, worked out by hand from the slot sizes, so the
// writer and the test encoder cannot share a misreading of the layout.
TEST_F(GraphFileTest, WrittenFieldsLieAtTheirByteOffsets) {
  auto doc = startupDocument();
  // Fields get values other than their defaults, so a field read from the wrong offset is unlikely
  // to match by chance.
  Document& d = *doc;
  d.AxisCount = 1;
  Axis& x = d.axes[1];
  x.AxisKind = stored(AxisKind::Rect);
  x.MainTitleText = "軸1";  // 2 characters in 3 bytes
  x.SubTitleText = x.AngleTitleText = x.AmpTitleText = "";
  for (std::string* name : {&x.ScaleNumberFontName, &x.AngleTitleFontName, &x.AmpTitleFontName,
                            &x.MainTitleFontName, &x.SubTitleFontName, &x.LegendFontName}) {
    *name = "Arial";
  }
  x.ScaleNumberFontSize = 2.5f;
  x.LegendFontColor = 0x0A0B0C;
  x.AxisGridStyle = 3;
  x.LegendOffsetY = 7.5f;
  x.LegendFrameColor = 0x010203;
  x.LegendCount = 1;
  x.legendEntries[1] = {"A", kFalse};
  x.SpecLinesOnAxis = kFalse;
  x.RectXLeft = -180.0f;
  x.RectYMinorStep = 2.0f;
  x.LegendFillColor = 0x808080;
  x.SubTitleOffsetY = 4.5f;
  x.GridLineColor = 0x654321;
  x.AmpTitleRotated = kTrue;
  x.RectFold360 = kTrue;
  x.AngleTitleFontBold = kTrue;
  x.ScaleNumberFontItalic = kTrue;
  d.SpecLineCount = 1;
  d.specLines[1] = SpecLine{kLimitTwoPoint, 0.0f, 90.0f, -10.0f, -40.0f, 1, 1, 5, 0.5f, 0.25f};
  // Axis 10's flag lies at 4152 + 2 × 9 = 4170 in section 15.
  d.specLines[1].SpecLineOnAxis[10] = kFalse;
  d.SpecLineSymmetric = kTrue;
  d.specLineSets[3] = {0x00FFFF, kLineDashDot, 0.8f};
  d.specLineSets[9] = {0x111111, kLineLongDash, 0.9f};
  SeriesStyle& s2 = d.series[2];  // series 2 is the last one stored: N = 2
  s2.SeriesSymOut = kTrue;
  s2.SeriesSmoothNum = 9;
  s2.SeriesSameInterval = kTrue;
  s2.SeriesRadToDeg = kTrue;
  d.CurrentAxisOnly = kTrue;
  d.PaperHeightMm = 180.0f;
  d.TraceCount = 1;
  d.PoolNext = 3;
  d.PoolAngle = {0.0f, 1.0f, 2.0f};
  d.PoolAmp = {0.0f, -1.0f, -2.0f};
  d.traces[1] = {1, 2, "/d/a.pdt", 0.5f, 0.25f, 3, 4};
  d.LineCount = 1;
  // The line claims axis 1, which the table reads back at 2178.
  d.lines[1] = {1.0f, 2.0f, 3.0f, 4.0f, 0x111111, 0.5f, kArrowEnd, 5.0f, 30.0f, 1};
  d.DefaultArrowLength = 4.0f;  // the file keeps the length before the angle
  d.DefaultArrowAngle = 35.0f;
  d.DefaultFillColor = 0x0F0E0D;
  d.DefaultRectFill = kTrue;
  d.TextCount = 2;
  // Text 1 has 10 one-byte characters and a 5-byte font name, which fixes where text 2 starts:
  // 2276 + 10 + 5 + 130 = 2421.
  d.texts[1].TextString = "0123456789";
  d.texts[1].TextFontName = "Arial";
  d.texts[1].TextDirection = 90;
  d.texts[1].TextY4 = 6.5f;
  d.texts[2].TextString = "字";
  d.texts[2].TextFontName = "";
  d.texts[2].TextColor = 0x222222;
  d.DefaultFontName = "ＭＳ Ｐゴシック";  // 8 characters in 15 bytes
  d.DefaultFontItalic = kTrue;
  d.PatternSbrL1 = 1.6f;  // short dash before long dash in the file
  d.PatternLbrL1 = 3.3f;
  d.PatternDbr2Ls = 1.4f;
  d.AnaOutPeak = kFalse;
  d.AnaPlusMinusRange4 = 7;
  d.AnaRange4End = 170.0f;
  d.AnaOutSideLobe2 = kTrue;
  // One scale label on axis 1 sits in section 16, whose 5000-byte slot puts section 17 at 4202 +
  // 5000 = 9202.
  x.ScaleLabelCount = 1;
  x.scaleLabels[1].ScaleLabelText = "0";
  x.scaleLabels[1].ScaleLabelAlignV = 2;
  x.scaleLabels[1].ScaleLabelFontName = "Arial";
  x.scaleLabels[1].ScaleLabelFontSize = 3.5f;
  x.scaleLabels[1].ScaleLabelFontItalic = kTrue;
  d.EllipseCount = 1;
  d.ellipses[1] = {1.0f, 2.0f, 3.0f, 4.0f, 0x444444, 0.5f, kTrue, 0x555555, 1};
  d.DefaultEllipseFill = kTrue;

  const GraphImage image = graphFileImage(d);
  ASSERT_TRUE(image.ok());
  const std::string& b = image.bytes;
  // The lambdas seek to an absolute offset before each read. Because i32 reads unsigned, colours
  // compare with ColorRef values.
  fs::BinaryReader r(b);
  auto i16 = [&](std::size_t at) {
    r.seek(at);
    return static_cast<int>(r.readI16());
  };
  auto i32 = [&](std::size_t at) {
    r.seek(at);
    return static_cast<long long>(r.readU32());
  };
  auto f32 = [&](std::size_t at) {
    r.seek(at);
    return r.readF32();
  };
  struct Int {
    std::size_t at;
    int bits;  // 16 or 32
    long long value;
    const char* field;
  };
  // Offsets are worked out from fixed slot sizes. The one axis fills a 1536-byte slot after the
  // 4-byte header, so section 1 starts at 1540. Inside the axis, MainTitleText's count at 8 is
  // followed by its 3 bytes at 10 to 12, so SubTitleText's count is at 13.
  const Int ints[] = {
      {0, 16, 252, "version"},
      {2, 16, 1, "AxisCount"},
      {4, 16, stored(AxisKind::Rect), "AxisKind"},
      {8, 16, 2, "MainTitleText count in characters"},
      {13, 16, 0, "SubTitleText count"},
      {27, 16, 5, "ScaleNumberFontName count"},
      {113, 32, 0x0A0B0C, "LegendFontColor"},
      {121, 16, 3, "AxisGridStyle"},
      {145, 32, 0x010203, "LegendFrameColor"},
      {149, 16, 1, "LegendCount"},
      {151, 16, 1, "LegendEntryText count"},
      {154, 16, kFalse, "LegendEntryShown"},
      {156, 16, kFalse, "SpecLinesOnAxis"},
      {216, 32, 0x808080, "LegendFillColor"},
      {256, 32, 0x654321, "GridLineColor"},
      {260, 16, kTrue, "AmpTitleRotated"},
      {262, 16, kFalse, "RectFold180"},
      {264, 16, kTrue, "RectFold360"},
      {266, 16, kTrue, "AngleTitleFontBold (first flag)"},
      {276, 16, kFalse, "ScaleNumberFontBold"},
      {278, 16, kFalse, "AngleTitleFontItalic"},
      {288, 16, kTrue, "ScaleNumberFontItalic (last flag)"},
      // Section 1 at 4 + 1536.
      {1540, 16, 1, "SpecLineCount"},
      {1542, 16, kLimitLinear, "compatibility function"},
      {1564, 16, 5, "SpecLineSetNo of the compatibility record"},
      {1566, 16, kLimitTwoPoint, "SpecLineFunc"},
      {1588, 16, 5, "SpecLineSetNo"},
      // Section 2 at 1540 + 2 + 64.
      {1616, 16, kTrue, "SpecLineSymmetric"},
      {1628, 32, 0x00FFFF, "SpecLineSetColor of setting 3"},
      {1632, 16, kLineDashDot, "SpecLineSetType of setting 3"},
      // Section 3 at 1606 + 64.
      {1670, 16, 2, "series count N"},
      {1704, 16, 1, "SeriesAxisNo of series 2"},
      {1706, 16, 2, "SeriesDataNo of series 2"},
      {1718, 16, kTrue, "SeriesSymOut of series 2"},
      {1722, 16, 9, "SeriesSmoothNum of series 2"},
      // Section 4 at 1670 + 2 + 32 x 2.
      {1736, 16, 1, "CurrentAxis"},
      {1738, 16, kTrue, "CurrentAxisOnly"},
      // Section 5 at 1736 + 128.
      {1864, 16, 1, "TraceCount"},
      {1866, 32, 3, "PoolNext"},
      {1870, 32, 1, "TraceStart"},
      {1874, 32, 2, "TracePoints"},
      {1878, 16, 8, "TraceFile count"},
      {1896, 16, 3, "TraceAngleCol"},
      {1898, 16, 4, "TraceAmpCol"},
      // Section 7 at 2126 + 8 x 2.
      {2142, 16, 1, "LineCount"},
      {2160, 32, 0x111111, "LineColor"},
      {2168, 16, kArrowEnd, "LineArrowKind"},
      {2178, 16, 1, "LineAxis"},
      // Section 8 at 2208 + 32.
      {2240, 16, 0, "RectCount"},
      {2242, 32, 0x0F0E0D, "DefaultFillColor behind the rectangles"},
      {2246, 16, kTrue, "DefaultRectFill"},
      // Section 9 at 2242 + 32: text 2 starts 10 + 5 + 130 bytes after text 1.
      {2274, 16, 2, "TextCount"},
      {2276, 16, 10, "TextString count of text 1"},
      {2304, 16, 5, "TextFontName count of text 1"},
      {2325, 16, 90, "TextDirection of text 1"},
      {2421, 16, 1, "TextString count of text 2"},
      {2441, 16, 0, "TextFontName count of text 2"},
      {2443, 32, 0x222222, "TextColor of text 2"},
      // The default font where text 3 would start: 2421 + 1 + 0 + 130.
      {2552, 16, 8, "DefaultFontName count in characters"},
      {2577, 16, kFalse, "DefaultFontBold"},
      {2579, 16, kTrue, "DefaultFontItalic"},
      // Section 10 behind the default font's slot of 8 + 32 bytes.
      {2592, 16, 2, "series count N of the second series section"},
      {2642, 16, kTrue, "SeriesSameInterval of series 2"},
      // Section 11 at 2658 + 64.
      {2722, 16, kFalse, "AnaOutPeak"},
      {2756, 16, 7, "AnaPlusMinusRange4"},
      {2790, 16, kTrue, "AnaOutSideLobe2, behind the ranges"},
      // Section 12 at 2722 + 128.
      {2850, 16, 2, "series count N of the third series section"},
      {2898, 16, kTrue, "SeriesRadToDeg of series 2"},
      // Section 13 at 2850 + 2 + 32 x 2.
      {2916, 16, 8, "full TraceFile count"},
      // Section 14 at 2916 + 1056, section 15 at 3972 + 180.
      {3972 + 20 * 8, 32, 0x111111, "SpecLineSetColor of setting 9"},
      {3972 + 20 * 8 + 4, 16, kLineLongDash, "SpecLineSetType of setting 9"},
      {4152, 16, kTrue, "SpecLineOnAxis of axis 1"},
      {4170, 16, kFalse, "SpecLineOnAxis of axis 10"},
      // Section 16 at 4152 + 50.
      {4202, 16, 1, "ScaleLabelCount"},
      {4204, 16, 1, "ScaleLabelText count"},
      {4209, 16, 2, "ScaleLabelAlignV"},
      {4219, 16, 5, "ScaleLabelFontName count"},
      {4234, 16, kFalse, "ScaleLabelFontBold, behind the records"},
      {4236, 16, kTrue, "ScaleLabelFontItalic"},
      // Section 17 at 4202 + 5000.
      {9202, 16, 1, "EllipseCount"},
      {9220, 32, 0x444444, "EllipseLineColor"},
      {9234, 16, 1, "EllipseAxis"},
      {9268, 32, 0x0F0E0D, "DefaultFillColor behind the ellipses"},
      {9272, 16, kTrue, "DefaultEllipseFill"},
  };
  // A 32-bit entry is first cast to ColorRef, so its expected value has the same unsigned form
  // that readU32 returns. A 16-bit entry is compared as read.
  for (const Int& c : ints) {
    EXPECT_EQ(c.bits == 16 ? i16(c.at) : i32(c.at),
              c.bits == 16 ? c.value : static_cast<long long>(static_cast<ColorRef>(c.value)))
        << c.field << " at " << c.at;
  }
  struct Float {
    std::size_t at;
    float value;
    const char* field;
  };
  // The compatibility record turns the two-point line into a slope and an intercept. Going from
  // -10 at angle 0 to -40 at angle 90 gives a slope of (-40 - -10) / 90 = -30/90 and an intercept
  // of -10.
  const Float floats[] = {
      {69, 2.5f, "ScaleNumberFontSize"},
      {131, 7.5f, "LegendOffsetY"},
      {158, -180.0f, "RectXLeft"},
      {202, 2.0f, "RectYMinorStep"},
      {248, 4.5f, "SubTitleOffsetY"},
      {1552, -30.0f / 90.0f, "compatibility slope"},
      {1556, -10.0f, "compatibility intercept"},
      {1576, -10.0f, "SpecLineA"},
      {1580, -40.0f, "SpecLineB"},
      {1590, 0.5f, "SpecLineDeltaA"},
      {1594, 0.25f, "SpecLineDeltaR"},
      {1634, 0.8f, "SpecLineSetWidth of setting 3"},
      {1744, 180.0f, "PaperHeightMm"},
      {1888, 0.5f, "TraceAngleOffset"},
      {2134, 2.0f, "PoolAngle of point 2"},
      {2138, -2.0f, "PoolAmp of point 2"},
      {2170, 5.0f, "LineArrowLength"},
      {2174, 30.0f, "LineArrowAngle"},
      {2216, 4.0f, "DefaultArrowLength"},
      {2220, 35.0f, "DefaultArrowAngle"},
      {2347, 6.5f, "TextY4 of text 1"},
      {2674, 1.6f, "PatternSbrL1"},
      {2682, 3.3f, "PatternLbrL1"},
      {2710, 1.4f, "PatternDbr2Ls"},
      {2786, 170.0f, "AnaRange4End"},
      {4230, 3.5f, "ScaleLabelFontSize"},
  };
  // Exact equality is expected: each float reads back exactly as it was written into the image.
  for (const Float& c : floats) EXPECT_EQ(f32(c.at), c.value) << c.field << " at " << c.at;
  EXPECT_EQ(b.substr(10, 3), "\x8E\xB2\x31");  // "軸" in CP932, then "1"
  // The image ends right after DefaultEllipseFill: 9272 + 2 = 9274.
  EXPECT_EQ(b.size(), 9274u);
}

// The old 200000-byte file is far longer than the image. After the save, the file must equal the
// image, with nothing of the old content left behind it.
TEST_F(GraphFileTest, SavingOverLongerFileLeavesExactlyTheNewImage) {
  const auto path = folder / "g.lxc";
  writeBytes(path, std::string(200000, '\x7F'));
  auto doc = startupDocument();
  doc->AxisCount = 1;
  doc->axes[1].AxisKind = stored(AxisKind::Rect);
  ASSERT_TRUE(SaveGraphFile(*doc, path, messages).ok());
  EXPECT_TRUE(readBytes(path) == graphFileImage(*doc).bytes);
}

// Each version threshold reads what the version stored and gives the rest the defaults of
// that version; what no version of the file supplies keeps the value held before the read.
TEST_F(GraphFileTest, EachVersionThresholdReadsWithItsDefaults) {
  const auto src = versionFixtureDocument();
  // Each threshold is paired with the version before it, such as 209 and 210 or 213 and 214, so
  // both sides of every change are read. Version 253 is read as well.
  for (int v : {200, 209, 210, 211, 212, 213, 214, 229, 230, 233, 234,
                235, 239, 240, 241, 242, 243, 249, 250, 251, 252, 253}) {
    SCOPED_TRACE("version " + std::to_string(v));
    const auto path = folder / ("v" + std::to_string(v) + ".lxc");
    // The test encoder writes the fixture in each version's layout, and the file is then opened
    // through the normal load path.
    writeBytes(path, GraphFileEncoder::encode(*src, v));
    auto doc = startupDocument();
    // These two fields behave differently. Setting 7, which files before 243 do not carry, keeps
    // this value. SeriesDbToLinear, set to kTrue here, still comes back kFalse before 250.
    doc->specLineSets[7] = {0x0F0F0F, kLineDotted, 0.1f};  // held before the read
    doc->series[1].SeriesDbToLinear = kTrue;
    ASSERT_TRUE(LoadGraphFile(*doc, path, messages).ok());
    const Document& d = *doc;
    const Axis& rect = d.axes[1];
    const Axis& polar = d.axes[2];
    const Axis& smith = d.axes[4];

    EXPECT_EQ(rect.MainTitleShown, v >= 210 ? kFalse : kTrue);
    EXPECT_EQ(rect.SubTitleOffsetY, v >= 210 ? 4.5f : 0.0f);
    EXPECT_EQ(rect.LegendFillOn, v >= 210 ? kTrue : kFalse);
    EXPECT_EQ(rect.LegendFillColor, v >= 214 ? 0x808080u : kWhite);
    EXPECT_EQ(polar.PolarDirArrowColor, v >= 212 ? 0x00FF00u : kBlack);
    // Before 212 the head length is derived from the polar radius: 54 × 2 × 3.141593 / 180 ≈
    // 1.885.
    EXPECT_NEAR(polar.PolarDirArrowHeadLen, v >= 212 ? 9.0f : 54.0f * 2.0f * 3.141593f / 180.0f,
                1e-5);
    // Before 214 the grid line takes the frame's width and colour, which are 0.7 and 0x123456 in
    // the fixture.
    EXPECT_EQ(rect.GridLineWidth, v >= 214 ? 0.1f : 0.7f);
    EXPECT_EQ(rect.GridLineColor, v >= 214 ? 0x654321u : 0x123456u);
    EXPECT_EQ(rect.AmpTitleRotated, v >= 230 ? kTrue : kFalse);
    EXPECT_EQ(rect.RectFold180, v >= 251 ? kTrue : kFalse);
    EXPECT_EQ(rect.ScaleNumberFontBold, v >= 252 ? kTrue : kFalse);
    EXPECT_EQ(rect.LegendFontItalic, v >= 252 ? kTrue : kFalse);
    if (v >= 251) {
      EXPECT_EQ(smith.SmithGridPreset, 2);
      EXPECT_EQ(smith.ScaleNumberFontSize, 2.5f);
    } else if (v == 250) {
      EXPECT_EQ(smith.SmithGridPreset, 1);
      EXPECT_EQ(smith.SmithGridLabelsShown, kTrue);
      EXPECT_EQ(smith.ScaleNumberFontSize, 3.0f);
      EXPECT_EQ(smith.ScaleNumberFontName, "ＭＳ ゴシック");
    }
    // Before 250 a Smith axis stores no kind part: the startup values stay.
    EXPECT_EQ(smith.SmithVswrValue, v >= 250 ? 2.0f : SmithGrid{}.SmithVswrValue);

    const SpecLine& line = d.specLines[1];
    EXPECT_EQ(line.SpecLineFunc, v >= 235 ? kLimitTwoPoint : kLimitLinear);
    // Before 235 the line comes from the compatibility record. SpecLineA gets the slope -30/90 =
    // -1/3 and SpecLineB gets the intercept -10, as worked out in the offset test.
    EXPECT_NEAR(line.SpecLineA, v >= 235 ? -10.0f : -1.0f / 3.0f, 1e-5);
    EXPECT_EQ(line.SpecLineB, v >= 235 ? -40.0f : -10.0f);
    EXPECT_EQ(line.SpecLineSetNo, v >= 210 ? 5 : 1);
    EXPECT_EQ(line.SpecLineDeltaA, v >= 251 ? 0.5f : 0.0f);
    EXPECT_EQ(line.SpecLineOnAxis[2], v >= 243 ? kFalse : kTrue);
    EXPECT_EQ(d.specLineSets[2].SpecLineSetType, v >= 210 ? kLineDashDot : kLineShortDash);
    EXPECT_EQ(d.specLineSets[7].SpecLineSetType, v >= 243 ? kLineLongDash : kLineDotted);

    const SeriesStyle& s = d.series[1];
    EXPECT_EQ(s.SeriesLineColor, 0x0000FFu);
    EXPECT_EQ(s.SeriesSymOut, v >= 234 ? kTrue : kFalse);
    EXPECT_EQ(s.SeriesSmoothNum, v >= 240 ? 9 : 5);
    EXPECT_EQ(s.SeriesMarkerType, v >= 211 ? kMarkerCircle : kMarkerNone);
    EXPECT_EQ(s.SeriesAngScale, v >= 242 ? 2.0f : 1.0f);
    EXPECT_EQ(s.SeriesDbToLinear, v >= 250 ? kTrue : kFalse);
    // The fixture never touches series 2, so at every version it must equal the default style for
    // series 2.
    EXPECT_TRUE(d.series[2] == defaultSeriesStyle(2));
    EXPECT_EQ(d.MarkerSpacing, v >= 211 ? 6.0f : 3.0f);

    EXPECT_EQ(d.PaperWidthMm, v >= 230 ? 250.0f : kFallbackPaperWidthMm);
    EXPECT_EQ(d.AnaOutRange1, v >= 235 ? kTrue : kFalse);
    EXPECT_EQ(d.AnaRange1Start, v >= 235 ? 7.0f : 1.2f);
    EXPECT_EQ(d.AnaOutSideLobe2, v >= 240 ? kTrue : kFalse);

    EXPECT_EQ(d.LineCount, v >= 210 ? 1 : 0);
    EXPECT_EQ(d.TextCount, v >= 210 ? 1 : 0);
    EXPECT_EQ(d.EllipseCount, v >= 251 ? 1 : 0);
    if (v >= 210) {
      EXPECT_EQ(d.lines[1].LineArrowLength, v >= 213 ? 5.0f : 3.0f);
      EXPECT_EQ(d.lines[1].LineArrowAngle, v >= 213 ? 30.0f : 40.0f);
      // Files before 252 carry no owner: the nearest axis owns the object. Before 250 the
      // Smith chart's centre is not stored, so the half-polar axis is the nearest.
      const std::int16_t owner = v >= 252 ? 2 : v >= 250 ? 4 : 3;
      EXPECT_EQ(d.lines[1].LineAxis, owner);
      EXPECT_EQ(d.rects[1].RectAxis, owner);
      EXPECT_EQ(d.texts[1].TextAxis, owner);
      EXPECT_EQ(d.texts[1].TextBold, v >= 252 ? kTrue : kFalse);
      // Before 252 the end point and the fourth corner come from the box: 401, and the top edge
      // 101. From 252 they are the stored 402 and the unset corner, 0.
      EXPECT_EQ(d.texts[1].TextX2, v >= 252 ? 402.0f : 401.0f);
      EXPECT_EQ(d.texts[1].TextY4, v >= 252 ? 0.0f : 101.0f);
    }
    if (v >= 251) {
      EXPECT_EQ(d.ellipses[1].EllipseAxis, v >= 252 ? 2 : 4);
    }
    EXPECT_EQ(d.DefaultFontBold, v >= 252 ? kTrue : kFalse);

    // Files before 251 mark the labels for rebuilding. From 251 the stored labels are kept, and
    // their bold flag is kept only from 252.
    EXPECT_EQ(rect.RebuildScaleLabels, v >= 251 ? kFalse : kTrue);
    if (v >= 251) {
      EXPECT_EQ(rect.scaleLabels[1].ScaleLabelFontBold, v >= 252 ? kTrue : kFalse);
    }
  }
}

// Reads the same rectangular axis in two layouts. Version 213 gives white whatever colour was
// stored, while 214 keeps the stored 0xC0C0C0.
TEST_F(GraphFileTest, LegendFillIsWhiteOnlyFor210To213) {
  auto src = startupDocument();
  src->AxisCount = 1;
  src->axes[1].AxisKind = stored(AxisKind::Rect);
  src->axes[1].LegendFillColor = 0xC0C0C0;
  for (int v : {213, 214}) {
    auto doc = startupDocument();
    // readGraphImage reads the image straight from memory, with no file or message service
    // involved.
    ASSERT_TRUE(readGraphImage(GraphFileEncoder::encode(*src, v), *doc));
    EXPECT_EQ(doc->axes[1].LegendFillColor, v == 213 ? kWhite : 0xC0C0C0u);
  }
}

// An older version keeps an axis in fewer fields: a block that fits its slot there can be one
// the current layout no longer holds. Such a file opens; its save names the axis, so the user
// can shorten a text, and the file it came from is left as it was.
TEST_F(GraphFileTest, AnOlderAxisBlockTooLongForTheCurrentLayoutOpensAndItsSaveNamesTheAxis) {
  auto src = startupDocument();
  src->AxisCount = 1;
  lobirex::testing::initAxis(*src, 1, AxisKind::Rect);
  // The title is cleared, then grown one byte at a time until the axis record no longer fits
  // kAxisSlot. The result is the shortest title the current layout rejects.
  src->axes[1].MainTitleText.clear();
  while (axisRecordBytes(src->axes[1]) <= kAxisSlot) src->axes[1].MainTitleText += 'x';
  // The version-250 layout keeps the axis in fewer fields, so the same title still fits there.
  const std::string v250 = GraphFileEncoder::encode(*src, 250);
  auto doc = startupDocument();
  ASSERT_TRUE(readGraphImage(v250, *doc));
  EXPECT_EQ(doc->axes[1].MainTitleText, src->axes[1].MainTitleText);
  const GraphImage image = graphFileImage(*doc);
  ASSERT_FALSE(image.ok());
  // rfind at position 0 is a starts-with test: the error must begin with the prefix that names
  // axis 1.
  EXPECT_EQ(image.error.rfind("座標軸 1 ", 0), 0u) << image.error;
}

// The same for a text object: before version 252 its record had no direction, style or
// corners, so its slot held a longer text than the current record can.
TEST_F(GraphFileTest, AnOlderTextTooLongForTheCurrentLayoutOpensAndItsSaveNamesTheText) {
  auto src = startupDocument();
  src->TextCount = 1;
  src->texts[1].TextFontName = "ＭＳ 明朝";
  // The loop below grows the text one character at a time until textObjectFits turns false for the
  // current record.
  src->texts[1].TextFontSize = 10.0f;
  while (textObjectFits(src->texts[1].TextString, src->texts[1].TextFontName))
    src->texts[1].TextString += "測";
  const std::string v250 = GraphFileEncoder::encode(*src, 250);
  auto doc = startupDocument();
  ASSERT_TRUE(readGraphImage(v250, *doc));
  EXPECT_EQ(doc->texts[1].TextString, src->texts[1].TextString);
  const GraphImage image = graphFileImage(*doc);
  ASSERT_FALSE(image.ok());
  // Same starts-with test, here for the prefix that names text 1.
  EXPECT_EQ(image.error.rfind("文字 1 ", 0), 0u) << image.error;
}

// Before version 252 a scale label had no bold or italic flag: a full slot of labels there
// can be more than the current layout holds.
TEST_F(GraphFileTest, OlderScaleLabelsTooManyForTheCurrentLayoutOpenAndTheirSaveNamesTheAxis) {
  auto src = startupDocument();
  src->AxisCount = 1;
  lobirex::testing::initAxis(*src, 1, AxisKind::Rect);
  Axis& ax = src->axes[1];
  ax.RebuildScaleLabels = kFalse;
  ax.ScaleLabelCount = 0;
  // Adds 40-byte labels until the current layout's label slot overflows; the last label added is
  // the one that overflows it.
  while (scaleLabelSlotBytes(ax) <= kScaleLabelSlot) {
    ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(++ax.ScaleLabelCount)];
    l.ScaleLabelText = std::string(40, 'x');
    l.ScaleLabelFontName = "Arial";
  }
  // Version 251 stores labels without bold and italic flags, so the same labels still fit its
  // slot.
  const std::string v251 = GraphFileEncoder::encode(*src, 251);
  auto doc = startupDocument();
  ASSERT_TRUE(readGraphImage(v251, *doc));
  EXPECT_EQ(doc->axes[1].ScaleLabelCount, ax.ScaleLabelCount);
  // Here the whole error text is checked, not only its prefix.
  EXPECT_EQ(graphFileImage(*doc).error,
            "座標軸 1 の目盛文字の数または文字数が多すぎるため、保存できません。");
}

TEST_F(GraphFileTest, TracePathsLongerThanTheirSlotKeepTheWholePath) {
  auto doc = startupDocument();
  doc->TraceCount = 1;
  doc->traces[1].TraceStart = 1;
  doc->traces[1].TraceFile = "/" + std::string(60, 'a') + "/" + std::string(60, 'b') + "/" +
                             std::string(60, 'c') + "/" + std::string(100, 'd') + ".pdt";
  // The path is 1 + 60 + 1 + 60 + 1 + 60 + 1 + 100 + 4 = 288 bytes, and the version-252 image must
  // still carry it whole.
  const GraphImage image = graphFileImage(*doc);
  ASSERT_TRUE(image.ok());
  EXPECT_TRUE(image.bytes == GraphFileEncoder::encode(*doc, 252));
  auto back = startupDocument();
  ASSERT_TRUE(readGraphImage(image.bytes, *back));
  EXPECT_EQ(back->traces[1].TraceFile, doc->traces[1].TraceFile);

  // A version-241 file has only the shortened path.
  auto old = startupDocument();
  std::string v241 = image.bytes;
  // Only the version field at offset 0 changes, so the reader takes the short path instead. In it,
  // "/.../" replaces the first directory, leaving 5 + 60 + 1 + 60 + 1 + 100 + 4 = 231 bytes.
  GraphFileEncoder::put16(v241, 0, 241);
  ASSERT_TRUE(readGraphImage(v241, *old));
  EXPECT_EQ(old->traces[1].TraceFile, "/.../" + std::string(60, 'b') + "/" + std::string(60, 'c') +
                                          "/" + std::string(100, 'd') + ".pdt");

  // A file name alone too long for the slot is cut on a character boundary.
  doc->traces[1].TraceFile = "/x/" + std::string(150, 'a') + "測" + std::string(150, 'b');
  // Even when the short form has to be cut at a character boundary, the full path read from the
  // version-252 image comes back unchanged.
  ASSERT_TRUE(readGraphImage(graphFileImage(*doc).bytes, *back));
  EXPECT_EQ(back->traces[1].TraceFile, doc->traces[1].TraceFile);
}

}  // namespace
}  // namespace lobirex::core
