// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/axis_init.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/document.h"

namespace lobirex::core {
namespace {

// Axis numbers index doc->axes directly; the tests use 1 to 10 as valid numbers, with 0 and 11 as
// the ones the code under test rejects.
class AxisInitTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = std::make_unique<Document>();
  Axis& axis(int a) { return doc->axes[static_cast<std::size_t>(a)]; }

  // Paper size drives where new frames and polar centres are placed.
  void setPaper(float w, float h) {
    doc->PaperWidthMm = w;
    doc->PaperHeightMm = h;
  }

  // What the rectangular new-axis dialog stores before InitNewAxis.
  void storeRect(int a, float width, float height) {
    // Steps equal minor steps, so 0 to 360 by 30 gives 13 x positions (12 intervals) and -40 to 0
    // by 10 gives 5 y positions (4 intervals).
    Axis& ax = axis(a);
    ax.AxisKind = stored(AxisKind::Rect);
    ax.RectXLeft = 0;
    ax.RectXRight = 360;
    ax.RectXStep = ax.RectXMinorStep = 30;
    ax.RectYTop = 0;
    ax.RectYBottom = -40;
    ax.RectYStep = ax.RectYMinorStep = 10;
    ax.RectFrameWidth = width;
    ax.RectFrameHeight = height;
  }

