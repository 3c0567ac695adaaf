// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace lobirex::text {
namespace {

struct MappedChar {
  const char* utf8;
  const char* cp932;
};

// The characters where the Microsoft table differs from plain Shift-JIS, plus the NEC row
// and half-width katakana: each must go out and come back byte for byte.
TEST(Cp932, MappingSensitiveCharactersRoundTrip) {
  const MappedChar table[] = {
      {"～", "\x81\x60"},
      {"＼", "\x81\x5F"},
      {"－", "\x81\x7C"},
      {"①", "\x87\x40"},
      {"￢", "\x81\xCA"},
      {"∥", "\x81\x61"},
      {"￠", "\x81\x91"},
      {"￡", "\x81\x92"},
      {"ｱ", "\xB1"},
      {"ﾃﾞ", "\xC3\xDE"},
      {"\\", "\x5C"},
      {"~", "\x7E"},
      {"ＭＳ Ｐゴシック", "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
  };
  for (const auto& c : table) {
    bool ok = false;
    EXPECT_EQ(cp932FromUtf8(c.utf8, &ok), c.cp932) << c.utf8;
    EXPECT_TRUE(ok) << c.utf8;
    EXPECT_EQ(utf8FromCp932(c.cp932, &ok), c.utf8) << c.utf8;
    EXPECT_TRUE(ok) << c.utf8;
  }
}

// Text in the ASCII range, NUL included, is the same bytes in both encodings, whether it
// stands alone or beside a character that needs the converter.
TEST(Cp932, AsciiIsTheSameBytesBothWays) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
  bool ok = false;
  EXPECT_EQ(cp932FromUtf8(ascii, &ok), ascii);
  EXPECT_TRUE(ok);
  ok = false;
  EXPECT_EQ(utf8FromCp932(ascii, &ok), ascii);
  EXPECT_TRUE(ok);
  EXPECT_EQ(cp932FromUtf8(ascii + "あ"), ascii + "\x82\xA0");
  EXPECT_EQ(utf8FromCp932(ascii + "\x82\xA0"), ascii + "あ");
}

TEST(Cp932, UnrepresentableAndMalformedInput) {
  bool ok = true;
  EXPECT_EQ(cp932FromUtf8("a\xF0\x9F\x98\x80"
                          "b",
                          &ok),
            "a?b");  // emoji
  EXPECT_FALSE(ok);
  EXPECT_EQ(cp932FromUtf8("a\xC3"
                          "b",
                          &ok),
            "a?b");  // truncated UTF-8
  EXPECT_FALSE(ok);
  // The Latin-1 not sign has no code of its own; it is written as the full-width one.
  EXPECT_EQ(cp932FromUtf8("¬", &ok), "\x81\xCA");
  // A lead byte with a bad trail byte loses only itself; the ASCII behind it survives.
  EXPECT_EQ(utf8FromCp932("\x81 A", &ok), "\xEF\xBF\xBD A");
  EXPECT_FALSE(ok);
  EXPECT_EQ(utf8FromCp932("ab\x82", &ok), "ab\xEF\xBF\xBD");  // lead byte at the end
  EXPECT_FALSE(ok);
  EXPECT_EQ(utf8FromCp932("", &ok), "");
  EXPECT_TRUE(ok);
}

// The characters CP932 writes one way only: each has a form, which reads back as another
// character. The look-alike that replaces it reads back as itself.
TEST(Cp932, OneWayCharactersAndTheirLookalikes) {
  struct Row {
    const char* oneWay;
    const char* readBack;  // what the one-way character's CP932 form reads back as
    const char* lookalike;
  };
  const Row table[] = {
      {"¥", "\\", "￥"}, {"‾", "~", "￣"},  {"〜", "～", "～"}, {"−", "－", "－"}, {"—", "―", "―"},
      {"‖", "∥", "∥"},   {"¢", "￠", "￠"}, {"£", "￡", "￡"},  {"¬", "￢", "￢"},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.oneWay);
    bool ok = false;
    EXPECT_EQ(utf8FromCp932(cp932FromUtf8(r.oneWay, &ok)), r.readBack);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(cp932RoundTrips(r.oneWay));
    EXPECT_FALSE(cp932RoundTrips(std::string("a") + r.oneWay + "b"));
    EXPECT_EQ(cp932Lookalikes(std::string("a") + r.oneWay + "b"),
              std::string("a") + r.lookalike + "b");
    EXPECT_TRUE(cp932RoundTrips(r.lookalike));
    EXPECT_EQ(utf8FromCp932(cp932FromUtf8(r.lookalike)), r.lookalike);
    EXPECT_EQ(cp932Lookalikes(r.lookalike), r.lookalike);  // a second pass changes nothing
  }
  EXPECT_EQ(cp932Lookalikes("¥100〜200−5"), "￥100～200－5");
  // Everything else stays, the backslash, the tilde and what CP932 cannot hold included.
  for (const char* kept : {"", "C:\\dir\\a~b", "ＭＳ Ｐゴシック", "ﾃﾞｰﾀ", "€😀", "a\xC3"}) {
    EXPECT_EQ(cp932Lookalikes(kept), kept) << kept;
  }
  EXPECT_TRUE(cp932RoundTrips("C:\\dir\\a~b ＭＳ Ｐゴシック ﾃﾞｰﾀ ①"));
  EXPECT_FALSE(cp932RoundTrips("€"));
  EXPECT_FALSE(cp932RoundTrips("a\xC3"));
  // A tag character has no visible form; the converter drops it without an error.
  EXPECT_FALSE(cp932RoundTrips("a\xF3\xA0\x80\x81"));
}

TEST(Cp932, ByteAndCharacterCounts) {
  struct Row {
    const char* utf8;
    int bytes;
    int chars;
  };
  const Row table[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"ＭＳ Ｐゴシック", 15, 8},
      {"ﾌﾟﾘﾝﾀ", 5, 5},  // half-width katakana: one byte each
      {"座標軸 1", 8, 5},
      {"\xF0\x9F\x98\x80", 1, 1},  // written as '?'
  };
  for (const auto& r : table) {
    EXPECT_EQ(cp932ByteLength(r.utf8), r.bytes) << r.utf8;
    EXPECT_EQ(utf8CharCount(r.utf8), r.chars) << r.utf8;
  }
}

TEST(Cp932, PrefixNeverSplitsACharacter) {
  EXPECT_EQ(utf8PrefixWithinCp932Bytes("ab漢字", 3), "ab");
  EXPECT_EQ(utf8PrefixWithinCp932Bytes("ab漢字", 4), "ab漢");
  EXPECT_EQ(utf8PrefixWithinCp932Bytes("ｱｲ漢", 2), "ｱｲ");
  EXPECT_EQ(utf8PrefixWithinCp932Bytes("abc", 10), "abc");
  EXPECT_EQ(utf8PrefixWithinCp932Bytes("abc", 0), "");
}

}  // namespace
}  // namespace lobirex::text
