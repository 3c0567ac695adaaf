// SPDX-License-Identifier: GPL-3.0-or-later
// BM_DeleteRows1To99: rows 1..99 of 100 traces holding 1,000,000 points deleted in one
// command (the last trace's 10,000 points move to the front of the pools).
// BM_PointEditorOpenApply: the point editor's list filled from a trace of 36001 points (7999
// rows shown, each point written as text), one cell edited and the changes written back.
#include <benchmark/benchmark.h>

#include "core/records.h"
#include "data/point_editor.h"
#include "data/trace_store.h"

namespace {

using namespace lobirex;

core::TraceTable fullTable() {
  core::TraceTable t;
  data::HeldTrace h;
  h.TraceFile = "/data/t.pdt";
  for (int i = 0; i < 10000; ++i) {
    h.angle.push_back(static_cast<float>(i) * 0.01f);
    h.amp.push_back(-static_cast<float>(i % 400) * 0.1f);
  }
  for (int k = 1; k <= 100; ++k) data::insertTrace(t, k, h);
  return t;
}

void BM_DeleteRows1To99(benchmark::State& state) {
  const core::TraceTable full = fullTable();
  core::TraceTable t;
  for (auto _ : state) {
    state.PauseTiming();
    t = full;
    state.ResumeTiming();
    data::removeTraces(t, 1, 99);
    benchmark::DoNotOptimize(t.PoolAngle.data());
  }
}
BENCHMARK(BM_DeleteRows1To99)->Unit(benchmark::kMillisecond);

void BM_PointEditorOpenApply(benchmark::State& state) {
  core::TraceTable t;
  data::HeldTrace h;
  for (int i = 0; i < 36001; ++i) {
    h.angle.push_back(-180.0f + static_cast<float>(i) * 0.01f);
    h.amp.push_back(-12.345678f + static_cast<float>(i % 97) * 0.37f);
  }
  data::insertTrace(t, 1, h);
  for (auto _ : state) {
    data::PointList list;
    list.load(t, 1, data::shownPoints(t.traces[1].TracePoints));
    list.setText(4000, 1, "1.5");
    list.writeBack(t, 1);
    benchmark::DoNotOptimize(t.PoolAmp.data());
  }
}
BENCHMARK(BM_PointEditorOpenApply)->Unit(benchmark::kMillisecond);

}  // namespace
