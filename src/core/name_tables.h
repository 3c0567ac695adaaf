// SPDX-License-Identifier: GPL-3.0-or-later
// Names the dialogs show for stored codes, the offered font, unit and font-size lists, and
// the formatting of scale numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/font_catalog.h"

namespace lobirex::core {

// Line-type names of codes 0..6; empty for any other code.
std::string LineTypeName(int code);
// Code of a line-type name (exact comparison); 0 ("なし") for an unknown name.
std::int16_t LineTypeCode(std::string_view name);
// Marker names of codes 0..5; empty for any other code.
std::string MarkerTypeName(int code);
// Code of a marker name; 0 for an unknown name.
std::int16_t MarkerTypeCode(std::string_view name);

// The font faces offered in the font fields: entries 1..FontCount (element 0 unused), with
// the character set and pitch-and-family byte each face is selected with.
struct OfferedFonts {
  std::int16_t FontCount = 0;
  std::vector<std::string> FontList{std::string()};
  std::vector<std::uint8_t> FontCharSet{0};
  std::vector<std::uint8_t> FontPitchFamily{0};
};

// The preferred faces first (always offered: documents name them and rendering maps them to
// installed faces), then every other installed face in the catalog's order, leaving out
// vertical-writing ("@") faces, the legacy bitmap faces and duplicates.
OfferedFonts BuildFontList(const gdi::FontCatalog& catalog);

// The offered faces, entries 1..FontCount of FontList (as many of them as the list holds).
std::span<const std::string> offeredFaces(const OfferedFonts& fonts);

// 0 when name is one of the offered faces, 1 when it is not.
std::int16_t IsUnknownFont(const OfferedFonts& fonts, std::string_view name);

// Level units offered as the amplitude title of polar axes (entries 1..UnitCount).
inline constexpr std::int16_t UnitCount = 5;
inline constexpr std::array<std::string_view, 21> UnitList = {"",      "(dB)",   "(dBi)",
                                                              "(dBd)", "(dBsm)", "なし"};
// 0 when text is one of the units, 1 when it is not.
std::int16_t IsUnknownUnit(std::string_view text);

// Font sizes offered in points (entries 1..FontSizeCount).
inline constexpr std::int16_t FontSizeCount = 25;
inline constexpr std::array<std::string_view, 31> FontSizeList = {
    "",     "3.0",  "4.0",  "5.0",  "6.0",  "7.0",  "8.0",  "9.0",  "10.0",
    "10.5", "11.0", "12.0", "14.0", "16.0", "18.0", "20.0", "22.0", "24.0",
    "26.0", "28.0", "32.0", "36.0", "42.0", "48.0", "56.0", "72.0"};

// The value with 0..6 decimals (rounded half away from zero on the value as written with
// single precision, at least one digit before the point, no separators, never "-0");
// empty for any other number of decimals.
std::string FormatDecimals(float value, int decimals);

// The value as "####0.####": rounded to four decimals like FormatDecimals, trailing zeros
// after the point dropped, the point always written ("90.", "-12.3457", "0.").
std::string formatUpTo4Decimals(float value);

}  // namespace lobirex::core
