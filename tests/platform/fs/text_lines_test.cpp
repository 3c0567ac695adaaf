// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/text_lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace lobirex::fs {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, WrittenAsCp932WithCrLfAndReadBack) {
  testing::TempFolder tmp;
  const Lines lines = {" 2", "C:\\データ\\～①.lxc", "", "ﾃﾞｰﾀ"};
  // Starting at false shows that writeTextLines itself sets the flag to true.
  bool lossless = false;
  ASSERT_EQ(writeTextLines(tmp / "recentfiles.lst", lines, &lossless), 0);
  EXPECT_TRUE(lossless);
  // Every line ends in CR LF, the last one too, and the empty line is written as a bare CR LF.
  EXPECT_EQ(readFile(tmp / "recentfiles.lst").bytes,
            " 2\r\nC:\\\x83\x66\x81\x5B\x83\x5E\\\x81\x60\x87\x40.lxc\r\n\r\n\xC3\xDE\xB0\xC0\r\n");
  const TextLines back = readTextLines(tmp / "recentfiles.lst");
  EXPECT_EQ(back.error, 0);
  EXPECT_EQ(back.lines, lines);
  EXPECT_TRUE(back.lossless);

  EXPECT_EQ(readTextLines(tmp / "missing.ini").error, ENOENT);
}

// An empty input gives no lines, and a last line without an ending still counts. A line end at the
// very end adds no empty line, while two ends in a row give one empty line. CR, LF and CR LF each
// end a line.
TEST(TextLines, AnyLineEndSplits) {
  struct Row {
    std::string bytes;
    Lines lines;
  };
  const Row table[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"\r\n", {""}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
      {"\x81\x60\n", {"～"}},
  };
  for (const auto& r : table) {
    const TextLines got = splitCp932Lines(r.bytes);
    EXPECT_EQ(got.lines, r.lines) << r.bytes;
    EXPECT_TRUE(got.lossless);
  }
  // A lead byte with no trail byte before the CR LF clears lossless, though the lines are still
  // returned.
  EXPECT_FALSE(splitCp932Lines("ok\r\nbad\x81\r\n").lossless);
}

TEST(TextLines, UnwritableCharactersAreFlagged) {
  // Starting at true shows that joinCp932Lines clears the flag. The four-byte character with no
  // CP932 form becomes a single '?', and the line still gets its CR LF.
  bool lossless = true;
  EXPECT_EQ(joinCp932Lines({"a\xF0\x9F\x98\x80"}, &lossless), "a?\r\n");
  EXPECT_FALSE(lossless);
}

}  // namespace
}  // namespace lobirex::fs
