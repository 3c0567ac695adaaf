// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_settings_values.h"

#include <utility>

#include "core/name_tables.h"
#include "platform/ui/field_check.h"

namespace lobirex::data {

namespace {

constexpr std::array<const char*, 4> kStartFields = {"txtSlb1s", "txtSlb2s", "txtSlb3s",
                                                     "txtSlb4s"};
constexpr std::array<const char*, 4> kEndFields = {"txtSlb1e", "txtSlb2e", "txtSlb3e", "txtSlb4e"};

struct RangeRef {
  std::int16_t &out, &norm, &plusMinus;
  float &start, &end;
};

std::array<RangeRef, 4> rangeRefs(core::AnalysisSettings& s) {
  return {
      {{s.AnaOutRange1, s.AnaNormRange1, s.AnaPlusMinusRange1, s.AnaRange1Start, s.AnaRange1End},
       {s.AnaOutRange2, s.AnaNormRange2, s.AnaPlusMinusRange2, s.AnaRange2Start, s.AnaRange2End},
       {s.AnaOutRange3, s.AnaNormRange3, s.AnaPlusMinusRange3, s.AnaRange3Start, s.AnaRange3End},
       {s.AnaOutRange4, s.AnaNormRange4, s.AnaPlusMinusRange4, s.AnaRange4Start, s.AnaRange4End}}};
}

bool isOn(std::int16_t flag) {
  return flag == core::kTrue;
}
std::int16_t flagOf(bool on) {
  return on ? core::kTrue : core::kFalse;
}

// An angle above 180 is the same direction 360 lower (600 stays above 180).
float wrapped(float a) {
  return a > 180.0f ? a - 360.0f : a;
}

}  // namespace

const char* anaSetStartField(int range) {
  return kStartFields.at(range - 1);
}
const char* anaSetEndField(int range) {
  return kEndFields.at(range - 1);
}

AnaSetValues AnaSetValues::shown(const core::AnalysisSettings& settings) {
  core::AnalysisSettings s = settings;
  AnaSetValues v;
  v.peak = isOn(s.AnaOutPeak);
  v.sideLobe1 = isOn(s.AnaOutSideLobe1);
  v.sideLobe2 = isOn(s.AnaOutSideLobe2);
  v.bw1 = isOn(s.AnaOut1dB);
  v.bw3 = isOn(s.AnaOut3dB);
  v.bw10 = isOn(s.AnaOut10dB);
  v.min = isOn(s.AnaOutMin);
  const auto refs = rangeRefs(s);
  for (std::size_t i = 0; i < refs.size(); ++i) {
    v.ranges[i] = {isOn(refs[i].out), isOn(refs[i].norm), isOn(refs[i].plusMinus),
                   core::FormatDecimals(refs[i].start, 1), core::FormatDecimals(refs[i].end, 1)};
  }
  return v;
}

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
  const auto refs = rangeRefs(s);
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const AnaSetRange& g = ranges[i];
    refs[i].out = flagOf(g.out);
    refs[i].norm = flagOf(g.norm);
    refs[i].plusMinus = flagOf(g.plusMinus);
    float start = wrapped(ui::toSingle(g.start).value_or(0.0f));
    float end = wrapped(ui::toSingle(g.end).value_or(0.0f));
    if (start > end) std::swap(start, end);
    refs[i].start = start;
    refs[i].end = end;
  }
}

}  // namespace lobirex::data