  // What the polar new-axis dialogs store before InitNewAxis.
  void storePolar(int a, std::int16_t kind, float radius) {
    // Outer 0, centre -40 and step 10 give 4 amplitude circles; one decimal makes the widest label
    // "-30.0", five characters.
    Axis& ax = axis(a);
    ax.AxisKind = kind;
    ax.PolarAmpOuter = 0;
    ax.PolarAmpCenter = -40;
    ax.PolarAmpStep = ax.PolarAmpMinorStep = 10;
    ax.PolarAngleStep = 30;
    ax.PolarRadius = radius;
    ax.AmpDecimals = 1;
  }
};

// Every field InitNewAxis resets is first set to a non-default value, so each reset shows; the
// loop covers all four stored kinds.
TEST_F(AxisInitTest, CommonDefaultsComeFromNewAxisDefaultsForEveryKind) {
  doc->NewAxisScaleNumberFontName = "Arial";
  doc->NewAxisLegendFontName = "Times New Roman";
  doc->NewAxisFrameLineWidth = 0.8f;
  doc->NewAxisFrameLineColor = 0x123456;
  doc->NewAxisGridLineWidth = 0.1f;
  doc->NewAxisGridLineColor = 0x654321;
  doc->SpecLineCount = 2;

  for (std::int16_t kind = 1; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    Axis& ax = axis(2);
    // The axis is cleared each pass so values from the previous kind cannot satisfy this kind's
    // checks.
    ax = Axis{};
    ax.ScaleNumberFontColor = ax.LegendFontColor = 0xFF;
    ax.MainTitleFontBold = ax.SubTitleFontItalic = kTrue;
    ax.MainTitleShown = kFalse;
    ax.AmpTitleOffsetY = 7;
    ax.LegendShown = ax.LegendFrameOn = ax.LegendFillOn = kTrue;
    ax.LegendCount = 9;
    ax.LegendFillColor = 0;
    ax.SpecLinesOnAxis = kFalse;
    // Index 50 lies past SpecLineCount 2; the reset must still reach it.
    doc->specLines[50].SpecLineOnAxis[2] = kFalse;
    ax.RebuildScaleLabels = kTrue;
    ax.ScaleLabelCount = 4;
    ax.MainTitleText = "Pattern";
    ax.AngleDecimals = 2;
    ax.AxisGridStyle = 5;
    if (kind == stored(AxisKind::Rect)) {
      storeRect(2, 150, 100);
    } else {
      storePolar(2, kind, 60);
    }
    ax.AxisKind = kind;
    doc->AxisCount = 1;

    // InitNewAxis reads the NewAxis defaults from the document and the values the dialog stored on
    // the axis.
    InitNewAxis(*doc, 2);

    EXPECT_EQ(ax.AxisShown, kTrue);
    EXPECT_EQ(ax.ScaleNumberFontName, "Arial");
    // The angle title face is a fixed name, not one of the document's NewAxis defaults.
    EXPECT_EQ(ax.AngleTitleFontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(ax.LegendFontName, "Times New Roman");
    EXPECT_FLOAT_EQ(ax.FrameLineWidth, 0.8f);
    EXPECT_EQ(ax.FrameLineColor, 0x123456u);
    EXPECT_FLOAT_EQ(ax.GridLineWidth, 0.1f);
    EXPECT_EQ(ax.GridLineColor, 0x654321u);
    EXPECT_EQ(ax.ScaleNumberFontColor, kBlack);
    EXPECT_EQ(ax.LegendFontColor, kBlack);
    EXPECT_EQ(ax.MainTitleFontBold, kFalse);
    EXPECT_EQ(ax.SubTitleFontItalic, kFalse);
    EXPECT_EQ(ax.MainTitleShown, kTrue);
    EXPECT_EQ(ax.AmpTitleOffsetY, 0.0f);
    EXPECT_EQ(ax.LegendShown, kFalse);
    EXPECT_EQ(ax.LegendCount, 0);
    EXPECT_EQ(ax.LegendFillColor, kWhite);
    EXPECT_EQ(ax.SpecLinesOnAxis, kTrue);
    EXPECT_EQ(doc->specLines[50].SpecLineOnAxis[2], kTrue);  // beyond SpecLineCount too
    // What the dialog stored and what the caller owns stays.
    EXPECT_EQ(ax.MainTitleText, "Pattern");
    EXPECT_EQ(ax.AngleDecimals, 2);
    EXPECT_EQ(ax.AxisGridStyle, 5);
    EXPECT_EQ(ax.RebuildScaleLabels, kTrue);
    EXPECT_EQ(ax.ScaleLabelCount, 4);
    EXPECT_EQ(doc->AxisCount, 1);
    // Legend position depends on kind: 7 for rectangular, 3 for Smith, 1 for both polar kinds.
    EXPECT_EQ(ax.LegendPosition, kind == stored(AxisKind::Rect)    ? 7
                                 : kind == stored(AxisKind::Smith) ? 3
                                                                   : 1);
  }
}

TEST_F(AxisInitTest, AxisNumbersOutsideTheTableChangeNothing) {
  const Axis before = axis(1);
  // Neither call may write, so axis 1 and the unused slot 0 stay as they were.
  InitNewAxis(*doc, 0);
  InitNewAxis(*doc, 11);
  EXPECT_EQ(axis(1), before);
  EXPECT_EQ(axis(0), Axis{});
}

TEST_F(AxisInitTest, RectAxisIsCenterdAndSized) {
  setPaper(210, 297);  // portrait: frame moves 5 mm right
  storeRect(1, 120, 80);
  InitNewAxis(*doc, 1);
  // Portrait 210 mm wide: (210 - 120) / 2 + 5 = 50.
  EXPECT_FLOAT_EQ(axis(1).RectFrameLeft, 50.0f);
  // (297 - 80) / 2 = 108.5; there is no vertical shift.
  EXPECT_FLOAT_EQ(axis(1).RectFrameBottom, 108.5f);

  setPaper(297, 210);
  storeRect(1, 150, 100);
  axis(1).RectFold180 = axis(1).RectFold360 = kTrue;
  InitNewAxis(*doc, 1);
  const Axis& ax = axis(1);
  // Landscape: (297 - 150) / 2 = 73.5 with no shift.
  EXPECT_FLOAT_EQ(ax.RectFrameLeft, 73.5f);
  // 13 x positions, 5 y positions: 150 * 2 / 72 beats 100 / 10.
  EXPECT_NEAR(ax.ScaleNumberFontSize, 150.0f * 2 / 72, 1e-5);
  // The angle title size is frame width / 35 * 2, about 8.57 mm, and the amplitude title gets the
  // same.
  EXPECT_NEAR(ax.AngleTitleFontSize, 150.0f / 35 * 2, 1e-5);
  EXPECT_EQ(ax.AmpTitleFontSize, ax.AngleTitleFontSize);
  EXPECT_EQ(ax.LegendFrameOn, kTrue);
  EXPECT_EQ(ax.LegendFillOn, kTrue);
  EXPECT_FLOAT_EQ(ax.LegendFrameWidth, 0.3f);
  EXPECT_FLOAT_EQ(ax.LegendFontSize, 5.0f);
  EXPECT_FLOAT_EQ(ax.LegendLineLength, 15.0f);
  // Both fold flags are cleared for a new axis.
  EXPECT_EQ(ax.RectFold180, kFalse);
  EXPECT_EQ(ax.RectFold360, kFalse);
  EXPECT_EQ(ax.RectXMinorStep, 30.0f);  // the dialog's values stay
}

TEST_F(AxisInitTest, RectTitleSizesFollowTheirByteLength) {
  struct Case {
    std::string main, sub;
    float mainSize, subSize;
  };
  // The uncapped title size, the same as the angle title size.
  const float base = 150.0f / 35 * 2;
  std::string wide;  // 21 double-byte characters: 42 bytes
  for (int i = 0; i < 21; ++i) wide += "あ";
  // A title longer than 40 bytes shrinks to width * 1.15 * 2 / bytes: 40 bytes gives 8.625, above
  // base, so base wins; 41 gives about 8.41, below it. The wide case expects 42 bytes, two for
  // each character.
  const Case cases[] = {
      {std::string(40, 'x'), "", base, base},
      // The empty subtitle would be larger; a non-empty main title caps it.
      {std::string(41, 'x'), "", 150 * 1.15f * 2 / 41, 150 * 1.15f * 2 / 41},
      {wide, "", 150 * 1.15f * 2 / 42, 150 * 1.15f * 2 / 42},
      {std::string(60, 'x'), "sub", 150 * 1.15f * 2 / 60, 150 * 1.15f * 2 / 60},
      // An empty main title caps nothing.
      {"", "sub", base, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    storeRect(1, 150, 100);
    axis(1).MainTitleText = c.main;
    axis(1).SubTitleText = c.sub;
    InitNewAxis(*doc, 1);
    EXPECT_NEAR(axis(1).MainTitleFontSize, c.mainSize, 1e-4);
    EXPECT_NEAR(axis(1).SubTitleFontSize, c.subSize, 1e-4);
  }
}

TEST_F(AxisInitTest, StepCountsUseTheSinglePrecisionQuotient) {
  // 0.35 / 0.1 is 3.4999999 in double precision but 3.5 as a 32-bit float, which rounds to
  // 4 intervals: the count the drawers divide the axis into.
  storeRect(1, 60, 100);
  axis(1).RectXLeft = 0;
  axis(1).RectXRight = 0.35f;
  axis(1).RectXStep = axis(1).RectXMinorStep = 0.1f;
  InitNewAxis(*doc, 1);
  // 5 x positions: 60 * 2 / (4 * 6) = 5 beats 100 / (4 * 2.5) = 10 (not 60 * 2 / 18).
  EXPECT_FLOAT_EQ(axis(1).ScaleNumberFontSize, 5.0f);

  // Outer 0, centre -0.35, step 0.1: 4 circles 20 mm apart, widest label "-0.26": 3.2.
  storePolar(2, stored(AxisKind::HalfPolar), 80);
  axis(2).PolarAmpCenter = -0.35f;
  axis(2).PolarAmpStep = axis(2).PolarAmpMinorStep = 0.1f;
  axis(2).AmpDecimals = 2;
  InitNewAxis(*doc, 2);
  EXPECT_FLOAT_EQ(axis(2).ScaleNumberFontSize, 3.2f);
}

// A zero x step and a near-zero y step must not divide by zero or produce a huge interval count.
TEST_F(AxisInitTest, RectZeroOrTinyStepGivesFiniteSizes) {
  storeRect(1, 150, 100);
  axis(1).RectXStep = 0;
  axis(1).RectYStep = 1e-30f;
  InitNewAxis(*doc, 1);
  EXPECT_TRUE(std::isfinite(axis(1).ScaleNumberFontSize));
  EXPECT_GT(axis(1).ScaleNumberFontSize, 0.0f);
}

TEST_F(AxisInitTest, PolarAxisDefaults) {
  setPaper(210, 297);
  axis(1).FrameLineWidth = 0.8f;
  storePolar(2, stored(AxisKind::Polar), 80);
  axis(2).AngleTitleText = "Angle";
  axis(2).MainTitleText = std::string(41, 'm');
  InitNewAxis(*doc, 2);
  const Axis& ax = axis(2);
  // Portrait: 210 / 2 + 5 = 110 across, 297 / 2 = 148.5 up.
  EXPECT_FLOAT_EQ(ax.PolarCenterX, 110.0f);
  EXPECT_FLOAT_EQ(ax.PolarCenterY, 148.5f);
  EXPECT_EQ(ax.PolarScaleNumberPos, 8);
  // The minor angle step takes the angle step, 30.
  EXPECT_EQ(ax.PolarAngleMinorStep, 30.0f);
  EXPECT_EQ(ax.PolarHalfFlag, kFalse);
  // n = 4 circles 20 mm apart, widest label "-30.0" (5 characters): 20 / 2.5 / 5 * 2 = 3.2;
  // the 30 degree bound 20 / 2.5 * 0.5 / 0.75 = 5.33 does not cap it.
  EXPECT_NEAR(ax.ScaleNumberFontSize, 3.2f, 1e-5);
  // The angle title size is 6.4 mm here, and the amplitude title gets the same.
  EXPECT_NEAR(ax.AngleTitleFontSize, 6.4f, 1e-5);
  EXPECT_EQ(ax.AmpTitleFontSize, ax.AngleTitleFontSize);
  // The 41-byte main title shrinks to 4.8 * radius / bytes, about 9.37 mm.
  EXPECT_NEAR(ax.MainTitleFontSize, 4.8f * 80 / 41, 1e-4);
  EXPECT_NEAR(ax.SubTitleFontSize, ax.MainTitleFontSize, 1e-6);  // capped by the main title
  // The legend font is the diameter / 30: 160 / 30, about 5.33.
  EXPECT_NEAR(ax.LegendFontSize, 160.0f / 30, 1e-5);
  // The legend line is radius * 0.2: 80 * 0.2 = 16.
  EXPECT_NEAR(ax.LegendLineLength, 16.0f, 1e-5);
  EXPECT_FLOAT_EQ(ax.LegendFrameWidth, 0.8f);  // from axis 1's frame
  EXPECT_FLOAT_EQ(ax.PolarDirArrowStartLen, 0.1f);
  EXPECT_FLOAT_EQ(ax.PolarDirArrowArc, 5.0f);
  EXPECT_FLOAT_EQ(ax.PolarDirArrowWidth, 0.3f);
  // The head length is the arc of 2 degrees at the radius: 2 * pi * 80 / 180, about 2.79 mm.
  EXPECT_NEAR(ax.PolarDirArrowHeadLen, 2 * 3.14159265f * 80 / 180, 1e-4);
  EXPECT_FLOAT_EQ(ax.PolarDirArrowHeadAngle, 40.0f);

  // A 5 degree step caps the font: 20 / 2.5 * sin(5 deg) / 0.75.
  storePolar(2, stored(AxisKind::Polar), 80);
  axis(2).PolarAngleStep = 5;
  InitNewAxis(*doc, 2);
  // 8 * sin(5 deg) / 0.75 is about 0.93, below the 3.2 label bound, so the angle bound now
  // decides.
  EXPECT_NEAR(axis(2).ScaleNumberFontSize, 8.0 * std::sin(5 * 3.14159265358979 / 180) / 0.75, 1e-5);
}

TEST_F(AxisInitTest, HalfPolarAxisDefaults) {
  setPaper(210, 297);
  storePolar(1, stored(AxisKind::HalfPolar), 80);
  axis(1).PolarAngleStep = 5;  // ignored by the half circle
  // The polar defaults also apply to the half circle.
  InitNewAxis(*doc, 1);
  EXPECT_EQ(axis(1).PolarHalfFlag, kTrue);
  EXPECT_FLOAT_EQ(axis(1).PolarCenterX, 110.0f);
  // (297 - 80) / 2 = 108.5, unlike the full circle's 148.5.
  EXPECT_FLOAT_EQ(axis(1).PolarCenterY, 108.5f);
  // The 5 degree step is ignored, so the size is the amplitude label bound alone, as in the full
  // polar case.
  EXPECT_NEAR(axis(1).ScaleNumberFontSize, 3.2f, 1e-5);
}

TEST_F(AxisInitTest, PolarDecimalsOutsideTheRangeGiveFiniteSizes) {
  storePolar(1, stored(AxisKind::HalfPolar), 80);
  // Nine decimals lie outside the range the label width is built for; the size must still be
  // finite.
  axis(1).AmpDecimals = 9;
  InitNewAxis(*doc, 1);
  EXPECT_TRUE(std::isfinite(axis(1).ScaleNumberFontSize));
}

TEST_F(AxisInitTest, SmithAxisDefaults) {
  Axis& ax = axis(1);
  ax.AxisKind = stored(AxisKind::Smith);
  ax.PolarRadius = 54;
  ax.PolarAmpOuter = 1;
  ax.SmithGridPreset = 2;
  ax.MainTitleText = "S11";
  ax.SubTitleText = std::string(50, 's');
  InitNewAxis(*doc, 1);
  // Radius 54 gives a 3.0 mm scale number size.
  EXPECT_NEAR(ax.ScaleNumberFontSize, 3.0f, 1e-6);
  EXPECT_EQ(ax.PolarTopAngle, 90.0f);
  EXPECT_EQ(ax.PolarDirection, -1);
  EXPECT_EQ(ax.LegendPosition, 3);
  EXPECT_EQ(ax.SmithVswrCircleShown, kFalse);
  EXPECT_FLOAT_EQ(ax.SmithVswrValue, 1.5f);
  EXPECT_FLOAT_EQ(ax.SmithVswrCircleWidth, 0.3f);
  EXPECT_EQ(ax.SmithVswrCircleColor, 255u);
  EXPECT_EQ(ax.SmithVswrLabelShown, kTrue);
  EXPECT_EQ(ax.SmithGridLabelsShown, kTrue);
  EXPECT_EQ(ax.SmithGridPreset, 2);  // the dialog's choice
  // No paper is set, so the centre is the middle of the document's own paper size.
  EXPECT_FLOAT_EQ(ax.PolarCenterX, 148.5f);
  EXPECT_FLOAT_EQ(ax.PolarCenterY, 105.0f);
  // A short main title takes 0.12 * radius = 6.48 mm.
  EXPECT_NEAR(ax.MainTitleFontSize, 0.12f * 54, 1e-4);
  // The 50-byte subtitle shrinks to 4.8 * 54 / 50 = 5.184, already below the main title, so no cap
  // applies.
  EXPECT_NEAR(ax.SubTitleFontSize, 4.8f * 54 / 50, 1e-4);
  // The legend line is radius * 0.2: 54 * 0.2 = 10.8.
  EXPECT_NEAR(ax.LegendLineLength, 10.8f, 1e-5);
}

// ---- CopyAxisSettings ----

// Every value of a trivially copyable part set to one byte pattern: all members differ from
// a part filled with another pattern, including members added later.
template <typename Part>
Part patterned(unsigned char byte) {
  // memset is only a valid way to set a type that is trivially copyable; the assertion stops a
  // part with strings from being filled this way.
  static_assert(std::is_trivially_copyable_v<Part>);
  Part p;
  std::memset(static_cast<void*>(&p), byte, sizeof p);
  return p;
}

template <typename Part>
void fill(Axis& ax, unsigned char byte) {
  // Assigning through a base reference replaces only that part of the axis and leaves the rest as
  // it was.
  static_cast<Part&>(ax) = patterned<Part>(byte);
}

// The parts holding strings cannot be byte-filled, so they are built member by member; the tag
// keeps source and target strings apart, and the aggregate order must match each part's member
// order.
void fillAxis(Axis& ax, unsigned char byte, const std::string& tag) {
  fill<AxisSettings>(ax, byte);
  fill<AxisLegend>(ax, byte);
  fill<RectScale>(ax, byte);
  fill<PolarScale>(ax, byte);
  fill<PolarDirArrow>(ax, byte);
  fill<SmithGrid>(ax, byte);
  const float f = byte;
  const std::int16_t i = byte;
  TextStyles& ts = ax;
  ts = TextStyles{tag + "n1", tag + "n2", tag + "n3", tag + "n4", tag + "n5", tag + "n6",
                  f + 1,      f + 2,      f + 3,      f + 4,      f + 5,      f + 6,
                  1u + byte,  2u + byte,  3u + byte,  4u + byte,  5u + byte,  6u + byte,
                  i,          i,          i,          i,          i,          i,
                  i,          i,          i,          i,          i,          i};
  AxisTitles& ti = ax;
  ti = AxisTitles{tag + "main", tag + "sub", tag + "angle", tag + "amp", i,     i,     i,    i, f,
                  f + 1,        f + 2,       f + 3,         f + 4,       f + 5, f + 6, f + 7};
  // Every slot is filled, including those past any legend count, so untouched entries can be told
  // apart afterwards.
  for (std::size_t k = 0; k < ax.legendEntries.size(); ++k) {
    ax.legendEntries[k] = LegendEntry{tag + "entry" + std::to_string(k), i};
  }
  for (std::size_t k = 0; k < ax.scaleLabels.size(); ++k) {
    ScaleLabel& l = ax.scaleLabels[k];
    // Only the ScaleLabelData part is set; the rest of each ScaleLabel keeps its earlier value.
    static_cast<ScaleLabelData&>(l) = ScaleLabelData{
        tag + "label" + std::to_string(k), i, i, f, f, tag + "font", 7u + byte, f, i, i};
  }
}

class CopyAxisTest : public AxisInitTest {
 protected:
  // Source axis 1 filled with one pattern, target axis 2 with another.
  void prepare(std::int16_t kind) {
    // Patterns 0x41 and 0x02 make every byte-filled member differ between source and target.
    fillAxis(axis(1), 0x41, "src");
    fillAxis(axis(2), 0x02, "dst");
    axis(1).AxisKind = kind;
    // Source counts 5 and 3 against a target legend count of 12 leave target entries that the copy
    // must not reach.
    axis(1).LegendCount = 5;
    axis(1).ScaleLabelCount = 3;
    axis(2).LegendCount = 12;
    for (int k = 1; k <= kMaxLimitLines; ++k) {
      // Axis 1 is on for odd spec lines only and axis 2 for all, so copied flags show the odd
      // pattern.
      doc->specLines[static_cast<std::size_t>(k)].SpecLineOnAxis[1] = (k % 2) ? kTrue : kFalse;
      doc->specLines[static_cast<std::size_t>(k)].SpecLineOnAxis[2] = kTrue;
    }
    doc->AxisCount = 2;
  }
};

TEST_F(CopyAxisTest, CopiesEveryMemberOfTheCommonPartsAndTheKindPart) {
  for (std::int16_t kind = 1; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    prepare(kind);
    const Axis src = axis(1);
    const Axis before = axis(2);
    CopyAxisSettings(*doc, 1, 2);
    const Axis& dst = axis(2);

    AxisSettings settings = src;
    // RebuildScaleLabels never comes from the source.
    settings.RebuildScaleLabels = before.RebuildScaleLabels;  // the caller decides
    // AmpTitleRotated is copied only for a rectangular source.
    if (kind != stored(AxisKind::Rect)) settings.AmpTitleRotated = before.AmpTitleRotated;
    EXPECT_EQ(static_cast<const AxisSettings&>(dst), settings);
    EXPECT_EQ(static_cast<const TextStyles&>(dst), static_cast<const TextStyles&>(src));
    EXPECT_EQ(static_cast<const AxisTitles&>(dst), static_cast<const AxisTitles&>(src));
    EXPECT_EQ(static_cast<const AxisLegend&>(dst), static_cast<const AxisLegend&>(src));

    // Legend entries 1..5 copied; 6..12 of the target are stale and untouched.
    for (std::size_t k = 1; k <= 12; ++k) {
      EXPECT_EQ(dst.legendEntries[k], (k <= 5 ? src : before).legendEntries[k]) << k;
    }
    // Labels 1..3 from the source; where they were drawn is no part of the axis.
    EXPECT_EQ(dst.ScaleLabelCount, 3);
    // Label 4 lies past the source count and must keep the target's value.
    for (std::size_t k = 1; k <= 4; ++k) {
      const ScaleLabel& l = dst.scaleLabels[k];
      EXPECT_EQ(static_cast<const ScaleLabelData&>(l),
                static_cast<const ScaleLabelData&>((k <= 3 ? src : before).scaleLabels[k]));
    }
    for (int k = 1; k <= kMaxLimitLines; ++k) {
      EXPECT_EQ(doc->specLines[static_cast<std::size_t>(k)].SpecLineOnAxis[2],
                (k % 2) ? kTrue : kFalse);
    }

    // These give the base-part views so each kind part can be compared as a whole.
    const auto& rectOf = [](const Axis& a) -> const RectScale& { return a; };
    const auto& polarOf = [](const Axis& a) -> const PolarScale& { return a; };
    const auto& arrowOf = [](const Axis& a) -> const PolarDirArrow& { return a; };
    const auto& smithOf = [](const Axis& a) -> const SmithGrid& { return a; };
    // The rectangular part is copied only for a rectangular source, the arrow part for both polar
    // kinds, and the Smith grid part only for Smith.
    EXPECT_EQ(rectOf(dst), rectOf(kind == stored(AxisKind::Rect) ? src : before));
    const bool polar = kind == stored(AxisKind::Polar) || kind == stored(AxisKind::HalfPolar);
    EXPECT_EQ(arrowOf(dst), arrowOf(polar ? src : before));
    EXPECT_EQ(smithOf(dst), smithOf(kind == stored(AxisKind::Smith) ? src : before));
    if (kind == stored(AxisKind::Smith)) {
      // A Smith source copies just these seven polar fields; all other polar fields keep the
      // target's values.
      PolarScale expected = before;  // only the geometry a Smith chart uses
      expected.PolarAmpOuter = src.PolarAmpOuter;
      expected.PolarAmpCenter = src.PolarAmpCenter;
      expected.PolarRadius = src.PolarRadius;
      expected.PolarTopAngle = src.PolarTopAngle;
      expected.PolarDirection = src.PolarDirection;
      expected.PolarCenterX = src.PolarCenterX;
      expected.PolarCenterY = src.PolarCenterY;
      EXPECT_EQ(polarOf(dst), expected);
    } else {
      EXPECT_EQ(polarOf(dst), polarOf(polar ? src : before));
    }
  }
}

TEST_F(CopyAxisTest, SameOrOutOfRangeNumbersChangeNothing) {
  prepare(stored(AxisKind::Rect));
  const auto axesBefore = doc->axes;
  // These are equal numbers plus 0, 11 and -1 on either side; each must be rejected before any
  // write.
  const std::pair<int, int> cases[] = {{1, 1}, {0, 2}, {1, 0}, {11, 2}, {1, 11}, {-1, 3}};
  for (const auto& [from, to] : cases) CopyAxisSettings(*doc, from, to);
  EXPECT_EQ(doc->AxisCount, 2);
  // The whole axes table is compared, so a stray write to any axis fails.
  EXPECT_TRUE(doc->axes == axesBefore);
}

TEST_F(CopyAxisTest, CopyPastTheLastAxisRaisesTheCount) {
  prepare(stored(AxisKind::Polar));
  // Copying to axis 3 while the count is 2 raises the count to 3.
  CopyAxisSettings(*doc, 1, 3);
  EXPECT_EQ(doc->AxisCount, 3);
  CopyAxisSettings(*doc, 3, 1);
  EXPECT_EQ(doc->AxisCount, 3);  // never lowered
}

TEST_F(CopyAxisTest, DeletingAnAxisShiftsLaterAxesWithTheirOwnSettings) {
  for (int a = 1; a <= 3; ++a) {
    axis(a).AxisKind = stored(AxisKind::Rect);
    axis(a).RectFold180 = a == 3 ? kTrue : kFalse;
    axis(a).LegendCount = static_cast<std::int16_t>(a);
    axis(a).legendEntries[1].LegendEntryText = "axis " + std::to_string(a);
    doc->specLines[7].SpecLineOnAxis[static_cast<std::size_t>(a)] = a == 3 ? kFalse : kTrue;
  }
  doc->AxisCount = 3;
  // Deleting axis 2 is done by copying axis 3 onto it; axis 3's own fold flag, legend and
  // spec-line flag must move with it.
  CopyAxisSettings(*doc, 3, 2);  // delete axis 2
  EXPECT_EQ(axis(2).RectFold180, kTrue);
  EXPECT_EQ(axis(2).LegendCount, 3);
  EXPECT_EQ(axis(2).legendEntries[1].LegendEntryText, "axis 3");
  EXPECT_EQ(doc->specLines[7].SpecLineOnAxis[2], kFalse);
}

TEST_F(CopyAxisTest, DamagedCountsCopyNoMoreThanTheTablesHold) {
  prepare(stored(AxisKind::Rect));
  // The source counts are far outside the table sizes.
  axis(1).LegendCount = 30000;
  axis(1).ScaleLabelCount = -5;
  CopyAxisSettings(*doc, 1, 2);
  // Entry 100 is still copied, so copying stops at the table size rather than failing.
  EXPECT_EQ(axis(2).legendEntries[100], axis(1).legendEntries[100]);
  // The negative label count is copied unchanged.
  EXPECT_EQ(axis(2).ScaleLabelCount, -5);
}

}  // namespace
}  // namespace lobirex::core
