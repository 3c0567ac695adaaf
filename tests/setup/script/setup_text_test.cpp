// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/setup_text.h"

#include <gtest/gtest.h>

#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

TEST(SetupText, SearchesSkipTrailBytesButGetFieldDoesNot) {
  // 表 is 95 5C and ポ is 83 7C: their trail bytes are "\" and "|".
  const Text path = sjis("C:\\表\\a");
  EXPECT_EQ(MBPos("\\", path), 3);
  EXPECT_EQ(MBPos("\\", path, 4), 6);
  // PosText matches without regard to case, so "\A" is found at the "\a" in position 6, and "/s"
  // is found at 1 in "/SX".
  EXPECT_EQ(PosText("\\A", path), 6);
  // GetField splits byte by byte, so the trail "\" also ends a field. The fields are "C:", "\x95",
  // "" and "a", so field 3 is empty and field 4 is "a".
  EXPECT_EQ(GetField(path, "\\", 2), "\x95");
  EXPECT_EQ(GetField(path, "\\", 4), "a");
  // The bytes are 83 7C . e x e | b. MBPos skips the 7C trail and reports the real "|" at 7, while
  // GetField splits at 7C and so returns ".exe" as field 2.
  const Text pair = sjis("ポ.exe|b");
  EXPECT_EQ(MBPos("|", pair), 7);
  EXPECT_EQ(GetField(pair, "|", 2), ".exe");
  // An empty needle is found nowhere.
  EXPECT_EQ(MBPos("", pair), 0);
  EXPECT_EQ(PosText("/s", "/SX"), 1);
}

// StrLeft and StrRight clamp a count past the end to the whole text. StrFrom takes a 1-based
// start, so 2 gives "bc" and a start past the last byte gives "".
TEST(SetupText, Cuts) {
  EXPECT_EQ(StrLeft("abc", 2), "ab");
  EXPECT_EQ(StrLeft("abc", 9), "abc");
  EXPECT_EQ(StrRight("abc", 2), "bc");
  EXPECT_EQ(StrRight("abc", 9), "abc");
  EXPECT_EQ(StrFrom("abc", 2), "bc");
  EXPECT_EQ(StrFrom("abc", 4), "");
}

// One row gives the input text, the side argument, and the expected results of AddBackslash and of
// RemoveBackslash.
struct BackslashCase {
  const char* text;
  const char* side;
  const char* added;
  const char* removed;
};

class BackslashTable : public ::testing::TestWithParam<BackslashCase> {};

TEST_P(BackslashTable, AddsAndRemovesOne) {
  const BackslashCase& c = GetParam();
  // The rows go through sjis so they can hold Japanese text; the streamed text and side name the
  // failing row.
  EXPECT_EQ(AddBackslash(sjis(c.text), c.side), sjis(c.added)) << c.text << " " << c.side;
  EXPECT_EQ(RemoveBackslash(sjis(c.text), c.side), sjis(c.removed)) << c.text << " " << c.side;
}

// "B" acts on the end and "T" or "Top" on the start; "b" removes nothing and an empty side changes
// nothing. At most one backslash is removed, so "C:\Temp\\" keeps one. An empty text gains a lone
// "\" from either side and stays empty on removal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackslashTable,
    ::testing::Values(BackslashCase{"C:\\Temp", "B", "C:\\Temp\\", "C:\\Temp"},
                      BackslashCase{"C:\\Temp\\\\", "B", "C:\\Temp\\\\", "C:\\Temp\\"},
                      BackslashCase{"C:\\Temp\\", "b", "C:\\Temp\\", "C:\\Temp\\"},
                      BackslashCase{"Temp", "Top", "\\Temp", "Temp"},
                      BackslashCase{"\\Temp", "T", "\\Temp", "Temp"},
                      BackslashCase{"", "B", "\\", ""}, BackslashCase{"", "T", "\\", ""},
                      BackslashCase{"", "", "", ""},
                      // The trail byte of 表 is no delimiter.
                      BackslashCase{"C:\\表", "B", "C:\\表\\", "C:\\表"}));

// Fields count from 1, and a number past the last field gives "". An empty field between two
// adjacent delimiters keeps its place, so "a,,c" has "c" as field 3. The delimiter ",," never
// occurs in "a,b", so the whole text is field 1.
TEST(SetupText, GetFieldCounts) {
  EXPECT_EQ(GetField("C:\\a.dll,/S/C", ",", 1), "C:\\a.dll");
  EXPECT_EQ(GetField("C:\\a.dll,/S/C", ",", 2), "/S/C");
  EXPECT_EQ(GetField("C:\\a.dll,/S/C", ",", 3), "");
  EXPECT_EQ(GetField("a,,c", ",", 2), "");
  EXPECT_EQ(GetField("a,,c", ",", 3), "c");
  EXPECT_EQ(GetField("a,b", ",,", 1), "a,b");
}

struct ReplaceCase {
  const char* text;
  const char* find;
  const char* replacement;
  const char* expected;
};

class ReplaceTable : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTable, ReplacesEvery) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceText(sjis(c.text), sjis(c.find), sjis(c.replacement)), sjis(c.expected));
}

// The rows show matching without regard to case, as "(app)" and "(APP)" are both replaced. When a
// replacement ends in "\" and a "\" follows the match, one of them is dropped, so "C:\Prog\" and
// "C:\Prog" both give "C:\Prog\bin". Scanning goes on after the inserted text, so a replacement
// holding "(App)" is never expanded again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTable,
    ::testing::Values(ReplaceCase{"(App)\\bin", "(App)", "C:\\Prog\\", "C:\\Prog\\bin"},
                      ReplaceCase{"(App)\\bin", "(App)", "C:\\Prog", "C:\\Prog\\bin"},
                      ReplaceCase{"(app)a;(APP)b", "(App)", "X", "Xa;Xb"},
                      ReplaceCase{"none", "(App)", "X", "none"},
                      // A replacement holding the searched text ends.
                      ReplaceCase{"(App)\\x", "(App)", "(App)", "(App)\\x"},
                      ReplaceCase{"a(App)(App)", "(App)", "[(App)]\\", "a[(App)]\\[(App)]\\"},
                      // A backslash that is the trail byte of 表 swallows nothing.
                      ReplaceCase{"(App)\\x", "(App)", "表", "表\\x"}));

// The text after "\x83" is read as 83 28, one double-byte character, so the next match start is
// lost. With "a" between the matches, "a" is taken as the trail instead, and the second "(App)"
// still starts a character.
TEST(SetupText, ReplacementEndingInLoneLeadByteTakesNextByteAsTrail) {
  // "(" becomes the trail of 83, so the second "(App)" no longer starts a character.
  EXPECT_EQ(ReplaceText("(App)(App)", "(App)", "\x83"), "\x83(App)");
  EXPECT_EQ(ReplaceText("(App)a(App)", "(App)", "\x83"),
            "\x83"
            "a\x83");
}

}  // namespace
}  // namespace lobirex::setup
