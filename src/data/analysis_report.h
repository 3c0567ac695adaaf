// SPDX-License-Identifier: GPL-3.0-or-later
// The three analyses of the data window and their reports: the pattern analysis of one
// trace, the beam tilt and the cross-polar discrimination (XPD) of a pair. Each copies the
// traces it needs into the work buffers, brings them to the ±180 form, measures them and
// returns the report's title and text (CR LF line ends, UTF-8). No report (nullopt) when a
// trace has no points or cannot be brought to the ±180 form; the caller then shows nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"
#include "core/work_buffers.h"
#include "data/analysis_routines.h"

namespace lobirex::data {

struct Report {
  std::string title;
  std::string text;
  bool operator==(const Report&) const = default;
};

// Copies the points of trace k as stored into a pair of work buffers.
void copyTraceToPair(const core::TraceTable& traces, int k, BufferPair pair);

// The report of a trace already in the ±180 form in `t` (WasZeroTo360 as the conversion
// left it): the lines AnalysisSettings switches on, angles shown in the 0..360 form again
// when the trace held such angles.
Report buildPatternReport(int k, const TraceView& t, const core::AnalysisSettings& s,
                          core::AnalysisResults& r);

std::optional<Report> patternAnalysis(const core::TraceTable& traces, int k,
                                      const core::AnalysisSettings& s, core::WorkBuffers& w,
                                      core::AnalysisResults& r);

// The peak directions of n1 and n2, the tilt between them and how far n2 lies below its
// own peak in n1's peak direction.
std::optional<Report> beamTiltAnalysis(const core::TraceTable& traces, int n1, int n2,
                                       core::WorkBuffers& w, core::AnalysisResults& r);

// The trace with the higher peak (n2 on a tie) is the co-polar one. The lines whose range
// cannot be measured (a co-polar beam edge not found, a range outside the cross-polar
// trace) are left out with their blank lines.
std::optional<Report> xpdAnalysis(const core::TraceTable& traces, int n1, int n2,
                                  core::WorkBuffers& w, core::AnalysisResults& r);

}  // namespace lobirex::data
