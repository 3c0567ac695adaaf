// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/older_graph_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
using testing::OlderCommonHeader;
using testing::olderFile;
using testing::OlderPolarHeader;
using testing::OlderRectHeader;
using testing::OlderTail;
using testing::OlderTrace;

// Eight list entries, the first of them empty, while FontCount is 7. Every font name the fixtures
// write is among the seven, except the deliberately unknown "Nofont".
OfferedFonts machineFonts() {
  OfferedFonts fonts;
  fonts.FontList = {"",          "Arial",   "ＭＳ ゴシック",   "ＭＳ Ｐゴシック",
                    "ＭＳ 明朝", "Century", "Times New Roman", "Verdana"};
  fonts.FontCount = 7;
  return fonts;
}

// A fresh document with the start-up defaults, the usual target of a read.
std::unique_ptr<Document> startupDocument() {
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc);
  return doc;
}

// The header area of an older rectangular file, in this order: four titles; eight scale values (x
// left, x right, frame width, frame left, y top, y bottom, frame height, frame bottom, as the
// field-by-field test maps them); the step block; the common header with grid style 2; and the
// 16-bit marker.
Area rectHeader(const std::vector<float>& floatSteps, const std::vector<int>& intSteps, int marker,
                int legendFrame = 1, std::string_view font = "Arial",
                const std::string& mainTitle = "主題") {
  Area a;
  a.s(mainTitle).s("副題").s("周波数(MHz)").s("レベル(dB)");
  for (float v : {0.0f, 180.0f, 150.0f, 30.0f, 0.0f, -40.0f, 100.0f, 40.0f}) a.f(v);
  // The tests fill only one of these two lists. Four floats take the same eight bytes as four
  // 16-bit integers, and the reader must tell the two layouts apart.
  for (float v : floatSteps) a.f(v);
  for (int v : intSteps) a.h(v);
  testing::commonHeader(a, 2, legendFrame, font);
  a.h(marker);
  // Only the markers 10001 and 10002 are followed by the two legend offsets. Any other value, such
  // as 9999 or 0, brings none, and the offsets read as 0.
  if (marker == 10001 || marker == 10002) a.f(12.5f).f(-3.0f);
  return a;
}

// Two traces over a three-point pool: trace 1 takes indexes 1 and 2, and trace 2 takes index 3.
// Trace 2 has its own colour and path, so a mix-up between the two trace records shows.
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

