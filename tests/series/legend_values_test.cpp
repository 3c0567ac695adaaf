// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/legend_values.h"

#include <gtest/gtest.h>

#include <string>

#include "core/graph_file_slots.h"
#include "series/legend_entries.h"

namespace lobirex::series {
namespace {

core::Axis rectAxis(int entries) {
  core::Axis a;
  a.AxisKind = core::stored(core::AxisKind::Rect);
  for (int k = 1; k <= entries; ++k) appendLegendEntry(a, {"e" + std::to_string(k), -1});
  return a;
}

TEST(LegendValues, EntryDialogsStoreAndLabel) {
  core::Axis a = rectAxis(4);
  a.LegendShown = 0;
  EXPECT_EQ(ExplInpValues::numberLabel(a), "凡例 NO.5を入力して下さい。");
  const ExplInpValues in{"", false};  // an empty text is an entry too
  ASSERT_FALSE(in.check(a));
  in.apply(a);
  EXPECT_EQ(a.LegendCount, 5);
  EXPECT_EQ(a.LegendShown, -1);
  EXPECT_EQ(a.legendEntries[5], (core::LegendEntry{"", 0}));

  EXPECT_EQ(ExplchValues::numberLabel(7), "NO.7 の凡例設定");
  ExplchValues ch = ExplchValues::shown(a, 5);
  EXPECT_FALSE(ch.chkDisp);
  ch.txtExpl = "new";
  ch.chkDisp = true;
  ASSERT_FALSE(ch.check(a, 5));
  ch.apply(a, 5);
  EXPECT_EQ(a.legendEntries[5], (core::LegendEntry{"new", -1}));
}

TEST(LegendValues, TextsTheFileCannotKeepAreRefused) {
  core::Axis a = rectAxis(1);
  const std::string noCp932 = "\xF0\x9F\x98\x80";  // an emoji
  EXPECT_EQ(ExplInpValues({noCp932, true}).check(a), (FieldError{"txtExplInp"}));
  EXPECT_EQ(ExplchValues({"x" + noCp932, true}).check(a, 1), (FieldError{"txtExpl"}));
  EXPECT_FALSE(legendFaceCheck(a)("ＭＳ 明朝").has_value());
  EXPECT_TRUE(legendFaceCheck(a)(noCp932).has_value());

  // Room for 10 more bytes: a new entry takes 4 plus its text.
  a.legendEntries[1].LegendEntryText.clear();
  a.legendEntries[1].LegendEntryText.assign(core::kAxisSlot - core::axisRecordBytes(a) - 10, 'a');
  EXPECT_FALSE(ExplInpValues({"123456", true}).check(a));
  EXPECT_EQ(ExplInpValues({"1234567", true}).check(a), (FieldError{"txtExplInp"}));
  EXPECT_EQ(ExplInpValues({"あいう", true}).check(a), std::nullopt);  // 6 bytes
  EXPECT_EQ(ExplchValues({a.legendEntries[1].LegendEntryText + "0123456789", true}).check(a, 1),
            std::nullopt);
  EXPECT_TRUE(ExplchValues({a.legendEntries[1].LegendEntryText + "01234567890", true}).check(a, 1));
  a.LegendFontName = "";
  EXPECT_FALSE(legendFaceCheck(a)("0123456789").has_value());
  EXPECT_TRUE(legendFaceCheck(a)("01234567890").has_value());

  // A full list refuses a 101st entry even when the dialog is reached.
  core::Axis full = rectAxis(100);
  EXPECT_EQ(ExplInpValues({"x", true}).check(full), (FieldError{"txtExplInp"}));
}

// A character CP932 writes one way only is stored as its look-alike, which the file gives
// back; the entry is not refused.
TEST(LegendValues, OneWayCharactersAreStoredAsTheFileGivesThemBack) {
  core::Axis a = rectAxis(1);
  const ExplInpValues in{"¥100〜200−5", true};
  ASSERT_EQ(in.check(a), std::nullopt);
  in.apply(a);
  ExplchValues ch = ExplchValues::shown(a, 1);
  ch.txtExpl = "a—b‖c";
  ASSERT_EQ(ch.check(a, 1), std::nullopt);
  ch.apply(a, 1);
  EXPECT_EQ(a.legendEntries[1].LegendEntryText, "a―b∥c");
  EXPECT_EQ(a.legendEntries[2].LegendEntryText, "￥100～200－5");
  for (int k : {1, 2}) {
    EXPECT_TRUE(core::fileKeepsText(a.legendEntries[static_cast<std::size_t>(k)].LegendEntryText));
  }
  // The face comes from the font dialog, which hands over its look-alike.
  EXPECT_TRUE(legendFaceCheck(a)("Face¥").has_value());
  EXPECT_FALSE(legendFaceCheck(a)("Face￥").has_value());
  editing::SetFontValues font;
  font.cmbFname = "Face¥";
  font.cmbFsize = "10";
  applyLegendFont(font, a);
  EXPECT_EQ(a.LegendFontName, "Face￥");
}

TEST(LegendValues, FrameAndLengthFollowTheWidthRule) {
  struct Case {
    const char* text;
    bool accepted;
  };
  for (const Case& c : {Case{"0.01", false}, Case{"0.011", true}, Case{"0.00", false},
                        Case{"", false}, Case{"abc", false}, Case{"-1", false}, Case{"5", true}}) {
    SCOPED_TRACE(c.text);
    ExplrecValues rec;
    rec.cmbExrwid = c.text;
    EXPECT_EQ(!rec.check(), c.accepted);
    EXPECT_EQ(!ExplengthValues{c.text}.check(), c.accepted);
  }
  core::Axis a = rectAxis(0);
  a.LegendFrameWidth = 0.004f;  // shown "0.00", which OK refuses
  EXPECT_EQ(ExplrecValues::shown(a).check(), (FieldError{"cmbExrwid"}));
  a.LegendLineLength = 12.5f;
  EXPECT_EQ(ExplengthValues::lengthText(a), "12.50");

  ExplrecValues rec = ExplrecValues::shown(a);
  rec.cmbExrwid = "0.7";
  rec.chkExron = false;
  rec.chkPaint = true;  // stored although the fill is off without a frame
  rec.lblPacold = 0x00FF00;
  rec.apply(a);
  EXPECT_EQ(a.LegendFrameWidth, 0.7f);
  EXPECT_EQ(a.LegendFrameOn, 0);
  EXPECT_EQ(a.LegendFillOn, -1);
  EXPECT_EQ(a.LegendFillColor, 0x00FF00u);
}

TEST(LegendValues, PositionsOutsideTheMemberBecomeOne) {
  using K = core::AxisKind;
  struct Case {
    K kind;
    const char* text;
    std::int16_t stored;
  };
  const Case cases[] = {
      {K::Rect, "⑯", 16}, {K::Polar, "⑯", 1}, {K::HalfPolar, "⑨", 1}, {K::HalfPolar, "⑥", 6},
      {K::Smith, "⑦", 7}, {K::Rect, "3", 1},  {K::Rect, "ab", 1},     {K::Rect, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LegendLocMember& m = legendLocMember(c.kind);
    core::Axis a;
    a.LegendPosition = 5;
    const ExplLocValues v{c.text, "-12.5", "5000"};
    EXPECT_FALSE(v.check());  // the position is never refused
    v.apply(a, m.positions);
    EXPECT_EQ(a.LegendPosition, c.stored);
    EXPECT_EQ(a.LegendOffsetX, -12.5f);
    EXPECT_EQ(a.LegendOffsetY, 5000.0f);
  }
  // A stored 5 names no kind, so it has no member to ask for.
  EXPECT_EQ(core::axisKindOf(5), std::nullopt);
  EXPECT_EQ(ExplLocValues({"①", "", "0"}).check(), (FieldError{"rtxDelx"}));
  EXPECT_EQ(ExplLocValues({"①", "0", "1e39"}).check(), (FieldError{"rtxDely"}));

  core::Axis a;
  a.LegendPosition = 9;
  a.LegendOffsetX = -12.5f;
  a.LegendOffsetY = -3.14159f;
  const ExplLocValues shown = ExplLocValues::shown(a);
  EXPECT_EQ(shown.cmbExloc, "⑨");
  EXPECT_EQ(shown.rtxDelx, "-12.50");
  EXPECT_EQ(shown.rtxDely, "-3.14");  // untouched offsets are stored as shown
}

}  // namespace
}  // namespace lobirex::series
