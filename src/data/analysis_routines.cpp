// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_routines.h"

#include <algorithm>
#include <optional>

namespace lobirex::data {

BufferPair firstPair(core::WorkBuffers& w) {
  return {w.WorkAngle, w.WorkAmp, w.WorkCount};
}
BufferPair secondPair(core::WorkBuffers& w) {
  return {w.WorkAngle2, w.WorkAmp2, w.WorkCount2};
}
TraceView firstView(const core::WorkBuffers& w) {
  return {w.WorkAngle.data(), w.WorkAmp.data(), w.WorkCount};
}
TraceView secondView(const core::WorkBuffers& w) {
  return {w.WorkAngle2.data(), w.WorkAmp2.data(), w.WorkCount2};
}

namespace {

// The trace in ascending order: a trace whose second angle lies below its first is read
// from its last point back. A trace of fewer than two points counts as ascending.
class Ascending {
 public:
  explicit Ascending(const TraceView& t)
      : m_t(t), m_reversed(t.count >= 2 && t.angle[2] - t.angle[1] < 0.0f) {}

  std::int32_t n() const { return m_t.count; }
  float A(std::int32_t i) const { return m_t.angle[stored(i)]; }
  float Y(std::int32_t i) const { return m_t.amp[stored(i)]; }
  // The index in this order of a point given by its stored index (and back).
  std::int32_t stored(std::int32_t i) const { return m_reversed ? m_t.count + 1 - i : i; }

  // True when no angle is below the one before it, so the bounds may be found by halving.
  bool nonDecreasing() const {
    for (std::int32_t i = 2; i <= n(); ++i) {
      if (A(i) < A(i - 1)) return false;
    }
    return true;
  }