// Reads go straight through readOlderGraphImage with the offered fonts. The temporary folder and
// the scripted message service serve the tests that load through a file path and count beeps and
// shown messages.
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
  // Values the older layout does not hold, set beforehand. The read keeps the colour of series 50
  // and the bold main title, and resets LineCount to 0.
  doc->series[50].SeriesLineColor = 0x123456;
  doc->axes[1].MainTitleFontBold = kTrue;
  doc->LineCount = 4;
  ASSERT_TRUE(read(OlderFileKind::Rect,
                   olderFile(rectHeader({30, 10, 15, 5}, {}, 10002),
                             [] {
                               OlderTail t = twoTraces();
                               // Marker 10002 announces legend entries after the points. Three of
                               // them are written against two traces, so the count read there is
                               // told apart from the trace count.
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
  // The older layout stores one line width and colour, which the reader gives to both frame and
  // grid. addHeaderRows checks this field by field.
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
  // Three points at pool indexes 1 to 3 leave 4 as the next free index.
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
  // With floats, each major step is a multiple of its minor one (30 of 15, 10 of 5), which marks
  // the float layout. The second case writes the same eight bytes as four 16-bit integers.
  const Case cases[] = {
      {{30, 10, 15, 5}, {}, 30, 10, 15, 5},
      {{}, {10, 10, 5, 5}, 10, 10, 5, 5},
      // 30 is no multiple of 7: the first 8 bytes are read again as integers.
      {{30, 10, 7, 4}, {}, 0, 16880, 0, 16672},
  };
  for (const Case& c : cases) {
    auto doc = startupDocument();
    // Marker 9999 matches neither known marker, so no legend offsets follow and the legend comes
    // from the two trace records.
    std::string bytes = olderFile(rectHeader(c.floats, c.ints, 9999), twoTraces());
    const bool ok = read(OlderFileKind::Rect, bytes, *doc);
    // In the misread case, the bytes of 30.0f read as two little-endian 16-bit integers give 0 and
    // 16880, and those of 10.0f give 0 and 16672. The x step is then 0, and the read must fail.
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

// The polar kind block in writing order: amplitude outer 0, centre -40, step 10, minor step 5,
// scale-number position 3 (16-bit), top angle 0, angle step 30, minor step 10, direction 1, label
// mode 2. Then come radius 50 and centre 100, 120, the common header, and the marker.
Area polarHeader(int marker, int arrowFlag, int gridStyle = 1) {
  Area a;
  a.s("極").s("").s("角度").s("(dBi)");
  a.f(0.0f).f(-40.0f).f(10.0f).f(5.0f).h(3).f(0.0f).f(30.0f).f(10.0f).h(1).h(2);
  a.f(50.0f).f(100.0f).f(120.0f);
  testing::commonHeader(a, gridStyle, 0);
  a.h(marker);
  if (marker == 10001 || marker == 10002) a.f(2.0f).f(3.0f);
  // Only marker 10002 carries the 16-bit arrow flag, after the two offsets.
  if (marker == 10002) a.h(arrowFlag);
  return a;
}

// The stored grid style 1 reads as 5, a shift of 4. Without marker 10002 the arrow is shown. The
// arrow head is 2 degrees of arc on the 50 mm circle: 50 x 2 x pi / 180 = 1.745.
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
  // Stored grid style 32764 plus the shift of 4 is 32768, one past the largest signed 16-bit
  // value. The read must fail on it.
  EXPECT_FALSE(read(OlderFileKind::Polar, olderFile(polarHeader(0, 0, 32764), twoTraces()), *doc));
}

// Like the polar block but without the scale-number position: after the minor step come top angle,
// angle step, minor step, direction 1 and label mode 1. Without a marker, the two legend offsets
// follow the common header directly.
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

// Without a marker, the first two bytes after the common header belong to 12.5f and read as the
// 16-bit integer 0, not a marker, so the offsets are taken from there.
TEST_F(OlderGraphFileTest, HalfPolarFileFindsOffsetsWithOrWithoutMarker) {
  const auto header = halfPolarHeader;
  auto doc = startupDocument();
  // The half circle's file holds no scale-number position, so this 6 must survive the read. Stored
  // grid style 0 reads as 4.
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
  // The second read goes into the same document. Marker 10002 with arrow flag 0 hides the arrow,
  // and its single entry after the points replaces the two trace entries.
  ASSERT_TRUE(read(OlderFileKind::HalfPolar, olderFile(header(true), tail), *doc));
  EXPECT_EQ(doc->axes[1].LegendOffsetX, 1.0f);
  EXPECT_EQ(doc->axes[1].PolarDirArrowShown, kFalse);
  EXPECT_EQ(doc->axes[1].LegendCount, 1);
}

// The field-by-field fixtures: every field of a file holds a value that no other field holds
// (flags arranged so that two swapped ones differ), so a field read into its neighbour, two
// colours or flags swapped, or an area read one byte off fails naming the setting.
struct FieldCheck {
  // Numbers of every width (flags, codes, colours, floats) compare as doubles, exactly unless
  // a tolerance is given.
  template <class Expected, class Actual>
  FieldCheck(std::string name, Expected e, Actual a, double tol = 0.0)
      : field(std::move(name)),
        expected(static_cast<double>(e)),
        actual(static_cast<double>(a)),
        tolerance(tol) {}
  // The setting's name, printed on a mismatch. Fields of numbered items carry their index in
  // brackets, built by at().
  std::string field;
  // Every value is widened to double. A float field compared with the float it was written from
  // matches exactly, so a tolerance of 0 is enough for most rows.
  double expected;
  double actual;
  // The largest allowed difference. It is 0 unless a row passes one, as the derived arrow head
  // length does.
  double tolerance;
};
struct TextCheck {
  std::string field;
  std::string expected;
  std::string actual;
};
// Rows are collected first and checked together. EXPECT reports every mismatching setting in one
// run rather than stopping at the first.
struct FieldTable {
  std::vector<FieldCheck> numbers;
  std::vector<TextCheck> texts;
  void check() const {
    for (const FieldCheck& c : numbers) {
      // Nine significant digits tell any two distinct floats apart in the failure message.
      EXPECT_LE(std::fabs(c.actual - c.expected), c.tolerance)
          << c.field << ": expected " << std::setprecision(9) << c.expected << ", read "
          << c.actual;
    }
    for (const TextCheck& c : texts) EXPECT_EQ(c.actual, c.expected) << c.field;
  }
};

// Builds a numbered field name: at("TraceFile", 2) is "TraceFile(2)".
std::string at(const char* field, int index) {
  return std::string(field) + "(" + std::to_string(index) + ")";
}

// The document a fixture is read into holds other values than the reader sets where the
// start-up values would happen to match them.
std::unique_ptr<Document> primedDocument() {
  auto doc = startupDocument();
  Axis& ax = doc->axes[1];
  // Each primed value differs from what the reader sets: arrow start length 0.9 against 0.1, arc
  // 11 against 5, head angle 13 against 40. For the half circle, scale-number position 6 against
  // the file's 7 shows that the value is kept.
  ax.PolarScaleNumberPos = 6;
  ax.PolarDirArrowShown = 7;
  ax.PolarDirArrowStartLen = 0.9f;
  ax.PolarDirArrowArc = 11.0f;
  ax.PolarDirArrowColor = 0x777777;
  ax.PolarDirArrowWidth = 1.3f;
  ax.PolarDirArrowHeadLen = 9.0f;
  ax.PolarDirArrowHeadAngle = 13.0f;
  // The reader gives each read limit line set number 1 and zero deltas. Starting from 7, 2.5 and
  // 3.5 proves that these are written, not left at start-up values.
  for (SpecLine& l : doc->specLines) {
    l.SpecLineSetNo = 7;
    l.SpecLineDeltaA = 2.5f;
    l.SpecLineDeltaR = 3.5f;
  }
  return doc;
}

// Fields 7 to 21. The legend frame is stored as 1, which the reader turns into a set flag.
OlderCommonHeader distinctCommon(int gridStyle) {
  OlderCommonHeader c;
  // One width and one colour stand for frame and grid alike.
  c.frameWidth = 0.65f;
  c.frameColor = 0x0A0B0C;
  // Six different names, all offered, so no slot falls back and a swap of two slots changes the
  // result.
  c.fontNames = {"Century", "ＭＳ ゴシック", "ＭＳ Ｐゴシック",
                 "Verdana", "Arial",         "Times New Roman"};
  c.fontSizes = {3.25f, 3.5f, 3.75f, 4.25f, 4.5f, 4.75f};
  // Each colour differs from the frame colour and the legend frame colour, so a swapped colour
  // field shows.
  c.fontColors = {0x010203, 0x040506, 0x070809, 0x0A0B0D, 0x0E0F10, 0x111213};
  c.angleDecimals = 3;
  c.ampDecimals = 5;
  c.gridStyle = gridStyle;
  c.unused = 0x7E7E7E7E;
  c.legendShown = -1;
  c.legendPosition = 14;
  c.legendFrame = 1;
  c.legendLineLength = 8.5f;
  c.legendFrameWidth = 0.35f;
  c.legendFrameColor = 0x151617;
  return c;
}

// Fields 1 to 4 and 7 to 23 of axis 1; the grid style becomes the stored code + `gridShift`.
void addHeaderRows(FieldTable& t, const Axis& ax, const testing::OlderTitles& titles,
                   const OlderCommonHeader& c, int gridShift, float offsetX, float offsetY) {
  // Titles in file order, then the six font slots in header order: scale numbers, angle title,
  // amplitude title, main title, sub title, legend.
  t.texts.insert(t.texts.end(), {
                                    {"MainTitleText", titles[0], ax.MainTitleText},
                                    {"SubTitleText", titles[1], ax.SubTitleText},
                                    {"AngleTitleText", titles[2], ax.AngleTitleText},
                                    {"AmpTitleText", titles[3], ax.AmpTitleText},
                                    {"ScaleNumberFontName", c.fontNames[0], ax.ScaleNumberFontName},
                                    {"AngleTitleFontName", c.fontNames[1], ax.AngleTitleFontName},
                                    {"AmpTitleFontName", c.fontNames[2], ax.AmpTitleFontName},
                                    {"MainTitleFontName", c.fontNames[3], ax.MainTitleFontName},
                                    {"SubTitleFontName", c.fontNames[4], ax.SubTitleFontName},
                                    {"LegendFontName", c.fontNames[5], ax.LegendFontName},
                                });
  // LegendFrameOn expects kTrue rather than the stored 1. Both frame and grid rows expect the
  // single frame width and colour.
  t.numbers.insert(t.numbers.end(),
                   {
                       {"FrameLineWidth", c.frameWidth, ax.FrameLineWidth},
                       {"GridLineWidth", c.frameWidth, ax.GridLineWidth},
                       {"FrameLineColor", c.frameColor, ax.FrameLineColor},
                       {"GridLineColor", c.frameColor, ax.GridLineColor},
                       {"ScaleNumberFontSize", c.fontSizes[0], ax.ScaleNumberFontSize},
                       {"AngleTitleFontSize", c.fontSizes[1], ax.AngleTitleFontSize},
                       {"AmpTitleFontSize", c.fontSizes[2], ax.AmpTitleFontSize},
                       {"MainTitleFontSize", c.fontSizes[3], ax.MainTitleFontSize},
                       {"SubTitleFontSize", c.fontSizes[4], ax.SubTitleFontSize},
                       {"LegendFontSize", c.fontSizes[5], ax.LegendFontSize},
                       {"ScaleNumberFontColor", c.fontColors[0], ax.ScaleNumberFontColor},
                       {"AngleTitleFontColor", c.fontColors[1], ax.AngleTitleFontColor},
                       {"AmpTitleFontColor", c.fontColors[2], ax.AmpTitleFontColor},
                       {"MainTitleFontColor", c.fontColors[3], ax.MainTitleFontColor},
                       {"SubTitleFontColor", c.fontColors[4], ax.SubTitleFontColor},
                       {"LegendFontColor", c.fontColors[5], ax.LegendFontColor},
                       {"AngleDecimals", c.angleDecimals, ax.AngleDecimals},
                       {"AmpDecimals", c.ampDecimals, ax.AmpDecimals},
                       {"AxisGridStyle", c.gridStyle + gridShift, ax.AxisGridStyle},
                       {"LegendShown", c.legendShown, ax.LegendShown},
                       {"LegendPosition", c.legendPosition, ax.LegendPosition},
                       {"LegendFrameOn", kTrue, ax.LegendFrameOn},
                       {"LegendLineLength", c.legendLineLength, ax.LegendLineLength},
                       {"LegendFrameWidth", c.legendFrameWidth, ax.LegendFrameWidth},
                       {"LegendFrameColor", c.legendFrameColor, ax.LegendFrameColor},
                       {"LegendOffsetX", offsetX, ax.LegendOffsetX},
                       {"LegendOffsetY", offsetY, ax.LegendOffsetY},
                   });
}

// The limit-line and trace areas, with three legend entries after the points when
// `entriesAfterMarker` (one more than the traces, so the count read there shows too).
OlderTail distinctTail(bool entriesAfterMarker) {
  OlderTail tail;
  tail.specLineCount = 2;
  // Two limit lines with distinct function codes, ranges, coefficients and flags. Their continue
  // and shown flags are swapped between the lines, so reading one line's flags into the other
  // fails.
  tail.specLines = {
      {.func = 3, .x1 = -7.5f, .x2 = 62.5f, .a = 1.75f, .b = -9.25f, .cont = 1, .shown = 0},
      {.func = 4, .x1 = 15.5f, .x2 = 88.25f, .a = -21.5f, .b = -2.75f, .cont = 0, .shown = 1},
  };
  // The file holds colour, type and width for setting 1 only. Settings 2 and 3 get the fixed
  // values that addTailRows expects.
  tail.setting1Color = 0x3C5A78;
  tail.setting1Type = 5;
  tail.setting1Width = 0.45f;
  tail.specLinesOnAxis = 0;
  // Trace 1 takes pool indexes 1 to 3 and trace 2 indexes 4 to 10. Together they own all ten
  // points below with no gap.
  tail.traces = {
      {.color = 0x2468AC,
       .lineType = 5,
       .width = 0.55f,
       .start = 1,
       .points = 3,
       .legend = "水平偏波",
       .legendShown = 0,
       .path = "C:\\data\\h.pdt",
       .angleOffset = 2.5f,
       .ampOffset = -1.25f,
       .angleCol = 9,
       .ampCol = 12},
      {.color = 0x13579B,
       .lineType = 6,
       .width = 0.85f,
       .start = 4,
       .points = 7,
       .legend = "垂直偏波",
       .legendShown = -1,
       .path = "D:\\meas\\v.pdt",
       .angleOffset = -4.5f,
       .ampOffset = 0.75f,
       .angleCol = 13,
       .ampCol = 15},
  };
  tail.points = {{-90.5f, -3.25f},   {-45.25f, -1.5f},  {0.625f, 0.125f},  {44.5f, -0.875f},
                 {89.25f, -6.5f},    {120.5f, -12.75f}, {179.75f, -20.5f}, {-150.25f, -30.5f},
                 {-120.75f, -9.75f}, {150.75f, -25.25f}};
  // When set, the three entries after the points replace the two of the trace records.
  tail.writeLegendEntries = entriesAfterMarker;
  tail.legendEntries = {{"合成", 0}, {"交差偏波", -1}, {"ﾃｽﾄ用", 0}};
  return tail;
}

void addTailRows(FieldTable& t, const Document& d, const OlderTail& tail) {
  // The fixture counts limit lines from 0, while the document numbers them from 1.
  t.numbers.push_back({"SpecLineCount", tail.specLineCount, d.SpecLineCount});
  for (int k = 1; k <= tail.specLineCount; ++k) {
    const testing::OlderSpecLine& in = tail.specLines[static_cast<std::size_t>(k - 1)];
    const SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
    t.numbers.insert(t.numbers.end(), {
                                          {at("SpecLineFunc", k), in.func, l.SpecLineFunc},
                                          {at("SpecLineX1", k), in.x1, l.SpecLineX1},
                                          {at("SpecLineX2", k), in.x2, l.SpecLineX2},
                                          {at("SpecLineA", k), in.a, l.SpecLineA},
                                          {at("SpecLineB", k), in.b, l.SpecLineB},
                                          {at("SpecLineCont", k), in.cont, l.SpecLineCont},
                                          {at("SpecLineShown", k), in.shown, l.SpecLineShown},
                                          {at("SpecLineSetNo", k), 1, l.SpecLineSetNo},
                                          {at("SpecLineDeltaA", k), 0, l.SpecLineDeltaA},
                                          {at("SpecLineDeltaR", k), 0, l.SpecLineDeltaR},
                                      });
  }
  // Setting 1 comes from the file. Settings 2 and 3 get black, width 0.3 and their own line types
  // from the reader.
  const auto& sets = d.specLineSets;
  t.numbers.insert(t.numbers.end(),
                   {
                       {"SpecLineSetColor(1)", tail.setting1Color, sets[1].SpecLineSetColor},
                       {"SpecLineSetType(1)", tail.setting1Type, sets[1].SpecLineSetType},
                       {"SpecLineSetWidth(1)", tail.setting1Width, sets[1].SpecLineSetWidth},
                       {"SpecLinesOnAxis(1)", tail.specLinesOnAxis, d.axes[1].SpecLinesOnAxis},
                       {"SpecLineSetColor(2)", kBlack, sets[2].SpecLineSetColor},
                       {"SpecLineSetType(2)", LineTypeCode("短破線"), sets[2].SpecLineSetType},
                       {"SpecLineSetWidth(2)", 0.3f, sets[2].SpecLineSetWidth},
                       {"SpecLineSetColor(3)", kBlack, sets[3].SpecLineSetColor},
                       {"SpecLineSetType(3)", LineTypeCode("点線"), sets[3].SpecLineSetType},
                       {"SpecLineSetWidth(3)", 0.3f, sets[3].SpecLineSetWidth},
                       {"TraceCount", static_cast<double>(tail.traces.size()), d.TraceCount},
                       {"PoolNext", static_cast<double>(tail.points.size() + 1), d.PoolNext},
                   });
  const Axis& ax = d.axes[1];
  // For each trace, the style fields go to series i and the placement fields to trace record i,
  // both numbered from 1.
  for (int i = 1; i <= static_cast<int>(tail.traces.size()); ++i) {
    const OlderTrace& in = tail.traces[static_cast<std::size_t>(i - 1)];
    const SeriesStyle& s = d.series[static_cast<std::size_t>(i)];
    const TraceRecord& r = d.traces[static_cast<std::size_t>(i)];
    t.numbers.insert(t.numbers.end(),
                     {
                         {at("SeriesLineColor", i), in.color, s.SeriesLineColor},
                         {at("SeriesLineType", i), in.lineType, s.SeriesLineType},
                         {at("SeriesLineWidth", i), in.width, s.SeriesLineWidth},
                         {at("TraceStart", i), in.start, r.TraceStart},
                         {at("TracePoints", i), in.points, r.TracePoints},
                         {at("TraceAngleOffset", i), in.angleOffset, r.TraceAngleOffset},
                         {at("TraceAmpOffset", i), in.ampOffset, r.TraceAmpOffset},
                         {at("TraceAngleCol", i), in.angleCol, r.TraceAngleCol},
                         {at("TraceAmpCol", i), in.ampCol, r.TraceAmpCol},
                     });
    t.texts.push_back({at("TraceFile", i), in.path, r.TraceFile});
  }
  // The legend: the entries after the points when there are some, else those of the traces.
  std::vector<std::pair<std::string, int>> legend = tail.legendEntries;
  // Without entries after the points, the legend is one entry per trace record, with its text and
  // shown flag.
  if (!tail.writeLegendEntries) {
    legend.clear();
    for (const OlderTrace& in : tail.traces) legend.emplace_back(in.legend, in.legendShown);
  }
  t.numbers.push_back({"LegendCount(1)", static_cast<double>(legend.size()), ax.LegendCount});
  for (int k = 1; k <= static_cast<int>(legend.size()); ++k) {
    const auto& [text, shown] = legend[static_cast<std::size_t>(k - 1)];
    const LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
    t.texts.push_back({at("LegendEntryText", k), text, e.LegendEntryText});
    t.numbers.push_back({at("LegendEntryShown", k), shown, e.LegendEntryShown});
  }
  // Pool points are checked from index 1, matching where the reader stores the first point.
  for (int p = 1; p <= static_cast<int>(tail.points.size()); ++p) {
    const auto& [angle, amp] = tail.points[static_cast<std::size_t>(p - 1)];
    t.numbers.push_back({at("PoolAngle", p), angle, d.PoolAngle[static_cast<std::size_t>(p)]});
    t.numbers.push_back({at("PoolAmp", p), amp, d.PoolAmp[static_cast<std::size_t>(p)]});
  }
}

TEST_F(OlderGraphFileTest, RectangularFileFillsEachSettingFromItsOwnField) {
  OlderRectHeader h;
  h.titles = {"主題ｱ", "副題ｲ", "周波数(MHz)", "レベル(dB)"};
  h.scale = {-12.5f, 137.25f, 151.5f, 28.75f, 6.5f, -43.25f, 97.75f, 41.5f};
  h.steps = {20.0f, 8.0f, 5.0f, 2.0f};  // floats: each major step a multiple of its minor one
  // Grid style 9 is expected as read, since the rectangular kind shifts it by 0.
  h.common = distinctCommon(9);
  h.marker = 10001;  // legend offsets, the legend from the trace records
  h.legendOffsetX = 12.25f;
  h.legendOffsetY = -3.75f;
  const OlderTail tail = distinctTail(false);
  // The primed document, so fields the reader sets to fixed values are seen to change.
  auto doc = primedDocument();
  ASSERT_TRUE(read(OlderFileKind::Rect, olderFile(testing::writeRectHeader(h), tail), *doc));
  const Axis& ax = doc->axes[1];
  FieldTable t;
  t.numbers = {
      {"AxisKind", stored(AxisKind::Rect), ax.AxisKind},
      {"RectXLeft", h.scale[0], ax.RectXLeft},
      {"RectXRight", h.scale[1], ax.RectXRight},
      {"RectFrameWidth", h.scale[2], ax.RectFrameWidth},
      {"RectFrameLeft", h.scale[3], ax.RectFrameLeft},
      {"RectYTop", h.scale[4], ax.RectYTop},
      {"RectYBottom", h.scale[5], ax.RectYBottom},
      {"RectFrameHeight", h.scale[6], ax.RectFrameHeight},
      {"RectFrameBottom", h.scale[7], ax.RectFrameBottom},
      {"RectXStep", h.steps[0], ax.RectXStep},
      {"RectYStep", h.steps[1], ax.RectYStep},
      {"RectXMinorStep", h.steps[2], ax.RectXMinorStep},
      {"RectYMinorStep", h.steps[3], ax.RectYMinorStep},
  };
  addHeaderRows(t, ax, h.titles, h.common, 0, h.legendOffsetX, h.legendOffsetY);
  addTailRows(t, *doc, tail);
  t.check();
}

// The polar kind block of both circle kinds, the half circle without the scale-number
// position. The marker 10002 brings the arrow flag and the legend entries after the points.
OlderPolarHeader distinctPolar(bool halfCircle) {
  OlderPolarHeader h;
  h.halfCircle = halfCircle;
  h.titles = {"極座標ｱ", "副題ｲ", "方位角", "(dBd)"};
  h.ampOuter = 5.5f;
  h.ampCenter = -37.5f;
  h.ampStep = 7.5f;
  h.ampMinorStep = 2.5f;
  h.scaleNumberPos = 7;
  h.topAngle = 15.0f;
  h.angleStep = 45.0f;
  h.angleMinorStep = 9.0f;
  h.direction = -1;
  h.angleLabelMode = 2;
  h.radius = 62.5f;
  h.centerX = 104.25f;
  h.centerY = 131.75f;
  // Both circle kinds shift the grid style by 4: the full circle's 4 reads as 8, the half circle's
  // 0 as 4.
  h.common = distinctCommon(halfCircle ? 0 : 4);
  h.marker = 10002;
  h.legendOffsetX = 12.25f;
  h.legendOffsetY = -3.75f;
  // 0, against the primed 7, shows that the flag was read from the file.
  h.arrowShown = 0;
  return h;
}

TEST_F(OlderGraphFileTest, PolarFilesFillEachSettingFromItsOwnField) {
  for (const bool half : {false, true}) {
    SCOPED_TRACE(half ? "half circle" : "full circle");
    const OlderPolarHeader h = distinctPolar(half);
    // With the entries written after the points, the legend count is 3, not the trace count 2.
    const OlderTail tail = distinctTail(true);
    auto doc = primedDocument();
    ASSERT_TRUE(read(half ? OlderFileKind::HalfPolar : OlderFileKind::Polar,
                     olderFile(testing::writePolarHeader(h), tail), *doc));
    const Axis& ax = doc->axes[1];
    FieldTable t;
    t.numbers = {
        {"AxisKind", stored(half ? AxisKind::HalfPolar : AxisKind::Polar), ax.AxisKind},
        {"PolarHalfFlag", half ? kTrue : kFalse, ax.PolarHalfFlag},
        {"PolarAmpOuter", h.ampOuter, ax.PolarAmpOuter},
        {"PolarAmpCenter", h.ampCenter, ax.PolarAmpCenter},
        {"PolarAmpStep", h.ampStep, ax.PolarAmpStep},
        {"PolarAmpMinorStep", h.ampMinorStep, ax.PolarAmpMinorStep},
        // The half circle's file has none: the axis keeps what it held.
        {"PolarScaleNumberPos", half ? 6 : h.scaleNumberPos, ax.PolarScaleNumberPos},
        {"PolarTopAngle", h.topAngle, ax.PolarTopAngle},
        {"PolarAngleStep", h.angleStep, ax.PolarAngleStep},
        {"PolarAngleMinorStep", h.angleMinorStep, ax.PolarAngleMinorStep},
        {"PolarDirection", h.direction, ax.PolarDirection},
        {"PolarAngleLabelMode", h.angleLabelMode, ax.PolarAngleLabelMode},
        {"PolarRadius", h.radius, ax.PolarRadius},
        {"PolarCenterX", h.centerX, ax.PolarCenterX},
        {"PolarCenterY", h.centerY, ax.PolarCenterY},
        {"PolarDirArrowShown", h.arrowShown, ax.PolarDirArrowShown},
        {"PolarDirArrowStartLen", 0.1f, ax.PolarDirArrowStartLen},
        {"PolarDirArrowArc", 5, ax.PolarDirArrowArc},
        {"PolarDirArrowColor", kBlack, ax.PolarDirArrowColor},
        {"PolarDirArrowWidth", 0.3f, ax.PolarDirArrowWidth},
        // The arc length of 2 degrees of the outer circle.
        {"PolarDirArrowHeadLen", 62.5 * 2 * 3.141593 / 180, ax.PolarDirArrowHeadLen, 1e-5},
        {"PolarDirArrowHeadAngle", 40, ax.PolarDirArrowHeadAngle},
    };
    addHeaderRows(t, ax, h.titles, h.common, 4, h.legendOffsetX, h.legendOffsetY);
    addTailRows(t, *doc, tail);
    t.check();
  }
}

// The older trace area keeps a path as long as its 16-bit count allows; the current layout's
// full-path slot holds 1054 bytes. A longer path opens whole, and the save names the trace
// instead of cutting the path: the fuzz targets' property allows exactly that refusal.
TEST_F(OlderGraphFileTest, TracePathPastTheCurrentSlotOpensAndItsSaveNamesTheTrace) {
  // One header per older kind, each with the legend offsets in its own layout, so the path length
  // is the only thing that varies.
  const std::pair<OlderFileKind, Area> kinds[] = {
      {OlderFileKind::Rect, rectHeader({30, 10, 15, 5}, {}, 10001)},
      {OlderFileKind::Polar, polarHeader(10001, 0)},
      {OlderFileKind::HalfPolar, halfPolarHeader(false)},
  };
  for (const auto& [kind, header] : kinds) {
    // 1054 fills the current slot exactly, 1055 is one past it, and 20000 is far past it while
    // still within a 16-bit count.
    for (const std::size_t length : {1054u, 1055u, 20000u}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(kind) << ", " << length);
      OlderTail tail = twoTraces();
      // "C:\\" is three characters, so the whole path is exactly `length` long.
      tail.traces[1].path = "C:\\" + std::string(length - 3, 'p');
      const std::string bytes = olderFile(header, tail);
      auto doc = startupDocument();
      ASSERT_TRUE(read(kind, bytes, *doc));
      EXPECT_EQ(doc->traces[2].TraceFile.size(), length);
      // Builds the current-layout image. Past the slot, the error names trace 2 rather than
      // storing a shortened path.
      const GraphImage image = graphFileImage(*doc);
      if (length == 1054) {
        EXPECT_TRUE(image.ok()) << image.error;
      } else {
        EXPECT_EQ(image.error, "データ 2 のファイル名が長すぎるため、保存できません。");
      }
      // The property must hold both when the save succeeds and when it is refused by naming the
      // trace.
      EXPECT_TRUE(fuzz::olderGraphPropertyHolds(kind, bytes));
    }
  }
  // Any other refusal breaks the property.
  EXPECT_FALSE(fuzz::olderFileRefusalAllowed(
      "座標軸 1 の目盛文字の数または文字数が多すぎるため、保存できません。"));
  // A refusal without a trace number matches neither form the property allows.
  for (const char* unnumbered : {"データ  のファイル名が長すぎるため、保存できません。",
                                 "データ のファイル名が長すぎるため、保存できません。"}) {
    EXPECT_FALSE(fuzz::olderFileRefusalAllowed(unnumbered));
  }
}

TEST_F(OlderGraphFileTest, DamagedFilesLeaveTheDocumentUntouched) {
  const std::string good = olderFile(rectHeader({30, 10, 15, 5}, {}, 10001), twoTraces());
  OlderTail outside = twoTraces();
  // Trace 2 starts at index 3 and would need index 4, but the pool has only three points.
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
  // A 2900-character main title makes the header run on into where the limit-line area should
  // begin.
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
    // A document unlike the start-up one: two axes, the first a Smith chart. A failed read must
    // leave both untouched.
    doc->AxisCount = 2;
    doc->axes[1].AxisKind = stored(AxisKind::Smith);
    messages.clear();
    const FileStatus st = LoadRectFile(*doc, path, messages, fonts);
    EXPECT_EQ(st.status, 1);
    EXPECT_EQ(st.message, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
    // Each refusal beeps twice and returns the message in the status.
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
  // The same path with the good bytes loads, so the failures above come from the bytes, not from
  // the path.
  std::ofstream(path, std::ios::binary) << good;
  auto doc = startupDocument();
  EXPECT_TRUE(LoadRectFile(*doc, path, messages, fonts).ok());
  EXPECT_EQ(doc->AxisCount, 1);
}

// A missing file is shown as a message with its own title, returns status 1, and leaves the
// document at no axes.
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
