// SPDX-License-Identifier: GPL-3.0-or-later
// Trace tables for the data tests: traces appended through the store with points that tell
// their trace apart (angle = 1000 * trace + i, amplitude = -angle).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/work_buffers.h"
#include "data/trace_store.h"

namespace lobirex::data::testing {

inline float pointAngle(int trace, int i) {
  return static_cast<float>(1000 * trace + i);
}

// Appends a trace of n points numbered `tag` (its points tell it apart from the others).
inline void appendTrace(core::TraceTable& t, core::WorkBuffers& w, core::DialogFlags& f, int n,
                        int tag, const std::string& path = "/data/t.pdt") {
  for (int i = 1; i <= n; ++i) {
    w.WorkAngle[static_cast<std::size_t>(i)] = pointAngle(tag, i);
    w.WorkAmp[static_cast<std::size_t>(i)] = -pointAngle(tag, i);
  }
  w.WorkCount = n;
  AppendTraceFromWork(t, w, f, path, 1, 2);
}

// The points of trace k as (angle, amp) pairs.
inline std::vector<std::pair<float, float>> pointsOf(const core::TraceTable& t, int k) {
  std::vector<std::pair<float, float>> out;
  const core::TraceRecord& r = t.traces[static_cast<std::size_t>(k)];
  for (int i = 0; i < r.TracePoints; ++i) {
    const auto j = static_cast<std::size_t>(r.TraceStart + i);
    out.emplace_back(t.PoolAngle[j], t.PoolAmp[j]);
  }
  return out;
}

inline std::vector<std::pair<float, float>> expectedPoints(int tag, int n) {
  std::vector<std::pair<float, float>> out;
  for (int i = 1; i <= n; ++i) out.emplace_back(pointAngle(tag, i), -pointAngle(tag, i));
  return out;
}

}  // namespace lobirex::data::testing
