// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a user waits for on the largest traces: the pattern report and the XPD
// analysis of 36001-point traces (0..360 degrees in 0.01 degree steps, so every trace is
// turned to the ±180 form first), and smoothing 36001 points over 999.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/records.h"
#include "core/work_buffers.h"
#include "data/analysis_report.h"
#include "data/trace_conversions.h"

namespace {

using namespace lobirex;

// A beam with side lobes at `center`, `floor` dB below 0 at its peak.
void appendBeam(core::TraceTable& t, double center, double floor) {
  ++t.TraceCount;
  core::TraceRecord& rec = t.traces[static_cast<std::size_t>(t.TraceCount)];
  rec.TraceStart = t.PoolNext;
  rec.TracePoints = 36001;
  t.PoolAngle.resize(static_cast<std::size_t>(t.PoolNext));
  t.PoolAmp.resize(static_cast<std::size_t>(t.PoolNext));
  for (int i = 0; i <= 36000; ++i) {
    const double a = i * 0.01;
    const double u = std::remainder(a - center, 360.0) * 0.09;
    const double sinc = std::abs(u) < 1e-9 ? 1.0 : std::sin(u) / u;
    t.PoolAngle.push_back(static_cast<float>(a));
    t.PoolAmp.push_back(
        static_cast<float>(20.0 * std::log10(std::abs(sinc) + 1e-3) - floor + 0.2 * std::sin(a)));
  }
  t.PoolNext += 36001;
}

void BM_PatternReport(benchmark::State& state) {
  core::TraceTable traces;
  appendBeam(traces, 10.0, 0.0);
  core::AnalysisSettings settings;
  settings.AnaOutSideLobe2 = settings.AnaOutRange1 = settings.AnaOutRange2 = settings.AnaOutRange3 =
      settings.AnaOutRange4 = core::kTrue;
  core::WorkBuffers work;
  core::AnalysisResults results;
  for (auto _ : state) {
    benchmark::DoNotOptimize(data::patternAnalysis(traces, 1, settings, work, results));
  }
}
BENCHMARK(BM_PatternReport)->Unit(benchmark::kMillisecond);

void BM_Xpd(benchmark::State& state) {
  core::TraceTable traces;
  appendBeam(traces, 10.0, 0.0);
  appendBeam(traces, 40.0, 25.0);
  core::WorkBuffers work;
  core::AnalysisResults results;
  for (auto _ : state) benchmark::DoNotOptimize(data::xpdAnalysis(traces, 1, 2, work, results));
}
BENCHMARK(BM_Xpd)->Unit(benchmark::kMillisecond);

void BM_Smoothing999(benchmark::State& state) {
  core::TraceTable traces;
  appendBeam(traces, 10.0, 0.0);
  core::WorkBuffers work;
  for (auto _ : state) {
    data::copyTraceToPair(traces, 1, data::firstPair(work));
    benchmark::DoNotOptimize(data::smoothAmplitudes(data::firstPair(work), 999));
  }
}
BENCHMARK(BM_Smoothing999)->Unit(benchmark::kMillisecond);

}  // namespace
