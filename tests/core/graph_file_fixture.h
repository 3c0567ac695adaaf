// SPDX-License-Identifier: GPL-3.0-or-later
// What the graph-file tests share: documents to save, byte helpers, the stored-content
// comparison and the fixture with its folder and message service.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "platform/fs/files.h"
#include "support/graph_file_encoder.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::core {

using testing::GraphFileEncoder;
using ui::MsgResult;

// Builds a document as the program starts. Load tests read into one of these, so a field the file
// does not supply keeps its startup value, and the version test compares against those values.
inline std::unique_ptr<Document> startupDocument() {
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc);
  return doc;
}

// Binary mode writes the bytes unchanged and truncates any existing file. The temporary stream is
// destroyed at the end of the statement, so the file is closed before this returns. A failed open
// is not reported.
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Only the bytes of fs::readFile are returned; its other results are not looked at.
inline std::string readBytes(const std::filesystem::path& path) {
  return fs::readFile(path).bytes;
}

// Everything the graph file stores, compared part by part so a failure names the part.
inline void expectSameStoredContent(const Document& a, const Document& b) {
  // A fatal assertion inside a void helper returns from this helper only, and the calling test
  // goes on. The counts must agree before the loop, because it indexes both documents by a's
  // count.
  ASSERT_EQ(a.AxisCount, b.AxisCount);
  // Axes are numbered from 1, so slot 0 is never compared.
  for (int i = 1; i <= a.AxisCount; ++i) {
    const Axis& x = a.axes[static_cast<std::size_t>(i)];
    const Axis& y = b.axes[static_cast<std::size_t>(i)];
    SCOPED_TRACE("axis " + std::to_string(i));
    // Each cast picks one stored part of the axis and uses that part's own equality. Together with
    // the trace above, a failure names both the axis and the part.
    EXPECT_TRUE(static_cast<const TextStyles&>(x) == y);
    EXPECT_TRUE(static_cast<const AxisTitles&>(x) == y);
    EXPECT_TRUE(static_cast<const AxisSettings&>(x) == y);
    EXPECT_TRUE(static_cast<const AxisLegend&>(x) == y);
    EXPECT_TRUE(static_cast<const RectScale&>(x) == y);
    EXPECT_TRUE(static_cast<const PolarScale&>(x) == y);
    EXPECT_TRUE(static_cast<const PolarDirArrow&>(x) == y);
    EXPECT_TRUE(static_cast<const SmithGrid&>(x) == y);
    EXPECT_EQ(x.ScaleLabelCount, y.ScaleLabelCount);
    // Legend entries and scale labels are compared only up to a's counts; entries past them are
    // not compared.
    for (int k = 1; k <= x.LegendCount; ++k) {
      EXPECT_TRUE(x.legendEntries[static_cast<std::size_t>(k)] ==
                  y.legendEntries[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= x.ScaleLabelCount; ++k) {
      // The cast limits the comparison to the ScaleLabelData part of each label.
      EXPECT_TRUE(static_cast<const ScaleLabelData&>(x.scaleLabels[static_cast<std::size_t>(k)]) ==
                  y.scaleLabels[static_cast<std::size_t>(k)])
          << "label " << k;
    }
  }
  EXPECT_TRUE(a.pageSettings().CurrentAxis == b.CurrentAxis);
  EXPECT_EQ(a.CurrentAxisOnly, b.CurrentAxisOnly);
  EXPECT_EQ(a.PaperWidthMm, b.PaperWidthMm);
  EXPECT_EQ(a.PaperHeightMm, b.PaperHeightMm);
  ASSERT_EQ(a.SpecLineCount, b.SpecLineCount);
  for (int k = 1; k <= a.SpecLineCount; ++k) {
    EXPECT_TRUE(a.specLines[static_cast<std::size_t>(k)] ==
                b.specLines[static_cast<std::size_t>(k)])
        << "limit line " << k;
  }
  EXPECT_TRUE(a.specLineSet() == b.specLineSet());
  // Every series slot up to kMaxSeries is compared, whatever count the file stores, so unused
  // series must match as well.
  for (int j = 1; j <= kMaxSeries; ++j) {
    EXPECT_TRUE(a.series[static_cast<std::size_t>(j)] == b.series[static_cast<std::size_t>(j)])
        << "series " << j;
  }
  ASSERT_EQ(a.TraceCount, b.TraceCount);
  for (int i = 1; i <= a.TraceCount; ++i) {
    EXPECT_TRUE(a.traces[static_cast<std::size_t>(i)] == b.traces[static_cast<std::size_t>(i)])
        << "trace " << i;
  }
  ASSERT_EQ(a.PoolNext, b.PoolNext);
  // Pool points run from 1 to PoolNext - 1. With PoolNext 3, as in the version fixture, points 1
  // and 2 are compared. The first mismatch adds one failure and stops the loop, so a large pool
  // cannot flood the output. The floats are compared exactly, with no tolerance.
  for (std::size_t p = 1; p < static_cast<std::size_t>(a.PoolNext); ++p) {
    if (a.PoolAngle[p] != b.PoolAngle[p] || a.PoolAmp[p] != b.PoolAmp[p]) {
      ADD_FAILURE() << "pool point " << p;
      break;
    }
  }
  // All four object counts are fatal checks, since the loop below reads each kind by a's count.
  ASSERT_EQ(a.LineCount, b.LineCount);
  ASSERT_EQ(a.RectCount, b.RectCount);
  ASSERT_EQ(a.EllipseCount, b.EllipseCount);
  ASSERT_EQ(a.TextCount, b.TextCount);
  // A single pass covers every object slot. The n > count test lets a slot past a kind's count
  // pass untested, so with LineCount 1 only lines[1] is compared.
  for (std::size_t k = 1; k <= kMaxObjects; ++k) {
    const int n = static_cast<int>(k);
    EXPECT_TRUE(n > a.LineCount || a.lines[k] == b.lines[k]) << "line " << k;
    EXPECT_TRUE(n > a.RectCount || a.rects[k] == b.rects[k]) << "rect " << k;
    EXPECT_TRUE(n > a.EllipseCount || a.ellipses[k] == b.ellipses[k]) << "ellipse " << k;
    EXPECT_TRUE(n > a.TextCount || a.texts[k] == b.texts[k]) << "text " << k;
  }
  EXPECT_TRUE(a.linePattern() == b.linePattern());
  EXPECT_TRUE(a.analysisSettings() == b.analysisSettings());
  EXPECT_EQ(a.DefaultFontBold, b.DefaultFontBold);
  EXPECT_EQ(a.DefaultFontItalic, b.DefaultFontItalic);
}

// A load that met a damaged file: status 1 and the bad-file message after two beeps, no box.
inline void expectDamaged(const FileStatus& st, const ui::ScriptedMessageService& messages) {
  // On a damaged file the report is two beeps with no box shown, together with status 1 and the
  // fixed bad-file text.
  EXPECT_EQ(st.status, 1);
  EXPECT_EQ(st.message, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
  EXPECT_EQ(messages.beepCount(), 2);
  EXPECT_TRUE(messages.shown().empty());
}

// A document with one axis of each kind and one object of each kind, whose owner axes are
// not the nearest, for the version fixtures.
inline std::unique_ptr<Document> versionFixtureDocument() {
  // Starts from the startup defaults, so every field set below is one that a given version may or
  // may not store.
  auto doc = startupDocument();
  Document& d = *doc;
  // AxisKind follows the axis number, which gives one axis of each of the four kinds. The version
  // test treats axis 1 as rectangular, 2 as polar and 4 as Smith.
  d.AxisCount = 4;
  for (int a = 1; a <= 4; ++a) {
    Axis& x = d.axes[static_cast<std::size_t>(a)];
    x.AxisKind = static_cast<std::int16_t>(a);
    x.MainTitleText = "軸" + std::to_string(a);
    x.FrameLineWidth = 0.7f;
    x.FrameLineColor = 0x123456;
    x.GridLineWidth = 0.1f;
    x.GridLineColor = 0x654321;
    x.LegendFillOn = kTrue;
    x.LegendFillColor = 0x808080;
    x.MainTitleShown = kFalse;
    x.SubTitleOffsetY = 4.5f;
    x.AmpTitleRotated = kTrue;
    x.ScaleNumberFontName = "Arial";
    x.ScaleNumberFontSize = 2.5f;
    x.ScaleNumberFontBold = kTrue;
    x.LegendFontItalic = kTrue;
    x.PolarRadius = 54.0f;
    // The centres sit at x = 100, 200, 300 and 400 on the row y = 100. The objects below, near
    // (400, 100), are nearest axis 4, or axis 3 when a version stores no Smith centre.
    x.PolarCenterX = 100.0f * static_cast<float>(a);
    x.PolarCenterY = 100.0f;
    x.PolarDirArrowHeadLen = 9.0f;
    x.PolarDirArrowColor = 0x00FF00;
    x.RectFrameLeft = 0.0f;
    x.RectFrameWidth = 20.0f;
    x.RectFrameBottom = 90.0f;
    x.RectFrameHeight = 20.0f;
    x.RectFold180 = kTrue;
    x.SmithGridPreset = 2;
    x.SmithGridLabelsShown = kFalse;
    x.SmithVswrLabelShown = kFalse;
    x.SmithVswrValue = 2.0f;
    x.ScaleLabelCount = 1;
    x.scaleLabels[1].ScaleLabelText = "0";
    x.scaleLabels[1].ScaleLabelFontName = "Arial";
    x.scaleLabels[1].ScaleLabelFontBold = kTrue;
  }
  d.SpecLineCount = 1;
  d.specLines[1] = SpecLine{kLimitTwoPoint, 0.0f, 90.0f, -10.0f, -40.0f, 1, 1, 5, 0.5f, 0.25f};
  // Axis 2 is left off the limit line; versions before 243 read back kTrue there.
  d.specLines[1].SpecLineOnAxis[2] = kFalse;
  // Setting 7 is stored only from version 243. The version test gives it other values before
  // reading, to see that older files leave it as it was.
  d.specLineSets[2] = {0x0000FF, kLineDashDot, 0.8f};
  d.specLineSets[7] = {0x00FFFF, kLineLongDash, 0.9f};
  d.series[1].SeriesLineColor = 0x0000FF;
  d.series[1].SeriesSymOut = kTrue;
  d.series[1].SeriesSmoothing = kTrue;
  d.series[1].SeriesSmoothNum = 9;
  d.series[1].SeriesMarkerType = kMarkerCircle;
  d.series[1].SeriesAngScale = 2.0f;
  d.series[1].SeriesDbToLinear = kTrue;
  d.PaperWidthMm = 250.0f;
  d.PaperHeightMm = 180.0f;
  d.TraceCount = 1;
  // Slot 0 of the pool is unused. Points 1 and 2 form the pool, PoolNext is the next free index,
  // and the trace starts at point 1 with 2 points.
  d.PoolNext = 3;
  d.PoolAngle = {0.0f, 1.0f, 2.0f};
  d.PoolAmp = {0.0f, -1.0f, -2.0f};
  d.traces[1] = {1, 2, "/data/short.pdt", 0.5f, 0.25f, 1, 2};
  d.LineCount = d.RectCount = d.TextCount = d.EllipseCount = 1;
  // Every object lies next to axis 4 but claims axis 2.
  d.lines[1] = {399.0f, 100.0f, 401.0f, 100.0f, 0x111111, 0.5f, kArrowEnd, 5.0f, 30.0f, 2};
  d.rects[1] = {399.0f, 99.0f, 401.0f, 101.0f, 0x222222, 0.5f, kTrue, 0x333333, 2};
  d.ellipses[1] = {399.0f, 99.0f, 401.0f, 101.0f, 0x444444, 0.5f, kTrue, 0x555555, 2};
  TextObject& t = d.texts[1];
  t.TextString = "Text";
  t.TextX1 = 399.0f;
  t.TextY1 = 101.0f;
  t.TextBoxRight = 401.0f;
  // The box corners and the end point hold different values, so the version test can tell a
  // derived TextX2 of 401 from the stored 402.
  t.TextBoxBottom = 99.0f;
  t.TextX2 = 402.0f;
  t.TextY2 = 98.0f;
  t.TextFontName = "Arial";
  t.TextBold = kTrue;
  t.TextDirection = 90;
  t.TextAxis = 2;
  // Each value here belongs to one threshold in the version test: DefaultFontBold from 252, range
  // output and start from 235, side lobe from 240, and marker spacing from 211.
  d.DefaultFontBold = kTrue;
  d.AnaOutRange1 = kTrue;
  d.AnaOutSideLobe2 = kTrue;
  d.AnaRange1Start = 7.0f;
  d.MarkerSpacing = 6.0f;
  return doc;
}

// Each test gets a fresh temporary folder, joined with / to name files, and a scripted message
// service. The service records the beeps and the boxes shown during the save and load calls.
class GraphFileTest : public ::testing::Test {
 protected:
  fs::testing::TempFolder folder;
  ui::ScriptedMessageService messages;
};

}  // namespace lobirex::core
