// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trace_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace lobirex::core {

// Checks that a trace table read from outside keeps the packing the list edits rely on, walking
// the traces in order and adding up their point counts to predict each start and the pools' end,
// then rejecting any non-finite offset or point. Element 0 of each pool is not checked.
bool validTraceTable(const TraceTable& table) {
  if (table.TraceCount < 0 || table.TraceCount > kMaxTraces) return false;
  if (table.PoolNext < 1 || table.PoolNext - 1 > kMaxPoolPoints) return false;
  const auto next = static_cast<std::size_t>(table.PoolNext);
  if (table.PoolAngle.size() < next || table.PoolAmp.size() < next) return false;
  // Example: traces of 5 and 3 points must start at 1 and 6, and PoolNext must be 9.
  std::int64_t expectedStart = 1;
  for (int k = 1; k <= table.TraceCount; ++k) {
    const TraceRecord& t = table.traces[static_cast<std::size_t>(k)];
    if (t.TraceStart != expectedStart) return false;
    if (t.TracePoints < 0 || t.TracePoints > kMaxTracePoints) return false;
    if (!std::isfinite(t.TraceAngleOffset) || !std::isfinite(t.TraceAmpOffset)) return false;
    expectedStart += t.TracePoints;
  }
  if (expectedStart != table.PoolNext) return false;
  for (std::size_t i = 1; i < next; ++i) {
    if (!std::isfinite(table.PoolAngle[i]) || !std::isfinite(table.PoolAmp[i])) return false;
  }
  return true;
}

}  // namespace lobirex::core
