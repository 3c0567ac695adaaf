// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace lobirex::data {
namespace {

using Points = std::vector<std::pair<float, float>>;

// One run of ReadDataFile: the raw bytes, the 1-based angle and amplitude columns, the start line,
// and the points expected in the work buffers.
struct ReadCase {
  const char* name;
  std::string bytes;
  int acol = 1;
  int rcol = 2;
  int start = 0;                 // 0: automatic start
  std::optional<Points> points;  // nullopt: result 1
};

// The first line is a text header, so an automatic start passes over it. The three data lines then
// use a space, a comma and a tab, showing that each separator splits fields.
const std::string kHeaderFile = "Angle Level\n0 -10.5\n1,-10.25\n2\t-10\n";
const Points kHeaderPoints = {{0.0f, -10.5f}, {1.0f, -10.25f}, {2.0f, -10.0f}};

// Work buffers are 1-based: points sit in slots 1 to WorkCount, so the loop starts at 1 and
// includes WorkCount.
Points workPoints(const core::WorkBuffers& w) {
  Points p;
  for (int i = 1; i <= w.WorkCount; ++i) {
    p.emplace_back(w.WorkAngle[static_cast<std::size_t>(i)],
                   w.WorkAmp[static_cast<std::size_t>(i)]);
  }
  return p;
}

std::vector<ReadCase> readCases() {
  // longLine is 100,000 bytes, longer than the reader takes. longestLine is 99,996 spaces plus 7
  // 8, which makes 99,999 bytes, and it is still read.
  const std::string longLine(100000, '1');
  const std::string longestLine = std::string(99996, ' ') + "7 8";  // 99,999 bytes
  // With a start given, reading begins on that exact line: a text line there, or a start past the
  // end, gives status 0 and no points, and a start of -4 reads from the first line. With an
  // automatic start, a file whose candidate line never yields a point gives status 1.
  return {
      {"header, blank, comma, tab", kHeaderFile, 1, 2, 0, kHeaderPoints},
      {"no line feed at the end", kHeaderFile.substr(0, kHeaderFile.size() - 1), 1, 2, 0,
       kHeaderPoints},
      {"CR LF", "Angle Level\r\n0 -10.5\r\n1,-10.25\r\n2\t-10\r\n", 1, 2, 0, kHeaderPoints},
      {"digit header passed over", "3dB data\n4 5\n", 1, 2, 0, Points{{4, 5}}},
      {"given start on a header", kHeaderFile.substr(0, 12) + "x\n" + kHeaderFile.substr(12), 1, 2,
       2, Points{}},
      {"given start past the end", kHeaderFile, 1, 2, 9, Points{}},
      {"given start below 1", "5 6\n7 8\n", 1, 2, -4, Points{{5, 6}, {7, 8}}},
      {"given start line 3", kHeaderFile, 1, 2, 3, Points{{1.0f, -10.25f}, {2.0f, -10.0f}}},
      {"D exponent", "1.5D2 3e-1\n", 1, 2, 0, Points{{150.0f, 0.3f}}},
      {"unit word ends the data", "1 2\n1.5, 2.0, dB\n3 4\n", 1, 2, 0, Points{{1, 2}}},
      {"too few fields ends the data", "1 2 3\n4 5\n6 7 8\n", 1, 3, 0, Points{{1, 3}}},
      {"too few fields passed over at the start", "1 2\n4 5 6\n", 1, 3, 0, Points{{4, 6}}},
      {"empty line ends the data", "1 2\n\n3 4\n", 1, 2, 0, Points{{1, 2}}},
      {"separators only end the data", "1 2\n \t,\n3 4\n", 1, 2, 0, Points{{1, 2}}},
      {"date in a column not read", "2024/01/31 5 6\n", 2, 3, 0, Points{{5, 6}}},
      {"date in a column read", "2024/01/31 5 6\n", 1, 2, 0, std::nullopt},
      {"101 fields",
       [] {
         std::string s = "1";
         for (int i = 0; i < 100; ++i) s += " 2";
         return s + "\n";
       }(),
       1, 2, 0, std::nullopt},
      {"100 fields",
       [] {
         std::string s = "9";
         for (int i = 0; i < 99; ++i) s += " 2";
         return s + "\n";
       }(),
       100, 1, 0, Points{{2, 9}}},
      {"trailing separators", "1 2 \t,\n3 4,\n", 1, 2, 0, Points{{1, 2}, {3, 4}}},
      {"columns in either order", "1 2 3\n", 3, 1, 0, Points{{3, 1}}},
      {"same column twice", "1 2 3\n", 2, 2, 0, Points{{2, 2}}},
      {"lone lead byte ends a data line", "1 2\x81\n3 4\n", 1, 2, 0, Points{{1, 2}, {3, 4}}},
      {"two-byte character fails", "1 2\n3 \x82\x50\n", 1, 2, 0, Points{{1, 2}}},
      {"CR inside a line", "1 2\n3\r4 5\n", 1, 2, 0, Points{{1, 2}}},
      {"CR before the end of the last line stays", "1 2\n3 4\r", 1, 2, 0, Points{{1, 2}}},
      {"1e39 fails the line", "1 2\n3 1e39\n", 1, 2, 0, Points{{1, 2}}},
      {"1e-50 reads as 0", "1 1e-50\n", 1, 2, 0, Points{{1, 0}}},
      {"empty file", "", 1, 2, 0, std::nullopt},
      {"empty file, given start", "", 1, 2, 1, Points{}},
      {"no candidate", "Angle\nLevel\n", 1, 2, 0, std::nullopt},
      {"candidate but no point", "1x\n-\n", 1, 2, 0, std::nullopt},
      {"text output with a Linux path",
       "/home/user/a.pdt\r\nNdat=  2 \r\noffset Angle= -2.5 \r\noffset Amplitude=  0 \r\n"
       "Angle, Amplitude\r\n-180 , 2.5 \r\n 1.234568E+08 , 0.3333333 \r\n",
       1, 2, 0, Points{{-180.0f, 2.5f}, {1.234568e8f, 0.3333333f}}},
      {"a line too long in the data", "1 2\n" + longLine + "\n3 4\n", 1, 2, 0, Points{{1, 2}}},
      {"a line too long before the candidate", longLine + "\n1 2\n", 1, 2, 0, std::nullopt},
      {"a line too long passed over after the candidate", "1x\n" + longLine + "\n1 2\n", 1, 2, 0,
       Points{{1, 2}}},
      {"a line too long among skipped lines", longLine + "\n1 2\n", 1, 2, 2, std::nullopt},
      {"the longest line", longestLine + "\n", 1, 2, 0, Points{{7, 8}}},
      {"a too long last line without an end", "1 2\n" + longLine, 1, 2, 0, Points{{1, 2}}},
  };
}

TEST(DataFileReader, ReadsTheFormat) {
  for (const ReadCase& c : readCases()) {
    SCOPED_TRACE(c.name);
    core::WorkBuffers work;
    MemoryByteSource source(c.bytes);
    // The fourth argument is -1 for an automatic start and 0 for a given one; the start itself is
    // passed either way.
    const DataReadResult r =
        ReadDataFile(source, c.acol, c.rcol, c.start == 0 ? -1 : 0, c.start, work);
    // No file here has enough points to reach the limit.
    EXPECT_FALSE(r.pointLimitPassed);
    if (!c.points) {
      EXPECT_EQ(r.status, 1);
      continue;
    }
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(workPoints(work), *c.points);
  }
}

// Of 36,005 data lines, WorkCount stops at 36,001 and pointLimitPassed is set; the 36,002nd point
// is still written to its slot but not counted. A given start of 2 is the first data line, so both
// modes give the same result.
TEST(DataFileReader, KeepsTheFirst36001Points) {
  std::string bytes = "deg dB\r\n";
  for (int i = 1; i <= 36005; ++i) bytes += std::to_string(i) + "\t-" + std::to_string(i) + "\r\n";
  for (int start : {0, 2}) {
    core::WorkBuffers work;
    MemoryByteSource source(bytes);
    const DataReadResult r = ReadDataFile(source, 1, 2, start == 0 ? -1 : 0, start, work);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.pointLimitPassed);
    EXPECT_EQ(work.WorkCount, 36001);
    EXPECT_EQ(work.WorkAngle[36001], 36001.0f);
    EXPECT_EQ(work.WorkAmp[36002], -36002.0f);  // the point that met the limit
  }
}

