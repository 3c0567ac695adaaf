// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/map_string.h"

#include <array>

#include "platform/text/cp932.h"

namespace lobirex::setup {
namespace {

// A double-byte CP932 character as one number (lead byte << 8 | trail byte).
constexpr unsigned kFullLowerA = 0x8281;       // ａ
constexpr unsigned kFullLowerZ = 0x829A;       // ｚ
constexpr unsigned kFullUpperA = 0x8260;       // Ａ
constexpr unsigned kGreekLowerFirst = 0x83BF;  // α
constexpr unsigned kGreekLowerLast = 0x83D6;   // ω
constexpr unsigned kGreekUpperFirst = 0x839F;  // Α
// Cyrillic small letters а..я lie in 0x8470..0x8491 around the unused 0x847F; the capitals
// А..Я are contiguous from 0x8440.
constexpr unsigned kCyrillicLowerFirst = 0x8470;
constexpr unsigned kCyrillicLowerGap = 0x847F;
constexpr unsigned kCyrillicLowerLast = 0x8491;
constexpr unsigned kCyrillicUpperFirst = 0x8440;

unsigned upperDoubleByte(unsigned c) {
  if (c >= kFullLowerA && c <= kFullLowerZ) return kFullUpperA + (c - kFullLowerA);
  if (c >= kGreekLowerFirst && c <= kGreekLowerLast)
    return kGreekUpperFirst + (c - kGreekLowerFirst);
  if (c >= kCyrillicLowerFirst && c <= kCyrillicLowerLast && c != kCyrillicLowerGap) {
    const unsigned index = c - kCyrillicLowerFirst - (c > kCyrillicLowerGap ? 1 : 0);
    return kCyrillicUpperFirst + index;
  }
  return c;
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(out[i]);
    if (text::isCp932LeadByte(b)) {
      if (i + 1 >= out.size()) break;
      const unsigned c = upperDoubleByte(b << 8 | static_cast<std::uint8_t>(out[i + 1]));
      out[i] = static_cast<char>(c >> 8);
      out[i + 1] = static_cast<char>(c & 0xFF);
      ++i;
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

// The CP932 code of the full-width form of each ASCII byte 0x20..0x7E (U+3000 and
// U+FF01..U+FF5E; the quotation mark and apostrophe lie in the FA row).
constexpr std::array<std::uint16_t, 95> kAsciiFull = {
    0x8140, 0x8149, 0xFA57, 0x8194, 0x8190, 0x8193, 0x8195, 0xFA56, 0x8169, 0x816A, 0x8196, 0x817B,
    0x8143, 0x817C, 0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262,
    0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277, 0x8278, 0x8279, 0x816D,
    0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160};

// The CP932 code of the full-width form of each half-width katakana byte 0xA1..0xDF.
constexpr std::array<std::uint16_t, 63> kKatakanaFull = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348,
    0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A,
    0x834C, 0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360,
    0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374,
    0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389,
    0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B};

constexpr std::uint8_t kVoicedMark = 0xDE;      // ﾞ
constexpr std::uint8_t kSemiVoicedMark = 0xDF;  // ﾟ
constexpr std::uint16_t kFullVu = 0x8394;       // ヴ

bool isHalfKatakana(std::uint8_t b) {
  return b >= 0xA1 && b <= 0xDF;
}

// The merged code of a half-width letter followed by a (semi-)voiced mark, or 0 when the
// letter takes no such mark. In CP932 the voiced letter follows its plain one, and the
// semi-voiced one follows that.
std::uint16_t mergedKana(std::uint8_t letter, std::uint8_t mark) {
  const std::uint16_t base = kKatakanaFull[letter - 0xA1];
  if (mark == kVoicedMark) {
    if (letter == 0xB3) return kFullVu;                     // ｳﾞ
    if (letter >= 0xB6 && letter <= 0xC4) return base + 1;  // ｶ..ﾄ
    if (letter >= 0xCA && letter <= 0xCE) return base + 1;  // ﾊ..ﾎ
  } else if (mark == kSemiVoicedMark) {
    if (letter >= 0xCA && letter <= 0xCE) return base + 2;
  }
  return 0;
}

void appendCode(std::string& out, std::uint16_t code) {
  out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

std::string fullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (text::isCp932LeadByte(b)) {
      out += text[i];
      if (i + 1 < text.size()) out += text[++i];
    } else if (b >= 0x20 && b <= 0x7E) {
      appendCode(out, kAsciiFull[b - 0x20]);
    } else if (isHalfKatakana(b)) {
      const std::uint16_t merged =
          i + 1 < text.size() ? mergedKana(b, static_cast<std::uint8_t>(text[i + 1])) : 0;
      if (merged != 0) ++i;
      appendCode(out, merged != 0 ? merged : kKatakanaFull[b - 0xA1]);
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string MapString(std::string_view text, std::uint32_t flags) {
  std::string out = (flags & kMapFullWidth) ? fullWidth(text) : std::string(text);
  return (flags & kMapUpperCase) ? upperCase(out) : out;
}

}  // namespace lobirex::setup
