// SPDX-License-Identifier: GPL-3.0-or-later
// How much grid one axis may draw. Steps come from files and dialogs; a tiny one would ask
// for millions of lines and hang every redraw, so beyond these limits an axis draws its
// frame (or outer circle) only.
#pragma once

#include <cstdint>

namespace lobirex::engines {

inline constexpr std::int64_t kMaxGridMajors = 10'000;            // per direction
inline constexpr std::int64_t kMaxGridMinorsPerInterval = 1'000;  // per major interval
// Per axis: a line, a tick or an ellipse is one segment, an arc its chords.
inline constexpr std::int64_t kMaxGridSegments = 200'000;

}  // namespace lobirex::engines