 private:
  TraceView m_t;
  bool m_reversed;
};

// The level at x on the line through points i and j, from point i. Two points at one angle
// have no slope: the level is that of point i.
float interpolate(const Ascending& v, std::int32_t i, std::int32_t j, float x) {
  const float da = v.A(j) - v.A(i);
  if (da == 0.0f) return v.Y(i);
  const float s = (v.Y(j) - v.Y(i)) / da;
  const float dx = x - v.A(i);
  const float rise = dx * s;
  return v.Y(i) + rise;
}

// First point at or above x, 0 when none.
std::int32_t firstAtOrAbove(const Ascending& v, float x, bool sorted) {
  if (sorted) {
    std::int32_t lo = 1, hi = v.n() + 1;  // the answer lies in [lo, hi]
    while (lo < hi) {
      const std::int32_t mid = lo + (hi - lo) / 2;
      if (v.A(mid) >= x) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo <= v.n() ? lo : 0;
  }
  for (std::int32_t i = 1; i <= v.n(); ++i) {
    if (v.A(i) >= x) return i;
  }
  return 0;
}

// Last point at or below x, 0 when none.
std::int32_t lastAtOrBelow(const Ascending& v, float x) {
  for (std::int32_t i = v.n(); i >= 1; --i) {
    if (v.A(i) <= x) return i;
  }
  return 0;
}

struct Bound {
  std::int32_t index = 0;  // 0: the range lies beyond the trace on this side
  float level = 0.0f;
};

// The lower end of a range at x: a bound at or before the first point gets endLevel.
Bound lowerEnd(const Ascending& v, float x, float endLevel, bool sorted = false) {
  const std::int32_t i = firstAtOrAbove(v, x, sorted);
  if (i == 0) return {};
  return {i, i == 1 ? endLevel : interpolate(v, i, i - 1, x)};
}

// The upper end of a range at x: a bound at or after the last point gets endLevel.
Bound upperEnd(const Ascending& v, float x, float endLevel) {
  const std::int32_t i = lastAtOrBelow(v, x);
  if (i == 0) return {};
  return {i, i == v.n() ? endLevel : interpolate(v, i, i + 1, x)};
}

// A local maximum walking outward from the peak: higher than its inner neighbour, at least
// as high as its outer one.
bool isLobe(const Ascending& v, std::int32_t j, std::int32_t inner, std::int32_t outer) {
  const float in = v.Y(inner) - v.Y(j);
  const float out = v.Y(j) - v.Y(outer);
  const float product = in * out;
  return product <= 0.0f && v.Y(j) > v.Y(inner);
}

// Scans outward from `from` in steps of `step` (stopping before the trace's end point)
// for the next lobe; 0 when there is none.
std::int32_t nextLobe(const Ascending& v, std::int32_t from, std::int32_t step) {
  for (std::int32_t j = from; j >= 2 && j <= v.n() - 1; j += step) {
    if (isLobe(v, j, j - step, j + step)) return j;
  }
  return 0;
}

}  // namespace

std::int32_t AnalyseBeam(const TraceView& t, float d, core::AnalysisResults& r) {
  const Ascending v(t);
  const std::int32_t n = v.n();
  std::int32_t code = 0;

  // Peak and minimum, taking the first of equal levels in stored order. Both searches
  // start at the first point, so a pattern of very low levels still has a peak.
  std::int32_t p = 0;
  r.PeakLevel = -1000.0f;
  r.MinLevel = 1000.0f;
  if (n >= 1) {
    std::int32_t peakStored = 1;
    std::int32_t minStored = 1;
    for (std::int32_t i = 2; i <= n; ++i) {
      if (t.amp[i] > t.amp[peakStored]) peakStored = i;
      if (t.amp[i] < t.amp[minStored]) minStored = i;
    }
    r.PeakLevel = t.amp[peakStored];
    r.PeakAngle = t.angle[peakStored];
    p = v.stored(peakStored);
    r.MinLevel = t.amp[minStored];
    r.MinAngle = t.angle[minStored];
  }

  // Beam edges: the first point more than d below the peak on each side, the edge where
  // the line from it to its inner neighbour crosses that level.
  auto edgeBelow = [&](std::int32_t j, std::int32_t inner) -> std::optional<float> {
    const float rel = v.Y(j) - r.PeakLevel;
    const float g = rel + d;
    if (!(g < 0.0f)) return std::nullopt;
    const float da = v.A(j) - v.A(inner);
    if (da == 0.0f) return v.A(j);
    const float s = (v.Y(j) - v.Y(inner)) / da;
    const float shift = g / s;
    return v.A(j) - shift;
  };
  bool startFound = false;
  for (std::int32_t j = p - 1; j >= 1 && !startFound; --j) {
    if (const auto e = edgeBelow(j, j + 1)) {
      r.BeamStart = *e;
      startFound = true;
    }
  }
  if (!startFound) code += kMissStartEdge;
  bool endFound = false;
  for (std::int32_t k = p + 1; k <= n && !endFound && p >= 1; ++k) {
    if (const auto e = edgeBelow(k, k - 1)) {
      r.BeamEnd = *e;
      endFound = true;
    }
  }
  if (!endFound) code += kMissEndEdge;

  // A beam with one edge missing counts as symmetric about the peak.
  if (startFound && endFound) {
    r.BeamWidth = r.BeamEnd - r.BeamStart;
  } else if (endFound) {
    const float half = r.BeamEnd - r.PeakAngle;
    r.BeamWidth = 2.0f * half;
  } else if (startFound) {
    const float half = r.PeakAngle - r.BeamStart;
    r.BeamWidth = 2.0f * half;
  } else {
    r.BeamWidth = 0.0f;
  }

  // Side lobes, only beside a found edge; the search starts next to the peak.
  auto lobe = [&](std::int32_t j, float& angle, float& level, std::int32_t miss) {
    if (j != 0) {
      angle = v.A(j);
      level = v.Y(j) - r.PeakLevel;
    } else {
      code += miss;
      angle = 0.0f;
      level = kLobeNotFound;
    }
  };
  auto lobes = [&](bool edgeFound, std::int32_t step, float& angle1, float& level1, float& angle2,
                   float& level2, std::int32_t miss1, std::int32_t miss2) {
    const std::int32_t first = edgeFound ? nextLobe(v, p + step, step) : 0;
    lobe(first, angle1, level1, miss1);
    lobe(first != 0 ? nextLobe(v, first + step, step) : 0, angle2, level2, miss2);
  };
  lobes(startFound, -1, r.SideLobe1MinusAngle, r.SideLobe1MinusLevel, r.SideLobe2MinusAngle,
        r.SideLobe2MinusLevel, kMissLobe1Minus, kMissLobe2Minus);
  lobes(endFound, +1, r.SideLobe1PlusAngle, r.SideLobe1PlusLevel, r.SideLobe2PlusAngle,
        r.SideLobe2PlusLevel, kMissLobe1Plus, kMissLobe2Plus);
  return code;
}

void LevelAtAngle(const TraceView& t, float x, core::AnalysisResults& r) {
  const Ascending v(t);
  const std::int32_t n = v.n();
  if (n < 1) return;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (v.A(i) > x) {
      if (i == 1) {
        r.LevelAtAngleValue = v.Y(1);
        return;
      }
      const float dx = x - v.A(i - 1);
      const float dy = v.Y(i) - v.Y(i - 1);
      const float da = v.A(i) - v.A(i - 1);
      const float rise = dx * dy;
      const float step = da == 0.0f ? 0.0f : rise / da;
      r.LevelAtAngleValue = v.Y(i - 1) + step;
      return;
    }
  }
  r.LevelAtAngleValue = v.Y(n);
}

bool RangeMaxLevel(const TraceView& t, float peak, float x1, float x2, core::AnalysisResults& r) {
  const Ascending v(t);
  const Bound lo = lowerEnd(v, x1, kBeyondTraceLevel);
  const Bound hi = upperEnd(v, x2, kBeyondTraceLevel);
  if (lo.index == 0 || hi.index == 0) return false;
  float m = -1e7f;
  float a = 0.0f;
  for (std::int32_t i = lo.index; i <= hi.index; ++i) {
    if (v.Y(i) > m) {
      m = v.Y(i);
      a = v.A(i);
    }
  }
  if (lo.level > m) {
    m = lo.level;
    a = x1;
  }
  if (hi.level > m) {
    m = hi.level;
    a = x2;
  }
  r.RangeMaxValue = m - peak;
  r.RangeMaxAngle = a;
  return true;
}

bool RangeXpd(const TraceView& t, float peak, float x1, float x2, core::AnalysisResults& r) {
  const Ascending v(t);
  const Bound lo = lowerEnd(v, x1, kBeyondTraceLevel);
  const Bound hi = upperEnd(v, x2, kBeyondTraceLevel);
  if (lo.index == 0 || hi.index == 0) return false;
  float m = -1e6f;
  for (std::int32_t i = lo.index; i <= hi.index; ++i) {
    if (v.Y(i) > m) m = v.Y(i);
  }
  if (lo.level > m) m = lo.level;
  if (hi.level > m) m = hi.level;
  r.XpdValue = peak - m;
  return true;
}

bool AngleXpd(const TraceView& copolar, const TraceView& crosspolar, float x1, float x2,
              core::AnalysisResults& r) {
  const Ascending co(copolar);
  const Ascending cross(crosspolar);
  if (co.n() < 1 || cross.n() < 1) return false;
  // Only where both traces have data: the range clipped to the overlap of their spans.
  const float lo = std::max({x1, co.A(1), cross.A(1)});
  const float hi = std::min({x2, co.A(co.n()), cross.A(cross.n())});
  if (!(lo <= hi)) return false;
  const bool coSorted = co.nonDecreasing();

  // A bound on an end point takes that point's level.
  const float c1 = lowerEnd(co, lo, co.Y(1), coSorted).level;
  const float c2 = upperEnd(co, hi, co.Y(co.n())).level;
  const Bound r1 = lowerEnd(cross, lo, cross.Y(1));
  const Bound r2 = upperEnd(cross, hi, cross.Y(cross.n()));
  const float d1 = c1 - r1.level;
  const float d2 = c2 - r2.level;

  float m = 1e6f;
  for (std::int32_t k = r1.index; k >= 1 && k <= r2.index; ++k) {
    const Bound c = lowerEnd(co, cross.A(k), co.Y(1), coSorted);
    if (c.index == 0) continue;  // past the co-polar span
    const float diff = c.level - cross.Y(k);
    if (diff < m) m = diff;
  }
  if (d1 < m) m = d1;
  if (d2 < m) m = d2;
  r.XpdValue = m;
  return true;
}

}  // namespace lobirex::data
