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
#include "platform/fs/binary_stream.h"
#include "platform/fs/files.h"
#include "support/graph_file_encoder.h"
#include "support/maximal_document.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::core {
namespace {

using testing::GraphFileEncoder;
using ui::MsgResult;

std::unique_ptr<Document> startupDocument() {
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc);
  return doc;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::filesystem::path& path) {
  return fs::readFile(path).bytes;
}

// Everything the graph file stores, compared part by part so a failure names the part.
void expectSameStoredContent(const Document& a, const Document& b) {
  ASSERT_EQ(a.AxisCount, b.AxisCount);
  for (int i = 1; i <= a.AxisCount; ++i) {
    const Axis& x = a.axes[static_cast<std::size_t>(i)];
    const Axis& y = b.axes[static_cast<std::size_t>(i)];
    SCOPED_TRACE("axis " + std::to_string(i));
    EXPECT_TRUE(static_cast<const TextStyles&>(x) == y);
    EXPECT_TRUE(static_cast<const AxisTitles&>(x) == y);
    EXPECT_TRUE(static_cast<const AxisSettings&>(x) == y);
    EXPECT_TRUE(static_cast<const AxisLegend&>(x) == y);
    EXPECT_TRUE(static_cast<const RectScale&>(x) == y);
    EXPECT_TRUE(static_cast<const PolarScale&>(x) == y);
    EXPECT_TRUE(static_cast<const PolarDirArrow&>(x) == y);
    EXPECT_TRUE(static_cast<const SmithGrid&>(x) == y);
    EXPECT_EQ(x.ScaleLabelCount, y.ScaleLabelCount);
    for (int k = 1; k <= x.LegendCount; ++k) {
      EXPECT_TRUE(x.legendEntries[static_cast<std::size_t>(k)] ==
                  y.legendEntries[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= x.ScaleLabelCount; ++k) {
      EXPECT_TRUE(static_cast<const ScaleLabelData&>(x.scaleLabels[static_cast<std::size_t>(k)]) ==
                  y.scaleLabels[static_cast<std::size_t>(k)])
          << "label " << k;
    }
  }
  EXPECT_TRUE(a.pageSettings().CurrentAxis == b.CurrentAxis);
  EXPECT_EQ(a.CurrentAxisOnly, b.CurrentAxisOnly);
  EXPECT_EQ(a.PaperWidthMm, b.PaperWidthMm);
  EXPECT_EQ(a.PaperHeightMm, b.PaperHeightMm);
  ASSERT_EQ(a.SpecLineCount, b.SpecLineCount);
  for (int k = 1; k <= a.SpecLineCount; ++k) {
    EXPECT_TRUE(a.specLines[static_cast<std::size_t>(k)] ==
                b.specLines[static_cast<std::size_t>(k)])
        << "limit line " << k;
  }
  EXPECT_TRUE(a.specLineSet() == b.specLineSet());
  for (int j = 1; j <= kMaxSeries; ++j) {
    EXPECT_TRUE(a.series[static_cast<std::size_t>(j)] == b.series[static_cast<std::size_t>(j)])
        << "series " << j;
  }
  ASSERT_EQ(a.TraceCount, b.TraceCount);
  for (int i = 1; i <= a.TraceCount; ++i) {
    EXPECT_TRUE(a.traces[static_cast<std::size_t>(i)] == b.traces[static_cast<std::size_t>(i)])
        << "trace " << i;
  }
  ASSERT_EQ(a.PoolNext, b.PoolNext);
  for (std::size_t p = 1; p < static_cast<std::size_t>(a.PoolNext); ++p) {
    if (a.PoolAngle[p] != b.PoolAngle[p] || a.PoolAmp[p] != b.PoolAmp[p]) {
      ADD_FAILURE() << "pool point " << p;
      break;
    }
  }
  ASSERT_EQ(a.LineCount, b.LineCount);
  ASSERT_EQ(a.RectCount, b.RectCount);
  ASSERT_EQ(a.EllipseCount, b.EllipseCount);
  ASSERT_EQ(a.TextCount, b.TextCount);
  for (std::size_t k = 1; k <= kMaxObjects; ++k) {
    const int n = static_cast<int>(k);
    EXPECT_TRUE(n > a.LineCount || a.lines[k] == b.lines[k]) << "line " << k;
    EXPECT_TRUE(n > a.RectCount || a.rects[k] == b.rects[k]) << "rect " << k;
    EXPECT_TRUE(n > a.EllipseCount || a.ellipses[k] == b.ellipses[k]) << "ellipse " << k;
    EXPECT_TRUE(n > a.TextCount || a.texts[k] == b.texts[k]) << "text " << k;
  }
  EXPECT_TRUE(a.linePattern() == b.linePattern());
  EXPECT_TRUE(a.analysisSettings() == b.analysisSettings());
  EXPECT_EQ(a.DefaultFontBold, b.DefaultFontBold);
  EXPECT_EQ(a.DefaultFontItalic, b.DefaultFontItalic);
}

// A load that met a damaged file: status 1 and the bad-file message after two beeps, no box.
void expectDamaged(const FileStatus& st, const ui::ScriptedMessageService& messages) {
  EXPECT_EQ(st.status, 1);
  EXPECT_EQ(st.message, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
  EXPECT_EQ(messages.beepCount(), 2);
  EXPECT_TRUE(messages.shown().empty());
}

class GraphFileTest : public ::testing::Test {
 protected:
  fs::testing::TempFolder folder;
  ui::ScriptedMessageService messages;
};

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
  for (int a = 1; a <= kMaxAxes; ++a)
    EXPECT_EQ(loaded->axes[static_cast<std::size_t>(a)].RebuildScaleLabels, 0);

  const auto again = folder / "again.lxc";
  ASSERT_TRUE(SaveGraphFile(*loaded, again, messages).ok());
  EXPECT_TRUE(readBytes(again) == first);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(GraphFileTest, EmptyGraphHasHeaderAndFirstSectionAtFour) {
  const auto doc = startupDocument();
  const GraphImage image = graphFileImage(*doc);
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(image.bytes.substr(0, 6), std::string("\xFC\x00\x00\x00\x00\x00", 6));
  EXPECT_TRUE(image.bytes == GraphFileEncoder::encode(*doc, 252));
}

// The byte positions of a small document, worked out by hand from the slot sizes, so the
// writer and the test encoder cannot share a misreading of the layout.
TEST_F(GraphFileTest, WrittenFieldsLieAtTheirByteOffsets) {
  auto doc = startupDocument();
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
  d.lines[1] = {1.0f, 2.0f, 3.0f, 4.0f, 0x111111, 0.5f, kArrowEnd, 5.0f, 30.0f, 1};
  d.DefaultArrowLength = 4.0f;  // the file keeps the length before the angle
  d.DefaultArrowAngle = 35.0f;
  d.DefaultFillColor = 0x0F0E0D;
  d.DefaultRectFill = kTrue;
  d.TextCount = 2;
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
  for (const Float& c : floats) EXPECT_EQ(f32(c.at), c.value) << c.field << " at " << c.at;
  EXPECT_EQ(b.substr(10, 3), "\x8E\xB2\x31");  // "軸" in CP932, then "1"
  EXPECT_EQ(b.size(), 9274u);
}

TEST_F(GraphFileTest, SavingOverLongerFileLeavesExactlyTheNewImage) {
  const auto path = folder / "g.lxc";
  writeBytes(path, std::string(200000, '\x7F'));
  auto doc = startupDocument();
  doc->AxisCount = 1;
  doc->axes[1].AxisKind = stored(AxisKind::Rect);
  ASSERT_TRUE(SaveGraphFile(*doc, path, messages).ok());
  EXPECT_TRUE(readBytes(path) == graphFileImage(*doc).bytes);
}

// A document with one axis of each kind and one object of each kind, whose owner axes are
// not the nearest, for the version fixtures.
std::unique_ptr<Document> versionFixtureDocument() {
  auto doc = startupDocument();
  Document& d = *doc;
  d.AxisCount = 4;
  for (int a = 1; a <= 4; ++a) {
    Axis& x = d.axes[static_cast<std::size_t>(a)];
    x.AxisKind = static_cast<std::int16_t>(a);
    x.MainTitleText = "軸" + std::to_string(a);
    x.FrameLineWidth = 0.7f;
    x.FrameLineColor = 0x123456;
    x.GridLineWidth = 0.1f;
    x.GridLineColor = 0x654321;
    x.LegendFillOn = kTrue;
    x.LegendFillColor = 0x808080;
    x.MainTitleShown = kFalse;
    x.SubTitleOffsetY = 4.5f;
    x.AmpTitleRotated = kTrue;
    x.ScaleNumberFontName = "Arial";
    x.ScaleNumberFontSize = 2.5f;
    x.ScaleNumberFontBold = kTrue;
    x.LegendFontItalic = kTrue;
    x.PolarRadius = 54.0f;
    x.PolarCenterX = 100.0f * static_cast<float>(a);
    x.PolarCenterY = 100.0f;
    x.PolarDirArrowHeadLen = 9.0f;
    x.PolarDirArrowColor = 0x00FF00;
    x.RectFrameLeft = 0.0f;
    x.RectFrameWidth = 20.0f;
    x.RectFrameBottom = 90.0f;
    x.RectFrameHeight = 20.0f;
    x.RectFold180 = kTrue;
    x.SmithGridPreset = 2;
    x.SmithGridLabelsShown = kFalse;
    x.SmithVswrLabelShown = kFalse;
    x.SmithVswrValue = 2.0f;
    x.ScaleLabelCount = 1;
    x.scaleLabels[1].ScaleLabelText = "0";
    x.scaleLabels[1].ScaleLabelFontName = "Arial";
    x.scaleLabels[1].ScaleLabelFontBold = kTrue;
  }
  d.SpecLineCount = 1;
  d.specLines[1] = SpecLine{kLimitTwoPoint, 0.0f, 90.0f, -10.0f, -40.0f, 1, 1, 5, 0.5f, 0.25f};
  d.specLines[1].SpecLineOnAxis[2] = kFalse;
  d.specLineSets[2] = {0x0000FF, kLineDashDot, 0.8f};
  d.specLineSets[7] = {0x00FFFF, kLineLongDash, 0.9f};
  d.series[1].SeriesLineColor = 0x0000FF;
  d.series[1].SeriesSymOut = kTrue;
  d.series[1].SeriesSmoothing = kTrue;
  d.series[1].SeriesSmoothNum = 9;
  d.series[1].SeriesMarkerType = kMarkerCircle;
  d.series[1].SeriesAngScale = 2.0f;
  d.series[1].SeriesDbToLinear = kTrue;
  d.PaperWidthMm = 250.0f;
  d.PaperHeightMm = 180.0f;
  d.TraceCount = 1;
  d.PoolNext = 3;
  d.PoolAngle = {0.0f, 1.0f, 2.0f};
  d.PoolAmp = {0.0f, -1.0f, -2.0f};
  d.traces[1] = {1, 2, "/data/short.pdt", 0.5f, 0.25f, 1, 2};
  d.LineCount = d.RectCount = d.TextCount = d.EllipseCount = 1;
  // Every object lies next to axis 4 but claims axis 2.
  d.lines[1] = {399.0f, 100.0f, 401.0f, 100.0f, 0x111111, 0.5f, kArrowEnd, 5.0f, 30.0f, 2};
  d.rects[1] = {399.0f, 99.0f, 401.0f, 101.0f, 0x222222, 0.5f, kTrue, 0x333333, 2};
  d.ellipses[1] = {399.0f, 99.0f, 401.0f, 101.0f, 0x444444, 0.5f, kTrue, 0x555555, 2};
  TextObject& t = d.texts[1];
  t.TextString = "Text";
  t.TextX1 = 399.0f;
  t.TextY1 = 101.0f;
  t.TextBoxRight = 401.0f;
  t.TextBoxBottom = 99.0f;
  t.TextX2 = 402.0f;
  t.TextY2 = 98.0f;
  t.TextFontName = "Arial";
  t.TextBold = kTrue;
  t.TextDirection = 90;
  t.TextAxis = 2;
  d.DefaultFontBold = kTrue;
  d.AnaOutRange1 = kTrue;
  d.AnaOutSideLobe2 = kTrue;
  d.AnaRange1Start = 7.0f;
  d.MarkerSpacing = 6.0f;
  return doc;
}

// Each version threshold reads what the version stored and gives the rest the defaults of
// that version; what no version of the file supplies keeps the value held before the read.
TEST_F(GraphFileTest, EachVersionThresholdReadsWithItsDefaults) {
  const auto src = versionFixtureDocument();
  for (int v : {200, 209, 210, 211, 212, 213, 214, 229, 230, 233, 234,
                235, 239, 240, 241, 242, 243, 249, 250, 251, 252, 253}) {
    SCOPED_TRACE("version " + std::to_string(v));
    const auto path = folder / ("v" + std::to_string(v) + ".lxc");
    writeBytes(path, GraphFileEncoder::encode(*src, v));
    auto doc = startupDocument();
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
    EXPECT_NEAR(polar.PolarDirArrowHeadLen, v >= 212 ? 9.0f : 54.0f * 2.0f * 3.141593f / 180.0f,
                1e-5);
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
      EXPECT_EQ(d.texts[1].TextX2, v >= 252 ? 402.0f : 401.0f);
      EXPECT_EQ(d.texts[1].TextY4, v >= 252 ? 0.0f : 101.0f);
    }
    if (v >= 251) {
      EXPECT_EQ(d.ellipses[1].EllipseAxis, v >= 252 ? 2 : 4);
    }
    EXPECT_EQ(d.DefaultFontBold, v >= 252 ? kTrue : kFalse);

    EXPECT_EQ(rect.RebuildScaleLabels, v >= 251 ? kFalse : kTrue);
    if (v >= 251) {
      EXPECT_EQ(rect.scaleLabels[1].ScaleLabelFontBold, v >= 252 ? kTrue : kFalse);
    }
  }
}

TEST_F(GraphFileTest, LegendFillIsWhiteOnlyFor210To213) {
  auto src = startupDocument();
  src->AxisCount = 1;
  src->axes[1].AxisKind = stored(AxisKind::Rect);
  src->axes[1].LegendFillColor = 0xC0C0C0;
  for (int v : {213, 214}) {
    auto doc = startupDocument();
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
  src->axes[1].MainTitleText.clear();
  while (AxisRecordBytes(src->axes[1]) <= kAxisSlot) src->axes[1].MainTitleText += 'x';
  const std::string v250 = GraphFileEncoder::encode(*src, 250);
  auto doc = startupDocument();
  ASSERT_TRUE(readGraphImage(v250, *doc));
  EXPECT_EQ(doc->axes[1].MainTitleText, src->axes[1].MainTitleText);
  const GraphImage image = graphFileImage(*doc);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error.rfind("座標軸 1 ", 0), 0u) << image.error;
}

// The same for a text object: before version 252 its record had no direction, style or
// corners, so its slot held a longer text than the current record can.
TEST_F(GraphFileTest, AnOlderTextTooLongForTheCurrentLayoutOpensAndItsSaveNamesTheText) {
  auto src = startupDocument();
  src->TextCount = 1;
  src->texts[1].TextFontName = "ＭＳ 明朝";
  src->texts[1].TextFontSize = 10.0f;
  while (TextObjectFits(src->texts[1].TextString, src->texts[1].TextFontName))
    src->texts[1].TextString += "測";
  const std::string v250 = GraphFileEncoder::encode(*src, 250);
  auto doc = startupDocument();
  ASSERT_TRUE(readGraphImage(v250, *doc));
  EXPECT_EQ(doc->texts[1].TextString, src->texts[1].TextString);
  const GraphImage image = graphFileImage(*doc);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error.rfind("文字 1 ", 0), 0u) << image.error;
}

TEST_F(GraphFileTest, TracePathsLongerThanTheirSlotKeepTheWholePath) {
  auto doc = startupDocument();
  doc->TraceCount = 1;
  doc->traces[1].TraceStart = 1;
  doc->traces[1].TraceFile = "/" + std::string(60, 'a') + "/" + std::string(60, 'b') + "/" +
                             std::string(60, 'c') + "/" + std::string(100, 'd') + ".pdt";
  const GraphImage image = graphFileImage(*doc);
  ASSERT_TRUE(image.ok());
  EXPECT_TRUE(image.bytes == GraphFileEncoder::encode(*doc, 252));
  auto back = startupDocument();
  ASSERT_TRUE(readGraphImage(image.bytes, *back));
  EXPECT_EQ(back->traces[1].TraceFile, doc->traces[1].TraceFile);

  // A version-241 file has only the shortened path.
  auto old = startupDocument();
  std::string v241 = image.bytes;
  GraphFileEncoder::put16(v241, 0, 241);
  ASSERT_TRUE(readGraphImage(v241, *old));
  EXPECT_EQ(old->traces[1].TraceFile, "/.../" + std::string(60, 'b') + "/" + std::string(60, 'c') +
                                          "/" + std::string(100, 'd') + ".pdt");

  // A file name alone too long for the slot is cut on a character boundary.
  doc->traces[1].TraceFile = "/x/" + std::string(150, 'a') + "測" + std::string(150, 'b');
  ASSERT_TRUE(readGraphImage(graphFileImage(*doc).bytes, *back));
  EXPECT_EQ(back->traces[1].TraceFile, doc->traces[1].TraceFile);
}

TEST_F(GraphFileTest, FindLastStyledTraceBoundsTheStoredSeries) {
  auto doc = startupDocument();
  EXPECT_EQ(FindLastStyledTrace(*doc), 0);
  doc->series[40].SeriesSymOut = kTrue;
  doc->series[45].SeriesLineWidth = 0.3005f;  // within the tolerance
  EXPECT_EQ(FindLastStyledTrace(*doc), 40);
  EXPECT_TRUE(graphFileImage(*doc).bytes == GraphFileEncoder::encode(*doc, 252));
  auto back = startupDocument();
  ASSERT_TRUE(readGraphImage(graphFileImage(*doc).bytes, *back));
  EXPECT_EQ(back->series[40].SeriesSymOut, kTrue);
}

// Repairable fields are mended, not trusted.
TEST_F(GraphFileTest, OutOfRangeReferencesAreNeutralised) {
  auto src = versionFixtureDocument();
  src->lines[1].LineAxis = 20;
  src->texts[1].TextAxis = -3;
  src->series[1].SeriesAxisNo = 11;
  src->specLines[1].SpecLineSetNo = 12;
  for (std::int16_t current : {0, 12}) {
    src->CurrentAxis = current;
    src->CurrentAxisOnly = kTrue;
    auto doc = startupDocument();
    ASSERT_TRUE(readGraphImage(GraphFileEncoder::encode(*src, 252), *doc));
    EXPECT_EQ(doc->lines[1].LineAxis, 4);
    EXPECT_EQ(doc->texts[1].TextAxis, 4);
    EXPECT_EQ(doc->series[1].SeriesAxisNo, 0);
    EXPECT_EQ(doc->specLines[1].SpecLineSetNo, 1);
    EXPECT_EQ(doc->CurrentAxis, 1);
    EXPECT_EQ(doc->CurrentAxisOnly, kFalse);
  }
}

TEST_F(GraphFileTest, ObjectCountsAtTheEndOfTheFileReadAsNone) {
  auto src = versionFixtureDocument();
  std::string bytes = GraphFileEncoder::encode(*src, 210);
  bytes.resize(GraphFileEncoder::offsets(*src, 210).section[7]);  // ends after the pool
  auto doc = startupDocument();
  doc->LineCount = 5;
  ASSERT_TRUE(readGraphImage(bytes, *doc));
  EXPECT_EQ(doc->LineCount, 0);
  EXPECT_EQ(doc->RectCount, 0);
  EXPECT_EQ(doc->TextCount, 0);
  EXPECT_EQ(doc->TraceCount, 1);
}

// A damaged file fails with the caller's message and leaves the open document as it was.
TEST_F(GraphFileTest, DamagedFilesAreRejectedAndChangeNothing) {
  const auto src = versionFixtureDocument();
  const std::string good = GraphFileEncoder::encode(*src, 252);
  const auto off = GraphFileEncoder::offsets(*src, 252);
  struct Case {
    const char* name;
    std::string bytes;
  };
  auto patched16 = [&](std::size_t at, std::int16_t v) {
    std::string b = good;
    GraphFileEncoder::put16(b, at, v);
    return b;
  };
  auto patched32 = [&](std::size_t at, std::uint32_t v) {
    std::string b = good;
    GraphFileEncoder::put32(b, at, v);
    return b;
  };
  const std::size_t trace1 = off.section[5] + 6;
  const Case cases[] = {
      {"empty file", ""},
      {"header only", good.substr(0, 3)},
      {"cut inside an axis block", good.substr(0, 100)},
      {"cut inside the point pool", good.substr(0, off.section[6] + 4)},
      {"cut inside the scale labels", good.substr(0, off.section[16] + 10)},
      {"axis count 11", patched16(2, 11)},
      {"axis count -1", patched16(2, -1)},
      {"negative title length", patched16(8, -2)},
      // Axis 1: fixed fields, the title "軸1" (5 bytes) and the font name "Arial" (7 bytes).
      {"legend count 101", patched16(4 + 120, 101)},
      {"limit line count 51", patched16(off.section[1], 51)},
      {"series count 101", patched16(off.section[3], 101)},
      {"trace count 101", patched16(off.section[5], 101)},
      {"pool next 0", patched32(off.section[5] + 2, 0)},
      {"pool larger than the file", patched32(off.section[5] + 2, 1000)},
      {"pool above a million points", patched32(off.section[5] + 2, 2'000'000)},
      {"trace past the pool", patched32(trace1 + 4, 3)},
      {"trace before the pool", patched32(trace1, 0)},
      {"trace of 36002 points", patched32(trace1 + 4, 36002)},
      {"line count 101", patched16(off.section[7], 101)},
      {"scale label count 101", patched16(off.section[16], 101)},
      {"not a finite float", patched32(off.section[6], 0x7FC00000)},
      {"infinite frame width", patched32(4 + 1536 + 15, 0x7F800000)},
      // No program ever wrote a version of 0 or less.
      {"version 0", patched16(0, 0)},
      {"version -1", patched16(0, -1)},
      {"version -32768", patched16(0, -32768)},
  };
  const auto path = folder / "bad.lxc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, c.bytes);
    auto doc = testing::MaximalDocumentBuilder().build();
    const auto before = testing::MaximalDocumentBuilder().build();
    messages.clear();
    const FileStatus st = LoadGraphFile(*doc, path, messages);
    expectDamaged(st, messages);
    expectSameStoredContent(*before, *doc);
  }
}

