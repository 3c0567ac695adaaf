// SPDX-License-Identifier: GPL-3.0-or-later
// The values a freshly started program holds before any settings or graph file is read,
// written out as numbers so that a changed default shows up here.
#include "core/startup_defaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/name_tables.h"

namespace lobirex::core {
namespace {

// Fields are set to other values first, so each expectation proves that applyStartupDefaults
// overwrites them. The two numbers given become the paper size.
TEST(StartupDefaults, LinePatternsAndLimitLineSettings) {
  auto doc = std::make_unique<Document>();
  doc->MarkerSpacing = 9.0f;  // whatever an earlier graph left
  doc->specLineSets[4].SpecLineSetWidth = 2.0f;
  doc->specLines[50].SpecLineOnAxis[10] = kFalse;
  doc->specLines[50].SpecLineDeltaA = 3.0f;
  applyStartupDefaults(*doc, 210.0f, 297.0f);

  // The order is marker spacing and marker outline width, then each pattern's lengths with its gap
  // last: dot, short dash, long dash, and the two dash-dot patterns.
  const float pattern[] = {doc->MarkerSpacing, doc->MarkerOutlineWidth, doc->PatternDotL1,
                           doc->PatternDotLs,  doc->PatternSbrL1,       doc->PatternSbrLs,
                           doc->PatternLbrL1,  doc->PatternLbrLs,       doc->PatternDbr1L1,
                           doc->PatternDbr1L2, doc->PatternDbr1Ls,      doc->PatternDbr2L1,
                           doc->PatternDbr2L2, doc->PatternDbr2Ls};
  const float expectedPattern[] = {3.0f,  0.2f, 0.75f, 0.75f, 1.5f, 1.35f, 3.0f,
                                   1.35f, 3.0f, 0.5f,  1.2f,  3.0f, 0.5f,  1.2f};
  for (std::size_t i = 0; i < std::size(expectedPattern); ++i) {
    EXPECT_EQ(pattern[i], expectedPattern[i]) << "pattern value " << i;
  }

  struct Setting {
    ColorRef color;
    const char* lineType;
  };
  // These are the expected values for limit line settings 1 to kLimitLineSettings, read as
  // settings[k - 1], so the table must hold at least that many rows. Line types are compared
  // through LineTypeCode, so a renamed entry in the name table shows up here.
  const Setting settings[] = {{0x000000, "実線"},   {0xFF0000, "実線"},   {0x00FF00, "実線"},
                              {0xFF00FF, "実線"},   {0xFFFF00, "実線"},   {0x0000FF, "実線"},
                              {0x000000, "短破線"}, {0xFF0000, "短破線"}, {0x0000FF, "短破線"}};
  for (int k = 1; k <= kLimitLineSettings; ++k) {
    SCOPED_TRACE(k);
    const LimitLineSetting& got = doc->specLineSets[static_cast<std::size_t>(k)];
    EXPECT_EQ(got.SpecLineSetColor, settings[k - 1].color);
    EXPECT_EQ(got.SpecLineSetType, LineTypeCode(settings[k - 1].lineType));
    EXPECT_EQ(got.SpecLineSetWidth, 0.5f);
  }
  EXPECT_EQ(doc->SpecLineSymmetric, kFalse);
  EXPECT_EQ(doc->SpecLineCount, 0);
  EXPECT_EQ(doc->specLines[50].SpecLineOnAxis[10], kTrue);
  EXPECT_EQ(doc->specLines[50].SpecLineDeltaA, 0.0f);
  EXPECT_EQ(doc->PaperWidthMm, 210.0f);
  EXPECT_EQ(doc->PaperHeightMm, 297.0f);
}

TEST(StartupDefaults, NewAxisAndDrawingDefaultsAndTheFallbackPage) {
  auto doc = std::make_unique<Document>();
  doc->NewAxisFrameLineWidth = 1.0f;
  doc->DefaultFontSize = 9.0f;
  applyStartupDefaults(*doc);

  // The scale numbers get "ＭＳ ゴシック", while the titles and legend get the proportional "ＭＳ Ｐゴシック".
  EXPECT_EQ(doc->NewAxisScaleNumberFontName, "ＭＳ ゴシック");
  for (const std::string* name : {&doc->NewAxisAngleTitleFontName, &doc->NewAxisAmpTitleFontName,
                                  &doc->NewAxisMainTitleFontName, &doc->NewAxisSubTitleFontName,
                                  &doc->NewAxisLegendFontName}) {
    EXPECT_EQ(*name, "ＭＳ Ｐゴシック");
  }
  EXPECT_EQ(doc->NewAxisFrameLineWidth, 0.4f);
  EXPECT_EQ(doc->NewAxisFrameLineColor, 0u);
  EXPECT_EQ(doc->NewAxisGridLineWidth, 0.2f);
  EXPECT_EQ(doc->NewAxisGridLineColor, 0u);

  EXPECT_EQ(doc->DefaultLineColor, 0u);
  EXPECT_EQ(doc->DefaultLineWidth, 0.3f);
  EXPECT_EQ(doc->DefaultArrowAngle, 40.0f);
  EXPECT_EQ(doc->DefaultArrowLength, 3.0f);
  EXPECT_EQ(doc->DefaultFillColor, 0xFFFFFFu);
  EXPECT_EQ(doc->DefaultRectFill, 0);
  EXPECT_EQ(doc->DefaultEllipseFill, 0);
  EXPECT_EQ(doc->DefaultFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(doc->DefaultFontColor, 0u);
  // 10.5 points in mm with the single-precision factor 0.3528.
  EXPECT_EQ(doc->DefaultFontSize, 3.7044f);
  // Through a volatile the product is computed at run time from two floats, so the expectation is
  // the single-precision product rather than a constant that might be folded at another precision.
  volatile float points = 10.5f;
  EXPECT_EQ(doc->DefaultFontSize, points * 0.3528f);
  EXPECT_EQ(doc->DefaultFontBold, 0);
  EXPECT_EQ(doc->DefaultFontItalic, 0);

  EXPECT_EQ(doc->PaperWidthMm, 199.8236f);
  EXPECT_EQ(doc->PaperHeightMm, 286.8584f);
  EXPECT_EQ(doc->CurrentAxis, 1);
  EXPECT_EQ(doc->AxisCount, 0);
}

TEST(StartupDefaults, SeriesStylesAndAnalysisSettings) {
  auto doc = std::make_unique<Document>();
  doc->series[7].SeriesLineWidth = 2.0f;
  doc->AnaRange3Start = 9.0f;
  applyStartupDefaults(*doc);

  // Series are indexed from 1 to kMaxSeries. The first, a preset middle one and the last are
  // checked, and each series' data number equals its own index.
  for (int s : {1, 7, kMaxSeries}) {
    SCOPED_TRACE(s);
    const SeriesStyle& st = doc->series[static_cast<std::size_t>(s)];
    EXPECT_EQ(st.SeriesAxisNo, 1);
    EXPECT_EQ(st.SeriesDataNo, s);
    EXPECT_EQ(st.SeriesLineType, LineTypeCode("実線"));
    EXPECT_EQ(st.SeriesLineWidth, 0.3f);
    EXPECT_EQ(st.SeriesLineColor, 0u);
    EXPECT_EQ(st.SeriesMarkerType, MarkerTypeCode("なし"));
    EXPECT_EQ(st.SeriesMarkerSize, 1.0f);
    EXPECT_EQ(st.SeriesMarkerOutColor, 0u);
    EXPECT_EQ(st.SeriesMarkerFill, 0);
    EXPECT_EQ(st.SeriesMarkerInColor, 0xFFFFFFu);
    EXPECT_EQ(st.SeriesSameInterval, 0);
    EXPECT_EQ(st.SeriesSymOut, 0);
    EXPECT_EQ(st.SeriesSmoothing, 0);
    EXPECT_EQ(st.SeriesSmoothNum, 5);
    EXPECT_EQ(st.SeriesAngScaleOn, 0);
    EXPECT_EQ(st.SeriesAmpScaleOn, 0);
    EXPECT_EQ(st.SeriesAngScale, 1.0f);
    EXPECT_EQ(st.SeriesAmpScale, 1.0f);
    EXPECT_EQ(st.SeriesDbToLinear, 0);
    EXPECT_EQ(st.SeriesRadToDeg, 0);
  }

  // Each switch is an int16 holding -1 or 0. The second side lobe and the four output ranges are
  // 0, and every other switch is -1.
  const AnalysisSettings& a = doc->analysisSettings();
  const std::int16_t switches[] = {
      a.AnaOutPeak,         a.AnaOutSideLobe1,    a.AnaOutSideLobe2,   a.AnaOut1dB,
      a.AnaOut3dB,          a.AnaOut10dB,         a.AnaOutMin,         a.AnaOutRange1,
      a.AnaOutRange2,       a.AnaOutRange3,       a.AnaOutRange4,      a.AnaNormRange1,
      a.AnaNormRange2,      a.AnaNormRange3,      a.AnaNormRange4,     a.AnaPlusMinusRange1,
      a.AnaPlusMinusRange2, a.AnaPlusMinusRange3, a.AnaPlusMinusRange4};
  const std::int16_t expectedSwitches[] = {-1, -1, 0,  -1, -1, -1, -1, 0,  0, 0,
                                           0,  -1, -1, -1, -1, -1, -1, -1, -1};
  for (std::size_t i = 0; i < std::size(expectedSwitches); ++i) {
    EXPECT_EQ(switches[i], expectedSwitches[i]) << "switch " << i;
  }
  const float ranges[] = {a.AnaRange1Start, a.AnaRange1End, a.AnaRange2Start, a.AnaRange2End,
                          a.AnaRange3Start, a.AnaRange3End, a.AnaRange4Start, a.AnaRange4End};
  // These are start and end pairs for ranges 1 to 4. Range 1 ends where range 2 starts (40), and
  // range 3 ends where range 4 starts (48).
  const float expectedRanges[] = {1.2f, 40.0f, 40.0f, 180.0f, 2.5f, 48.0f, 48.0f, 180.0f};
  for (std::size_t i = 0; i < std::size(expectedRanges); ++i) {
    EXPECT_EQ(ranges[i], expectedRanges[i]) << "range " << i;
  }
}

// UnitList and FontSizeList are read from slot 1 up to their counts, which are five units and 25
// sizes.
TEST(StartupDefaults, UnitAndFontSizeLists) {
  const std::vector<std::string_view> units(UnitList.begin() + 1, UnitList.begin() + 1 + UnitCount);
  EXPECT_EQ(units, (std::vector<std::string_view>{"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"}));
  const std::vector<std::string_view> sizes(FontSizeList.begin() + 1,
                                            FontSizeList.begin() + 1 + FontSizeCount);
  EXPECT_EQ(sizes, (std::vector<std::string_view>{
                       "3.0",  "4.0",  "5.0",  "6.0",  "7.0",  "8.0",  "9.0",  "10.0", "10.5",
                       "11.0", "12.0", "14.0", "16.0", "18.0", "20.0", "22.0", "24.0", "26.0",
                       "28.0", "32.0", "36.0", "42.0", "48.0", "56.0", "72.0"}));
  // Line type codes 0 to 6 and marker codes 0 to 5 name these entries in order. These are the
  // names that LineTypeCode and MarkerTypeCode look up in the tests above.
  const std::vector<std::string> lineTypes = {"なし",   "実線",     "点線",    "長破線",
                                              "短破線", "１点鎖線", "２点鎖線"};
  for (int code = 0; code <= 6; ++code) {
    EXPECT_EQ(LineTypeName(code), lineTypes[static_cast<std::size_t>(code)]);
  }
  const std::vector<std::string> markers = {"なし", "四角", "円", "三角", "逆三角", "クロス"};
  for (int code = 0; code <= 5; ++code) {
    EXPECT_EQ(MarkerTypeName(code), markers[static_cast<std::size_t>(code)]);
  }
}

// The axis and trace counts drop to 0, PoolNext restarts at 1 and the current axis at 1. Series 7
// must equal defaultSeriesStyle(7), which ties the field-by-field checks above to that function.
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
  // Setting 9 is expected as "短破線" in the table above, and here as kLineShortDash, which ties that
  // name to the constant.
  EXPECT_EQ(doc->specLineSets[9].SpecLineSetType, kLineShortDash);
  EXPECT_EQ(doc->PatternSbrLs, 1.35f);
  EXPECT_EQ(doc->DefaultFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(doc->DefaultFontSize, 3.7044f);
  EXPECT_EQ(doc->NewAxisScaleNumberFontName, "ＭＳ ゴシック");
  EXPECT_TRUE(doc->series[7] == defaultSeriesStyle(7));
}

}  // namespace
}  // namespace lobirex::core
