// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/map_string.h"

#include <gtest/gtest.h>

#include "setup/sjis.h"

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

TEST(MapString, LoneLeadByteAtEndKept) {
  EXPECT_EQ(MapString("a\x83", kMapUpperCase), "A\x83");
  EXPECT_EQ(MapString("a\x83", kMapFullWidth), sjis("ａ") + "\x83");
}

}  // namespace
}  // namespace lobirex::setup
