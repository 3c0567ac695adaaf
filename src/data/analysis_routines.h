// SPDX-License-Identifier: GPL-3.0-or-later
// The beam measurements of a radiation pattern held in one pair of work buffers: peak,
// beam edges and width at a level below the peak, side lobes, minimum, the level at an
// angle, the highest level in an angle range and the cross-polar discrimination. Each
// routine writes only its own fields of AnalysisResults; nothing is ever reset, so a field
// a call does not reach keeps what an earlier call left there.
//
// Every routine works on the trace in ascending angle order: a trace whose first two
// angles fall is read back to front, so a reversed copy of a trace measures the same.
// Levels are interpolated in dB as stored; differences, slopes and results are kept in
// single precision, as the figures were always given.
#pragma once

#include <cstdint>
#include <vector>

#include "core/records.h"
#include "core/work_buffers.h"

namespace lobirex::data {

// Read access to one trace: angles and levels at 1..count, element 0 unused.
struct TraceView {
  const float* angle = nullptr;
  const float* amp = nullptr;
  std::int32_t count = 0;
};

// Write access to one pair of work buffers (its vectors and its count).
struct BufferPair {
  std::vector<float>& angle;
  std::vector<float>& amp;
  std::int32_t& count;

  TraceView view() const { return {angle.data(), amp.data(), count}; }
};

BufferPair firstPair(core::WorkBuffers& w);
BufferPair secondPair(core::WorkBuffers& w);
TraceView firstView(const core::WorkBuffers& w);
TraceView secondView(const core::WorkBuffers& w);

// Missing-item code digits of AnalyseBeam, by angle side.
inline constexpr std::int32_t kMissStartEdge = 1;
inline constexpr std::int32_t kMissEndEdge = 10;
inline constexpr std::int32_t kMissLobe1Minus = 100;
inline constexpr std::int32_t kMissLobe1Plus = 1000;
inline constexpr std::int32_t kMissLobe2Minus = 10000;
inline constexpr std::int32_t kMissLobe2Plus = 100000;
inline constexpr float kLobeNotFound = -1e8f;
inline constexpr float kBeyondTraceLevel = -1e5f;

// Peak, the beam edges d dB below it, width, side lobes and minimum. Returns the sum of
// the missing-item digits above (0: everything found). Of equal peaks (or minima) the one
// stored first is taken. A trace of no points gives a peak of -1000, a minimum of 1000, a
// width of 0 and code 111111.
std::int32_t AnalyseBeam(const TraceView& t, float d, core::AnalysisResults& r);

// Level at angle x, held at the end levels outside the trace.
void LevelAtAngle(const TraceView& t, float x, core::AnalysisResults& r);

// Highest level in [x1, x2] (the interpolated levels at the bounds included) minus peak,
// and its angle. False, with nothing written, when the range does not overlap the trace.
bool RangeMaxLevel(const TraceView& t, float peak, float x1, float x2, core::AnalysisResults& r);

// peak minus the highest level of the trace in [x1, x2]. False, with nothing written,
// when the range does not overlap the trace.
bool RangeXpd(const TraceView& t, float peak, float x1, float x2, core::AnalysisResults& r);

// The smallest co-polar minus cross-polar difference, angle by angle, over [x1, x2]
// clipped to where both traces have data: at the cross-polar points inside and at the two
// clipped bounds. False, with nothing written, when nothing is left after clipping.
bool AngleXpd(const TraceView& copolar, const TraceView& crosspolar, float x1, float x2,
              core::AnalysisResults& r);

}  // namespace lobirex::data
