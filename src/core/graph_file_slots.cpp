// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/graph_file_slots.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/text/cp932.h"

namespace lobirex::core {

namespace {

// The fixed part of a text object's record: the two 16-bit counts, four floats, color,
// size, four 16-bit flags and six floats.
constexpr std::size_t kTextRecordFixed = 60;
constexpr std::size_t kTextSlotFixed = 130;
// The default font's record: the name's count, color, size, bold and italic.
constexpr std::size_t kDefaultFontRecordFixed = 14;
constexpr std::size_t kDefaultFontSlotFixed = 32;
// The fixed part of a scale label: two counts, two alignments, two floats, color, size,
// and its bold and italic flags stored behind the labels.
constexpr std::size_t kScaleLabelFixed = 28;

}  // namespace

FileText fileText(std::string_view utf8) {
  FileText t;
  t.bytes = text::cp932FromUtf8(utf8, &t.exact);
  for (std::size_t i = 0; i < t.bytes.size(); ++t.chars) {
    const bool lead = text::isCp932LeadByte(static_cast<std::uint8_t>(t.bytes[i]));
    i += lead && i + 1 < t.bytes.size() ? 2 : 1;
  }
  return t;
}

bool fileKeepsText(std::string_view utf8) {
  const FileText t = fileText(utf8);
  // A character CP932 writes one way only has a form, but reads back as another one.
  return t.exact && t.chars <= std::numeric_limits<std::int16_t>::max() &&
         text::utf8FromCp932(t.bytes) == utf8;
}

std::size_t textObjectSlot(const FileText& text, const FileText& font) {
  return static_cast<std::size_t>(text.chars + font.chars) + kTextSlotFixed;
}

bool textObjectFits(const FileText& text, const FileText& font) {
  return kTextRecordFixed + text.bytes.size() + font.bytes.size() <= textObjectSlot(text, font);
}

bool textObjectFits(std::string_view text, std::string_view fontName) {
  return textObjectFits(fileText(text), fileText(fontName));
}

std::size_t defaultFontSlot(const FileText& font) {
  return static_cast<std::size_t>(font.chars) + kDefaultFontSlotFixed;
}

bool defaultFontFits(const FileText& font) {
  return kDefaultFontRecordFixed + font.bytes.size() <= defaultFontSlot(font);
}

bool defaultFontFits(std::string_view fontName) {
  return defaultFontFits(fileText(fontName));
}

std::size_t scaleLabelBytes(std::string_view text, std::string_view fontName) {
  return kScaleLabelFixed + fileText(text).bytes.size() + fileText(fontName).bytes.size();
}

std::size_t scaleLabelSlotBytes(const Axis& axis, int except) {
  const int count = std::clamp<int>(axis.ScaleLabelCount, 0, kMaxScaleLabels);
  std::size_t bytes = 2;
  for (int k = 1; k <= count; ++k) {
    if (k == except) continue;
    const ScaleLabel& l = axis.scaleLabels[static_cast<std::size_t>(k)];
    bytes += scaleLabelBytes(l.ScaleLabelText, l.ScaleLabelFontName);
  }
  return bytes;
}

bool axisRecordStillFits(const Axis& before, const Axis& after) {
  const std::size_t bytes = axisRecordBytes(after);
  return bytes <= kAxisSlot || bytes <= axisRecordBytes(before);
}

}  // namespace lobirex::core
