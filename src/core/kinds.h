// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds the records store as 16-bit numbers: axis kinds, output targets, line types and
// marker types. The records keep the numbers (files and settings hold them); code that acts
// on a kind converts the number once, checked, and switches over the enum without a
// default, so the compiler names every case a new kind would need.
#pragma once

#include <cstdint>
#include <optional>

namespace lobirex::core {

enum class AxisKind : std::int16_t { Rect = 1, Polar = 2, HalfPolar = 3, Smith = 4 };

enum class OutputTarget : std::int16_t {
  Screen = 0,
  Printer = 1,
  WindowsMetafile = 2,
  EnhancedMetafile = 3,
};

enum class LineType : std::int16_t {
  None = 0,
  Solid = 1,
  Dotted = 2,
  LongDash = 3,
  ShortDash = 4,
  DashDot = 5,
  DashDotDot = 6,
};

enum class MarkerType : std::int16_t {
  None = 0,
  Square = 1,
  Circle = 2,
  Triangle = 3,
  InvTriangle = 4,
  Cross = 5,
};

// The number a record stores for a kind.
template <class Kind>
constexpr std::int16_t stored(Kind kind) {
  return static_cast<std::int16_t>(kind);
}

// The kind a stored number stands for; nullopt for a number no kind has (an empty axis slot
// holds 0, a damaged file anything).
constexpr std::optional<AxisKind> axisKindOf(std::int16_t n) {
  if (n < stored(AxisKind::Rect) || n > stored(AxisKind::Smith)) return std::nullopt;
  return static_cast<AxisKind>(n);
}
constexpr std::optional<OutputTarget> outputTargetOf(std::int16_t n) {
  if (n < stored(OutputTarget::Screen) || n > stored(OutputTarget::EnhancedMetafile)) {
    return std::nullopt;
  }
  return static_cast<OutputTarget>(n);
}
constexpr std::optional<LineType> lineTypeOf(std::int16_t n) {
  if (n < stored(LineType::None) || n > stored(LineType::DashDotDot)) return std::nullopt;
  return static_cast<LineType>(n);
}
constexpr std::optional<MarkerType> markerTypeOf(std::int16_t n) {
  if (n < stored(MarkerType::None) || n > stored(MarkerType::Cross)) return std::nullopt;
  return static_cast<MarkerType>(n);
}

}  // namespace lobirex::core
