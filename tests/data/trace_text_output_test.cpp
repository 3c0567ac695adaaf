// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_text_output.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>

#include "data/data_file_reader.h"
#include "data/store_fixture.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::data {
namespace {

class TraceTextOutputTest : public ::testing::Test {
 protected:
  // Points go into the work arrays from index 1, WorkCount is set to how many were given, and the
  // trace is then appended from work.
  void addTrace(std::initializer_list<std::pair<float, float>> points, const std::string& path) {
    int i = 1;
    for (const auto& [a, r] : points) {
      work.WorkAngle[static_cast<std::size_t>(i)] = a;
      work.WorkAmp[static_cast<std::size_t>(i)] = r;
      ++i;
    }
    work.WorkCount = i - 1;
    AppendTraceFromWork(table, work, flags, path, 1, 2);
  }
  static std::string slurp(const std::filesystem::path& p) {
    // Reading in binary keeps the CRLF line ends byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  core::TraceTable table;
  core::WorkBuffers work;
  core::DialogFlags flags;
  ui::ScriptedMessageService msgs;
  fs::testing::TempFolder dir;
};

TEST_F(TraceTextOutputTest, GoldenBytes) {
  addTrace({{0.0f, 0.0f}}, "/first.pdt");
  addTrace({{-180.0f, 2.5f}, {90.0f, -12.5f}, {0.25f, 0.3333333f}, {123456789.0f, 1e-6f}},
           "/home/user/角度.pdt _*");
  table.traces[2].TraceAngleOffset = -2.5f;
  // Each value line is value, " ,", value, with a trailing space. A value that is not negative
  // gets a leading space in place of a sign, and large or small values use seven significant
  // digits with an exponent, such as 123456789 giving 1.234568E+08.
  EXPECT_EQ(traceTextBytes(table, 2),
            "/home/user/\x8A\x70\x93\x78.pdt _*\r\n"
            "Ndat=  4 \r\n"
            "offset Angle= -2.5 \r\n"
            "offset Amplitude=  0 \r\n"
            "Angle, Amplitude\r\n"
            "-180 , 2.5 \r\n"
            " 90 ,-12.5 \r\n"
            " 0.25 , 0.3333333 \r\n"
            " 1.234568E+08 , 1E-06 \r\n");
  work.WorkCount = 361;
  AppendTraceFromWork(table, work, flags, "/n.pdt", 1, 2);
  // Skipping 8 bytes passes over "/n.pdt" and its CRLF, so the substring starts at the Ndat line.
  EXPECT_EQ(traceTextBytes(table, 3).substr(8, 13), "Ndat=  361 \r\n");
  work.WorkCount = 0;
  AppendTraceFromWork(table, work, flags, "/e.pdt", 1, 2);
  // With zero points, only the path and the four header lines are written.
  EXPECT_EQ(traceTextBytes(table, 4),
            "/e.pdt\r\nNdat=  0 \r\noffset Angle=  0 \r\noffset Amplitude=  0 \r\n"
            "Angle, Amplitude\r\n");
}

TEST_F(TraceTextOutputTest, ReadsBackToSevenDigits) {
  addTrace({{-180.0f, -0.0001234567f}, {3.14159265f, 98765.43f}, {1e20f, -2.5e-12f}},
           "/home/user/a.pdt");
  const auto path = dir / "out.txt";
  ASSERT_TRUE(writeWholeFile(msgs, path, traceTextBytes(table, 1)));
  core::WorkBuffers back;
  // A status of 0 is taken as a good read; each value is then checked to a relative error of 1e-6.
  ASSERT_EQ(ReadDataFile(path, 1, 2, -1, 1, back).status, 0);
  ASSERT_EQ(back.WorkCount, 3);
  for (int i = 1; i <= 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_NEAR(back.WorkAngle[k], work.WorkAngle[k], std::fabs(work.WorkAngle[k]) * 1e-6) << i;
    EXPECT_NEAR(back.WorkAmp[k], work.WorkAmp[k], std::fabs(work.WorkAmp[k]) * 1e-6) << i;
  }
}

TEST_F(TraceTextOutputTest, FailedWriteShowsTheErrorAndKeepsTheOldFile) {
  const auto path = dir / "old.txt";
  std::ofstream(path, std::ios::binary) << "old contents";
  // A file size limit fails the write part-way, as a full disk does (also for root).
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The first error box is answered Retry and the second Cancel, which gives exactly two attempts.
  msgs.pushAnswer(ui::MsgResult::Retry);
  msgs.pushAnswer(ui::MsgResult::Cancel);
  const bool written = writeWholeFile(msgs, path, std::string(4096, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  ASSERT_EQ(msgs.shown().size(), 2u);  // Retry wrote again and failed again
  EXPECT_EQ(msgs.shown()[0].title, "ディスクエラー");
  EXPECT_EQ(msgs.beepCount(), 4);
  // The old contents survive the failed write untouched.
  EXPECT_EQ(slurp(path), "old contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind

  // A folder that does not exist is a disk error with its own text.
  msgs.clear();
  // One Cancel ends the single error shown for the missing folder.
  msgs.pushAnswer(ui::MsgResult::Cancel);
  EXPECT_FALSE(writeWholeFile(msgs, dir / "missing" / "a.txt", "x"));
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "指定されたパスが存在しません。");
}

}  // namespace
}  // namespace lobirex::data
