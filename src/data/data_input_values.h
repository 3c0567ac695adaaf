// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the small data-input dialogs: the fields of the read-position
// dialog and their checks, and the path tests every input makes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lobirex::data {

// What the read-position dialog hands over after OK, converted.
struct DataLocChoice {
  bool autoStart = true;
  std::int16_t startLine = 1;
  std::int16_t angleCol = 1;
  std::int16_t ampCol = 2;
};

// frmDataLoc: the automatic-start box and the three fields as typed.
struct DataLocValues {
  bool chkasln = true;
  std::string rtxslns = "1";  // start line
  std::string rtxacn = "1";   // angle column
  std::string rtxrcn = "2";   // amplitude column

  // The field checks: a whole number after rounding (a half to the even one), a column in
  // 1..100, a start line anywhere in 16 bits.
  static bool columnAccepts(std::string_view text);
  static bool startLineAccepts(std::string_view text);
  // All four converted; nullopt when a field does not convert (the input then counts the
  // file as unusable).
  std::optional<DataLocChoice> check() const;
};

// The byte limit of a data path in the Japanese code page.
inline constexpr int kMaxDataPathBytes = 258;

// The refusal of a path a trace cannot take: the 258-byte limit (where `lengthLimited`) and
// paths the code page cannot hold (a graph file could not store them). nullopt: accepted;
// otherwise the message text, titled "データ入力エラー".
std::optional<std::string> refusePath(std::string_view path, bool lengthLimited);

// The path re-input offers for a stored one: without the conversions' " _*" mark.
std::string pathWithoutConversionMark(std::string_view stored);

}  // namespace lobirex::data
