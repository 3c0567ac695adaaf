// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds the records store as 16-bit numbers: axis kinds, output targets, line types,
// marker types and limit-line functions. The records keep the numbers (files and settings
// hold them); code that acts on a kind converts the number once, checked, and switches over
// the enum without a default, so the compiler names every case a new kind would need. What
// differs between axis kinds as plain data stands in one table, kAxisKindTraits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

// How a limit line's level follows x (SpecLineFunc).
enum class LimitLineFunc : std::int16_t {
  Linear = 1,     // y = a x + b
  Quadratic = 2,  // y = a x^2 + b
  Log = 3,        // y = a log10|x| + b
  TwoPoint = 4,   // from (X1, a) to (X2, b)
};

// The number a record stores for a kind.
template <class Kind>
constexpr std::int16_t stored(Kind kind) {
  return static_cast<std::int16_t>(kind);
}

// The kind a stored number stands for; nullopt for a number no kind has (an empty axis slot
// holds 0, a damaged file anything).
constexpr std::optional<AxisKind> axisKindOf(std::int16_t n) {
  const auto kind = static_cast<AxisKind>(n);
  switch (kind) {  // every kind listed, so the compiler names one added to the enum here
    case AxisKind::Rect:
    case AxisKind::Polar:
    case AxisKind::HalfPolar:
    case AxisKind::Smith:
      return kind;
  }
  return std::nullopt;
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
constexpr std::optional<LimitLineFunc> limitLineFuncOf(std::int16_t n) {
  const auto func = static_cast<LimitLineFunc>(n);
  switch (func) {
    case LimitLineFunc::Linear:
    case LimitLineFunc::Quadratic:
    case LimitLineFunc::Log:
    case LimitLineFunc::TwoPoint:
      return func;
  }
  return std::nullopt;
}

// ---- Per axis kind ------------------------------------------------------------------------

// The axis kinds are numbered 1..kAxisKindCount without a gap.
inline constexpr std::size_t kAxisKindCount = [] {
  std::size_t n = 0;
  while (axisKindOf(static_cast<std::int16_t>(n + 1))) ++n;
  return n;
}();

// Every axis kind, in the order of their numbers.
inline constexpr std::array<AxisKind, kAxisKindCount> kAxisKinds = [] {
  std::array<AxisKind, kAxisKindCount> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = static_cast<AxisKind>(i + 1);
  return kinds;
}();

// One value for each axis kind, indexed by the kind.
template <class T>
struct PerAxisKind {
  std::array<T, kAxisKindCount> items{};

  constexpr T& operator[](AxisKind kind) { return items[position(kind)]; }
  constexpr const T& operator[](AxisKind kind) const { return items[position(kind)]; }

 private:
  static constexpr std::size_t position(AxisKind kind) {
    return static_cast<std::size_t>(stored(kind) - 1);
  }
};

// Whether every row of a per-kind table is the row of its own kind: a table still without the
// row of a kind just added fails this, in a static_assert.
template <class Row>
constexpr bool rowsInKindOrder(const PerAxisKind<Row>& table, AxisKind Row::*kindOfRow) {
  for (const AxisKind kind : kAxisKinds) {
    if (table[kind].*kindOfRow != kind) return false;
  }
  return true;
}

// The form that edits the settings of an axis (named as the forms).
enum class AxisSettingsForm { frmRaxSet, frmPaxSet, frmHaxSet, frmSmiaxSet };

// The layouts of the title form, and so the titles an axis has: rectangular (an amplitude
// title that rotates), polar circle and half circle (an amplitude-title list and the direction
// arrow), Smith chart (frmTitleSet2: the main title and the subtitle only, no angle or
// amplitude title).
enum class TitleLayout { Rect, Polar, Smith };

// The outline an axis shows while it is placed or moved: a circle round a full circle or a
// Smith chart, a box round a rectangular frame or a half circle.
enum class AxisOutline { Box, Circle };

// What differs between the axis kinds as plain data.
struct AxisKindTraits {
  AxisKind kind;
  // The kind in the captions of the axis dialogs: "座標軸 1(直角座標)の設定".
  std::string_view captionSuffix;
  // The legend positions the kind offers, 1..legendPositions.
  int legendPositions;
  AxisSettingsForm settingsForm;
  TitleLayout titleLayout;
  AxisOutline outline;
};

inline constexpr PerAxisKind<AxisKindTraits> kAxisKindTraits = {{{
    {AxisKind::Rect, "(直角座標)", 16, AxisSettingsForm::frmRaxSet, TitleLayout::Rect,
     AxisOutline::Box},
    {AxisKind::Polar, "(極座標円)", 7, AxisSettingsForm::frmPaxSet, TitleLayout::Polar,
     AxisOutline::Circle},
    {AxisKind::HalfPolar, "(極座標半円)", 6, AxisSettingsForm::frmHaxSet, TitleLayout::Polar,
     AxisOutline::Box},
    {AxisKind::Smith, "(スミスチャート)", 7, AxisSettingsForm::frmSmiaxSet, TitleLayout::Smith,
     AxisOutline::Circle},
}}};

static_assert(rowsInKindOrder(kAxisKindTraits, &AxisKindTraits::kind),
              "kAxisKindTraits needs one row for each axis kind, in the order of their numbers");

}  // namespace lobirex::core
