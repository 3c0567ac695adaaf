// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes of the document tables and the codes stored in them. Tables keep their classic
// index ranges (element 0 unused where counting starts at 1), so sizes are "last index + 1".
#pragma once

#include <cstdint>

#include "core/kinds.h"
#include "platform/gdi/gdi_types.h"

namespace lobirex::core {

// The one colour type of the program, 0x00BBGGRR, as the drawing device takes it.
using gdi::ColorRef;

inline constexpr std::int16_t kTrue = -1;  // flags are -1 / 0
inline constexpr std::int16_t kFalse = 0;

inline constexpr ColorRef kBlack = 0x000000;
inline constexpr ColorRef kWhite = 0xFFFFFF;

// Pure white lines are not drawn and their series stay out of the legend: white is how a
// user hides a trace on white paper.
constexpr bool isPureWhite(ColorRef c) {
  return (c & 0xFFFFFFu) == 0xFFFFFFu;
}
inline constexpr ColorRef kRed = 0x0000FF;

inline constexpr std::int16_t kProgramVersion = 252;

inline constexpr int kMaxAxes = 10;            // axes 1..10
inline constexpr int kNoCurrentAxis = 11;      // CurrentAxis value for "none"
inline constexpr int kMaxLegendEntries = 100;  // per axis, 1..100
inline constexpr int kMaxScaleLabels = 100;    // per axis, 1..100
inline constexpr int kMaxTraces = 100;
inline constexpr int kMaxSeries = 100;
inline constexpr int kMaxLimitLines = 50;
inline constexpr int kLimitLineSettings = 9;
inline constexpr int kMaxObjects = 100;  // per drawing-object table
inline constexpr int kMaxTracePoints = 36001;
inline constexpr int kMaxPoolPoints = 1000000;
inline constexpr int kWorkBufferSize = 36003;      // indices 0..36002
inline constexpr int kLimitLinePointSlots = 1001;  // points 0..1000, lines use 1..501
inline constexpr int kLimitLineSamples = 501;

// The stored numbers of the line and marker kinds (core/kinds.h), for the records.

// Line type codes (series, limit-line settings, legend samples, grids).
inline constexpr std::int16_t kLineNone = stored(LineType::None);
inline constexpr std::int16_t kLineSolid = stored(LineType::Solid);
inline constexpr std::int16_t kLineDotted = stored(LineType::Dotted);
inline constexpr std::int16_t kLineLongDash = stored(LineType::LongDash);
inline constexpr std::int16_t kLineShortDash = stored(LineType::ShortDash);
inline constexpr std::int16_t kLineDashDot = stored(LineType::DashDot);
inline constexpr std::int16_t kLineDashDotDot = stored(LineType::DashDotDot);

// Marker codes.
inline constexpr std::int16_t kMarkerNone = stored(MarkerType::None);
inline constexpr std::int16_t kMarkerSquare = stored(MarkerType::Square);
inline constexpr std::int16_t kMarkerCircle = stored(MarkerType::Circle);
inline constexpr std::int16_t kMarkerTriangle = stored(MarkerType::Triangle);
inline constexpr std::int16_t kMarkerInvTriangle = stored(MarkerType::InvTriangle);
inline constexpr std::int16_t kMarkerCross = stored(MarkerType::Cross);

}  // namespace lobirex::core
