// SPDX-License-Identifier: GPL-3.0-or-later
// The value conversions of one trace in a pair of work buffers: 0..360 degrees to the
// ±180 form, the left-right flip, smoothing of the field amplitude, XPD and axial ratio
// (one formula both ways), return loss and VSWR both ways, and real/imaginary parts to
// phase and log-magnitude. Each conversion either converts every point or, when a result
// would not be a finite number, changes nothing and says so.
//
// Values named as stored in single precision are rounded to float where the formula says
// so; the other intermediates are computed in double.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "data/analysis_routines.h"

namespace lobirex::data {

// Points a ±180 result may hold in the work buffers (elements 1..36002).
inline constexpr std::int32_t kMaxPlusMinus180Points = core::kWorkBufferSize - 1;

// Brings the angles above 180.1 down by 360 and rotates the trace so that it runs through
// -180..180 in its own direction: an end point at 180 gets a copy at -180 in front, and of
// exactly two points at zero the second goes. Sets WasZeroTo360 (-1 when an angle was
// above 180.1). 0 on success; 1, with the buffers partly converted, when the result would
// pass 36002 points. A trace of fewer than two points counts as ascending.
std::int16_t ToPlusMinus180(BufferPair w, core::AnalysisResults& r);

// Real parts in the angles and imaginary parts in the amplitudes become the phase in
// degrees and the magnitude in dB. 0 on success; 1, with nothing changed, when a result
// is not finite.
std::int16_t ReImToLogMag(BufferPair w);

// The order reversed and every angle negated, so an ascending trace stays ascending.
void flipLeftRight(BufferPair w);

// The amplitudes of points 1..count, which the amplitude-only conversions rewrite in place.
// Each returns false, with nothing changed, when a result would not be finite.

// Moving average of the field amplitude over n points (a window of 2h + 1, h the half of
// n - 1 rounded to even), shrinking at the ends. n must be at least 1.
bool smoothAmplitudes(BufferPair w, std::int32_t n);
// XPD in dB to axial ratio in dB, which is also the way back.
bool xpdAxialRatio(BufferPair w);
// Return loss in dB to VSWR; 0 dB and above give 1e10.
bool rlToVswr(BufferPair w);
// VSWR to return loss in dB; a VSWR at or below 1 gives -200 dB.
bool vswrToRl(BufferPair w);

}  // namespace lobirex::data