TEST_F(GraphFileTest, UnreadableFileAsksToRetryAndFailsOnCancel) {
  auto doc = startupDocument();
  messages.pushAnswer(MsgResult::Retry);
  messages.pushAnswer(MsgResult::Cancel);
  const FileStatus st = LoadGraphFile(*doc, folder / "no-such-folder" / "g.lxc", messages);
  EXPECT_EQ(st.status, 1);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text, "指定されたパスが存在しません。");
  EXPECT_EQ(messages.shown()[0].title, "ディスクエラー");
  EXPECT_EQ(messages.beepCount(), 4);

  messages.clear();
  messages.pushAnswer(MsgResult::Cancel);
  EXPECT_EQ(SaveGraphFile(*doc, folder / "no-such-folder" / "g.lxc", messages).message,
            "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_EQ(messages.shown().size(), 1u);
}

// A save to a pipe is refused with the save's message and no disk-error box to retry; a save
// to a link writes the graph where the link points and keeps the link.
TEST_F(GraphFileTest, SaveWritesThroughLinksAndRefusesPipes) {
  const auto doc = versionFixtureDocument();
  const auto pipe = folder / "pipe.lxc";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const FileStatus refused = SaveGraphFile(*doc, pipe, messages);
  EXPECT_EQ(refused.message, "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));

  std::filesystem::create_directory(folder / "real");
  std::filesystem::create_symlink("real/graph.lxc", folder / "link.lxc");
  ASSERT_TRUE(SaveGraphFile(*doc, folder / "link.lxc", messages).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.lxc"));
  EXPECT_EQ(readBytes(folder / "real/graph.lxc"), graphFileImage(*doc).bytes);
}

// A record too long for its slot refuses the save, names what is too long and leaves the
// target as it was.
TEST_F(GraphFileTest, SlotOverflowRefusesTheSaveAndKeepsTheTarget) {
  struct Case {
    const char* name;
    void (*spoil)(Document&);
    const char* message;
  };
  const Case cases[] = {
      {"legend entries",
       [](Document& d) {
         d.axes[3].LegendCount = 100;
         for (int k = 1; k <= 100; ++k)
           d.axes[3].legendEntries[static_cast<std::size_t>(k)].LegendEntryText = "系列名称ＡＢ";
       },
       "座標軸 3 "},
      {"long title", [](Document& d) { d.axes[2].MainTitleText = std::string(1400, 'x'); },
       "座標軸 2 "},
      {"text object",
       [](Document& d) {
         d.texts[1].TextString.clear();
         for (int i = 0; i < 71; ++i) d.texts[1].TextString += "字";
       },
       "文字 1 "},
      {"default font",
       [](Document& d) { d.DefaultFontName = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳ"; },
       "既定のフォント名"},
      {"scale labels",
       [](Document& d) {
         d.axes[4].ScaleLabelCount = 100;
         for (int k = 1; k <= 100; ++k) {
           d.axes[4].scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText = "-123.456789";
           d.axes[4].scaleLabels[static_cast<std::size_t>(k)].ScaleLabelFontName = "ＭＳ ゴシック";
         }
       },
       "座標軸 4 "},
      {"full trace path",
       [](Document& d) { d.traces[1].TraceFile = "/d/" + std::string(1100, 'p'); }, "データ 1 "},
      // The reader refuses such a file: it is not written either.
      {"trace of 36002 points",
       [](Document& d) {
         d.TraceCount = 1;
         d.traces[1].TraceStart = 1;
         d.traces[1].TracePoints = 36002;
         d.PoolNext = 36003;
         d.PoolAngle.assign(36003, 1.0f);
         d.PoolAmp.assign(36003, -3.0f);
       },
       "36001個以下"},
      {"value that is not a number", [](Document& d) { d.axes[1].FrameLineWidth = std::nanf(""); },
       "数値が不正"},
  };
  const auto path = folder / "keep.lxc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, "previous content");
    auto doc = versionFixtureDocument();
    c.spoil(*doc);
    const FileStatus st = SaveGraphFile(*doc, path, messages);
    EXPECT_EQ(st.status, 1);
    EXPECT_NE(st.message.find(c.message), std::string::npos) << st.message;
    EXPECT_EQ(readBytes(path), "previous content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
  }
  // At the limits the records still fit.
  auto doc = versionFixtureDocument();
  doc->texts[1].TextString.clear();
  for (int i = 0; i < 70; ++i) doc->texts[1].TextString += "字";
  doc->texts[1].TextFontName.clear();
  doc->DefaultFontName = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲ";
  ASSERT_TRUE(SaveGraphFile(*doc, path, messages).ok());
  auto back = startupDocument();
  ASSERT_TRUE(LoadGraphFile(*back, path, messages).ok());
  EXPECT_EQ(back->texts[1].TextString, doc->texts[1].TextString);
}

// Writer and reader draw the line between a full axis block and one that runs past its slot
// at the same place: the longest title the writer saves is read back equal, one more
// character is refused by the writer and, written by the independent encoder, by the reader.
TEST_F(GraphFileTest, AxisBlockSlotIsOneRuleForWriterAndReader) {
  auto doc = startupDocument();
  doc->AxisCount = 1;
  doc->axes[1].AxisKind = stored(AxisKind::Rect);
  for (std::string* t : {&doc->axes[1].ScaleNumberFontName, &doc->axes[1].AngleTitleFontName,
                         &doc->axes[1].AmpTitleFontName, &doc->axes[1].MainTitleFontName,
                         &doc->axes[1].SubTitleFontName, &doc->axes[1].LegendFontName}) {
    t->clear();
  }
  std::size_t longest = 0;
  for (std::size_t n = 1200; n < 1600 && longest == 0; ++n) {
    doc->axes[1].MainTitleText = std::string(n, 'x');
    if (!graphFileImage(*doc).ok()) longest = n - 1;
  }
  ASSERT_GT(longest, 0u);

  doc->axes[1].MainTitleText = std::string(longest, 'x');
  const GraphImage fits = graphFileImage(*doc);
  ASSERT_TRUE(fits.ok());
  EXPECT_EQ(fits.bytes, GraphFileEncoder::encode(*doc, 252));
  auto back = startupDocument();
  ASSERT_TRUE(readGraphImage(fits.bytes, *back));
  EXPECT_EQ(back->axes[1].MainTitleText, doc->axes[1].MainTitleText);

  doc->axes[1].MainTitleText = std::string(longest + 1, 'x');
  EXPECT_NE(graphFileImage(*doc).error.find("座標軸 1 "), std::string::npos);
  // The block's last field now lies on the limit-line count behind the slot (0 as well), so
  // only the slot rule tells the file is damaged.
  auto spoilt = startupDocument();
  EXPECT_FALSE(readGraphImage(GraphFileEncoder::encode(*doc, 252), *spoilt));
}

TEST_F(GraphFileTest, PaperNoPrinterHoldsCountsAsNoPaperStored) {
  const auto src = versionFixtureDocument();
  const std::string good = GraphFileEncoder::encode(*src, 252);
  const std::size_t paper = GraphFileEncoder::offsets(*src, 252).section[4] + 4;
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float width, height;
    bool taken;
  } cases[] = {
      {420.0f, 297.0f, true}, {3276.7f, 841.0f, true}, {50.0f, 300.0f, false},
      {1e38f, 300.0f, false}, {300.0f, 1e38f, false},  {3277.0f, 300.0f, false},
      {nan, 300.0f, false},   {300.0f, nan, false},    {inf, 300.0f, false},
      {-inf, 300.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    std::string bytes = good;
    GraphFileEncoder::put32(bytes, paper, std::bit_cast<std::uint32_t>(c.width));
    GraphFileEncoder::put32(bytes, paper + 4, std::bit_cast<std::uint32_t>(c.height));
    auto doc = startupDocument();
    doc->PaperWidthMm = 210.0f;
    doc->PaperHeightMm = 148.0f;
    ASSERT_TRUE(readGraphImage(bytes, *doc));
    EXPECT_EQ(doc->PaperWidthMm, c.taken ? c.width : 210.0f);
    EXPECT_EQ(doc->PaperHeightMm, c.taken ? c.height : 148.0f);
  }
}

// A file longer than the largest graph file is refused before it is read: no time, no
// memory, and the bad-file message rather than a disk error.
// The highest resident size the process has had so far, in KiB.
long peakResidentKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(GraphFileTest, FilesLongerThanTheFormatAreRefusedUnread) {
  for (const std::uint64_t size :
       {kMaxGraphFileBytes + 1, std::uint64_t{100} << 20, std::uint64_t{1} << 30}) {
    SCOPED_TRACE(size);
    const auto path = folder / "huge.lxc";
    // Sparse: the valid header of an empty graph, then a hole.
    writeBytes(path, graphFileImage(*startupDocument()).bytes);
    std::filesystem::resize_file(path, size);
    auto doc = versionFixtureDocument();
    messages.clear();
    const long peakBefore = peakResidentKib();
    const FileStatus st = LoadGraphFile(*doc, path, messages);
    expectDamaged(st, messages);
    EXPECT_EQ(doc->AxisCount, 4);
    // Refused before it is read: the process's peak memory does not grow by the file.
    EXPECT_LT(peakResidentKib() - peakBefore, 64 * 1024);
  }
  // The bound is the format's: the largest document stays well inside it.
  EXPECT_LT(graphFileImage(*testing::MaximalDocumentBuilder().build()).bytes.size(),
            kMaxGraphFileBytes);
  EXPECT_LT(kMaxGraphFileBytes, std::uint64_t{20} << 20);
}

TEST_F(GraphFileTest, TwoPointLineIsStoredAsLinearForOlderReaders) {
  auto doc = startupDocument();
  doc->SpecLineCount = 2;
  doc->specLines[1] = SpecLine{kLimitTwoPoint, 0.0f, 90.0f, -10.0f, -40.0f};
  doc->specLines[2] = SpecLine{kLimitTwoPoint, 5.0f, 5.0f, -10.0f, -40.0f};
  std::string bytes = graphFileImage(*doc).bytes;
  GraphFileEncoder::put16(bytes, 0, 234);
  auto old = startupDocument();
  ASSERT_TRUE(readGraphImage(bytes, *old));
  EXPECT_EQ(old->specLines[1].SpecLineFunc, kLimitLinear);
  EXPECT_FLOAT_EQ(old->specLines[1].SpecLineA, -30.0f / 90.0f);
  EXPECT_FLOAT_EQ(old->specLines[1].SpecLineB, -10.0f);
  EXPECT_EQ(old->specLines[2].SpecLineA, 0.0f);
  EXPECT_EQ(old->specLines[2].SpecLineB, 0.0f);
}

TEST(StartupDefaultsTest, GivesTheStartUpValues) {
  auto doc = std::make_unique<Document>();
  doc->AxisCount = 3;
  doc->TraceCount = 2;
  doc->specLines[4].SpecLineOnAxis[7] = kFalse;
  doc->DefaultFontName = "x";
  applyStartupDefaults(*doc);
  EXPECT_EQ(doc->AxisCount, 0);
  EXPECT_EQ(doc->TraceCount, 0);
  EXPECT_EQ(doc->PoolNext, 1);
  EXPECT_EQ(doc->CurrentAxis, 1);
  EXPECT_EQ(doc->PaperWidthMm, 199.8236f);
  EXPECT_EQ(doc->specLines[4].SpecLineOnAxis[7], kTrue);
  EXPECT_EQ(doc->specLineSets[5].SpecLineSetColor, 0xFFFF00u);
  EXPECT_EQ(doc->specLineSets[9].SpecLineSetType, kLineShortDash);
  EXPECT_EQ(doc->PatternSbrLs, 1.35f);
  EXPECT_EQ(doc->DefaultFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(doc->DefaultFontSize, 3.7044f);
  EXPECT_EQ(doc->NewAxisScaleNumberFontName, "ＭＳ ゴシック");
  EXPECT_TRUE(doc->series[7] == defaultSeriesStyle(7));
}

}  // namespace
}  // namespace lobirex::core
