// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_settings_values.h"

#include <utility>

#include "core/name_tables.h"
#include "platform/ui/field_check.h"

namespace lobirex::data {

namespace {

// Object names of the start-angle fields, indexed by range minus 1. check() returns one of them,
// and anaSetStartField looks them up by range.
constexpr std::array<const char*, 4> kStartFields = {"txtSlb1s", "txtSlb2s", "txtSlb3s",
                                                     "txtSlb4s"};
constexpr std::array<const char*, 4> kEndFields = {"txtSlb1e", "txtSlb2e", "txtSlb3e", "txtSlb4e"};

// The members of range 1..4.
struct RangeMembers {
  // Pointers to members let one table row reach the five settings of a range. analysisRange and
  // setAnalysisRange can then index by range number instead of switching on it.
  std::int16_t core::AnalysisSettings::*out;
  std::int16_t core::AnalysisSettings::*norm;
  std::int16_t core::AnalysisSettings::*plusMinus;
  float core::AnalysisSettings::*start;
  float core::AnalysisSettings::*end;
};

using S = core::AnalysisSettings;
// Row k-1 holds range k. This order must match kStartFields and kEndFields, because check() uses
// the same index i for the texts and the field names.
constexpr RangeMembers kRanges[] = {
    {&S::AnaOutRange1, &S::AnaNormRange1, &S::AnaPlusMinusRange1, &S::AnaRange1Start,
     &S::AnaRange1End},
    {&S::AnaOutRange2, &S::AnaNormRange2, &S::AnaPlusMinusRange2, &S::AnaRange2Start,
     &S::AnaRange2End},
    {&S::AnaOutRange3, &S::AnaNormRange3, &S::AnaPlusMinusRange3, &S::AnaRange3Start,
     &S::AnaRange3End},
    {&S::AnaOutRange4, &S::AnaNormRange4, &S::AnaPlusMinusRange4, &S::AnaRange4Start,
     &S::AnaRange4End},
};

// Any value other than core::kTrue reads as off, so apply() writes such a flag back as
// core::kFalse.
bool isOn(std::int16_t flag) {
  return flag == core::kTrue;
}
std::int16_t flagOf(bool on) {
  return on ? core::kTrue : core::kFalse;
}

// An angle above 180 is the same direction 360 lower (600 stays above 180).
float wrapped(float a) {
  // The wrap is applied once: 190 becomes -170, while exactly 180 is kept.
  return a > 180.0f ? a - 360.0f : a;
}

}  // namespace

AnalysisRange analysisRange(const core::AnalysisSettings& s, int range) {
  // range must be 1..4; kRanges is a plain array and the index is not checked here.
  const RangeMembers& m = kRanges[range - 1];
  return {s.*m.out, s.*m.norm, s.*m.plusMinus, s.*m.start, s.*m.end};
}

// Writes all five members of the range through the same kRanges row analysisRange reads, so a
// round trip leaves the settings unchanged.
void setAnalysisRange(core::AnalysisSettings& s, int range, const AnalysisRange& r) {
  const RangeMembers& m = kRanges[range - 1];
  s.*m.out = r.out;
  s.*m.norm = r.norm;
  s.*m.plusMinus = r.plusMinus;
  s.*m.start = r.start;
  s.*m.end = r.end;
}

// at() throws std::out_of_range for a range outside 1..4.
const char* anaSetStartField(int range) {
  return kStartFields.at(range - 1);
}
const char* anaSetEndField(int range) {
  return kEndFields.at(range - 1);
}

// Builds what the dialog shows on opening: each 0/1 flag becomes a tick, and each angle becomes a
// one-decimal text that check() and apply() later parse back.
AnaSetValues AnaSetValues::shown(const core::AnalysisSettings& s) {
  AnaSetValues v;
  v.peak = isOn(s.AnaOutPeak);
  v.sideLobe1 = isOn(s.AnaOutSideLobe1);
  v.sideLobe2 = isOn(s.AnaOutSideLobe2);
  v.bw1 = isOn(s.AnaOut1dB);
  v.bw3 = isOn(s.AnaOut3dB);
  v.bw10 = isOn(s.AnaOut10dB);
  v.min = isOn(s.AnaOutMin);
  for (int n = 1; n <= 4; ++n) {
    const AnalysisRange r = analysisRange(s, n);
    v.ranges[n - 1] = {isOn(r.out), isOn(r.norm), isOn(r.plusMinus),
                       core::FormatDecimals(r.start, 1), core::FormatDecimals(r.end, 1)};
  }
  return v;
}

// Example: range 1 parses but range 2's end text is "x", so the result is kEndFields[1],
// "txtSlb2e".
std::optional<std::string> AnaSetValues::check() const {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (!ui::toSingle(ranges[i].start)) return kStartFields[i];
    if (!ui::toSingle(ranges[i].end)) return kEndFields[i];
  }
  return std::nullopt;
}

void AnaSetValues::apply(core::AnalysisSettings& s) const {
  s.AnaOutPeak = flagOf(peak);
  s.AnaOutSideLobe1 = flagOf(sideLobe1);
  s.AnaOutSideLobe2 = flagOf(sideLobe2);
  s.AnaOut1dB = flagOf(bw1);
  s.AnaOut3dB = flagOf(bw3);
  s.AnaOut10dB = flagOf(bw10);
  s.AnaOutMin = flagOf(min);
  for (int n = 1; n <= 4; ++n) {
    const AnaSetRange& g = ranges[n - 1];
    // value_or(0.0f) only takes effect for a text that does not convert, which a passed check()
    // rules out.
    float start = wrapped(ui::toSingle(g.start).value_or(0.0f));
    float end = wrapped(ui::toSingle(g.end).value_or(0.0f));
    // Wrap first, then order. Start 30, end 200 wraps to 30 and -160 and is swapped to -160..30.
    // Start 350, end 10 becomes -10..10 with no swap.
    if (start > end) std::swap(start, end);
    setAnalysisRange(s, n, {flagOf(g.out), flagOf(g.norm), flagOf(g.plusMinus), start, end});
  }
}

}  // namespace lobirex::data
