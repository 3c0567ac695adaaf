// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the analysis-settings dialog: what its controls show when it
// opens and what OK stores. The angles are shown with one decimal, so OK rounds an angle
// stored with more; an angle above 180 is taken 360 lower once, and a range given end
// first is turned round.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/records.h"

namespace lobirex::data {

// One of the four angle ranges of the report, as the settings hold it.
struct AnalysisRange {
  std::int16_t out = 0, norm = 0, plusMinus = 0;
  float start = 0.0f, end = 0.0f;
};
AnalysisRange analysisRange(const core::AnalysisSettings& s, int range);  // range 1..4
void setAnalysisRange(core::AnalysisSettings& s, int range, const AnalysisRange& r);

struct AnaSetRange {
  bool out = false;        // "出力"
  bool norm = false;       // "ﾉｰﾏﾗｲｽﾞ"
  bool plusMinus = false;  // "±計算"
  std::string start;       // angle texts
  std::string end;
  bool operator==(const AnaSetRange&) const = default;
};

struct AnaSetValues {
  bool peak = false;
  bool sideLobe1 = false;
  bool sideLobe2 = false;
  bool bw1 = false;
  bool bw3 = false;
  bool bw10 = false;
  bool min = false;
  std::array<AnaSetRange, 4> ranges;

  static AnaSetValues shown(const core::AnalysisSettings& s);
  // The object name of the first angle field that holds no number (ranges in order, start
  // before end); nullopt when OK may store.
  std::optional<std::string> check() const;
  // Stores every flag and angle; call only after check() passed.
  void apply(core::AnalysisSettings& s) const;

  bool operator==(const AnaSetValues&) const = default;
};

// The names of the angle fields of range 1..4, as the form names them.
const char* anaSetStartField(int range);
const char* anaSetEndField(int range);

}  // namespace lobirex::data
