// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_input_values.h"

#include <gtest/gtest.h>

#include <string>

namespace lobirex::data {
namespace {

// A column must round to 1 through 100. This is consistent with rounding a half to even: 100.5 →
// 100 is taken and 0.5 → 0 is not. Spaces around the number are allowed. A start line needs only
// to fit a signed 16-bit value, so 0 and negatives pass.
TEST(DataLocValues, FieldChecks) {
  const std::pair<const char*, bool> columns[] = {
      {"1", true},    {"100", true}, {"0", false},   {"101", false}, {"100.5", true},
      {"0.5", false}, {"1.5", true}, {"abc", false}, {"", false},    {" 7 ", true},
  };
  for (const auto& [text, ok] : columns) EXPECT_EQ(DataLocValues::columnAccepts(text), ok) << text;
  for (const char* text : {"-32768", "32767", "0", "-5"}) {
    EXPECT_TRUE(DataLocValues::startLineAccepts(text)) << text;
  }
  for (const char* text : {"32768", "-32769", "x"}) {
    EXPECT_FALSE(DataLocValues::startLineAccepts(text)) << text;
  }
}

// check returns converted values only when every field passes. The column 99.5 becomes 100, and
// once it is 101 nothing is returned.
TEST(DataLocValues, CheckConvertsAllOrNothing) {
  DataLocValues v;
  v.chkasln = false;
  v.rtxslns = "2.5";  // a half goes to the even number
  v.rtxacn = "3";
  v.rtxrcn = "99.5";
  const auto c = v.check();
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->autoStart);
  EXPECT_EQ(c->startLine, 2);
  EXPECT_EQ(c->angleCol, 3);
  EXPECT_EQ(c->ampCol, 100);
  v.rtxrcn = "101";
  EXPECT_FALSE(v.check());
}

// The limit counts bytes in the code page, not in UTF-8. 130 double-byte characters are 390 bytes
// here but 260 there, so they are refused, while 120 of them after /data/ make 246. A character
// with no code-page form, or one that would not come back unchanged, is refused whether limited or
// not.
TEST(DataPaths, LengthAndCodePage) {
  const std::string kTooLong = "ファイル名が長すぎます(＞258バイト)";
  const std::string kBad = "ファイル名が正しくありません。";
  std::string dbcs;
  for (int i = 0; i < 130; ++i) dbcs += "あ";
  const struct {
    std::string path;
    bool limited;
    std::optional<std::string> refusal;
  } cases[] = {
      {"/" + std::string(257, 'a'), true, std::nullopt},  // 258 bytes
      {"/" + std::string(258, 'a'), true, kTooLong},
      {"/" + std::string(258, 'a'), false, std::nullopt},
      {dbcs, true, kTooLong},  // 260 bytes in the code page
      {"/data/" + dbcs.substr(0, 3 * 120), true, std::nullopt},
      {"/data/\xF0\x9F\x98\x80.pdt", true, kBad},  // no CP932 form
      {"/data/\xF0\x9F\x98\x80.pdt", false, kBad},
      {"/data/¥100.pdt", false, kBad},  // would come back as a backslash
      {"/data/1〜2.pdt", true, kBad},   // would come back as ～
      {"/data/～.pdt", true, std::nullopt},
  };
  for (const auto& c : cases) {
    // The size names the case, since the path itself may not print readably.
    SCOPED_TRACE(c.path.size());
    EXPECT_EQ(refusePath(c.path, c.limited), c.refusal);
  }
}

// Only a trailing space followed by _* is removed; without the space the path is kept whole.
TEST(DataPaths, ConversionMarkRemoved) {
  EXPECT_EQ(pathWithoutConversionMark("C:\\data\\a.pdt _*"), "C:\\data\\a.pdt");
  EXPECT_EQ(pathWithoutConversionMark("/data/角度.pdt _*"), "/data/角度.pdt");
  EXPECT_EQ(pathWithoutConversionMark("/data/a.pdt"), "/data/a.pdt");
  EXPECT_EQ(pathWithoutConversionMark("/data/a.pdt_*"), "/data/a.pdt_*");
  EXPECT_EQ(pathWithoutConversionMark(" _*"), "");
}

}  // namespace
}  // namespace lobirex::data
