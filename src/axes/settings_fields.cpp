// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/settings_fields.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/graph_file_slots.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::axes {

std::string fixedText(float v, int decimals) {
  return text::formatFixedSingle(v, decimals);
}

// For 1.5 with least 1 and most 5, "1.50000" is cut to "1.5". For 3 with least 0, "3.00000"
// becomes "3." and then "3". A text without a point is returned unchanged.
std::string trimmedText(float v, int least, int most) {
  std::string s = fixedText(v, most);
  const std::size_t point = s.find('.');
  if (point == std::string::npos) return s;
  std::size_t keep = point + 1 + static_cast<std::size_t>(least);
  while (s.size() > keep && s.back() == '0') s.pop_back();
  // s.back() is safe here because s still holds the point.
  if (least == 0 && s.back() == '.') s.pop_back();
  return s;
}

std::string pointsText(float mm) {
  // The millimetres are divided by kPointToMm, and the result is shown with one decimal.
  return fixedText(mm / kPointToMm, 1);
}

float mmFromPoints(std::string_view points) {
  return numberOf(points) * kPointToMm;
}

float numberOf(std::string_view text) {
  // Any text that does not parse counts as 0. OK relies on the checks having refused such texts
  // first.
  return ui::toSingle(text).value_or(0.0f);
}

std::int16_t wholeOf(std::string_view text) {
  return ui::toInt16(text).value_or(0);
}

std::optional<std::string> textRefusal(TextCheck check, ui::FieldKind kind,
                                       const core::OfferedFonts& fonts, std::string_view text) {
  switch (check) {
    case TextCheck::None:
      return std::nullopt;
    case TextCheck::Kind:
      if (ui::fieldAccepts(kind, text)) return std::nullopt;
      return std::string(ui::kInputErrorText);
    case TextCheck::FontName:
      return ui::fontNameRefusal(core::offeredFaces(fonts), text);
    case TextCheck::FileText:
      // Judged as stored: a character CP932 writes one way only becomes its look-alike.
      if (core::fileKeepsText(text::cp932Lookalikes(text))) return std::nullopt;
      return std::string(ui::kInputErrorText);
  }
  // Reached only for a value outside the enum's listed cases.
  return std::nullopt;
}

std::span<const std::string_view> widthItems() {
  static constexpr std::array<std::string_view, 13> kItems = {
      "0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"};
  return kItems;
}

std::span<const std::string_view> decimalItems() {
  static constexpr std::array<std::string_view, 6> kItems = {"0", "1", "2", "3", "4", "5"};
  return kItems;
}

}  // namespace lobirex::axes
