// SPDX-License-Identifier: GPL-3.0-or-later
// Small traces for the analysis tests: a trace as two lists (element 0 unused, as in the
// work buffers), its reversed copy, and a trace table built from such traces.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/records.h"
#include "core/work_buffers.h"
#include "data/analysis_routines.h"

namespace lobirex::data::testing {

struct Trace {
  std::vector<float> a{0.0f};
  std::vector<float> y{0.0f};

  Trace() = default;
  Trace(std::initializer_list<float> angles, std::initializer_list<float> levels) {
    a.insert(a.end(), angles);
    y.insert(y.end(), levels);
  }
  void add(float angle, float level) {
    a.push_back(angle);
    y.push_back(level);
  }
  std::int32_t n() const { return static_cast<std::int32_t>(a.size()) - 1; }
  TraceView view() const { return {a.data(), y.data(), n()}; }
  Trace reversed() const {
    Trace r;
    for (std::int32_t i = n(); i >= 1; --i) r.add(a[i], y[i]);
    return r;
  }
  // Into a pair of work buffers.
  void load(BufferPair p) const {
    for (std::int32_t i = 1; i <= n(); ++i) {
      p.angle[i] = a[i];
      p.amp[i] = y[i];
    }
    p.count = n();
  }
  static Trace of(const core::WorkBuffers& w) {
    Trace t;
    for (std::int32_t i = 1; i <= w.WorkCount; ++i) t.add(w.WorkAngle[i], w.WorkAmp[i]);
    return t;
  }
};

// Appends the trace after the last one, as an input command would.
inline void appendTrace(core::TraceTable& t, const Trace& tr) {
  ++t.TraceCount;
  core::TraceRecord& rec = t.traces[static_cast<std::size_t>(t.TraceCount)];
  rec = {};
  rec.TraceStart = t.PoolNext;
  rec.TracePoints = tr.n();
  rec.TraceFile = "trace" + std::to_string(t.TraceCount) + ".pdt";
  t.PoolAngle.resize(static_cast<std::size_t>(t.PoolNext));
  t.PoolAmp.resize(static_cast<std::size_t>(t.PoolNext));
  for (std::int32_t i = 1; i <= tr.n(); ++i) {
    t.PoolAngle.push_back(tr.a[i]);
    t.PoolAmp.push_back(tr.y[i]);
  }
  t.PoolNext += tr.n();
}

// A generated beam without equal levels: a main lobe at `center` with side lobes, a little
// ripple, a pointed tip and a slight tilt that keep neighbouring and mirror-image levels
// apart, sampled from `from` to `to`
// in `step` degrees. The level depends on the direction only, so 0 and 360 read alike.
inline Trace generatedBeam(double from, double to, double step, double center) {
  Trace t;
  const auto count = static_cast<int>(std::lround((to - from) / step));
  for (int i = 0; i <= count; ++i) {
    const double a = from + step * i;
    double x = a - center;
    while (x > 180.0) x -= 360.0;
    while (x <= -180.0) x += 360.0;
    const double u = x * 0.09;
    const double sinc = std::abs(u) < 1e-9 ? 1.0 : std::sin(u) / u;
    const double level = 20.0 * std::log10(std::abs(sinc) + 1e-3) + 0.3 * std::sin(x * 0.1234) +
                         0.01 * x / 180.0 - 0.2 * std::abs(x);
    t.add(static_cast<float>(a), static_cast<float>(level));
  }
  return t;
}

}  // namespace lobirex::data::testing
