// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "axes/arrow_settings.h"
#include "axes/grid_types.h"
#include "axes/polar_axis_settings.h"
#include "axes/rect_axis_settings.h"
#include "axes/smith_axis_settings.h"
#include "axes/title_settings.h"
#include "support/sample_axis.h"

namespace lobirex::axes {
namespace {

using lobirex::testing::sampleAxis;

// Three names with a count of two; the FontNames tests rely on "IPAGothic" being accepted and
// "ipagothic" being refused by the checks that look at face names.
core::OfferedFonts someFonts() {
  core::OfferedFonts f;
  f.FontList = {"", "IPAGothic", "ＭＳ 明朝"};
  f.FontCount = 2;
  return f;
}

// The cases show the rule: both steps take the sign of the span d, and the minor step is the major
// step cut into a whole number of parts, from 1 up to 100.
TEST(RectStepRule, SignsAndWholeFractions) {
  struct Case {
    float d, step, minor;
    StepPair want;
  };
  // For example, minor 4 gives 10/4 = 2.5 parts, which becomes 3, so 10/3. Minor 20 gives 0.5
  // parts, which becomes 1, so 10. Minor 0.05 gives 200 parts, held to 100, so 0.1.
  const Case cases[] = {
      {360.0f, -30.0f, -10.0f, {30.0f, 10.0f}},
      {-20.0f, 5.0f, 1.0f, {-5.0f, -1.0f}},
      {100.0f, 10.0f, 3.0f, {10.0f, 10.0f / 3.0f}},
      {100.0f, 10.0f, 4.0f, {10.0f, 10.0f / 3.0f}},
      {100.0f, 10.0f, 20.0f, {10.0f, 10.0f}},
      {100.0f, 10.0f, 30.0f, {10.0f, 10.0f}},
      {100.0f, 10.0f, 0.05f, {10.0f, 0.1f}},
      {100.0f, 10.0f, 0.0001f, {10.0f, 0.1f}},
      {100.0f, 1e30f, 1e-30f, {1e30f, 1e30f / 100.0f}},  // an infinite quotient gives 100 parts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rectStepRule(c.d, c.step, c.minor), c.want) << c.step << " / " << c.minor;
  }
}

// The amplitude steps take the sign of outer minus centre. A minor step larger than the step falls
// back to the step, and a zero step stays zero.
TEST(PolarSteps, MinorCutAndAmplitudeSign) {
  struct Case {
    float center, outer, step, minor;
    StepPair want;
  };
  const Case amp[] = {
      {-40.0f, 0.0f, 10.0f, 5.0f, {10.0f, 5.0f}},   {0.0f, -40.0f, 10.0f, 5.0f, {-10.0f, -5.0f}},
      {0.0f, 40.0f, 10.0f, -20.0f, {10.0f, 10.0f}}, {0.0f, 40.0f, -10.0f, 5.0f, {10.0f, 5.0f}},
      {0.0f, 40.0f, 0.0f, 0.0f, {0.0f, 0.0f}},
  };
  for (const Case& c : amp) {
    EXPECT_EQ(polarAmpSteps(c.center, c.outer, c.step, c.minor), c.want)
        << c.step << " " << c.minor;
  }
  // The angle step keeps its own sign. A minor step longer than the step becomes the step: 15
  // gives 10, and 30 with a step of -10 gives -10.
  EXPECT_EQ(polarAngleSteps(10.0f, 15.0f), (StepPair{10.0f, 10.0f}));
  EXPECT_EQ(polarAngleSteps(10.0f, -10.0f), (StepPair{10.0f, -10.0f}));
  EXPECT_EQ(polarAngleSteps(-10.0f, 30.0f), (StepPair{-10.0f, -10.0f}));
}

// A refused OK stores nothing: check() names the field, and the forms apply only after it.
TEST(SettingsChecks, RangeFailuresNameTheirField) {
  const core::OfferedFonts fonts = someFonts();
  PaxSetValues polar = PaxSetValues::shown(sampleAxis(core::AxisKind::Polar), false);
  polar.rtxRcen = "0";
  polar.rtxRout = "0.05";
  // At rtxRout 0.05 the pair is refused, and the error names the centre field, not the outer one.
  // At 0.1 it passes.
  EXPECT_EQ(polar.check(fonts), FieldError{"rtxRcen"});
  polar.rtxRout = "0.1";
  EXPECT_EQ(polar.check(fonts), std::nullopt);

  RaxSetValues rect = RaxSetValues::shown(sampleAxis(core::AxisKind::Rect));
  rect.rtxAxright = rect.rtxAxleft;
  // An x span of zero is refused and reported on the left edge.
  EXPECT_EQ(rect.check(fonts), FieldError{"rtxAxleft"});
  rect = RaxSetValues::shown(sampleAxis(core::AxisKind::Rect));
  rect.rtxAybot = "-3e38";
  rect.rtxAytop = "3e38";  // the difference leaves the single range
  EXPECT_EQ(rect.check(fonts), FieldError{"rtxAytop"});
  rect.rtxAybot = "0";
  rect.rtxAytop = "1e30";
  rect.rtxAyrdiv = "1e30";  // the product with the step does
  EXPECT_EQ(rect.check(fonts), FieldError{"rtxAytop"});
}

// Values that round to what their own check refuses are refused, not stored.
TEST(SettingsChecks, DisplayRoundingIsRefused) {
  // With two decimals, 0.002 is shown as "0.00", and the check reads the shown text, so the zero
  // step is refused.
  core::Axis rect = sampleAxis(core::AxisKind::Rect);
  rect.AngleDecimals = 2;
  rect.RectXStep = 0.002f;
  EXPECT_EQ(RaxSetValues::shown(rect).rtxAxadiv, "0.00");
  EXPECT_EQ(RaxSetValues::shown(rect).check(someFonts()), FieldError{"rtxAxadiv"});
  core::Axis polar = sampleAxis(core::AxisKind::Polar);
  polar.PolarRadius = 0.004f;
  // A radius of 0.004 is refused through the field that shows it, rtxWrlen.
  EXPECT_EQ(PaxSetValues::shown(polar, false).check(someFonts()), FieldError{"rtxWrlen"});
}

TEST(AxisSettingsStore, WhatTheFieldsShowIsStored) {
  // With no decimals the top angle 45.25 shows as "45", so 45 is what is stored.
  core::Axis polar = sampleAxis(core::AxisKind::Polar);
  polar.AngleDecimals = 0;
  polar.PolarTopAngle = 45.25f;
  polar.ScaleNumberFontSize = 3.5f;
  polar.PolarScaleNumberPos = 4;
  const PaxSetValues v = PaxSetValues::shown(polar, false);
  // 3.5 mm is 3.5 / 0.3528 ≈ 9.92 pt, shown as "9.9". Storing converts that text back, so the size
  // becomes 9.9 × 0.3528 mm, not 3.5.
  EXPECT_EQ(v.cmbFsNumber, "9.9");
  v.apply(polar);
  EXPECT_EQ(polar.PolarTopAngle, 45.0f);
  EXPECT_FLOAT_EQ(polar.ScaleNumberFontSize, 9.9f * 0.3528f);
  EXPECT_EQ(polar.PolarScaleNumberPos, 4);
  // Applying the polar values also sets RebuildScaleLabels.
  EXPECT_EQ(polar.RebuildScaleLabels, core::kTrue);

  core::Axis half = sampleAxis(core::AxisKind::HalfPolar);
  half.PolarScaleNumberPos = 7;
  PaxSetValues h = PaxSetValues::shown(half, true);
  // The half-circle layout ignores this combo, so the stored position stays at 7.
  h.cmbRSloc = "②";  // no such field in the half circle
  h.apply(half);
  EXPECT_EQ(half.PolarScaleNumberPos, 7);
  EXPECT_EQ(PaxSetValues::escText(half, true, "rtxAxtopa"), "0");
}

TEST(SettingsFields, PointsAndMillimetres) {
  // One point is 0.3528 mm here: 3.7044 / 0.3528 = 10.5, and 12 × 0.3528 = 4.2336.
  EXPECT_EQ(pointsText(3.7044f), "10.5");
  EXPECT_FLOAT_EQ(mmFromPoints("12"), 4.2336f);
  // The cases show the two numbers as the fewest and most decimals. 0.1 keeps one decimal,
  // 3.333333 is cut to five, and 2.0 is padded to two.
  EXPECT_EQ(trimmedText(0.1f, 1, 5), "0.1");
  EXPECT_EQ(trimmedText(3.333333f, 1, 5), "3.33333");
  EXPECT_EQ(trimmedText(2.0f, 2, 4), "2.00");
}

// Codes outside the tables, such as 12 and -1, fall back to the rect name of code 0 and the polar
// name of code 1.
TEST(GridTypeNames, KnownAndUnknownCodes) {
  const struct {
    std::int16_t code;
    std::string_view rect, polar;
  } cases[] = {
      {0, "片側目盛り", "目盛りのみ"},
      {1, "実線ｸﾞﾘｯﾄﾞ", "実線ｸﾞﾘｯﾄﾞ"},
      {9, "短破線ｸﾞﾘｯﾄﾞ＋補助目盛", "実線ｸﾞﾘｯﾄﾞ"},
      {12, "片側目盛り", "実線ｸﾞﾘｯﾄﾞ"},
      {-1, "片側目盛り", "実線ｸﾞﾘｯﾄﾞ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RectGridTypeName(c.code), c.rect) << c.code;
    EXPECT_EQ(PolarGridTypeName(c.code), c.polar) << c.code;
  }
}

TEST(ArrowSettings, DefaultsAndClamps) {
  core::Axis polar = sampleAxis(core::AxisKind::Polar);
  polar.PolarRadius = 90.0f;
  // The defaults depend on the axis. Here the radius is 90.
  const ArrowValues d = ArrowValues::defaults(polar);
  EXPECT_EQ(d.rtxSlen, "0.10");
  EXPECT_EQ(d.rtxAang, "5.00");
  EXPECT_EQ(d.cmbLwid, "0.30");
  EXPECT_EQ(d.lblLcold, core::kBlack);
  EXPECT_EQ(d.rtxArhlen, "3.14");
  EXPECT_EQ(d.rtxArhAng, "40.00");

  ArrowValues v = ArrowValues::shown(polar);
  // Negative lengths and angles pass the check, but the non-numeric width does not. Once the check
  // passes, apply stores the negatives as 0, and the field then shows "0.00".
  v.rtxSlen = "-0.5";
  v.rtxArhAng = "-10";
  v.cmbLwid = "abc";
  EXPECT_EQ(v.check(), FieldError{"cmbLwid"});
  v.cmbLwid = "0.5";
  ASSERT_EQ(v.check(), std::nullopt);
  v.apply(polar);
  EXPECT_EQ(polar.PolarDirArrowStartLen, 0.0f);
  EXPECT_EQ(polar.PolarDirArrowHeadAngle, 0.0f);
  EXPECT_EQ(ArrowValues::shown(polar).rtxSlen, "0.00");
}

// The outer value is accepted from 0.099 to 1.001, and the VSWR value from 1.0099 upward. Values
// just past those limits are refused.
TEST(SmithSettings, OuterValueAndVswrLimits) {
  const core::OfferedFonts fonts = someFonts();
  const struct {
    const char* control;
    const char* text;
    bool accepted;
  } cases[] = {
      {"rtxRout", "0.099", true},   {"rtxRout", "1.001", true},   {"rtxRout", "0.0989", false},
      {"rtxRout", "1.0011", false}, {"rtxVSWRc", "1.0099", true}, {"rtxVSWRc", "1.0098", false},
  };
  core::Axis smith = sampleAxis(core::AxisKind::Smith);
  // This face matches a name in the list exactly, so only the edited field can cause a refusal.
  smith.ScaleNumberFontName = "IPAGothic";
  for (const auto& c : cases) {
    SmiaxSetValues v = SmiaxSetValues::shown(smith);
    (std::string_view(c.control) == "rtxRout" ? v.rtxRout : v.rtxVSWRc) = c.text;
    EXPECT_EQ(!v.check(fonts).has_value(), c.accepted) << c.control << " " << c.text;
  }
  smith.SmithVswrValue = 1.125f;
  EXPECT_EQ(SmiaxSetValues::shown(smith).rtxVSWRc, "1.125");
  // The field shows the full 1.125, but Esc restores the value rounded to two decimals.
  EXPECT_EQ(SmiaxSetValues::escText(smith, "rtxVSWRc"), "1.13");
}

// The r/x preset shown for one axis must not be written into another whose preset the list
// does not offer.
TEST(SmithSettings, UnofferedPresetIsKept) {
  core::Axis first = sampleAxis(core::AxisKind::Smith);
  first.SmithGridPreset = 2;
  // Preset 2 is offered in the list. Preset 5 shows an empty combo, and apply then leaves 5 in
  // place instead of storing the blank.
  EXPECT_EQ(SmiaxSetValues::shown(first).cmbrxgrid, "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4");
  core::Axis second = sampleAxis(core::AxisKind::Smith);
  second.SmithGridPreset = 5;
  const SmiaxSetValues v = SmiaxSetValues::shown(second);
  EXPECT_EQ(v.cmbrxgrid, "");
  v.apply(second);
  EXPECT_EQ(second.SmithGridPreset, 5);
}

// The polar and Smith checks match face names against the list by exact case. The rect check does
// not, and stores the name as typed.
TEST(FontNames, CheckedExactlyWhereTheFormChecksThem) {
  const core::OfferedFonts fonts = someFonts();
  core::Axis half = sampleAxis(core::AxisKind::HalfPolar);
  half.ScaleNumberFontName = "ipagothic";
  const FieldError refused{"cmbFnNumber", std::string(ui::kFontNameErrorText)};
  EXPECT_EQ(PaxSetValues::shown(half, true).check(fonts), refused);
  core::Axis smith = sampleAxis(core::AxisKind::Smith);
  smith.ScaleNumberFontName = "ipagothic";
  EXPECT_EQ(SmiaxSetValues::shown(smith).check(fonts), refused);
  core::Axis rect = sampleAxis(core::AxisKind::Rect);
  rect.ScaleNumberFontName = "ipagothic";
  const RaxSetValues r = RaxSetValues::shown(rect);
  ASSERT_EQ(r.check(fonts), std::nullopt);
  r.apply(rect);
  EXPECT_EQ(rect.ScaleNumberFontName, "ipagothic");
}

// check() refuses a face that has no CP932 form. Length is judged separately by fitsFile, which
// refuses the 1500-byte name that check() accepts.
TEST(FontNames, AFaceTheFileCannotHoldIsRefused) {
  const core::Axis rect = sampleAxis(core::AxisKind::Rect);
  RaxSetValues v = RaxSetValues::shown(rect);
  EXPECT_EQ(fitsFile(v, rect, "cmbFnNumber"), std::nullopt);
  v.cmbFnNumber = "\xF0\x9F\x98\x80";
  EXPECT_EQ(v.check(someFonts()), FieldError{"cmbFnNumber"});
  v.cmbFnNumber = std::string(1500, 'F');
  EXPECT_EQ(v.check(someFonts()), std::nullopt);
  EXPECT_EQ(fitsFile(v, rect, "cmbFnNumber"), FieldError{"cmbFnNumber"});
}

// When both fold flags are set, the rect form shows 180, and storing it clears the 360 flag.
TEST(RectSettings, FoldOptionsRoundTrip) {
  const struct {
    std::int16_t fold180, fold360;
    const char* option;
    std::int16_t stored180, stored360;
  } cases[] = {
      {0, 0, "optNoret", 0, 0},
      {-1, 0, "optRet180", -1, 0},
      {0, -1, "optRet360", 0, -1},
      {-1, -1, "optRet180", -1, 0},
  };
  for (const auto& c : cases) {
    core::Axis a = sampleAxis(core::AxisKind::Rect);
    a.RectFold180 = c.fold180;
    a.RectFold360 = c.fold360;
    const RaxSetValues v = RaxSetValues::shown(a);
    const std::string on = v.optRet180 ? "optRet180" : v.optRet360 ? "optRet360" : "optNoret";
    EXPECT_EQ(on, c.option);
    v.apply(a);
    EXPECT_EQ(a.RectFold180, c.stored180);
    EXPECT_EQ(a.RectFold360, c.stored360);
  }
}

TEST(TitleSettings, SubtitleLinesAreStoredWithCrLf) {
  // Each typed line-break form is stored as CRLF, and the field turns CRLF back into "\n".
  for (const char* typed : {"a\nb", "a\r\nb", "a\rb",
                            "a\xE2\x80\xA9"
                            "b"}) {
    EXPECT_EQ(subtitleForStore(typed), "a\r\nb") << typed;
  }
  EXPECT_EQ(subtitleForField("a\r\nb"), "a\nb");
}

TEST(TitleSettings, TextsTheFileCannotKeepAreRefused) {
  const core::Axis rect = sampleAxis(core::AxisKind::Rect);
  TitleSetValues v = TitleSetValues::shown(rect);
  v.rtxAtitle = "\xF0\x9F\x98\x80";  // no CP932 form
  EXPECT_EQ(v.check(rect), FieldError{"rtxAtitle"});
  v = TitleSetValues::shown(rect);
  v.cmbFRname = "\xF0\x9F\x98\x80";
  EXPECT_EQ(v.check(rect), FieldError{"cmbFRname"});
  v = TitleSetValues::shown(rect);
  // 1400 bytes push the axis past its 1536-byte block and are refused. 300 fit.
  v.rtxStitle = std::string(1400, 'x');  // the axis block would pass its 1536 bytes
  EXPECT_EQ(v.check(rect), FieldError{"rtxStitle"});
  v.rtxStitle = std::string(300, 'x');
  EXPECT_EQ(v.check(rect), std::nullopt);
}

// Titles and faces the dialogs take as any text are stored as the graph file gives them
// back: a character CP932 writes one way only becomes its look-alike, and is not refused.
TEST(TitleSettings, OneWayCharactersAreStoredAsTheFileGivesThemBack) {
  // This check with no field kind accepts characters that CP932 only maps one way.
  EXPECT_EQ(textRefusal(TextCheck::FileText, ui::FieldKind::None, someFonts(), "¥100〜200−5"),
            std::nullopt);
  core::Axis rect = sampleAxis(core::AxisKind::Rect);
  TitleSetValues v = TitleSetValues::shown(rect);
  v.rtxMtitle = "¥100〜200−5";
  v.rtxStitle = "a—b\nc‖d";
  v.cmbFAname = "Face‾";
  ASSERT_EQ(v.check(rect), std::nullopt);
  v.apply(rect);
  // apply stores the full-width look-alikes that the file returns, not what was typed.
  EXPECT_EQ(rect.MainTitleText, "￥100～200－5");
  EXPECT_EQ(rect.SubTitleText, "a―b\r\nc∥d");
  EXPECT_EQ(rect.AngleTitleFontName, "Face￣");

  RaxSetValues r = RaxSetValues::shown(rect);
  r.cmbFnNumber = "Face¢£¬";
  ASSERT_EQ(r.check(someFonts()), std::nullopt);
  r.apply(rect);
  EXPECT_EQ(rect.ScaleNumberFontName, "Face￠￡￢");

  core::Axis polar = sampleAxis(core::AxisKind::Polar);
  PaxSetValues p = PaxSetValues::shown(polar, false);
  p.cmbFnNumber = "Face¥";
  ASSERT_EQ(p.check(someFonts()), std::nullopt);
  p.apply(polar);
  EXPECT_EQ(polar.ScaleNumberFontName, "Face￥");
  // Each stored text already survives a round trip through the file.
  for (const std::string* kept : {&rect.MainTitleText, &rect.SubTitleText, &rect.AngleTitleFontName,
                                  &rect.ScaleNumberFontName, &polar.ScaleNumberFontName}) {
    EXPECT_TRUE(core::fileKeepsText(*kept)) << *kept;
  }
}

// The polar layout takes the amplitude title from the combo and ignores rtxRtitle and the rotation
// box, while it stores the arrow box. The rect layout does the reverse.
TEST(TitleSettings, LayoutsStoreTheirOwnControls) {
  core::Axis polar = sampleAxis(core::AxisKind::Polar);
  TitleSetValues v = TitleSetValues::shown(polar);
  EXPECT_EQ(v.layout, TitleLayout::Polar);
  v.cmbRtitle = "なし";
  v.rtxRtitle = "ignored";
  v.chkArrow = true;
  v.chkroRtitle = true;
  v.apply(polar);
  EXPECT_EQ(polar.AmpTitleText, "なし");
  EXPECT_EQ(polar.PolarDirArrowShown, core::kTrue);
  EXPECT_EQ(polar.AmpTitleRotated, core::kFalse);

  core::Axis rect = sampleAxis(core::AxisKind::Rect);
  v = TitleSetValues::shown(rect);
  v.rtxRtitle = "Level";
  v.chkroRtitle = true;
  v.chkArrow = true;
  v.cmbFRsize = "12";
  v.rtxDlxR = "-2.5";
  v.apply(rect);
  EXPECT_EQ(rect.AmpTitleText, "Level");
  EXPECT_EQ(rect.AmpTitleRotated, core::kTrue);
  EXPECT_EQ(rect.PolarDirArrowShown, core::kFalse);
  // 12 pt × 0.3528 = 4.2336 mm.
  EXPECT_FLOAT_EQ(rect.AmpTitleFontSize, 4.2336f);
  // The offset is shown again with two decimals.
  EXPECT_EQ(TitleSetValues::shown(rect).rtxDlxR, "-2.50");
}

}  // namespace
}  // namespace lobirex::axes
