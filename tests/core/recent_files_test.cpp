// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobirex::core {
namespace {

// Entries live in slots 1 to RecentCount; slot 0 is never filled.
RecentFileList listOf(const std::vector<std::string>& paths) {
  RecentFileList list;
  for (std::size_t i = 0; i < paths.size(); ++i) list.RecentFiles[i + 1] = paths[i];
  list.RecentCount = static_cast<std::int16_t>(paths.size());
  return list;
}

std::vector<std::string> entries(const RecentFileList& list) {
  return {list.RecentFiles.begin() + 1, list.RecentFiles.begin() + 1 + list.RecentCount};
}

// A path already first gives 0 and changes nothing. One found further down moves to the front and
// gives 1. A new path goes in front and gives 1, and on a full list of seven the last entry drops
// off. Matching is case-sensitive. Empty paths, or paths with a carriage return or line feed, give
// 0 and leave the list as it was.
TEST(PushRecentFileTest, MovesAndAdds) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::string path;
    int result;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"already first", {"/a", "/b"}, "/a", 0, {"/a", "/b"}},
      {"fourth of five", {"/1", "/2", "/3", "/4", "/5"}, "/4", 1, {"/4", "/1", "/2", "/3", "/5"}},
      {"new on a full list",
       {"/1", "/2", "/3", "/4", "/5", "/6", "/7"},
       "/n",
       1,
       {"/n", "/1", "/2", "/3", "/4", "/5", "/6"}},
      {"new on a short list", {"/1"}, "/n", 1, {"/n", "/1"}},
      {"into an empty list", {}, "/n", 1, {"/n"}},
      {"case differs", {"/A.lxc"}, "/a.lxc", 1, {"/a.lxc", "/A.lxc"}},
      {"windows path", {"/x"}, "C:\\data\\a.lxc", 1, {"C:\\data\\a.lxc", "/x"}},
      {"line feed refused", {"/a"}, "/b\n/c", 0, {"/a"}},
      {"carriage return refused", {"/a"}, "/b\r", 0, {"/a"}},
      {"empty refused", {"/a"}, "", 0, {"/a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecentFileList list = listOf(c.before);
    EXPECT_EQ(PushRecentFile(list, c.path), c.result);
    EXPECT_EQ(entries(list), c.after);
  }
}

// The first line's count is capped at seven, and a count that is negative or not a number yields
// no entries. Each counted line is read, and empty ones are skipped, so " 3" over "/1", "", "/3"
// keeps two. Bare line feeds are accepted, and leading blanks stay part of a path.
TEST(RecentFileListTextTest, ParsesTheCountAndTheLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"plain", " 2\r\n/a.lxc\r\n/b.lxc\r\n", {"/a.lxc", "/b.lxc"}},
      {"count above seven read as seven",
       "12\r\n/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n/7\r\n/8\r\n/9\r\n",
       {"/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
      {"negative count", "-3\r\n/1\r\n", {}},
      {"short file", " 5\r\n/1\r\n/2", {"/1", "/2"}},
      {"empty lines dropped", " 3\r\n/1\r\n\r\n/3\r\n", {"/1", "/3"}},
      {"comma ends the count", "2,x\n/1\n/2\n", {"/1", "/2"}},
      {"not a number", "abc\r\n/1\r\n", {}},
      {"empty file", "", {}},
      {"blanks inside a path kept", " 1\r\n C:\\My Data\\a b.lxc\r\n", {" C:\\My Data\\a b.lxc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list starts with three old entries, so the empty results show that parsing replaces the
    // entries rather than adding to them.
    RecentFileList list = listOf({"/old1", "/old2", "/old3"});
    parseRecentFileList(c.text, list);
    EXPECT_EQ(entries(list), c.expected);
  }
}

// The count is written with a leading blank, and every line ends in CR LF. Multi-byte UTF-8 paths
// survive the round trip unchanged.
TEST(RecentFileListTextTest, WritesWhatItReadsBack) {
  RecentFileList list = listOf({"/home/u/データ/a.lxc", "C:\\b.lxc"});
  const std::string text = formatRecentFileList(list);
  EXPECT_EQ(text, " 2\r\n/home/u/データ/a.lxc\r\nC:\\b.lxc\r\n");
  RecentFileList back;
  parseRecentFileList(text, back);
  EXPECT_EQ(entries(back), entries(list));
  EXPECT_EQ(formatRecentFileList(RecentFileList{}), " 0\r\n");
}

}  // namespace
}  // namespace lobirex::core
