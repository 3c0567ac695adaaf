// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/map_string.h"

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

// UTF-16 code of the full-width form of each half-width katakana byte 0xA1..0xDF.
constexpr std::array<char16_t, 63> kKatakanaFull = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

constexpr std::uint8_t kVoicedMark = 0xDE;      // ﾞ
constexpr std::uint8_t kSemiVoicedMark = 0xDF;  // ﾟ

bool isHalfKatakana(std::uint8_t b) {
  return b >= 0xA1 && b <= 0xDF;
}

// The merged code of a half-width letter followed by a (semi-)voiced mark, or 0 when the
// letter takes no such mark.
char16_t mergedKana(std::uint8_t letter, std::uint8_t mark) {
  const char16_t base = kKatakanaFull[letter - 0xA1];
  if (mark == kVoicedMark) {
    if (letter == 0xB3) return 0x30F4;                      // ｳﾞ -> ヴ
    if (letter >= 0xB6 && letter <= 0xC4) return base + 1;  // ｶ..ﾄ
    if (letter >= 0xCA && letter <= 0xCE) return base + 1;  // ﾊ..ﾎ
  } else if (mark == kSemiVoicedMark) {
    if (letter >= 0xCA && letter <= 0xCE) return base + 2;
  }
  return 0;
}

std::string cp932FromUtf16(char16_t c) {
  char utf8[3];
  if (c < 0x800) {
    utf8[0] = static_cast<char>(0xC0 | (c >> 6));
    utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
    return text::cp932FromUtf8(std::string_view(utf8, 2));
  }
  utf8[0] = static_cast<char>(0xE0 | (c >> 12));
  utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
  return text::cp932FromUtf8(std::string_view(utf8, 3));
}

// The CP932 bytes of the full-width form of an ASCII byte 0x20..0x7E: the ideographic
// space, else U+FF01..U+FF5E.
std::string fullAscii(std::uint8_t b) {
  return cp932FromUtf16(b == ' ' ? char16_t{0x3000} : static_cast<char16_t>(0xFF01 + (b - 0x21)));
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
      out += fullAscii(b);
    } else if (isHalfKatakana(b)) {
      const char16_t merged =
          i + 1 < text.size() ? mergedKana(b, static_cast<std::uint8_t>(text[i + 1])) : 0;
      if (merged != 0) {
        out += cp932FromUtf16(merged);
        ++i;
      } else {
        out += cp932FromUtf16(kKatakanaFull[b - 0xA1]);
      }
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
