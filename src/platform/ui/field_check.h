// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of dialog fields: how a field's text converts and which values it accepts,
// and the message a refused field shows. Widget-free, so the dialogs' value structs and
// their tests use the same rules as the fields' leave-checks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/message_service.h"

namespace lobirex::ui {

inline constexpr std::string_view kInputErrorText = "入力パラメータが不正です。";
inline constexpr std::string_view kInputErrorTitle = "入力エラー";
// What a font field that names no offered face shows (the face is compared exactly,
// case and all, with the offered list), under the same title.
inline constexpr std::string_view kFontNameErrorText = "フォント名が不正です。";

// The check kinds of dialog fields. Single-precision kinds compare with single-precision
// limits, so a typed limit equals the limit.
enum class FieldKind {
  None,         // any text
  Number,       // any finite single-precision number
  Width,        // > 0.01
  AxisLength,   // > 0.1
  Step,         // |v| >= 0.000001
  Radius,       // >= 0.0001
  Decimals,     // 16-bit whole number 0..5 (a fraction rounds, a half to the even one)
  FontSize,     // > 0.01 and < 1000 (points)
  SmithOuter,   // 0.099 .. 1.001
  Vswr,         // >= 1.0099
  ScaleFactor,  // |v| >= 1E-30
  AxisNumber,   // "なし" or 0..10
  TraceNumber,  // 1..100
};

// A refused OK: the control that gets the focus and the message it shows.
struct FieldError {
  std::string control;
  std::string message = std::string(kInputErrorText);
  bool operator==(const FieldError&) const = default;
};

// What a form moves into or out of one control: the text of an entry or combo, the tick of
// a check box or option.
struct ControlState {
  std::string text;
  bool on = false;
};

// The text as a single-precision number (blanks around it allowed); nullopt when it is no
// finite number in the single range.
std::optional<float> toSingle(std::string_view text);

// The text as a 16-bit whole number: a number whose fraction is brought to the nearest
// integer (a half to the even one); nullopt when it is no number or lies beyond 16 bits.
std::optional<std::int16_t> toInt16(std::string_view text);

// True when the text passes the kind's check.
bool fieldAccepts(FieldKind kind, std::string_view text);

// The Font name check: the message of a face that is not exactly (same characters, same
// case) one of the offered faces, nullopt for an offered one.
std::optional<std::string> fontNameRefusal(std::span<const std::string> offeredFaces,
                                           std::string_view text);

// The box a refused field shows: the text (the standard one unless a dialog gives its
// own), titled "入力エラー", warning icon, OK button.
MessageRequest inputErrorRequest(std::string_view text = kInputErrorText);

}  // namespace lobirex::ui