// parseDataNumber takes an optional sign, digits with at most one point, and an exponent after E,
// e, D or d with an optional sign and at least one digit. A value beyond float range fails (1e39,
// 3.5e38), one too small for float reads as 0, 1e-40 is kept, and a zero mantissa stays 0 under
// any exponent.
TEST(DataFileReader, NumberGrammar) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"-12.5", -12.5f},
      {".5", 0.5f},
      {"3.", 3.0f},
      {"1E3", 1000.0f},
      {"1.5e-2", 0.015f},
      {"1.5D3", 1500.0f},
      {"+2", 2.0f},
      {"1d+2", 100.0f},
      {"0.1", 0.1f},
      {"3.4028235e38", 3.4028235e38f},
      {"1e-50", 0.0f},
      {"-1e-50", 0.0f},
      {"1e-40", 1e-40f},
      {"0e99999999999", 0.0f},
      {"00012", 12.0f},
      {"1-2", std::nullopt},
      {"/", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1.2.3", std::nullopt},
      {"e5", std::nullopt},
      {"1e39", std::nullopt},
      {"-1e39", std::nullopt},
      {"3.5e38", std::nullopt},
      {"1e99999999999", std::nullopt},
      {"+-1", std::nullopt},
      {"1e5.0", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // v starts at -99 so that a result left unwritten on success would fail the comparison.
    float v = -99.0f;
    EXPECT_EQ(parseDataNumber(text, v), expected.has_value());
    if (expected) {
      EXPECT_EQ(v, *expected);
    }
  }
}

