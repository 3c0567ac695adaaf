// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants of the trace store, checked wherever a whole table comes from outside the
// program (a graph file, an older graph file): every list edit moves points by TraceStart
// and TracePoints, so a table that breaks them would move points outside the pools.
#pragma once

#include "core/records.h"

namespace lobirex::core {

// True when the table keeps every invariant: TraceCount 0..100; the traces packed in the
// pools in trace order from index 1 (no gap, no overlap) with PoolNext one past the last
// point; 0..36001 points per trace and at most 1,000,000 in all; both pools at least
// PoolNext long; finite offsets and finite points.
bool validTraceTable(const TraceTable& table);

}  // namespace lobirex::core
