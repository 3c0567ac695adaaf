// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings dialogs of an existing axis share: the tables that bind their controls
// to the members of their value structs, the number formats they show, points and
// millimetres, the font-name check, and the check of everything at OK.
//
// OK checks every field, then the cross-field rules, and stores only when all of them pass:
// a refused OK leaves the document exactly as it was.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "axes/default_settings_files.h"  // kPointToMm
#include "axes/new_axis_values.h"
#include "core/graph_file_slots.h"
#include "core/limits.h"
#include "core/name_tables.h"
#include "platform/ui/field_check.h"

namespace lobirex::axes {

// How a text field is checked when it is left and again at OK.
enum class TextCheck {
  None,      // any text
  Kind,      // the field kind's check
  FontName,  // exactly one of the offered faces
  FileText,  // a text the graph file keeps unchanged (every character has a CP932 form),
             // stored with the look-alikes of text::cp932Lookalikes
};

template <class V>
struct TextBinding {
  const char* name;  // the control's object name
  std::string V::*member;
  TextCheck check = TextCheck::None;
  ui::FieldKind kind = ui::FieldKind::None;
};

template <class V>
struct FlagBinding {
  const char* name;
  bool V::*member;
};

template <class V>
struct ColorBinding {
  const char* name;
  core::ColorRef V::*member;
};

// "###0.00" and the like: the value with a fixed number of decimals.
std::string fixedText(float v, int decimals);
// A value with at least `least` and at most `most` decimals ("######0.0####" is 1..5).
std::string trimmedText(float v, int least, int most);
// A size in millimetres shown in points, "###0.0".
std::string pointsText(float mm);
// The millimetres of a typed size in points; 0 for a text that is no number.
float mmFromPoints(std::string_view points);
// The number of a field; 0 for a text that is no number (OK stores only checked texts).
float numberOf(std::string_view text);
std::int16_t wholeOf(std::string_view text);
inline std::int16_t flag(bool on) {
  return on ? core::kTrue : core::kFalse;
}

// The message a text check gives, nullopt when the text passes.
std::optional<std::string> textRefusal(TextCheck check, ui::FieldKind kind,
                                       const core::OfferedFonts& fonts, std::string_view text);

// The first refused field of a binding table, in table order.
template <class V>
std::optional<FieldError> firstRefusal(const V& v, std::span<const TextBinding<V>> bindings,
                                       const core::OfferedFonts& fonts) {
  for (const TextBinding<V>& b : bindings) {
    if (auto m = textRefusal(b.check, b.kind, fonts, v.*(b.member))) {
      return FieldError{b.name, *m};
    }
  }
  return std::nullopt;
}

// Refuses `field` when the axis with the values applied no longer fits its record in the
// graph file (a face name that long would make the save fail).
template <class V>
std::optional<FieldError> fitsFile(const V& v, const core::Axis& a, const char* field) {
  core::Axis after = a;
  v.apply(after);
  if (core::axisRecordBytes(after) <= core::kAxisSlot) return std::nullopt;
  return FieldError{field};
}

// The offered line widths of the width combos.
std::span<const std::string_view> widthItems();
// "0" to "5".
std::span<const std::string_view> decimalItems();

}  // namespace lobirex::axes
