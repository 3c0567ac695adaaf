// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_conversions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/primitives.h"

namespace lobirex::data {

namespace {

// Rewrites every amplitude through f, or nothing when one result is not finite.
template <class F>
bool convertAmplitudes(BufferPair w, F f) {
  std::vector<float> out(static_cast<std::size_t>(std::max(w.count, 0)));
  for (std::int32_t i = 1; i <= w.count; ++i) {
    const float v = f(w.amp[i]);
    if (!std::isfinite(v)) return false;
    out[i - 1] = v;
  }
  for (std::int32_t i = 1; i <= w.count; ++i) w.amp[i] = out[i - 1];
  return true;
}

float power10(double exponent) {
  return static_cast<float>(std::pow(10.0, exponent));
}

}  // namespace

std::int16_t ToPlusMinus180(BufferPair w, core::AnalysisResults& r) {
  std::int32_t n = w.count;
  if (n < 0 || n >= static_cast<std::int32_t>(w.angle.size())) return 1;
  const bool ascending = n < 2 || w.angle[2] - w.angle[1] >= 0.0f;

  r.WasZeroTo360 = core::kFalse;
  std::int32_t split = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    if (w.angle[j] > 180.1f) {
      r.WasZeroTo360 = core::kTrue;
      w.angle[j] = w.angle[j] - 360.0f;
      if (!ascending || split == 0) split = j;
    }
  }
  if (split == 0) return 0;

  // Rotate so that the moved points and the others join at zero; element 0 stays free for
  // the -180 copy.
  std::vector<float> angle(static_cast<std::size_t>(n) + 2);
  std::vector<float> amp(angle.size());
  std::int32_t out = 1;
  auto take = [&](std::int32_t from, std::int32_t to) {
    for (std::int32_t j = from; j <= to; ++j, ++out) {
      angle[out] = w.angle[j];
      amp[out] = w.amp[j];
    }
  };
  if (ascending) {
    take(split, n);
    take(1, split - 1);
  } else {
    take(split + 1, n);
    take(1, split);
  }

  std::int32_t first = 1;
  const float last = angle[n];
  if (179.9999f < last && last < 180.0001f) {
    first = 0;
    angle[0] = -180.0f;
    amp[0] = amp[n];
  }

  // A trace holding both 0 and 360 now has two points at zero: the second one goes.
  std::int32_t zeros = 0;
  std::int32_t secondZero = -1;  // none
  for (std::int32_t j = first; j <= n; ++j) {
    if (std::fabs(angle[j]) < 0.0001f && ++zeros == 2) secondZero = j;
  }
  if (zeros != 2) secondZero = -1;

  const std::int32_t count = n - first + 1 - (secondZero >= 0 ? 1 : 0);
  if (count > kMaxPlusMinus180Points || count >= static_cast<std::int32_t>(w.angle.size())) {
    return 1;
  }
  std::int32_t to = 1;
  for (std::int32_t j = first; j <= n; ++j) {
    if (j == secondZero) continue;
    w.angle[to] = angle[j];
    w.amp[to] = amp[j];
    ++to;
  }
  w.count = count;
  return 0;
}

std::int16_t ReImToLogMag(BufferPair w) {
  // Single pi as the phase has always been scaled with; with the single pi of ArcTan2 the
  // phases fall just short of whole degrees.
  constexpr float kPhasePi = 3.141593f;
  std::vector<float> phase(static_cast<std::size_t>(std::max(w.count, 0)));
  std::vector<float> level(phase.size());
  for (std::int32_t i = 1; i <= w.count; ++i) {
    const double re = w.angle[i];
    const double im = w.amp[i];
    const auto m = static_cast<float>(std::sqrt(re * re + im * im));
    const float p = core::ArcTan2(w.amp[i], w.angle[i]);
    level[i - 1] = static_cast<float>(20.0 * core::Log10Floor(m));
    phase[i - 1] = static_cast<float>(static_cast<double>(p) * 180.0 / kPhasePi);
    if (!std::isfinite(m) || !std::isfinite(level[i - 1]) || !std::isfinite(phase[i - 1])) {
      return 1;
    }
  }
  for (std::int32_t i = 1; i <= w.count; ++i) {
    w.angle[i] = phase[i - 1];
    w.amp[i] = level[i - 1];
  }
  return 0;
}

void flipLeftRight(BufferPair w) {
  const std::int32_t n = w.count;
  for (std::int32_t i = 1, j = n; i <= j; ++i, --j) {
    const float ai = w.angle[i];
    const float yi = w.amp[i];
    w.angle[i] = -w.angle[j];
    w.amp[i] = w.amp[j];
    w.angle[j] = -ai;
    w.amp[j] = yi;
  }
}

bool smoothAmplitudes(BufferPair w, std::int32_t n) {
  if (n < 1) return false;
  const std::int32_t count = w.count;
  // Half the window, a half going to the even neighbour (4 and 6 both give 2).
  std::int32_t h = (n - 1) / 2;
  if ((n - 1) % 2 != 0 && h % 2 != 0) ++h;
  // Each linear value once; the sums still run over each window in order, as the
  // single-precision totals have always been formed.
  std::vector<float> lin(static_cast<std::size_t>(std::max(count, 0)) + 1);
  for (std::int32_t j = 1; j <= count; ++j) {
    lin[j] = power10(static_cast<double>(w.amp[j]) / 20.0);
    if (!std::isfinite(lin[j])) return false;
  }
  std::vector<float> out(lin.size());
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::int32_t lo = std::max(1, i - h);
    const std::int32_t hi = std::min(count, i + h);
    float sum = 0.0f;
    for (std::int32_t j = lo; j <= hi; ++j) sum += lin[j];
    float mean = sum / static_cast<float>(hi - lo + 1);
    if (mean < 1e-10f) mean = 1e-10f;
    out[i] = static_cast<float>(20.0 * std::log(static_cast<double>(mean)) / std::log(10.0));
    if (!std::isfinite(out[i])) return false;
  }
  for (std::int32_t i = 1; i <= count; ++i) w.amp[i] = out[i];
  return true;
}

bool xpdAxialRatio(BufferPair w) {
  return convertAmplitudes(w, [](float x) {
    float r = power10(std::fabs(static_cast<double>(x)) / 20.0);
    if (!std::isfinite(r)) return r;
    if (r < 1.0000001f) r = 1.0000001f;
    const auto q =
        static_cast<float>((static_cast<double>(r) + 1.0) / (static_cast<double>(r) - 1.0));
    return static_cast<float>(20.0 * core::Log10Floor(q));
  });
}

bool rlToVswr(BufferPair w) {
  return convertAmplitudes(w, [](float x) {
    const float rho = power10(static_cast<double>(x) / 20.0);
    const float d = 1.0f - rho;
    if (d < 1e-10f) return 1e10f;
    return static_cast<float>((static_cast<double>(rho) + 1.0) / (1.0 - static_cast<double>(rho)));
  });
}

bool vswrToRl(BufferPair w) {
  return convertAmplitudes(w, [](float s) {
    // Below 1 the quotient turns positive again (+6 dB at -3): no VSWR lies there.
    if (s <= 1.0f) return -200.0f;
    const auto q =
        static_cast<float>((static_cast<double>(s) - 1.0) / (static_cast<double>(s) + 1.0));
    return static_cast<float>(20.0 * core::Log10Floor(q));
  });
}

}  // namespace lobirex::data
