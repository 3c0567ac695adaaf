// SPDX-License-Identifier: GPL-3.0-or-later
// Graph files that are damaged, out of range or too large for their slots: what the reader
// refuses or neutralises and what the writer refuses to save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "core/graph_file.h"
#include "core/graph_file_slots.h"
#include "core/startup_defaults.h"
#include "graph_file_fixture.h"
#include "platform/fs/binary_stream.h"
#include "platform/fs/files.h"
#include "support/graph_file_encoder.h"
#include "support/maximal_document.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::core {
namespace {

TEST_F(GraphFileTest, FindLastStyledTraceBoundsTheStoredSeries) {
  auto doc = startupDocument();
  EXPECT_EQ(FindLastStyledTrace(*doc), 0);
  doc->series[40].SeriesSymOut = kTrue;
  doc->series[45].SeriesLineWidth = 0.3005f;  // within the tolerance
  EXPECT_EQ(FindLastStyledTrace(*doc), 40);
  EXPECT_TRUE(graphFileImage(*doc).bytes == GraphFileEncoder::encode(*doc, 252));
  auto back = startupDocument();
  ASSERT_TRUE(readGraphImage(graphFileImage(*doc).bytes, *back));
  EXPECT_EQ(back->series[40].SeriesSymOut, kTrue);
}

// Repairable fields are mended, not trusted.
TEST_F(GraphFileTest, OutOfRangeReferencesAreNeutralised) {
  auto src = versionFixtureDocument();
  src->lines[1].LineAxis = 20;
  src->texts[1].TextAxis = -3;
  src->series[1].SeriesAxisNo = 11;
  src->specLines[1].SpecLineSetNo = 12;
  for (std::int16_t current : {0, 12}) {
    src->CurrentAxis = current;
    src->CurrentAxisOnly = kTrue;
    auto doc = startupDocument();
    ASSERT_TRUE(readGraphImage(GraphFileEncoder::encode(*src, 252), *doc));
    EXPECT_EQ(doc->lines[1].LineAxis, 4);
    EXPECT_EQ(doc->texts[1].TextAxis, 4);
    EXPECT_EQ(doc->series[1].SeriesAxisNo, 0);
    EXPECT_EQ(doc->specLines[1].SpecLineSetNo, 1);
    EXPECT_EQ(doc->CurrentAxis, 1);
    EXPECT_EQ(doc->CurrentAxisOnly, kFalse);
  }
}

TEST_F(GraphFileTest, ObjectCountsAtTheEndOfTheFileReadAsNone) {
  auto src = versionFixtureDocument();
  std::string bytes = GraphFileEncoder::encode(*src, 210);
  bytes.resize(GraphFileEncoder::offsets(*src, 210).section[7]);  // ends after the pool
  auto doc = startupDocument();
  doc->LineCount = 5;
  ASSERT_TRUE(readGraphImage(bytes, *doc));
  EXPECT_EQ(doc->LineCount, 0);
  EXPECT_EQ(doc->RectCount, 0);
  EXPECT_EQ(doc->TextCount, 0);
  EXPECT_EQ(doc->TraceCount, 1);
}

// A damaged file fails with the caller's message and leaves the open document as it was.
TEST_F(GraphFileTest, DamagedFilesAreRejectedAndChangeNothing) {
  const auto src = versionFixtureDocument();
  const std::string good = GraphFileEncoder::encode(*src, 252);
  const auto off = GraphFileEncoder::offsets(*src, 252);
  struct Case {
    const char* name;
    std::string bytes;
  };
  auto patched16 = [&](std::size_t at, std::int16_t v) {
    std::string b = good;
    GraphFileEncoder::put16(b, at, v);
    return b;
  };
  auto patched32 = [&](std::size_t at, std::uint32_t v) {
    std::string b = good;
    GraphFileEncoder::put32(b, at, v);
    return b;
  };
  const std::size_t trace1 = off.section[5] + 6;
  const Case cases[] = {
      {"empty file", ""},
      {"header only", good.substr(0, 3)},
      {"cut inside an axis block", good.substr(0, 100)},
      {"cut inside the point pool", good.substr(0, off.section[6] + 4)},
      {"cut inside the scale labels", good.substr(0, off.section[16] + 10)},
      {"axis count 11", patched16(2, 11)},
      {"axis count -1", patched16(2, -1)},
      {"negative title length", patched16(8, -2)},
      // Axis 1: fixed fields, the title "軸1" (5 bytes) and the font name "Arial" (7 bytes).
      {"legend count 101", patched16(4 + 120, 101)},
      {"limit line count 51", patched16(off.section[1], 51)},
      {"series count 101", patched16(off.section[3], 101)},
      {"trace count 101", patched16(off.section[5], 101)},
      {"pool next 0", patched32(off.section[5] + 2, 0)},
      {"pool larger than the file", patched32(off.section[5] + 2, 1000)},
      {"pool above a million points", patched32(off.section[5] + 2, 2'000'000)},
      {"trace past the pool", patched32(trace1 + 4, 3)},
      {"trace before the pool", patched32(trace1, 0)},
      {"trace of 36002 points", patched32(trace1 + 4, 36002)},
      {"line count 101", patched16(off.section[7], 101)},
      {"scale label count 101", patched16(off.section[16], 101)},
      {"not a finite float", patched32(off.section[6], 0x7FC00000)},
      {"infinite frame width", patched32(4 + 1536 + 15, 0x7F800000)},
      // No program ever wrote a version of 0 or less.
      {"version 0", patched16(0, 0)},
      {"version -1", patched16(0, -1)},
      {"version -32768", patched16(0, -32768)},
  };
  const auto path = folder / "bad.lxc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, c.bytes);
    auto doc = testing::MaximalDocumentBuilder().build();
    const auto before = testing::MaximalDocumentBuilder().build();
    messages.clear();
    const FileStatus st = LoadGraphFile(*doc, path, messages);
    expectDamaged(st, messages);
    expectSameStoredContent(*before, *doc);
  }
}

