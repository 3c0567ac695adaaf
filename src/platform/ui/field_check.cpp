// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/field_check.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/text/numbers.h"

namespace lobirex::ui {

std::optional<float> toSingle(std::string_view text) {
  return text::parseSingle(text);
}

std::optional<std::int16_t> toInt16(std::string_view text) {
  // The text is read as a double first, so a fraction such as "2.5" is a number here and is
  // rounded rather than refused.
  const std::optional<double> v = text::parseNumber(text);
  if (!v) return std::nullopt;
  // For example 2.5 gives 2, 3.5 gives 4 and 32767.5 gives 32768, which the range test below then
  // refuses.
  const double r = std::nearbyint(*v);  // the default rounding mode: half to even
  // The range test runs on the rounded double before the cast, so the cast only ever sees a value
  // that fits in 16 bits.
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}

namespace {

// An unparsable text, or one outside the single range, is refused before the predicate runs; the
// captureless lambdas below convert to this function pointer.
bool singleWithin(std::string_view text, bool (*accepts)(float)) {
  const std::optional<float> v = toSingle(text);
  return v && accepts(*v);
}

}  // namespace

std::optional<std::string> fontNameRefusal(std::span<const std::string> offeredFaces,
                                           std::string_view text) {
  // A plain byte comparison, so "arial" does not match "Arial"; an empty list refuses every text.
  for (const std::string& face : offeredFaces) {
    if (face == text) return std::nullopt;
  }
  return std::string(kFontNameErrorText);
}

bool fieldAccepts(FieldKind kind, std::string_view text) {
  switch (kind) {
    case FieldKind::None:
      return true;
    case FieldKind::Number:
      return singleWithin(text, [](float) { return true; });
    case FieldKind::Width:
      return singleWithin(text, [](float v) { return v > 0.01f; });
    case FieldKind::AxisLength:
      return singleWithin(text, [](float v) { return v > 0.1f; });
    case FieldKind::Step:
      // fabs lets negative steps through: -0.5 passes, while 0 and 0.0000005 are refused.
      return singleWithin(text, [](float v) { return std::fabs(v) >= 0.000001f; });
    case FieldKind::Radius:
      return singleWithin(text, [](float v) { return v >= 0.0001f; });
    case FieldKind::FontSize:
      return singleWithin(text, [](float v) { return v > 0.01f && v < 1000.0f; });
    case FieldKind::SmithOuter:
      // Both bounds are inclusive, and float literals are compared with float values, so typing
      // exactly 0.099 or 1.001 passes.
      return singleWithin(text, [](float v) { return v >= 0.099f && v <= 1.001f; });
    case FieldKind::Vswr:
      return singleWithin(text, [](float v) { return v >= 1.0099f; });
    case FieldKind::ScaleFactor:
      return singleWithin(text, [](float v) { return std::fabs(v) >= 1e-30f; });
    case FieldKind::Decimals: {
      const std::optional<std::int16_t> v = toInt16(text);
      return v && *v >= 0 && *v <= 5;
    }
    case FieldKind::AxisNumber: {
      // This exact text is accepted before any conversion, since toInt16 would refuse it as no
      // number.
      if (text == "なし") return true;
      const std::optional<std::int16_t> v = toInt16(text);
      return v && *v >= 0 && *v <= 10;
    }
    case FieldKind::TraceNumber: {
      const std::optional<std::int16_t> v = toInt16(text);
      return v && *v >= 1 && *v <= 100;
    }
  }
  // Reached only by a FieldKind value outside the named kinds, which is refused.
  return false;
}

MessageRequest inputErrorRequest(std::string_view text) {
  MessageRequest r;
  r.text = std::string(text);
  r.title = std::string(kInputErrorTitle);
  r.icon = MsgIcon::Warning;
  r.buttons = MsgButtons::Ok;
  return r;
}

}  // namespace lobirex::ui
