// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_report.h"

#include "core/name_tables.h"
#include "data/analysis_settings_values.h"
#include "data/trace_conversions.h"

namespace lobirex::data {

namespace {

constexpr const char* kEol = "\r\n";

// Every figure in the three reports passes through here, so all values carry two decimals.
std::string num(float v) {
  return core::FormatDecimals(v, 2);
}

// One report, line by line.
class Lines {
 public:
  // Each line ends in CR LF, the last one included; add("") and add(" ") give blank separator
  // lines, with or without a space.
  void add(const std::string& line) { m_text += line + kEol; }
  void add(const std::string& label, float v) { add(label + num(v)); }
  std::string text() const { return m_text; }

 private:
  std::string m_text;
};

// Digit `place` (1, 10, 100, ...) of a missing-item code is 0: the item was found.
bool found(std::int32_t code, std::int32_t place) {
  // Example: code 1010 (end edge and first + side lobe missing): found(1010, 1) takes 1010 % 10 =
  // 0, so true; found(1010, 10) takes 101 % 10 = 1, so false.
  return (code / place) % 10 == 0;
}
bool anyFound(std::int32_t code, std::int32_t lowPlace) {
  // Checks the digit at lowPlace and the one above it, the minus and plus sides of one item:
  // lowPlace 100 covers kMissLobe1Minus (100) and kMissLobe1Plus (1000).
  return found(code, lowPlace) || found(code, lowPlace * 10);
}

// One of the N dB blocks: the copies of the edges and width, raised for the report.
struct BeamBlock {
  const char* width;
  const char* start;
  const char* end;
  // Pointers to members, so one lambda can fill the Bw3, Bw1 or Bw10 copies of the shared
  // BeamStart, BeamEnd and BeamWidth.
  float core::AnalysisResults::*copyStart;
  float core::AnalysisResults::*copyEnd;
  float core::AnalysisResults::*copyWidth;
};

// Only the exact kTrue value switches a line on; any other value leaves it off.
bool on(std::int16_t flag) {
  return flag == core::kTrue;
}

// Copies trace k into the pair and brings it to the ±180 form; false when that is not
// possible or the trace is empty.
bool measurable(const core::TraceTable& traces, int k, BufferPair pair, core::AnalysisResults& r) {
  // The pair is overwritten first; on an empty trace the && stops before ToPlusMinus180, which
  // counts as success only when it returns 0.
  copyTraceToPair(traces, k, pair);
  return pair.count > 0 && ToPlusMinus180(pair, r) == 0;
}

}  // namespace

// The pool is indexed from TraceStart upward, the buffers from 1: TraceStart 10 with 3 points
// fills buffer elements 1..3 from pool 10..12. The buffers are not resized, so they must already
// hold TracePoints + 1 elements.
void copyTraceToPair(const core::TraceTable& traces, int k, BufferPair pair) {
  const core::TraceRecord& t = traces.traces[static_cast<std::size_t>(k)];
  for (std::int32_t i = 1; i <= t.TracePoints; ++i) {
    pair.angle[i] = traces.PoolAngle[static_cast<std::size_t>(t.TraceStart + i - 1)];
    pair.amp[i] = traces.PoolAmp[static_cast<std::size_t>(t.TraceStart + i - 1)];
  }
  pair.count = t.TracePoints;
}

Report buildPatternReport(int k, const TraceView& t, const core::AnalysisSettings& s,
                          core::AnalysisResults& r) {
  // Read once up front, before any analysis below, so every raised angle uses the same answer.
  const bool zeroTo360 = r.WasZeroTo360 == core::kTrue;
  // Only negative angles move: -30 becomes 330, while 45 and 0 stay as they are.
  auto raise = [&](float& angle) {
    if (zeroTo360 && angle < 0.0f) angle = angle + 360.0f;
  };
  Lines out;

  // The side lobe blocks further down read the lobes of this 3 dB call, so they must run before
  // the 1 dB and 10 dB calls overwrite them. Each later call also rewrites PeakAngle and MinAngle
  // in the ±180 form, which is why MinAngle is raised only after the last call.
  const std::int32_t c = AnalyseBeam(t, 3.0f, r);
  raise(r.PeakAngle);
  if (on(s.AnaOutPeak)) {
    out.add("ﾋﾟｰｸﾚﾍﾞﾙ：", r.PeakLevel);
    out.add("ﾋﾟｰｸ方向：", r.PeakAngle);
    out.add(" ");
  }

  // The copies are stored even when the report line is off; the width is printed when only one
  // edge was found, as AnalyseBeam then gives twice the half width.
  auto beamBlock = [&](std::int32_t code, const BeamBlock& b, std::int16_t flag) {
    if (!anyFound(code, 1)) return;
    r.*b.copyStart = r.BeamStart;
    r.*b.copyEnd = r.BeamEnd;
    r.*b.copyWidth = r.BeamWidth;
    raise(r.*b.copyStart);
    raise(r.*b.copyEnd);
    if (!on(flag)) return;
    out.add(b.width, r.*b.copyWidth);
    if (found(code, 1)) out.add(b.start, r.*b.copyStart);
    if (found(code, 10)) out.add(b.end, r.*b.copyEnd);
    out.add("");
  };
  using R = core::AnalysisResults;
  beamBlock(
      c, {"3dBﾋﾞｰﾑ幅：", "3dB幅開始角：", "3dB幅終了角：", &R::Bw3Start, &R::Bw3End, &R::Bw3Width},
      s.AnaOut3dB);

  // Both angles are raised even for a missing lobe, whose angle 0 stays 0; levels are relative to
  // the peak.
  auto lobeBlock = [&](std::int32_t minusPlace, float& minusAngle, float minusLevel,
                       float& plusAngle, float plusLevel, const char* minusLevelLabel,
                       const char* minusAngleLabel, const char* plusLevelLabel,
                       const char* plusAngleLabel, std::int16_t flag) {
    raise(minusAngle);
    raise(plusAngle);
    if (!anyFound(c, minusPlace) || !on(flag)) return;
    if (found(c, minusPlace)) {
      out.add(minusLevelLabel, minusLevel);
      out.add(minusAngleLabel, minusAngle);
    }
    if (found(c, minusPlace * 10)) {
      out.add(plusLevelLabel, plusLevel);
      out.add(plusAngleLabel, plusAngle);
    }
    out.add("");
  };
  lobeBlock(kMissLobe1Minus, r.SideLobe1MinusAngle, r.SideLobe1MinusLevel, r.SideLobe1PlusAngle,
            r.SideLobe1PlusLevel, "第1ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(-側)：", "第1ｻｲﾄﾞﾛｰﾌﾞ方向(-側)：",
            "第1ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(+側)：", "第1ｻｲﾄﾞﾛｰﾌﾞ方向(+側)：", s.AnaOutSideLobe1);
  lobeBlock(kMissLobe2Minus, r.SideLobe2MinusAngle, r.SideLobe2MinusLevel, r.SideLobe2PlusAngle,
            r.SideLobe2PlusLevel, "第2ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(-側)：", "第2ｻｲﾄﾞﾛｰﾌﾞ方向(-側)：",
            "第2ｻｲﾄﾞﾛｰﾌﾞﾚﾍﾞﾙ(+側)：", "第2ｻｲﾄﾞﾛｰﾌﾞ方向(+側)：", s.AnaOutSideLobe2);

  beamBlock(
      AnalyseBeam(t, 1.0f, r),
      {"1dBﾋﾞｰﾑ幅：", "1dB幅開始角：", "1dB幅終了角：", &R::Bw1Start, &R::Bw1End, &R::Bw1Width},
      s.AnaOut1dB);
  beamBlock(AnalyseBeam(t, 10.0f, r),
            {"10dBﾋﾞｰﾑ幅：", "10dB幅開始角：", "10dB幅終了角：", &R::Bw10Start, &R::Bw10End,
             &R::Bw10Width},
            s.AnaOut10dB);

  raise(r.MinAngle);
  if (on(s.AnaOutMin)) {
    out.add("最低ﾚﾍﾞﾙ：", r.MinLevel);
    out.add("最低方向：", r.MinAngle);
    out.add(" ");
  }

  // Range maxima stay in the ±180 form. A range that misses the trace has no maximum; with
  // its mirror on, a mirror that meets the trace counts alone.
  for (int rangeNo = 1; rangeNo <= 4; ++rangeNo) {
    const AnalysisRange g = analysisRange(s, rangeNo);
    if (!on(g.out)) continue;
    const float peak = r.PeakLevel;
    // RangeMaxValue is relative to the peak; with normalisation off the peak is added back.
    // Example: peak -2 and relative maximum -15 print -17.
    auto level = [&] {
      float v = r.RangeMaxValue;
      if (!on(g.norm)) v = v + peak;
      return v;
    };
    std::optional<float> v;
    float a = 0.0f;
    if (RangeMaxLevel(t, peak, g.start, g.end, r)) {
      v = level();
      a = r.RangeMaxAngle;
    }
    // The mirror of range 20..40 is -40..-20. Only a strictly higher level replaces the first
    // range's result, so on a tie the first range keeps its angle.
    if (on(g.plusMinus) && RangeMaxLevel(t, peak, -g.end, -g.start, r)) {
      if (!v || level() > *v) {
        v = level();
        a = r.RangeMaxAngle;
      }
    }
    if (!v) continue;
    out.add("最大レベル：" + num(*v) + " at " + num(a));
    out.add(" （範囲" + std::to_string(rangeNo) + "）：" + num(g.start) + " ～ " + num(g.end));
    out.add(" ");
  }
  return {"ﾃﾞｰﾀNO." + std::to_string(k) + " の解析結果", out.text()};
}

std::optional<Report> patternAnalysis(const core::TraceTable& traces, int k,
                                      const core::AnalysisSettings& s, core::WorkBuffers& w,
                                      core::AnalysisResults& r) {
  if (!measurable(traces, k, firstPair(w), r)) return std::nullopt;
  return buildPatternReport(k, firstView(w), s, r);
}

std::optional<Report> beamTiltAnalysis(const core::TraceTable& traces, int n1, int n2,
                                       core::WorkBuffers& w, core::AnalysisResults& r) {
  // Each measurable call overwrites the first pair, so p1 is saved before trace n2 is loaded.
  if (!measurable(traces, n1, firstPair(w), r)) return std::nullopt;
  AnalyseBeam(firstView(w), 3.0f, r);
  const float p1 = r.PeakAngle;
  if (!measurable(traces, n2, firstPair(w), r)) return std::nullopt;
  AnalyseBeam(firstView(w), 3.0f, r);
  const float p2 = r.PeakAngle;
  const float l2 = r.PeakLevel;
  const float tilt = p2 - p1;
  // Measures trace n2, still in the first pair, at n1's peak direction. Example: p1 = 2 and p2 = 5
  // give a tilt of 3; with n2's peak at -1 and its level at 2° equal to -4, the drop is -3.
  LevelAtAngle(firstView(w), p1, r);
  const float drop = r.LevelAtAngleValue - l2;

  const std::string d1 = "データNo." + std::to_string(n1);
  const std::string d2 = "データNo." + std::to_string(n2);
  Lines out;
  out.add(d1 + "ピーク方向(deg) ： ", p1);
  out.add(d2 + "ピーク方向(deg) ： ", p2);
  out.add(" ");
  out.add(d1 + "に対する" + d2 + "のチルト角(deg) ： ", tilt);
  out.add(" ");
  out.add(d1 + "ピーク角度に対する" + d2 + "の利得低下量 ： ", drop);
  out.add(" ");
  return Report{d1 + "と" + d2 + " のビームチルト解析結果", out.text()};
}

std::optional<Report> xpdAnalysis(const core::TraceTable& traces, int n1, int n2,
                                  core::WorkBuffers& w, core::AnalysisResults& r) {
  // What the XPD needs of each trace: its peak and its 3 dB and 1 dB edges, an edge that
  // was not found left empty.
  struct Beam {
    float level = 0.0f, angle = 0.0f;
    std::optional<float> start3, end3, start1, end1;
  };
  // Every call reloads the first pair and overwrites r, so each result is kept in its own Beam
  // before the next trace is measured.
  auto measure = [&](int k) -> std::optional<Beam> {
    if (!measurable(traces, k, firstPair(w), r)) return std::nullopt;
    Beam b;
    const std::int32_t c3 = AnalyseBeam(firstView(w), 3.0f, r);
    b.level = r.PeakLevel;
    b.angle = r.PeakAngle;
    if (found(c3, 1)) b.start3 = r.BeamStart;
    if (found(c3, 10)) b.end3 = r.BeamEnd;
    const std::int32_t c1 = AnalyseBeam(firstView(w), 1.0f, r);
    if (found(c1, 1)) b.start1 = r.BeamStart;
    if (found(c1, 10)) b.end1 = r.BeamEnd;
    return b;
  };
  const auto b1 = measure(n1);
  if (!b1) return std::nullopt;
  const auto b2 = measure(n2);
  if (!b2) return std::nullopt;
  // Strict comparison: on equal peaks n2 becomes the co-polar trace.
  const bool firstIsCo = b1->level > b2->level;
  const int co = firstIsCo ? n1 : n2;
  const int cross = firstIsCo ? n2 : n1;
  const Beam& beam = firstIsCo ? *b1 : *b2;
  // The co-polar values are written back into r, because the range bounds below are read from
  // r.Bw3Start and the fields that follow it.
  r.PeakLevel = beam.level;
  r.PeakAngle = beam.angle;
  if (beam.start3) r.Bw3Start = *beam.start3;
  if (beam.end3) r.Bw3End = *beam.end3;
  if (beam.start1) r.Bw1Start = *beam.start1;
  if (beam.end1) r.Bw1End = *beam.end1;
  // An edge left unwritten keeps an older value in r; has3 and has1 keep such a range from being
  // measured.
  const bool has3 = beam.start3 && beam.end3;
  const bool has1 = beam.start1 && beam.end1;
  const float peak = beam.level;
  const float nearLo = beam.angle - 0.2f;
  const float nearHi = beam.angle + 0.2f;

  // Each value with its line, or nothing when its range cannot be measured.
  using Value = std::optional<float>;
  // The peak is the co-polar one, while the first pair holds the cross-polar trace, so the value
  // is the co-polar peak minus the highest cross-polar level in the range.
  auto rangeXpd = [&](bool measurableRange, float x1, float x2) -> Value {
    if (!measurableRange || !RangeXpd(firstView(w), peak, x1, x2, r)) return std::nullopt;
    return r.XpdValue;
  };
  // From here the first pair holds the cross-polar trace in place of the co-polar one.
  if (!measurable(traces, cross, firstPair(w), r)) return std::nullopt;
  // ±1000 covers any trace in the ±180 form; the single-angle range [angle, angle] takes the
  // interpolated levels at its bounds.
  const Value x1 = rangeXpd(true, -1000.0f, 1000.0f);
  const Value x2 = rangeXpd(has3, r.Bw3Start, r.Bw3End);
  const Value x3 = rangeXpd(has1, r.Bw1Start, r.Bw1End);
  const Value x4 = rangeXpd(true, nearLo, nearHi);
  const Value x5 = rangeXpd(true, beam.angle, beam.angle);

  auto angleXpd = [&](bool measurableRange, float a1, float a2) -> Value {
    if (!measurableRange || !AngleXpd(firstView(w), secondView(w), a1, a2, r)) {
      return std::nullopt;
    }
    return r.XpdValue;
  };
  // The co-polar trace is loaded again because the first pair still holds the cross-polar trace;
  // AngleXpd needs co-polar first and cross-polar second.
  if (!measurable(traces, co, firstPair(w), r)) return std::nullopt;
  if (!measurable(traces, cross, secondPair(w), r)) return std::nullopt;
  const Value y1 = angleXpd(has3, r.Bw3Start, r.Bw3End);
  const Value y2 = angleXpd(has1, r.Bw1Start, r.Bw1End);
  const Value y3 = angleXpd(true, nearLo, nearHi);

  Lines out;
  // Each value line is followed by a full-width space line; valueLine drops both when the value is
  // missing.
  auto line = [&](const std::string& text) {
    out.add(text);
    out.add("　");
  };
  auto valueLine = [&](const char* label, const Value& v) {
    if (v) line(label + num(*v));
  };
  line("－－－主偏波ピークに対するXPD解析結果－－－");
  valueLine(" 全角度範囲内XPD＝", x1);
  valueLine("3dBビーム幅内XPD＝", x2);
  valueLine("1dBビーム幅内XPD＝", x3);
  valueLine("ピーク±0.2度以内XPD＝", x4);
  valueLine("ピーク方向XPD＝", x5);
  line("－－－各角度毎のXPD解析結果－－－");
  valueLine("3dBビーム幅内XPD＝", y1);
  valueLine("1dBビーム幅内XPD＝", y2);
  valueLine("ピーク±0.2度以内XPD＝", y3);
  return Report{
      "ﾃﾞｰﾀNo." + std::to_string(co) + "とﾃﾞｰﾀNo." + std::to_string(cross) + " のXPD解析結果",
      out.text()};
}

}  // namespace lobirex::data
