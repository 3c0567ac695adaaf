// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/formula_line_points.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lobirex::core {

namespace {

// y of the curve at x, or false for a function code the program does not know.
bool curveValue(const SpecLine& line, float x, float slope, float& y) {
  const float a = line.SpecLineA;
  const float b = line.SpecLineB;
  const std::optional<LimitLineFunc> func = limitLineFuncOf(line.SpecLineFunc);
  if (!func) return false;
  switch (*func) {
    case LimitLineFunc::Linear:
      y = a * x + b;
      return true;
    case LimitLineFunc::Quadratic:
      y = x * (a * x) + b;
      return true;
    case LimitLineFunc::Log: {
      // The floor of 1e-8 is compared in double: 1e-8f lies just below 1e-8 and takes it.
      const double ax = std::fabs(static_cast<double>(x));
      const double u = ax < 1e-8 ? 1e-8 : ax;
      y = static_cast<float>(static_cast<double>(a) * (std::log(u) / std::log(10.0)) +
                             static_cast<double>(b));
      return true;
    }
    case LimitLineFunc::TwoPoint:
      y = a + (x - line.SpecLineX1) * slope;
      return true;
  }
  return false;
}

}  // namespace

void BuildSpecLinePoints(Document& doc) {
  const int count = std::min<int>(doc.SpecLineCount, kMaxLimitLines);
  for (int k = 1; k <= count; ++k) {
    const SpecLine& line = doc.specLines[static_cast<std::size_t>(k)];
    doc.SpecLineSegments = 500;
    const float x1 = line.SpecLineX1;
    const float span = line.SpecLineX2 - x1;
    const float dx = span / 500.0f;
    // A line with X1 = X2 (only a damaged file holds one) lies at X1 with no slope; a span
    // so small that the slope overflows is interpolated instead of dividing by it.
    float slope = span != 0.0f ? (line.SpecLineB - line.SpecLineA) / span : 0.0f;
    const bool interpolate = !std::isfinite(slope);

    float y = 0.0f;
    if (!curveValue(line, x1, 0.0f, y)) continue;  // unknown function: keep the old points
    auto& px = doc.SpecLinePointX[static_cast<std::size_t>(k)];
    auto& py = doc.SpecLinePointY[static_cast<std::size_t>(k)];
    for (int j = 1; j <= kLimitLineSamples; ++j) {
      const float x = static_cast<float>(j - 1) * dx + x1;
      if (interpolate && line.SpecLineFunc == kLimitTwoPoint) {
        const double t = static_cast<double>(x - x1) / static_cast<double>(span);
        y = static_cast<float>(line.SpecLineA + t * (line.SpecLineB - line.SpecLineA));
      } else {
        curveValue(line, x, slope, y);
      }
      const float sx = x + line.SpecLineDeltaA;
      const float sy = y + line.SpecLineDeltaR;
      px[static_cast<std::size_t>(j)] = sx;
      py[static_cast<std::size_t>(j)] = sy;
    }
  }
}

}  // namespace lobirex::core
