// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_values.h"

#include <gtest/gtest.h>

#include <string>

namespace lobirex::series {
namespace {

struct FactorCase {
  float value;
  const char* text;
};

// The mantissa has one digit before the point and up to four decimals with trailing zeros dropped;
// the point is kept even with no decimals, and the exponent has no plus sign. Rounding can carry
// into the exponent: 99999.5 gives the mantissa 9.99995, which rounds to 10 and is written as
// 1.E5.
TEST(ScaleFactorFormat, WritesOneDigitUpToFourDecimalsAndABareExponent) {
  const FactorCase cases[] = {
      {1.0f, "1.E0"},      {0.000123456f, "1.2346E-4"}, {-2500.0f, "-2.5E3"},
      {0.0f, "0.E0"},      {99999.5f, "1.E5"},          {1.5e-30f, "1.5E-30"},
      {3.4e38f, "3.4E38"}, {12345.0f, "1.2345E4"},      {-0.1f, "-1.E-1"},
      {9.99995f, "1.E1"},  {1.00005f, "1.0001E0"},
  };
  for (const FactorCase& c : cases) EXPECT_EQ(formatScaleFactor(c.value), c.text) << c.value;
}

// The text must survive a second pass even when the value does not, for example 7.77777 is read
// back as 7.7778. A bare exponent without a mantissa is refused.
TEST(ScaleFactorFormat, ParserReadsBackWhatTheFormatterWrites) {
  const float values[] = {1.0f, 0.000123456f, -2500.0f, 0.0f, 1e-30f, -3.4e38f, 7.77777f, 1e10f};
  for (float v : values) {
    const std::string text = formatScaleFactor(v);
    const std::optional<float> back = parseScaleFactor(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(formatScaleFactor(*back), text);
  }
  EXPECT_EQ(parseScaleFactor("1.2346E-4"), 0.00012346f);
  EXPECT_EQ(parseScaleFactor("1.E0"), 1.0f);
  EXPECT_FALSE(parseScaleFactor("E5").has_value());
}

// Values are stored as shown, so shown rounding sticks. A width of 1.25 shows one decimal, "1.3",
// and stores 1.3. A marker size of 1.234 shows two, "1.23". The angle scale is stored as
// 1.2346E-4. Axis 0 shows "なし" and stores 0.
TEST(ScatterValues, ShowThenStoreRoundsToTheShownDecimals) {
  core::SeriesStyle s = core::defaultSeriesStyle(1);
  s.SeriesAxisNo = 0;
  s.SeriesLineWidth = 1.25f;
  s.SeriesMarkerSize = 1.234f;
  s.SeriesAngScale = 0.000123456f;
  s.SeriesAmpScale = 1.0f;
  s.SeriesLineType = core::kLineDashDot;
  s.SeriesMarkerType = core::kMarkerCross;
  s.SeriesSmoothNum = 1000;
  s.SeriesMarkerFill = 1;  // anything but -1 shows clear and stores 0

  const ScatterValues v = ScatterValues::ShowSeries(s);
  EXPECT_EQ(v.cmbAxisNo, "なし");
  EXPECT_EQ(v.cmbLineWidth, "1.3");
  EXPECT_EQ(v.cmbMarkerSize, "1.23");
  EXPECT_EQ(v.txtAngScale, "1.2346E-4");
  EXPECT_EQ(v.txtAmpScale, "1.E0");
  EXPECT_EQ(v.cmbLineType, "１点鎖線");
  EXPECT_EQ(v.cmbMarkerType, "クロス");
  EXPECT_FALSE(v.chkMarkerFill);
  ASSERT_EQ(v.check(), std::nullopt);

  core::SeriesStyle stored;
  v.StoreSeries(stored);
  EXPECT_EQ(stored.SeriesAxisNo, 0);
  EXPECT_EQ(stored.SeriesLineWidth, 1.3f);
  EXPECT_EQ(stored.SeriesMarkerSize, 1.23f);
  EXPECT_EQ(stored.SeriesAngScale, 0.00012346f);
  EXPECT_EQ(stored.SeriesAmpScale, 1.0f);
  EXPECT_EQ(stored.SeriesLineType, core::kLineDashDot);
  EXPECT_EQ(stored.SeriesSmoothNum, 1000);
  EXPECT_EQ(stored.SeriesMarkerFill, 0);
}

// A line or marker type name that is not in the list, even an empty one, stores the "none" code
// rather than being refused.
TEST(ScatterValues, UnlistedTypeNamesStoreNone) {
  ScatterValues v = ScatterValues::ShowSeries(core::defaultSeriesStyle(1));
  v.cmbLineType = "波線";
  v.cmbMarkerType = "";
  core::SeriesStyle s;
  v.StoreSeries(s);
  EXPECT_EQ(s.SeriesLineType, core::kLineNone);
  EXPECT_EQ(s.SeriesMarkerType, core::kMarkerNone);
}

struct CheckCase {
  const char* control;
  const char* text;
  bool accepted;
};

// Each case is checked both through scatterFieldAccepts alone and through check() on a full
// default set of values with only that field changed, where a refusal must name that control.
// Widths must be above 0.01, scale factors nonzero of any sign, axis numbers 0 to 10, data numbers
// 1 to 100, and 40000 smoothing points is refused.
TEST(ScatterValues, FieldChecks) {
  const CheckCase cases[] = {
      {"cmbLineWidth", "0.01", false}, {"cmbLineWidth", "0.02", true},
      {"cmbLineWidth", "0.0", false},  {"cmbMarkerSize", "0.01", false},
      {"cmbMarkerSize", "0.02", true}, {"txtAngScale", "0", false},
      {"txtAngScale", "-1", true},     {"txtAmpScale", "1E-30", true},
      {"txtAmpScale", "0.E0", false},  {"cmbAxisNo", "なし", true},
      {"cmbAxisNo", "0", true},        {"cmbAxisNo", "10", true},
      {"cmbAxisNo", "11", false},      {"cmbAxisNo", "x", false},
      {"cmbDataNo", "0", false},       {"cmbDataNo", "101", false},
      {"cmbDataNo", "1", true},        {"cmbDataNo", "100", true},
      {"cmbSmNum", "abc", false},      {"cmbSmNum", "0", true},
      {"cmbSmNum", "4", true},         {"cmbSmNum", "40000", false},
      {"cmbLineType", "何でも", true},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(scatterFieldAccepts(c.control, c.text), c.accepted) << c.control << " " << c.text;
    ScatterValues v = ScatterValues::ShowSeries(core::defaultSeriesStyle(1));
    const std::string name = c.control;
    if (name == "cmbLineWidth") v.cmbLineWidth = c.text;
    if (name == "cmbMarkerSize") v.cmbMarkerSize = c.text;
    if (name == "txtAngScale") v.txtAngScale = c.text;
    if (name == "txtAmpScale") v.txtAmpScale = c.text;
    if (name == "cmbAxisNo") v.cmbAxisNo = c.text;
    if (name == "cmbDataNo") v.cmbDataNo = c.text;
    if (name == "cmbSmNum") v.cmbSmNum = c.text;
    if (name == "cmbLineType") v.cmbLineType = c.text;
    const std::optional<FieldError> e = v.check();
    if (c.accepted) {
      EXPECT_EQ(e, std::nullopt) << c.control << " " << c.text;
    } else {
      EXPECT_EQ(e, FieldError{c.control}) << c.text;
    }
  }
}

// Fill is enabled only for marker codes 0 to 2. With chkAngScale left at its default, the angle
// scale stays disabled.
TEST(ScatterValues, EnablingRules) {
  for (std::int16_t code = 0; code <= 5; ++code)
    EXPECT_EQ(ScatterValues::fillEnabled(code), code <= 2) << code;
  ScatterValues v;
  v.chkSmoothing = true;
  v.chkAmpScale = true;
  EXPECT_TRUE(v.smoothEnabled());
  EXPECT_FALSE(v.angScaleEnabled());
  EXPECT_TRUE(v.ampScaleEnabled());
}

TEST(ScatterValues, CaptionNamesTheSeries) {
  EXPECT_EQ(seriesCaption(1), "系列 1の設定");
  EXPECT_EQ(seriesCaption(100), "系列 100の設定");
}

// Both dialogs show two decimals and store what they show, so 1.234 comes back as 1.23. A field
// left untouched shows the pattern's default, here 1.35.
TEST(DetailValues, ShownWithTwoDecimalsAndStoredRounded) {
  core::LinePattern p;
  p.PatternDotL1 = 1.234f;
  p.MarkerSpacing = 2.005f;
  const LineTypeDetValues lines = LineTypeDetValues::shown(p);
  EXPECT_EQ(lines.rtxDotL1, "1.23");
  EXPECT_EQ(lines.rtxLbrLs, "1.35");
  const MarkerDetValues markers = MarkerDetValues::shown(p);
  EXPECT_EQ(markers.rtxMkintv, "2.01");

  core::LinePattern stored = p;
  lines.apply(stored);
  markers.apply(stored);
  EXPECT_EQ(stored.PatternDotL1, 1.23f);
  EXPECT_EQ(stored.MarkerSpacing, 2.01f);
}

// The built-in values, applied after odd values were set, bring back exactly a default
// LinePattern, which is what a new graph has.
TEST(DetailValues, InitThenOkGivesTheValuesOfANewGraph) {
  core::LinePattern p;
  p.PatternDbr2L2 = 9.0f;
  p.PatternSbrL1 = -1.0f;
  p.MarkerOutlineWidth = 0.0f;
  LineTypeDetValues::builtIn().apply(p);
  MarkerDetValues::builtIn().apply(p);
  EXPECT_EQ(p, core::LinePattern{});
}

// Zero and negative numbers pass. With two bad line fields, rtxLbrL1 is named because its frame is
// checked first. For markers, an empty rtxMkintv is reported ahead of the still out-of-range
// rtxMkLwid, so rtxMkintv is checked earlier.
TEST(DetailValues, EveryFieldMustBeANumberOfAnySign) {
  LineTypeDetValues lines = LineTypeDetValues::builtIn();
  lines.rtxSbrLs = "-2";
  lines.rtxDbr1L2 = "0";
  EXPECT_EQ(lines.check(), std::nullopt);
  lines.rtxDbr2Ls = "";
  lines.rtxLbrL1 = "x";
  EXPECT_EQ(lines.check(), FieldError{"rtxLbrL1"});  // the upper frame comes first

  MarkerDetValues markers = MarkerDetValues::builtIn();
  markers.rtxMkLwid = "1e39";
  EXPECT_EQ(markers.check(), FieldError{"rtxMkLwid"});
  markers.rtxMkintv = "";
  EXPECT_EQ(markers.check(), FieldError{"rtxMkintv"});
}

}  // namespace
}  // namespace lobirex::series
