// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/path_text.h"

#include <gtest/gtest.h>

namespace lobirex::core {
namespace {

// TextByteLength counts each full-width character as two bytes and each ASCII or half-width
// katakana character as one. For example, "ＭＳ Ｐゴシック" has seven full-width characters (14 bytes)
// plus one ASCII blank (1 byte), giving 15.
TEST(PathTextTest, TextByteLengthCountsDoubleByteCharactersTwice) {
  EXPECT_EQ(TextByteLength("ＭＳ Ｐゴシック"), 15);
  EXPECT_EQ(TextByteLength(""), 0);
  EXPECT_EQ(TextByteLength("Arial"), 5);
  EXPECT_EQ(TextByteLength("ｱｲｳ"), 3);  // half-width katakana is single-byte
}

// The title is whatever follows the last separator, and both slash and backslash count as
// separators, even mixed in one path. A path ending in a separator gives an empty title, and one
// with no separator comes back whole.
TEST(PathTextTest, FileTitleOfPath) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"C:\\data\\a.lxc", "a.lxc"},
      {"a.lxc", "a.lxc"},
      {"C:\\data\\", ""},
      {"/home/user/graphs/a.lxc", "a.lxc"},
      {"/home/user/", ""},
      {"/home/user\\win\\b.lxc", "b.lxc"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileTitleOfPath(c.path), c.title) << c.path;
}

// Folder names are replaced by "..." one at a time from the left until the path fits, while the
// drive and the file name are kept. At 31 bytes, replacing "Program Files" gives 22 bytes, so 22
// still fits; at 21, "Data" is replaced as well.
TEST(PathTextTest, FitPathToBytesReplacesFoldersFromTheLeft) {
  const std::string path = "C:\\Program Files\\Data\\2001\\x.lxc";  // 32 bytes
  struct Case {
    int maxBytes;
    const char* expected;
  };
  const Case cases[] = {
      {32, "C:\\Program Files\\Data\\2001\\x.lxc"},
      {31, "C:\\...\\Data\\2001\\x.lxc"},
      {22, "C:\\...\\Data\\2001\\x.lxc"},
      {21, "C:\\...\\...\\2001\\x.lxc"},
      {5, "C:\\...\\...\\...\\x.lxc"},  // as short as it gets, still too long
  };
  for (const Case& c : cases) EXPECT_EQ(FitPathToBytes(path, c.maxBytes), c.expected) << c.maxBytes;

  // The empty part before the leading slash is kept. Replacing "home" gives 22 bytes, so at 21
  // "user" is replaced too.
  EXPECT_EQ(FitPathToBytes("/home/user/graphs/a.lxc", 21), "/.../.../graphs/a.lxc");
  EXPECT_EQ(FitPathToBytes("/home/user\\win/a.lxc", 16), "/.../...\\.../a.lxc");
  // A file name alone longer than the limit comes back longer.
  const std::string longName = "/d/" + std::string(250, 'f');
  // Replacing the one-letter folder "d" lengthens the path from 253 to 255 bytes, yet it is still
  // done.
  EXPECT_EQ(FitPathToBytes(longName, 232), "/.../" + std::string(250, 'f'));
  // Double-byte folder names count two bytes each.
  EXPECT_EQ(FitPathToBytes("/データ/測定/a.lxc", 16), "/.../測定/a.lxc");
}

// The path is 120 × 7 + 6 = 846 bytes. One byte under that, the first replacement saves three
// bytes, so only it is made.
TEST(PathTextTest, FitPathToBytesShortensDeepPathsToo) {
  std::string path;
  for (int i = 0; i < 120; ++i) path += "/folder";
  path += "/a.lxc";
  std::string expected = "/...";
  for (int i = 1; i < 120; ++i) expected += "/folder";
  expected += "/a.lxc";
  EXPECT_EQ(FitPathToBytes(path, static_cast<int>(path.size()) - 1), expected);
}

// The measure counts one unit per byte. "/home/user/a.lxc" is 16 wide, so a width of 16 shortens
// it.
TEST(PathTextTest, FitPathToWidthStopsBelowTheWidth) {
  const auto chars = [](std::string_view s) { return static_cast<double>(s.size()); };
  EXPECT_EQ(FitPathToWidth(chars, "/home/user/a.lxc", 17), "/home/user/a.lxc");
  // Fits only when strictly narrower than the width.
  EXPECT_EQ(FitPathToWidth(chars, "/home/user/a.lxc", 16), "/.../user/a.lxc");
}

}  // namespace
}  // namespace lobirex::core