// Each call replaces the contents of lines with the decoded text, without the CR LF.
TEST(DataFileReader, PreviewDecodesLines) {
  std::vector<std::string> lines;
  MemoryByteSource header(kHeaderFile);
  ASSERT_TRUE(readPreviewLines(header, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"Angle Level", "0 -10.5", "1,-10.25", "2\t-10"}));

  // Two-byte characters, half-width katakana, an unmappable pair, a lead byte at the end.
  MemoryByteSource kana("\x8A\x70\x93\x78 \xC3\xDE\xB0\xC0\r\n\x85\x40x\n1\x81");
  ASSERT_TRUE(readPreviewLines(kana, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"角度 ﾃﾞｰﾀ", "\xEF\xBF\xBDx", "1"}));

  MemoryByteSource empty("");
  ASSERT_TRUE(readPreviewLines(empty, lines));
  EXPECT_TRUE(lines.empty());

  std::string many;
  // 1,005 lines give 1,001, so the preview stops at that count.
  for (int i = 0; i < 1005; ++i) many += "x\n";
  MemoryByteSource manySource(many);
  ASSERT_TRUE(readPreviewLines(manySource, lines));
  EXPECT_EQ(lines.size(), 1001u);

  // A second line of 100,000 bytes makes the whole call fail.
  const std::string longBytes = "a\n" + std::string(100000, 'x');
  MemoryByteSource tooLong(longBytes);
  EXPECT_FALSE(readPreviewLines(tooLong, lines));
}

// Only a regular file is read or counts as existing. A missing name, a FIFO made with mkfifo and
// the folder itself all give status 1, as does the /dev/zero device.
TEST(DataFileReader, OnlyRegularFilesAreRead) {
  fs::testing::TempFolder dir;
  std::ofstream(dir / "a.pdt", std::ios::binary) << kHeaderFile;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  core::WorkBuffers work;
  // With -1 the start of 1 is not used: the header is passed over and all three points come back.
  EXPECT_EQ(ReadDataFile(dir / "a.pdt", 1, 2, -1, 1, work).status, 0);
  EXPECT_EQ(workPoints(work), kHeaderPoints);
  EXPECT_TRUE(dataFileExists(dir / "a.pdt"));
  for (const char* name : {"missing.pdt", "pipe", "."}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadDataFile(dir / name, 1, 2, -1, 1, work).status, 1);
    EXPECT_FALSE(dataFileExists(dir / name));
  }
  EXPECT_EQ(ReadDataFile("/dev/zero", 1, 2, -1, 1, work).status, 1);
}

}  // namespace
}  // namespace lobirex::data
