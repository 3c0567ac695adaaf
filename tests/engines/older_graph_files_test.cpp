// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/older_graph_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/startup_defaults.h"
#include "engines/older_file_frame.h"
#include "fuzz/older_graph_property.h"
#include "support/older_file_encoder.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::engines {
namespace {

using namespace core;
using testing::Area;
using testing::olderFile;
using testing::OlderTail;
using testing::OlderTrace;

OfferedFonts machineFonts() {
  OfferedFonts fonts;
  fonts.FontList = {"", "Arial", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝"};
  fonts.FontCount = 4;
  return fonts;
}

std::unique_ptr<Document> startupDocument() {
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc);
  return doc;
}

Area rectHeader(const std::vector<float>& floatSteps, const std::vector<int>& intSteps, int marker,
                int legendFrame = 1, std::string_view font = "Arial",
                const std::string& mainTitle = "主題") {
  Area a;
  a.s(mainTitle).s("副題").s("周波数(MHz)").s("レベル(dB)");
  for (float v : {0.0f, 180.0f, 150.0f, 30.0f, 0.0f, -40.0f, 100.0f, 40.0f}) a.f(v);
  for (float v : floatSteps) a.f(v);
  for (int v : intSteps) a.h(v);
  testing::commonHeader(a, 2, legendFrame, font);
  a.h(marker);
  if (marker == 10001 || marker == 10002) a.f(12.5f).f(-3.0f);
  return a;
}

OlderTail twoTraces() {
  OlderTail tail;
  tail.specLineCount = 2;
  OlderTrace t1;
  t1.points = 2;
  t1.legend = "水平偏波";
  OlderTrace t2;
  t2.start = 3;
  t2.points = 1;
  t2.color = 0x00FF00;
  t2.path = "C:\\data\\b.pdt";
  tail.traces = {t1, t2};
  tail.points = {{-90.0f, -3.0f}, {0.0f, 0.0f}, {90.0f, -20.0f}};
  return tail;
}

class OlderGraphFileTest : public ::testing::Test {
 protected:
  bool read(OlderFileKind kind, const std::string& bytes, Document& doc) {
    return readOlderGraphImage(kind, bytes, doc, fonts);
  }
  OfferedFonts fonts = machineFonts();
  lobirex::fs::testing::TempFolder folder;
  ui::ScriptedMessageService messages;
};

TEST_F(OlderGraphFileTest, RectangularFileBecomesOneAxisDocument) {
  auto doc = startupDocument();
  doc->series[50].SeriesLineColor = 0x123456;
  doc->axes[1].MainTitleFontBold = kTrue;
  doc->LineCount = 4;
  ASSERT_TRUE(read(OlderFileKind::Rect,
                   olderFile(rectHeader({30, 10, 15, 5}, {}, 10002),
                             [] {
                               OlderTail t = twoTraces();
                               t.writeLegendEntries = true;
                               t.legendEntries = {{"A", -1}, {"B", 0}, {"C", -1}};
                               return t;
                             }()),
                   *doc));
  const Axis& ax = doc->axes[1];
  EXPECT_EQ(doc->AxisCount, 1);
  EXPECT_EQ(ax.AxisKind, stored(AxisKind::Rect));
  EXPECT_EQ(ax.AngleTitleText, "周波数(MHz)");
  EXPECT_EQ(ax.RectXRight, 180.0f);
  EXPECT_EQ(ax.RectXStep, 30.0f);
  EXPECT_EQ(ax.RectYMinorStep, 5.0f);
  EXPECT_EQ(ax.GridLineWidth, 0.6f);
  EXPECT_EQ(ax.GridLineColor, 0x112233u);
  EXPECT_EQ(ax.LegendFrameOn, kTrue);  // a stored 1 is a set flag
  EXPECT_EQ(ax.LegendOffsetX, 12.5f);
  EXPECT_EQ(ax.LegendCount, 3);  // the entries behind the points replace the trace entries
  EXPECT_EQ(ax.legendEntries[2].LegendEntryText, "B");
  EXPECT_EQ(ax.RebuildScaleLabels, kTrue);
  EXPECT_EQ(ax.MainTitleFontBold, kTrue);  // not stored: kept
  EXPECT_EQ(doc->LineCount, 0);
  EXPECT_EQ(doc->SpecLineCount, 2);
  EXPECT_EQ(doc->specLines[2].SpecLineB, -2.0f);
  EXPECT_EQ(doc->specLineSets[1].SpecLineSetColor, 0x00FF00u);
  EXPECT_EQ(doc->specLineSets[2].SpecLineSetType, kLineShortDash);
  EXPECT_EQ(doc->TraceCount, 2);
  EXPECT_EQ(doc->PoolNext, 4);
  EXPECT_EQ(doc->PoolAmp[3], -20.0f);
  EXPECT_EQ(doc->traces[2].TraceFile, "C:\\data\\b.pdt");
  EXPECT_EQ(doc->series[2].SeriesLineColor, 0x00FF00u);
  EXPECT_EQ(doc->series[2].SeriesLineType, 1);  // from the file
  EXPECT_EQ(doc->series[3].SeriesLineType, kLineLongDash);
  EXPECT_EQ(doc->series[6].SeriesLineType, kLineDashDotDot);
  EXPECT_EQ(doc->series[7].SeriesLineType, kLineSolid);
  EXPECT_EQ(doc->series[50].SeriesLineColor, 0x123456u);  // colors past the traces stay
}

TEST_F(OlderGraphFileTest, StepBlockFormatIsDetected) {
  struct Case {
    std::vector<float> floats;
    std::vector<int> ints;
    float xStep, yStep, xMinor, yMinor;
  };
  const Case cases[] = {
      {{30, 10, 15, 5}, {}, 30, 10, 15, 5},
      {{}, {10, 10, 5, 5}, 10, 10, 5, 5},
      // 30 is no multiple of 7: the first 8 bytes are read again as integers.
      {{30, 10, 7, 4}, {}, 0, 16880, 0, 16672},
  };
  for (const Case& c : cases) {
    auto doc = startupDocument();
    std::string bytes = olderFile(rectHeader(c.floats, c.ints, 9999), twoTraces());
    const bool ok = read(OlderFileKind::Rect, bytes, *doc);
    if (c.xStep == 0) {
      EXPECT_FALSE(ok) << "a zero step is a damaged file";
      continue;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(doc->axes[1].RectXStep, c.xStep);
    EXPECT_EQ(doc->axes[1].RectYStep, c.yStep);
    EXPECT_EQ(doc->axes[1].RectXMinorStep, c.xMinor);
    EXPECT_EQ(doc->axes[1].RectYMinorStep, c.yMinor);
    EXPECT_EQ(doc->axes[1].LegendOffsetX, 0.0f);  // no marker
    EXPECT_EQ(doc->axes[1].LegendCount, 2);
  }
}

TEST_F(OlderGraphFileTest, UnknownFontsAndMissingSpecLines) {
  auto doc = startupDocument();
  OlderTail tail = twoTraces();
  tail.specLineCount = 31;
  ASSERT_TRUE(read(OlderFileKind::Rect,
                   olderFile(rectHeader({30, 10, 15, 5}, {}, 10001, 0, "Nofont"), tail), *doc));
  EXPECT_EQ(doc->axes[1].ScaleNumberFontName, "ＭＳ 明朝");
  EXPECT_EQ(doc->axes[1].AngleTitleFontName, "ＭＳ ゴシック");
  EXPECT_EQ(doc->axes[1].LegendFrameOn, 0);
  EXPECT_EQ(doc->SpecLineCount, 0);
  EXPECT_EQ(doc->specLineSets[1].SpecLineSetType, kLineSolid);
  EXPECT_EQ(doc->specLineSets[1].SpecLineSetWidth, 0.3f);
  EXPECT_EQ(doc->axes[1].SpecLinesOnAxis, kTrue);
}

Area polarHeader(int marker, int arrowFlag, int gridStyle = 1) {
  Area a;
  a.s("極").s("").s("角度").s("(dBi)");
  a.f(0.0f).f(-40.0f).f(10.0f).f(5.0f).h(3).f(0.0f).f(30.0f).f(10.0f).h(1).h(2);
  a.f(50.0f).f(100.0f).f(120.0f);
  testing::commonHeader(a, gridStyle, 0);
  a.h(marker);
  if (marker == 10001 || marker == 10002) a.f(2.0f).f(3.0f);
  if (marker == 10002) a.h(arrowFlag);
  return a;
}

TEST_F(OlderGraphFileTest, PolarFileShiftsGridAndSetsArrow) {
  for (int marker : {10001, 10002, 0}) {
    SCOPED_TRACE(marker);
    auto doc = startupDocument();
    OlderTail tail = twoTraces();
    tail.writeLegendEntries = marker == 10002;  // that marker has the entries at the end
    ASSERT_TRUE(read(OlderFileKind::Polar, olderFile(polarHeader(marker, 0), tail), *doc));
    const Axis& ax = doc->axes[1];
    EXPECT_EQ(ax.AxisKind, stored(AxisKind::Polar));
    EXPECT_EQ(ax.PolarHalfFlag, kFalse);
    EXPECT_EQ(ax.AxisGridStyle, 5);
    EXPECT_EQ(ax.PolarScaleNumberPos, 3);
    EXPECT_EQ(ax.PolarDirArrowShown, marker == 10002 ? kFalse : kTrue);
    EXPECT_EQ(ax.LegendOffsetY, marker == 0 ? 0.0f : 3.0f);
    EXPECT_NEAR(ax.PolarDirArrowHeadLen, 1.745f, 0.001f);
  }
  auto doc = startupDocument();
  EXPECT_FALSE(read(OlderFileKind::Polar, olderFile(polarHeader(0, 0, 32764), twoTraces()), *doc));
}

Area halfPolarHeader(bool marker) {
  Area a;
  a.s("半円").s("").s("").s("");
  a.f(0.0f).f(-40.0f).f(10.0f).f(5.0f).f(0.0f).f(30.0f).f(10.0f).h(1).h(1);
  a.f(50.0f).f(100.0f).f(120.0f);
  testing::commonHeader(a, 0, 0);
  if (marker)
    a.h(10002).f(1.0f).f(2.0f).h(0);
  else
    a.f(12.5f).f(-3.0f);
  return a;
}

TEST_F(OlderGraphFileTest, HalfPolarFileFindsOffsetsWithOrWithoutMarker) {
  const auto header = halfPolarHeader;
  auto doc = startupDocument();
  doc->axes[1].PolarScaleNumberPos = 6;
  ASSERT_TRUE(read(OlderFileKind::HalfPolar, olderFile(header(false), twoTraces()), *doc));
  EXPECT_EQ(doc->axes[1].AxisKind, stored(AxisKind::HalfPolar));
  EXPECT_EQ(doc->axes[1].PolarHalfFlag, kTrue);
  EXPECT_EQ(doc->axes[1].LegendOffsetX, 12.5f);
  EXPECT_EQ(doc->axes[1].LegendOffsetY, -3.0f);
  EXPECT_EQ(doc->axes[1].PolarDirArrowShown, kTrue);
  EXPECT_EQ(doc->axes[1].PolarScaleNumberPos, 6);
  EXPECT_EQ(doc->axes[1].AxisGridStyle, 4);
  OlderTail tail = twoTraces();
  tail.writeLegendEntries = true;
  tail.legendEntries = {{"X", -1}};
  ASSERT_TRUE(read(OlderFileKind::HalfPolar, olderFile(header(true), tail), *doc));
  EXPECT_EQ(doc->axes[1].LegendOffsetX, 1.0f);
  EXPECT_EQ(doc->axes[1].PolarDirArrowShown, kFalse);
  EXPECT_EQ(doc->axes[1].LegendCount, 1);
}

// The older trace area keeps a path as long as its 16-bit count allows; the current layout's
// full-path slot holds 1054 bytes. A longer path opens whole, and the save names the trace
// instead of cutting the path: the fuzz targets' property allows exactly that refusal.
TEST_F(OlderGraphFileTest, TracePathPastTheCurrentSlotOpensAndItsSaveNamesTheTrace) {
  const std::pair<OlderFileKind, Area> kinds[] = {
      {OlderFileKind::Rect, rectHeader({30, 10, 15, 5}, {}, 10001)},
      {OlderFileKind::Polar, polarHeader(10001, 0)},
      {OlderFileKind::HalfPolar, halfPolarHeader(false)},
  };
  for (const auto& [kind, header] : kinds) {
    for (const std::size_t length : {1054u, 1055u, 20000u}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(kind) << ", " << length);
      OlderTail tail = twoTraces();
      tail.traces[1].path = "C:\\" + std::string(length - 3, 'p');
      const std::string bytes = olderFile(header, tail);
      auto doc = startupDocument();
      ASSERT_TRUE(read(kind, bytes, *doc));
      EXPECT_EQ(doc->traces[2].TraceFile.size(), length);
      const GraphImage image = graphFileImage(*doc);
      if (length == 1054) {
        EXPECT_TRUE(image.ok()) << image.error;
      } else {
        EXPECT_EQ(image.error, "データ 2 のファイル名が長すぎるため、保存できません。");
      }
      EXPECT_TRUE(fuzz::olderGraphPropertyHolds(kind, bytes));
    }
  }
  // Any other refusal breaks the property.
  EXPECT_FALSE(fuzz::olderFileRefusalAllowed(
      "座標軸 1 の目盛文字の数または文字数が多すぎるため、保存できません。"));
  for (const char* unnumbered : {"データ  のファイル名が長すぎるため、保存できません。",
                                 "データ のファイル名が長すぎるため、保存できません。"}) {
    EXPECT_FALSE(fuzz::olderFileRefusalAllowed(unnumbered));
  }
}

TEST_F(OlderGraphFileTest, DamagedFilesLeaveTheDocumentUntouched) {
  const std::string good = olderFile(rectHeader({30, 10, 15, 5}, {}, 10001), twoTraces());
  OlderTail outside = twoTraces();
  outside.traces[1].points = 2;  // runs past the pool
  OlderTail many = twoTraces();
  many.traces.resize(101);
  OlderTail noPool = twoTraces();
  noPool.poolNext = 0;
  OlderTail gap = twoTraces();  // trace 2 leaves pool index 3 unowned
  gap.traces[1].start = 4;
  gap.points.emplace_back(1.0f, 1.0f);
  OlderTail pastLast = twoTraces();  // PoolNext one point past the last trace
  pastLast.points.emplace_back(1.0f, 1.0f);
  const std::pair<const char*, std::string> cases[] = {
      {"truncated header", good.substr(0, 40)},
      {"truncated points", good.substr(0, good.size() - 4)},
      {"zero integer step", olderFile(rectHeader({}, {10, 0, 5, 5}, 0), twoTraces())},
      {"trace outside the pool", olderFile(rectHeader({30, 10, 15, 5}, {}, 0), outside)},
      {"101 traces", olderFile(rectHeader({30, 10, 15, 5}, {}, 0), many)},
      {"pool index 0", olderFile(rectHeader({30, 10, 15, 5}, {}, 0), noPool)},
      {"gap between traces", olderFile(rectHeader({30, 10, 15, 5}, {}, 0), gap)},
      {"pool past the last trace", olderFile(rectHeader({30, 10, 15, 5}, {}, 0), pastLast)},
      {"header running into the limit-line area",
       olderFile(rectHeader({30, 10, 15, 5}, {}, 0, 1, "Arial", std::string(2900, 'x')),
                 twoTraces())},
  };
  const auto path = folder / "bad.lxr";
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::ofstream(path, std::ios::binary) << bytes;
    auto doc = startupDocument();
    doc->AxisCount = 2;
    doc->axes[1].AxisKind = stored(AxisKind::Smith);
    messages.clear();
    const FileStatus st = LoadRectFile(*doc, path, messages, fonts);
    EXPECT_EQ(st.status, 1);
    EXPECT_EQ(st.message, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
    EXPECT_EQ(messages.beepCount(), 2);
    EXPECT_EQ(doc->AxisCount, 2);
    EXPECT_EQ(doc->axes[1].AxisKind, stored(AxisKind::Smith));
  }
  // Longer than any older file can be: refused unread (sparse files, no memory taken).
  for (const std::uint64_t size : {older::kMaxOlderFileBytes + 1, std::uint64_t{1} << 30}) {
    SCOPED_TRACE(size);
    std::ofstream(path, std::ios::binary) << good;
    std::filesystem::resize_file(path, size);
    auto doc = startupDocument();
    messages.clear();
    const FileStatus st = LoadRectFile(*doc, path, messages, fonts);
    EXPECT_EQ(st.message, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
    EXPECT_EQ(messages.beepCount(), 2);
    EXPECT_TRUE(messages.shown().empty());
  }
  std::ofstream(path, std::ios::binary) << good;
  auto doc = startupDocument();
  EXPECT_TRUE(LoadRectFile(*doc, path, messages, fonts).ok());
  EXPECT_EQ(doc->AxisCount, 1);
}

TEST_F(OlderGraphFileTest, MissingFileSaysSoAndFails) {
  auto doc = startupDocument();
  EXPECT_EQ(LoadPolarFile(*doc, folder / "none.lxp", messages, fonts).status, 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "ﾌｧｲﾙが見つかりません。");
  EXPECT_EQ(messages.shown()[0].title, "FILE NOT FOUND");
  EXPECT_EQ(doc->AxisCount, 0);
}

}  // namespace
}  // namespace lobirex::engines