TEST_F(GraphFileTest, UnreadableFileAsksToRetryAndFailsOnCancel) {
  auto doc = startupDocument();
  messages.pushAnswer(MsgResult::Retry);
  messages.pushAnswer(MsgResult::Cancel);
  const FileStatus st = LoadGraphFile(*doc, folder / "no-such-folder" / "g.lxc", messages);
  EXPECT_EQ(st.status, 1);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text, "指定されたパスが存在しません。");
  EXPECT_EQ(messages.shown()[0].title, "ディスクエラー");
  EXPECT_EQ(messages.beepCount(), 4);

  messages.clear();
  messages.pushAnswer(MsgResult::Cancel);
  EXPECT_EQ(SaveGraphFile(*doc, folder / "no-such-folder" / "g.lxc", messages).message,
            "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_EQ(messages.shown().size(), 1u);
}

// A save to a pipe is refused with the save's message and no disk-error box to retry; a save
// to a link writes the graph where the link points and keeps the link.
TEST_F(GraphFileTest, SaveWritesThroughLinksAndRefusesPipes) {
  const auto doc = versionFixtureDocument();
  const auto pipe = folder / "pipe.lxc";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const FileStatus refused = SaveGraphFile(*doc, pipe, messages);
  EXPECT_EQ(refused.message, "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));

  std::filesystem::create_directory(folder / "real");
  std::filesystem::create_symlink("real/graph.lxc", folder / "link.lxc");
  ASSERT_TRUE(SaveGraphFile(*doc, folder / "link.lxc", messages).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.lxc"));
  EXPECT_EQ(readBytes(folder / "real/graph.lxc"), graphFileImage(*doc).bytes);
}

// A record too long for its slot refuses the save, names what is too long and leaves the
// target as it was.
TEST_F(GraphFileTest, SlotOverflowRefusesTheSaveAndKeepsTheTarget) {
  struct Case {
    const char* name;
    void (*spoil)(Document&);
    const char* message;
  };
  const Case cases[] = {
      {"legend entries",
       [](Document& d) {
         d.axes[3].LegendCount = 100;
         for (int k = 1; k <= 100; ++k)
           d.axes[3].legendEntries[static_cast<std::size_t>(k)].LegendEntryText = "系列名称ＡＢ";
       },
       "座標軸 3 "},
      {"long title", [](Document& d) { d.axes[2].MainTitleText = std::string(1400, 'x'); },
       "座標軸 2 "},
      {"text object",
       [](Document& d) {
         d.texts[1].TextString.clear();
         for (int i = 0; i < 71; ++i) d.texts[1].TextString += "字";
       },
       "文字 1 "},
      {"default font",
       [](Document& d) { d.DefaultFontName = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳ"; },
       "既定のフォント名"},
      {"scale labels",
       [](Document& d) {
         d.axes[4].ScaleLabelCount = 100;
         for (int k = 1; k <= 100; ++k) {
           d.axes[4].scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText = "-123.456789";
           d.axes[4].scaleLabels[static_cast<std::size_t>(k)].ScaleLabelFontName = "ＭＳ ゴシック";
         }
       },
       "座標軸 4 "},
      {"full trace path",
       [](Document& d) { d.traces[1].TraceFile = "/d/" + std::string(1100, 'p'); }, "データ 1 "},
      // The reader refuses such a file: it is not written either.
      {"trace of 36002 points",
       [](Document& d) {
         d.TraceCount = 1;
         d.traces[1].TraceStart = 1;
         d.traces[1].TracePoints = 36002;
         d.PoolNext = 36003;
         d.PoolAngle.assign(36003, 1.0f);
         d.PoolAmp.assign(36003, -3.0f);
       },
       "36001個以下"},
      {"value that is not a number", [](Document& d) { d.axes[1].FrameLineWidth = std::nanf(""); },
       "数値が不正"},
  };
  const auto path = folder / "keep.lxc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, "previous content");
    auto doc = versionFixtureDocument();
    c.spoil(*doc);
    const FileStatus st = SaveGraphFile(*doc, path, messages);
    EXPECT_EQ(st.status, 1);
    EXPECT_NE(st.message.find(c.message), std::string::npos) << st.message;
    EXPECT_EQ(readBytes(path), "previous content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
  }
  // At the limits the records still fit.
  auto doc = versionFixtureDocument();
  doc->texts[1].TextString.clear();
  for (int i = 0; i < 70; ++i) doc->texts[1].TextString += "字";
  doc->texts[1].TextFontName.clear();
  doc->DefaultFontName = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲ";
  ASSERT_TRUE(SaveGraphFile(*doc, path, messages).ok());
  auto back = startupDocument();
  ASSERT_TRUE(LoadGraphFile(*back, path, messages).ok());
  EXPECT_EQ(back->texts[1].TextString, doc->texts[1].TextString);
}

// Writer and reader draw the line between a full axis block and one that runs past its slot
// at the same place: the longest title the writer saves is read back equal, one more
// character is refused by the writer and, written by the independent encoder, by the reader.
TEST_F(GraphFileTest, AxisBlockSlotIsOneRuleForWriterAndReader) {
  auto doc = startupDocument();
  doc->AxisCount = 1;
  doc->axes[1].AxisKind = stored(AxisKind::Rect);
  for (std::string* t : {&doc->axes[1].ScaleNumberFontName, &doc->axes[1].AngleTitleFontName,
                         &doc->axes[1].AmpTitleFontName, &doc->axes[1].MainTitleFontName,
                         &doc->axes[1].SubTitleFontName, &doc->axes[1].LegendFontName}) {
    t->clear();
  }
  std::size_t longest = 0;
  for (std::size_t n = 1200; n < 1600 && longest == 0; ++n) {
    doc->axes[1].MainTitleText = std::string(n, 'x');
    if (!graphFileImage(*doc).ok()) longest = n - 1;
  }
  ASSERT_GT(longest, 0u);

  doc->axes[1].MainTitleText = std::string(longest, 'x');
  const GraphImage fits = graphFileImage(*doc);
  ASSERT_TRUE(fits.ok());
  EXPECT_EQ(fits.bytes, GraphFileEncoder::encode(*doc, 252));
  auto back = startupDocument();
  ASSERT_TRUE(readGraphImage(fits.bytes, *back));
  EXPECT_EQ(back->axes[1].MainTitleText, doc->axes[1].MainTitleText);

  doc->axes[1].MainTitleText = std::string(longest + 1, 'x');
  EXPECT_NE(graphFileImage(*doc).error.find("座標軸 1 "), std::string::npos);
  // The block's last field now lies on the limit-line count behind the slot (0 as well), so
  // only the slot rule tells the file is damaged.
  auto spoilt = startupDocument();
  EXPECT_FALSE(readGraphImage(GraphFileEncoder::encode(*doc, 252), *spoilt));
}

TEST_F(GraphFileTest, PaperNoPrinterHoldsCountsAsNoPaperStored) {
  const auto src = versionFixtureDocument();
  const std::string good = GraphFileEncoder::encode(*src, 252);
  const std::size_t paper = GraphFileEncoder::offsets(*src, 252).section[4] + 4;
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float width, height;
    bool taken;
  } cases[] = {
      {420.0f, 297.0f, true}, {3276.7f, 841.0f, true}, {50.0f, 300.0f, false},
      {1e38f, 300.0f, false}, {300.0f, 1e38f, false},  {3277.0f, 300.0f, false},
      {nan, 300.0f, false},   {300.0f, nan, false},    {inf, 300.0f, false},
      {-inf, 300.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    std::string bytes = good;
    GraphFileEncoder::put32(bytes, paper, std::bit_cast<std::uint32_t>(c.width));
    GraphFileEncoder::put32(bytes, paper + 4, std::bit_cast<std::uint32_t>(c.height));
    auto doc = startupDocument();
    doc->PaperWidthMm = 210.0f;
    doc->PaperHeightMm = 148.0f;
    ASSERT_TRUE(readGraphImage(bytes, *doc));
    EXPECT_EQ(doc->PaperWidthMm, c.taken ? c.width : 210.0f);
    EXPECT_EQ(doc->PaperHeightMm, c.taken ? c.height : 148.0f);
  }
}

// A file longer than the largest graph file is refused before it is read: no time, no
// memory, and the bad-file message rather than a disk error.
// The highest resident size the process has had so far, in KiB.
long peakResidentKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(GraphFileTest, FilesLongerThanTheFormatAreRefusedUnread) {
  for (const std::uint64_t size :
       {kMaxGraphFileBytes + 1, std::uint64_t{100} << 20, std::uint64_t{1} << 30}) {
    SCOPED_TRACE(size);
    const auto path = folder / "huge.lxc";
    // Sparse: the valid header of an empty graph, then a hole.
    writeBytes(path, graphFileImage(*startupDocument()).bytes);
    std::filesystem::resize_file(path, size);
    auto doc = versionFixtureDocument();
    messages.clear();
    const long peakBefore = peakResidentKib();
    const FileStatus st = LoadGraphFile(*doc, path, messages);
    expectDamaged(st, messages);
    EXPECT_EQ(doc->AxisCount, 4);
    // Refused before it is read: the process's peak memory does not grow by the file.
    EXPECT_LT(peakResidentKib() - peakBefore, 64 * 1024);
  }
  // The bound is the format's: the largest document stays well inside it.
  EXPECT_LT(graphFileImage(*testing::MaximalDocumentBuilder().build()).bytes.size(),
            kMaxGraphFileBytes);
  EXPECT_LT(kMaxGraphFileBytes, std::uint64_t{20} << 20);
}

TEST_F(GraphFileTest, TwoPointLineIsStoredAsLinearForOlderReaders) {
  auto doc = startupDocument();
  doc->SpecLineCount = 2;
  doc->specLines[1] = SpecLine{kLimitTwoPoint, 0.0f, 90.0f, -10.0f, -40.0f};
  doc->specLines[2] = SpecLine{kLimitTwoPoint, 5.0f, 5.0f, -10.0f, -40.0f};
  std::string bytes = graphFileImage(*doc).bytes;
  GraphFileEncoder::put16(bytes, 0, 234);
  auto old = startupDocument();
  ASSERT_TRUE(readGraphImage(bytes, *old));
  EXPECT_EQ(old->specLines[1].SpecLineFunc, kLimitLinear);
  EXPECT_FLOAT_EQ(old->specLines[1].SpecLineA, -30.0f / 90.0f);
  EXPECT_FLOAT_EQ(old->specLines[1].SpecLineB, -10.0f);
  EXPECT_EQ(old->specLines[2].SpecLineA, 0.0f);
  EXPECT_EQ(old->specLines[2].SpecLineB, 0.0f);
}

}  // namespace
}  // namespace lobirex::core
