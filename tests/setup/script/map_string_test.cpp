// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/map_string.h"

#include <gtest/gtest.h>

#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

struct MapCase {
  const char* input;  // UTF-8, converted to CP932
  std::uint32_t flags;
  const char* expected;  // UTF-8, converted to CP932
};

class MapStringTable : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapStringTable, MapsByOwnTables) {
  const MapCase& c = GetParam();
  EXPECT_EQ(MapString(sjis(c.input), c.flags), sjis(c.expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapStringTable,
    ::testing::Values(
        MapCase{"abc.Ocx /s", kMapUpperCase, "ABC.OCX /S"},
        MapCase{"ａｂｚＡ", kMapUpperCase, "ＡＢＺＡ"}, MapCase{"αβω", kMapUpperCase, "ΑΒΩ"},
        // Both sides of the gap in the Cyrillic small letters, and ё out of alphabet order.
        MapCase{"аёнопя", kMapUpperCase, "АЁНОПЯ"},
        // Trail bytes that look like ASCII letters (ヂ is 83 61, ポ 83 7C) stay.
        MapCase{"ヂポ表ｱ", kMapUpperCase, "ヂポ表ｱ"}, MapCase{"A b", kMapFullWidth, "Ａ　ｂ"},
        MapCase{"Err 5!", kMapFullWidth, "Ｅｒｒ　５！"},
        MapCase{"ｶﾞｷﾞﾊﾟﾎﾟｳﾞｱﾞ", kMapFullWidth, "ガギパポヴア゛"},
        MapCase{"｡｢｣､･ｦｧｯｰﾝﾟ", kMapFullWidth, "。「」、・ヲァッーン゜"},
        MapCase{"漢字ａ", kMapFullWidth, "漢字ａ"},
        MapCase{"ab", kMapFullWidth | kMapUpperCase, "ＡＢ"}, MapCase{"ab", 0, "ab"}));

TEST(MapString, FullWidthSymbolsWithoutUtf8Twins) {
  // Backslash, tilde and quotation mark: the CP932 bytes of U+FF3C, U+FF5E and U+FF02.
  EXPECT_EQ(MapString("\\~\"", kMapFullWidth), "\x81\x5F\x81\x60\xFA\x57");
}

// Every single-byte character against the codec's reading of its full-width form.
TEST(MapString, FullWidthTableMatchesCodec) {
  for (int b = 0x20; b <= 0x7E; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string full = text::utf8FromCp932(MapString(one, kMapFullWidth));
    // U+3000 for the blank, else U+FF01 + (b - 0x21), as UTF-8 EF BC 81 ..
    const char32_t expected = b == ' ' ? U'\u3000' : static_cast<char32_t>(0xFF01 + b - 0x21);
    char32_t decoded = 0;
    for (const char c : full) decoded = decoded << 6 | (static_cast<unsigned char>(c) & 0x3F);
    EXPECT_EQ(decoded & 0xFFFF, expected) << b;
  }
  for (int b = 0xA1; b <= 0xDF; ++b) {
    const std::string full = MapString(std::string(1, static_cast<char>(b)), kMapFullWidth);
    ASSERT_EQ(full.size(), 2u) << b;
    EXPECT_TRUE(text::isCp932LeadByte(static_cast<std::uint8_t>(full[0]))) << b;
  }
}

TEST(MapString, LoneLeadByteAtEndKept) {
  EXPECT_EQ(MapString("a\x83", kMapUpperCase), "A\x83");
  EXPECT_EQ(MapString("a\x83", kMapFullWidth), sjis("ａ") + "\x83");
}

}  // namespace
}  // namespace lobirex::setup
