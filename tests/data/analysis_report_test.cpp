// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_report.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "trace_fixture.h"

namespace lobirex::data {
namespace {

using testing::appendTrace;
using testing::generatedBeam;
using testing::Trace;

// Peak of 0 dB at 0 degrees, with a first side lobe on each side (-12 at -30, -18 at 30) and its
// minimum of -30 at 20. The worked example below is traced on it.
const Trace kLobedBeam{{-40, -30, -20, -10, 0, 10, 20, 30, 40},
                       {-15, -12, -25, -6, 0, -5, -30, -18, -22}};

// Ends every line, the last one included, with CRLF; an empty list gives an empty string.
std::string crlf(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

// A document's traces and the analysis state, as the data window holds them.
struct Analyses {
  core::TraceTable traces;
  core::AnalysisSettings settings;
  core::WorkBuffers work;
  core::AnalysisResults results;

  // Traces are appended in list order, so the first one becomes trace 1.
  explicit Analyses(std::initializer_list<Trace> ts) {
    for (const Trace& t : ts) appendTrace(traces, t);
  }
  // Only the pattern analysis takes the settings; tilt and XPD use only the traces, the work
  // buffers and the results.
  std::optional<Report> pattern(int k) {
    return patternAnalysis(traces, k, settings, work, results);
  }
  std::optional<Report> tilt(int n1, int n2) {
    return beamTiltAnalysis(traces, n1, n2, work, results);
  }
  std::optional<Report> xpd(int n1, int n2) { return xpdAnalysis(traces, n1, n2, work, results); }
};

TEST(PatternReport, WorkedExampleLineForLine) {
  Analyses a{kLobedBeam};
  const auto report = a.pattern(1);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->title, "ﾃﾞｰﾀNO.1 の解析結果");
  // The 3 dB edges lie halfway between -10 (-6) and 0, at -5, and 3/5 of the way to 10 (-5), at 6,
  // giving width 11. The 1 dB edges are -10+10*5/6 = -1.67 and 2.00. The 10 dB edges are
  // -10-10*4/19 = -12.11 and 10+10*5/25 = 12.00.
  EXPECT_EQ(report->text, crlf({"ﾋﾟｰｸﾚﾍﾞﾙ：0.00",
                                "ﾋﾟｰｸ方向：0.00",
                                " ",
                                "3dBﾋﾞｰﾑ幅：11.00",
                                "3dB幅開始角：-5.00",
                                "3dB幅終了角：6.00",
                                "",
                                "第1ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(-側)：-12.00",
                                "第1ｻｲﾄﾞﾛｰﾌﾞ方向(-側)：-30.00",
                                "第1ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(+側)：-18.00",
                                "第1ｻｲﾄﾞﾛｰﾌﾞ方向(+側)：30.00",
                                "",
                                "1dBﾋﾞｰﾑ幅：3.67",
                                "1dB幅開始角：-1.67",
                                "1dB幅終了角：2.00",
                                "",
                                "10dBﾋﾞｰﾑ幅：24.11",
                                "10dB幅開始角：-12.11",
                                "10dB幅終了角：12.00",
                                "",
                                "最低ﾚﾍﾞﾙ：-30.00",
                                "最低方向：20.00",
                                " "}));

  // Turning range 1 on appends three lines after the unchanged report. Its maximum sits at the
  // lower bound 1.2, interpolated between 0 (0) and 10 (-5) to -0.6.
  a.settings.AnaOutRange1 = core::kTrue;
  const auto withRange = a.pattern(1);
  ASSERT_TRUE(withRange);
  EXPECT_EQ(withRange->text,
            report->text + crlf({"最大レベル：-0.60 at 1.20", " （範囲1）：1.20 ～ 40.00", " "}));
  // The results keep the unrounded values that the report prints to two places.
  EXPECT_FLOAT_EQ(a.results.Bw3Width, 11.0f);
  EXPECT_FLOAT_EQ(a.results.Bw10Start, -12.105263f);
}

// Second side lobes and ranges 1 and 2 are on, with range 2 at 15..25 and no mirror. Trace 2 is
// trace 1 stored back to front and must report identically.
TEST(PatternReport, ReversedCopyReportsTheSame) {
  Analyses a{kLobedBeam, kLobedBeam.reversed()};
  a.settings.AnaOutSideLobe2 = core::kTrue;
  a.settings.AnaOutRange1 = core::kTrue;
  a.settings.AnaOutRange2 = core::kTrue;
  a.settings.AnaRange2Start = 15;
  a.settings.AnaRange2End = 25;
  a.settings.AnaPlusMinusRange2 = core::kFalse;
  const auto forward = a.pattern(1);
  const auto reversed = a.pattern(2);
  ASSERT_TRUE(forward && reversed);
  EXPECT_EQ(forward->text, reversed->text);
}

// 0-360 data peaking at 350. Its 3 dB edges interpolate to 345+5*12/15 = 349 and 356+2*1/2 = 357.
TEST(PatternReport, ZeroTo360DataShownInItsOwnForm) {
  Analyses a{Trace{{0, 90, 180, 270, 335, 340, 345, 350, 356, 358, 360},
                   {-20, -25, -30, -22, -15, -10, -15, 0, -2, -4, -20}}};
  a.settings.AnaOutRange1 = core::kTrue;
  a.settings.AnaRange1Start = 15;
  a.settings.AnaRange1End = 25;
  const auto report = a.pattern(1);
  ASSERT_TRUE(report);
  // Peak, beam and side-lobe angles are printed in 0-360 form, but the range maximum in ±180 form.
  // The -10 at -20 is the point at 340, reached through the mirror of 15..25, and the range line
  // keeps the bounds as set.
  for (const char* line : {"ﾋﾟｰｸ方向：350.00\r\n", "3dB幅開始角：349.00\r\n",
                           "3dB幅終了角：357.00\r\n", "第1ｻｲﾄﾞﾛｰﾌﾞ方向(-側)：340.00\r\n",
                           "最大レベル：-10.00 at -20.00\r\n", " （範囲1）：15.00 ～ 25.00\r\n"}) {
    EXPECT_NE(report->text.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(a.results.MinAngle, 180.0f);  // raised and kept
}

TEST(PatternReport, BlocksFollowTheSettingsAndWhatWasFound) {
  // The trace starts at -1, so no 3 dB edge exists before the peak of 0 at 10. The end edge is at
  // 15, and the plus-side lobes are -3 at 30, then -4 at 50.
  const Trace noStartEdge{{0, 10, 20, 30, 40, 50, 60}, {-1, 0, -6, -3, -20, -4, -30}};
  struct Case {
    const char* what;
    Trace t;
    std::function<void(core::AnalysisSettings&)> set;
    std::string text;
  };
  // Turns every block that is on by default off; each case then switches on only what it checks.
  auto none = [](core::AnalysisSettings& s) {
    s.AnaOutPeak = s.AnaOutSideLobe1 = s.AnaOut1dB = s.AnaOut3dB = s.AnaOut10dB = s.AnaOutMin =
        core::kFalse;
  };
  const Case cases[] = {
      {"all off: an empty text", kLobedBeam, none, ""},
      {"one edge: the width is twice the half found", noStartEdge,
       [&](core::AnalysisSettings& s) {
         // With no start edge, the width is 2*(15-10) = 10, and the start line and the minus-side
         // lobe lines are left out.
         none(s);
         s.AnaOut3dB = s.AnaOutSideLobe1 = s.AnaOutSideLobe2 = core::kTrue;
       },
       crlf({"3dBﾋﾞｰﾑ幅：10.00", "3dB幅終了角：15.00", "", "第1ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(+側)：-3.00",
             "第1ｻｲﾄﾞﾛｰﾌﾞ方向(+側)：30.00", "", "第2ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(+側)：-4.00",
             "第2ｻｲﾄﾞﾛｰﾌﾞ方向(+側)：50.00", ""})},
      {"absolute level; a range missing the trace is left out", kLobedBeam,
       [&](core::AnalysisSettings& s) {
         none(s);
         s.AnaOutRange1 = s.AnaOutRange2 = core::kTrue;
         // Absolute level: with a 0 dB peak, the value printed matches the normalised one. Range 2
         // at 50..60 and its mirror both lie outside -40..40, so its lines are omitted.
         s.AnaNormRange1 = core::kFalse;
         s.AnaRange2Start = 50;
         s.AnaRange2End = 60;
         s.AnaPlusMinusRange2 = core::kFalse;
       },
       crlf({"最大レベル：-0.60 at 1.20", " （範囲1）：1.20 ～ 40.00", " "})},
      {"only the mirror meets the trace", Trace{{-40, -20, 0}, {-9, -3, 0}},
       [&](core::AnalysisSettings& s) {
         none(s);
         // 10..30 misses the trace (-40..0), but its mirror -30..-10 meets it. The maximum is at
         // -10, between -20 (-3) and 0 (0): -1.5.
         s.AnaOutRange1 = core::kTrue;
         s.AnaRange1Start = 10;
         s.AnaRange1End = 30;
       },
       crlf({"最大レベル：-1.50 at -10.00", " （範囲1）：10.00 ～ 30.00", " "})},
      {"equal maxima in the range and its mirror: the range as set wins",
       Trace{{-20, -10, 0, 10, 20}, {-9, -5, 0, -5, -9}},
       [&](core::AnalysisSettings& s) {
         none(s);
         // Both 10 and -10 reach -5; the angle reported is 10, inside the range as set.
         s.AnaOutRange1 = core::kTrue;
         s.AnaRange1Start = 10;
         s.AnaRange1End = 20;
       },
       crlf({"最大レベル：-5.00 at 10.00", " （範囲1）：10.00 ～ 20.00", " "})},
  };
  for (const Case& c : cases) {
    Analyses a{c.t};
    c.set(a.settings);
    const auto report = a.pattern(1);
    ASSERT_TRUE(report) << c.what;
    EXPECT_EQ(report->text, c.text) << c.what;
  }
}

TEST(Analyses, NoReportForAnEmptyTraceOrAFailedTurn) {
  Trace tooLong;
  // 18001 points from 0 to 180, then 18001 more from 180.2 upward: too many for the turn to ±180
  // form.
  for (int i = 0; i <= 18000; ++i) tooLong.add(static_cast<float>(i * 0.01), 0.0f);
  for (int i = 0; i < 18001; ++i) tooLong.add(static_cast<float>(180.2 + i * 0.00998), 0.0f);
  Analyses a{kLobedBeam, Trace{}, tooLong};
  // Trace 2 is empty and trace 3 cannot be turned, so no report comes back in any of the positions
  // tried.
  for (int bad : {2, 3}) {
    EXPECT_FALSE(a.pattern(bad)) << bad;
    EXPECT_FALSE(a.tilt(1, bad)) << bad;
    EXPECT_FALSE(a.xpd(bad, 1)) << bad;
  }
}

// kCo peaks at 0 dB at 0, kTilted at 0 dB at -10, and kCross at -20 dB at 10.
const Trace kCo{{-20, -10, 0, 10, 20}, {-12, -3, 0, -3, -12}};
const Trace kTilted{{-20, -10, 0, 10, 20}, {-3, 0, -3, -12, -20}};
const Trace kCross{{-20, -10, 0, 10, 20}, {-30, -25, -28, -20, -35}};

TEST(BeamTilt, WorkedExample) {
  Analyses a{kCo, kTilted};
  const auto report = a.tilt(1, 2);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->title, "データNo.1とデータNo.2 のビームチルト解析結果");
  // The tilt is -10 - 0 = -10. The gain drop is trace 2's level at trace 1's peak angle 0, which
  // is -3, against its own peak of 0.
  EXPECT_EQ(report->text,
            crlf({"データNo.1ピーク方向(deg) ： 0.00", "データNo.2ピーク方向(deg) ： -10.00", " ",
                  "データNo.1に対するデータNo.2のチルト角(deg) ： -10.00", " ",
                  "データNo.1ピーク角度に対するデータNo.2の利得低下量 ： -3.00", " "}));
}

// Worked from kCo against kCross, with the co-polar peak at 0. The full range holds cross -20,
// giving 20, and so does the 3 dB beam -10..10 (at 10). At the 1 dB edges ±3.33 cross is -25.33,
// at 0.2 it is -27.84, and at 0 it is -28. Per angle, the worst differences are 17 at 10, 24.33 at
// 3.33 (-1 against -25.33) and 27.78 at 0.2 (-0.06 against -27.84).
const std::string kXpdExample = crlf({"－－－主偏波ピークに対するXPD解析結果－－－",
                                      "　",
                                      " 全角度範囲内XPD＝20.00",
                                      "　",
                                      "3dBビーム幅内XPD＝20.00",
                                      "　",
                                      "1dBビーム幅内XPD＝25.33",
                                      "　",
                                      "ピーク±0.2度以内XPD＝27.84",
                                      "　",
                                      "ピーク方向XPD＝28.00",
                                      "　",
                                      "－－－各角度毎のXPD解析結果－－－",
                                      "　",
                                      "3dBビーム幅内XPD＝17.00",
                                      "　",
                                      "1dBビーム幅内XPD＝24.33",
                                      "　",
                                      "ピーク±0.2度以内XPD＝27.78",
                                      "　"});

// The trace with the higher peak is taken as co-polar, so title and text match whichever order the
// numbers come in.
TEST(Xpd, WorkedExampleInEitherOrder) {
  Analyses a{kCo, kCross};
  for (auto [n1, n2] : {std::pair{1, 2}, std::pair{2, 1}}) {
    const auto report = a.xpd(n1, n2);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->title, "ﾃﾞｰﾀNo.1とﾃﾞｰﾀNo.2 のXPD解析結果");
    EXPECT_EQ(report->text, kXpdExample);
  }
}

// With equal peaks, the second number given becomes the co-polar trace and leads the title.
TEST(Xpd, EqualPeaksMakeTheSecondTraceCoPolar) {
  Analyses a{kCo, kCo};
  const auto report = a.xpd(1, 2);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->title, "ﾃﾞｰﾀNo.2とﾃﾞｰﾀNo.1 のXPD解析結果");
}

TEST(Xpd, LinesOverAMissingBeamEdgeAreLeftOut) {
  // The 3 dB beam has no edge on the minus side; the 1 dB beam has both.
  const Trace co{{-20, -10, 0, 10, 20}, {-2, -1.5f, 0, -3.5f, -12}};
  Analyses a{co, kCross};
  const auto report = a.xpd(1, 2);
  ASSERT_TRUE(report);
  // Both 3 dB lines, from the peak section and the per-angle section, are dropped. The full-range
  // line is then followed directly by the 1 dB block.
  EXPECT_EQ(report->text.find("3dB"), std::string::npos);
  EXPECT_NE(report->text.find("1dBビーム幅内XPD＝"), std::string::npos);
  EXPECT_NE(report->text.find(" 全角度範囲内XPD＝20.00\r\n　\r\n1dB"), std::string::npos);
}

TEST(Xpd, ZeroTo360DataGivesThePlusMinusResult) {
  // The same beams in 0-360 and ±180 form. The cross beams are lowered by 20 dB from index 1 on,
  // slot 0 being unused.
  const Trace co360 = generatedBeam(0, 360, 1, 10);
  const Trace co180 = generatedBeam(-180, 180, 1, 10);
  Trace cross360 = generatedBeam(0, 360, 1, 40), cross180 = generatedBeam(-180, 180, 1, 40);
  for (Trace* t : {&cross360, &cross180}) {
    for (std::size_t i = 1; i < t->y.size(); ++i) t->y[i] -= 20.0f;
  }
  Analyses a{co360, cross360, co180, cross180};
  const auto r360 = a.xpd(1, 2);
  const auto r180 = a.xpd(3, 4);
  ASSERT_TRUE(r360 && r180);
  // 0-360 data yields the ±180 result, so both reports must match character for character.
  EXPECT_EQ(r360->text, r180->text);
}

// Generated beams in several forms: the reversed copies report, compare and tilt alike.
TEST(Analyses, ReversedCopiesOfGeneratedBeamsAgree) {
  const struct {
    double from, to, step;
  } forms[] = {{-180, 180, 1}, {0, 360, 1}, {-180, 180, 0.01}, {0, 360, 0.01}};
  for (const auto& f : forms) {
    const Trace co = generatedBeam(f.from, f.to, f.step, 12);
    Trace cross = generatedBeam(f.from, f.to, f.step, -25);
    for (std::size_t i = 1; i < cross.y.size(); ++i) cross.y[i] -= 18.0f;
    Analyses a{co, cross, co.reversed(), cross.reversed()};
    a.settings.AnaOutSideLobe2 = core::kTrue;
    // All four ranges are on, each at its default bounds.
    for (std::int16_t* out : {&a.settings.AnaOutRange1, &a.settings.AnaOutRange2,
                              &a.settings.AnaOutRange3, &a.settings.AnaOutRange4}) {
      *out = core::kTrue;
    }
    const std::string form = std::to_string(f.from) + " step " + std::to_string(f.step);
    EXPECT_EQ(a.pattern(1)->text, a.pattern(3)->text) << form;
    EXPECT_EQ(a.pattern(2)->text, a.pattern(4)->text) << form;
    EXPECT_EQ(a.xpd(1, 2)->text, a.xpd(3, 4)->text) << form;
    // The tilt report on traces 3 and 4 names them. Renaming them to 1 and 2 lets it be compared
    // with the forward report, and the loop runs until no occurrence is left.
    std::string tilt = a.tilt(3, 4)->text;
    for (auto [from, to] : {std::pair{"No.3", "No.1"}, std::pair{"No.4", "No.2"}}) {
      for (std::size_t at; (at = tilt.find(from)) != std::string::npos;) tilt.replace(at, 4, to);
    }
    EXPECT_EQ(a.tilt(1, 2)->text, tilt) << form;
  }
}

}  // namespace
}  // namespace lobirex::data
