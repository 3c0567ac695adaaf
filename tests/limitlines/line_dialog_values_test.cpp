// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/line_dialog_values.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace lobirex::limitlines {
namespace {

using core::kFalse;
using core::kTrue;

// One copy of the shared input-error text, so each expected FieldError below carries the same
// message that the checks report.
const std::string kInputError(ui::kInputErrorText);

// ---- frmSpcin ------------------------------------------------------------------------------

struct SpcinCase {
  const char* x1;
  const char* x2;
  const char* setting;
  std::optional<FieldError> error;
  // Read only for rows that pass, because apply() runs only when check() returns no error.
  std::int16_t storedSetting;  // when accepted
};

// The rows pin down several rules. The two angles are compared at three decimals, so 10 and
// 10.00009 count as equal while 10.001 passes. The setting number rounds half to even (2.5 gives
// 2, 2.6 gives 3) and must fall in 1..9. The last row has an equal range and a bad setting, and
// the setting box is named, so the field checks run before the range check.
TEST(SpcinValuesTest, OkChecksFieldsThenTheRange) {
  const FieldError equal{"rtxStra", std::string(kEqualRangeText)};
  const FieldError setting{"cmbLinst", kInputError};
  const SpcinCase cases[] = {
      {"10", "10", "1", equal, 0},
      {"10", "10.00009", "1", equal, 0},
      {"10", "10.001", "1", std::nullopt, 1},
      {"20", "-10", "1", std::nullopt, 1},  // X1 above X2 is a line drawn backwards
      {"1", "2", "2.6", std::nullopt, 3},
      {"1", "2", "2.5", std::nullopt, 2},  // a half goes to the even number
      {"1", "2", "9", std::nullopt, 9},
      {"1", "2", "0", setting, 0},
      {"1", "2", "10", setting, 0},
      {"1", "2", "abc", setting, 0},
      {"1", "2", "70000", setting, 0},  // no 16-bit number
      {"abc", "2", "1", FieldError{"rtxStra", kInputError}, 0},
      {"1", "1e39", "1", FieldError{"rtxStoa", kInputError}, 0},
      {"10", "10", "0", setting, 0},  // fields first, the range last
  };
  for (const SpcinCase& c : cases) {
    // Each row starts from the new-line defaults, so only the three fields under test differ
    // between rows.
    SpcinValues v = SpcinValues::forInput();
    v.rtxStra = c.x1;
    v.rtxStoa = c.x2;
    v.cmbLinst = c.setting;
    SCOPED_TRACE(std::string(c.x1) + " " + c.x2 + " " + c.setting);
    EXPECT_EQ(v.check(), c.error);
    if (!c.error) {
      core::SpecLine line;
      v.apply(line);
      EXPECT_EQ(line.SpecLineSetNo, c.storedSetting);
    }
  }
  // rtxConb is checked on its own, apart from the table rows.
  SpcinValues v = SpcinValues::forInput();
  v.rtxConb = "x";
  EXPECT_EQ(v.check(), (FieldError{"rtxConb", kInputError}));
  // The logarithmic kind takes negative angles too: the curve floors |x|.
  v = SpcinValues::forInput();
  // With the logarithmic kind, a negative start angle is still accepted.
  v.func = core::kLimitLog;
  v.rtxStra = "-90";
  EXPECT_EQ(v.check(), std::nullopt);
}

TEST(SpcinValuesTest, NewLineStartContents) {
  // The final check shows that the defaults pass OK without any edit.
  const SpcinValues v = SpcinValues::forInput();
  EXPECT_EQ(v.caption, "規格線新規入力");
  EXPECT_EQ(v.func, core::kLimitTwoPoint);
  EXPECT_EQ(v.rtxStra, "0.000");
  EXPECT_EQ(v.rtxStoa, "10.000");
  EXPECT_EQ(v.rtxCona, "0.000");
  EXPECT_EQ(v.rtxConb, "0.000");
  EXPECT_FALSE(v.chkCont);
  EXPECT_TRUE(v.chkDisp);
  EXPECT_EQ(v.cmbLinst, "1");
  EXPECT_EQ(v.check(), std::nullopt);
}

TEST(SpcinValuesTest, UntouchedChangeStoresWhatTheFieldsShow) {
  core::SpecLine line;
  line.SpecLineFunc = core::kLimitQuadratic;
  line.SpecLineX1 = -30.0f;
  line.SpecLineX2 = 45.5f;
  line.SpecLineA = 0.12345f;
  line.SpecLineB = -2.0f;
  line.SpecLineCont = 1;
  line.SpecLineShown = 0;
  line.SpecLineSetNo = 7;
  line.SpecLineDeltaA = 3.0f;
  line.SpecLineDeltaR = -4.0f;
  line.SpecLineOnAxis[2] = kFalse;

  // The number 12 only goes into the caption. Each float is shown with three decimals, so 0.12345
  // is shown as "0.123".
  const SpcinValues v = SpcinValues::forChange(line, 12);
  EXPECT_EQ(v.caption, "規格線NO.12 の変更");
  EXPECT_EQ(v.func, core::kLimitQuadratic);
  EXPECT_EQ(v.rtxStra, "-30.000");
  EXPECT_EQ(v.rtxStoa, "45.500");
  EXPECT_EQ(v.rtxCona, "0.123");
  EXPECT_EQ(v.rtxConb, "-2.000");
  EXPECT_TRUE(v.chkCont);
  EXPECT_FALSE(v.chkDisp);
  EXPECT_EQ(v.cmbLinst, "7");
  ASSERT_EQ(v.check(), std::nullopt);

  core::SpecLine stored = line;
  // apply() parses the shown text back. A therefore becomes 0.123, while the offsets and axis
  // flags, which the form does not show, keep their stored values.
  v.apply(stored);
  core::SpecLine expected = line;
  expected.SpecLineA = 0.123f;  // what the field showed, not what was stored
  EXPECT_EQ(stored, expected);  // offsets and axis flags stay

  // A kind outside 1..3 shows as the two-point kind.
  line.SpecLineFunc = 9;
  EXPECT_EQ(SpcinValues::forChange(line, 1).func, core::kLimitTwoPoint);

  // Two angles that differ only beyond the third decimal show alike and are refused.
  line.SpecLineX1 = 10.0004f;
  line.SpecLineX2 = 10.0001f;
  EXPECT_EQ(SpcinValues::forChange(line, 1).check(),
            (FieldError{"rtxStra", std::string(kEqualRangeText)}));
}

// ---- frmSpclout, frmSpclout2 ---------------------------------------------------------------

TEST(SpcloutValuesTest, OnlyExistingAxesAreShownAndWritten) {
  auto doc = std::make_unique<core::Document>();
  // Only axes 1..3 exist. The flags of axes 2 and 5 are cleared to tell the document values apart
  // from the previous box states.
  doc->AxisCount = 3;
  doc->axes[2].SpecLinesOnAxis = kFalse;
  doc->axes[5].SpecLinesOnAxis = kFalse;

  SpcloutValues previous;
  previous.chkAxis.fill(true);
  previous.chkAxis[4] = false;
  // For existing axes the box takes the stored flag, and for the rest it keeps the previous box
  // state. Index a-1 is axis a: index 1 is false from the document, index 4 is false from
  // previous, and axis 5's cleared document flag is ignored.
  const SpcloutValues v = SpcloutValues::shown(*doc, previous);
  EXPECT_EQ(v.chkAxis,
            (std::array<bool, 10>{true, false, true, true, false, true, true, true, true, true}));
  // A box is enabled exactly when its axis number is at most AxisCount.
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(SpcloutValues::enabled(*doc, a), a <= 3) << a;

  SpcloutValues edited;  // all cleared
  // Only axes 1..3 are written. Axis 4 keeps kTrue, and axis 5 keeps kFalse even after every box
  // is ticked.
  edited.apply(*doc);
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(doc->axes[a].SpecLinesOnAxis, kFalse);
  EXPECT_EQ(doc->axes[4].SpecLinesOnAxis, kTrue);
  EXPECT_EQ(doc->axes[5].SpecLinesOnAxis, kFalse);
  edited.chkAxis.fill(true);
  edited.apply(*doc);
  EXPECT_EQ(doc->axes[5].SpecLinesOnAxis, kFalse);
  EXPECT_EQ(doc->axes[2].SpecLinesOnAxis, kTrue);
}

TEST(Spclout2ValuesTest, AllTenFlagsOfTheLine) {
  core::LimitLineTable table;
  table.SpecLineCount = 3;
  table.specLines[4].SpecLineOnAxis[7] = kFalse;
  Spclout2Values v = Spclout2Values::shown(table, 4);
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(v.chkAxis[static_cast<std::size_t>(a - 1)], a != 7);

  // The line being entered is not counted yet; its flags are written all the same.
  v.chkAxis = {false, true, false, true, false, true, false, true, false, true};
  v.apply(table, 4);
  for (int a = 1; a <= 10; ++a)
    EXPECT_EQ(table.specLines[4].SpecLineOnAxis[a], a % 2 == 0 ? kTrue : kFalse) << a;
  EXPECT_EQ(table.SpecLineCount, 3);

  const core::LimitLineTable before = table;
  // Slot 51 lies beyond the table, so apply() leaves every line unchanged.
  v.apply(table, 51);  // no slot: nothing written
  EXPECT_EQ(table.specLines, before.specLines);

  EXPECT_EQ(Spclout2Values::guide(4), "規格線NO.4を出力する座標軸をチェック");
  // A single-digit number is padded with a space, and 10 is not padded.
  EXPECT_EQ(axisBoxCaption(1), "Axis 1");
  EXPECT_EQ(axisBoxCaption(9), "Axis 9");
  EXPECT_EQ(axisBoxCaption(10), "Axis10");
}

// ---- frmSpmove -----------------------------------------------------------------------------

TEST(SpmoveValuesTest, DestinationWithinTheLines) {
  struct Case {
    const char* text;
    int destination;  // 0: refused
  };
  // The box is checked against a count of 3, so 1..3 is accepted after half-to-even rounding: 2.5
  // gives 2 and 1.5 gives 2. Zero, 4, text, the 16-bit overflow 70000 and an empty box are
  // refused.
  const Case cases[] = {{"0", 0},   {"4", 0},   {"3", 3},   {"2", 2},     {"1", 1},
                        {"2.5", 2}, {"1.5", 2}, {"abc", 0}, {"70000", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SpmoveValues v{c.text};
    if (c.destination == 0) {
      EXPECT_EQ(v.check(3), (FieldError{"cmbSpmovem", kInputError}));
    } else {
      EXPECT_EQ(v.check(3), std::nullopt);
      EXPECT_EQ(v.destination(), c.destination);
    }
  }
  // The box opens showing the line's own number as text.
  EXPECT_EQ(SpmoveValues::opened(2).cmbSpmovem, "2");
  EXPECT_EQ(SpmoveValues::items(3), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(SpmoveValues::label(2), "規格線 No.2 の移動先を指定して下さい。");
}

// ---- frmSplin ------------------------------------------------------------------------------

TEST(SplinValuesTest, TypeAndWidthChecks) {
  struct Case {
    const char* type;
    const char* width;
    std::optional<FieldError> error;
  };
  // A width of 0.02 passes and 0.01 is refused, so the lower bound sits between them. The type
  // must match an item exactly, so a spaced spelling or an empty box fails.
  const Case cases[] = {
      {"実線", "0.02", std::nullopt},
      {"２点鎖線", "5", std::nullopt},
      {"なし", "0.5", std::nullopt},  // what a stored type 0 shows
      {"実線", "0.01", FieldError{"cmbLwidth", kInputError}},
      {"実線", "-1", FieldError{"cmbLwidth", kInputError}},
      {"実線", "wide", FieldError{"cmbLwidth", kInputError}},
      {"実 線", "0.5", FieldError{"cmbLtype", kInputError}},
      {"", "0.5", FieldError{"cmbLtype", kInputError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.width);
    // The leading 0 is the colour value, which check() does not test here.
    EXPECT_EQ((SplinValues{0, c.type, c.width}.check()), c.error);
  }
}

TEST(SplinValuesTest, ShownAndStored) {
  core::SpecLineSet sets;
  core::LimitLineSetting& s = sets.specLineSets[7];
  EXPECT_EQ(SplinValues::caption(7), "規格線ﾗｲﾝ設定 No.7");
  // Set 7 of the startup sets shows colour 0 and a width with two decimals.
  SplinValues v = SplinValues::shown(sets, 7);
  EXPECT_EQ(v.lblLcolord, 0x000000u);
  EXPECT_EQ(v.cmbLtype, "短破線");
  EXPECT_EQ(v.cmbLwidth, "0.50");

  s.SpecLineSetWidth = 0.125f;
  // 0.125 shows as "0.13", so the half rounds up here, unlike the half-to-even rounding of the
  // setting and destination numbers.
  EXPECT_EQ(SplinValues::shown(sets, 7).cmbLwidth, "0.13");
  s.SpecLineSetType = core::kLineNone;
  EXPECT_EQ(SplinValues::shown(sets, 7).cmbLtype, "なし");
  // A stored width that shows as "0.01" cannot pass an untouched OK.
  s.SpecLineSetWidth = 0.011f;
  // 0.011 shows as "0.01", which falls below the width bound in the table above.
  EXPECT_EQ(SplinValues::shown(sets, 7).check(), (FieldError{"cmbLwidth", kInputError}));

  v = SplinValues{0x123456, "１点鎖線", "1.5"};
  // apply() writes set 7 only. Set 6 still equals the startup value afterwards.
  v.apply(sets, 7);
  EXPECT_EQ(s, (core::LimitLineSetting{0x123456, core::kLineDashDot, 1.5f}));
  EXPECT_EQ(sets.specLineSets[6], core::SpecLineSet::startupSettings()[6]);
  EXPECT_EQ(SplinValues::typeItems().size(), 6u);
  EXPECT_EQ(SplinValues::typeItems().front(), "実線");
}

// ---- frmSoffset ----------------------------------------------------------------------------

class SoffsetValuesTest : public ::testing::Test {
 protected:
  // Lines are filled from index 1 upward, and SpecLineCount becomes the number of pairs given.
  // Index 0 is left untouched.
  void offsets(std::initializer_list<std::pair<float, float>> values) {
    int k = 0;
    for (const auto& [a, r] : values) {
      ++k;
      table.specLines[static_cast<std::size_t>(k)].SpecLineDeltaA = a;
      table.specLines[static_cast<std::size_t>(k)].SpecLineDeltaR = r;
    }
    table.SpecLineCount = static_cast<std::int16_t>(k);
  }
  // Turns on multi-select with an inclusive first..last range.
  void range(int first, int last) {
    flags.MultiSelect = kTrue;
    flags.SpecOffsetFirst = static_cast<std::int16_t>(first);
    flags.SpecOffsetLast = static_cast<std::int16_t>(last);
  }
  float deltaA(int k) const { return table.specLines[static_cast<std::size_t>(k)].SpecLineDeltaA; }
  float deltaR(int k) const { return table.specLines[static_cast<std::size_t>(k)].SpecLineDeltaR; }

  core::LimitLineTable table;
  core::DialogFlags flags;
};

TEST_F(SoffsetValuesTest, MixedRangeWritesOnlyEditedFields) {
  offsets({{0, 5}, {0, 6}, {2, 7}});
  range(1, 3);
  // The fields show the first line of the range. The mixed flags report that the range holds
  // differing values.
  SoffsetValues v = SoffsetValues::shown(table, flags);
  EXPECT_EQ(v.lblSnumber, "規格線NO.1 ～3 のｵﾌｾｯﾄ設定");
  EXPECT_EQ(v.txtSoffa, "0.00");
  EXPECT_EQ(v.txtSoffr, "5.00");
  EXPECT_TRUE(v.mixedA);
  EXPECT_TRUE(v.mixedR);

  ASSERT_EQ(v.check(), std::nullopt);
  // With neither changed flag set, apply() leaves every offset as it was.
  v.apply(table, flags);  // untouched: nothing written
  EXPECT_EQ((std::array{deltaA(1), deltaA(2), deltaA(3)}), (std::array{0.0f, 0.0f, 2.0f}));

  v.txtSoffa = "1";
  v.changedA = true;
  // Only the changed A field is written, and it goes to every line in the range; the R offsets
  // keep their own values.
  v.apply(table, flags);
  EXPECT_EQ((std::array{deltaA(1), deltaA(2), deltaA(3)}), (std::array{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ((std::array{deltaR(1), deltaR(2), deltaR(3)}), (std::array{5.0f, 6.0f, 7.0f}));
}

TEST_F(SoffsetValuesTest, NeighboursWithinAThousandthAreNotMixed) {
  offsets({{9, 9}, {0, 1}, {0.001f, 1}, {0.002f, 1.0011f}});
  range(2, 4);
  SoffsetValues v = SoffsetValues::shown(table, flags);
  EXPECT_EQ(v.lblSnumber, "規格線NO.2 ～4 のｵﾌｾｯﾄ設定");
  // Mixing compares each neighbour pair with a 0.001 tolerance. A runs 0, 0.001, 0.002, so each
  // step is within tolerance. R's last step is 1 to 1.0011, which exceeds it.
  EXPECT_FALSE(v.mixedA);  // neighbours 0.001 apart, though the ends are 0.002 apart
  EXPECT_TRUE(v.mixedR);
  range(2, 3);
  EXPECT_FALSE(SoffsetValues::shown(table, flags).mixedR);
}

TEST_F(SoffsetValuesTest, SingleLine) {
  offsets({{1, 2}, {-3.456f, 1000}, {0, 0}});
  range(1, 3);
  flags.MultiSelect = kFalse;  // single-row mode ignores the range
  flags.SpecOffsetRow = 2;
  SoffsetValues v = SoffsetValues::shown(table, flags);
  EXPECT_EQ(v.lblSnumber, "規格線NO.2 のｵﾌｾｯﾄ設定");
  // Two-decimal display: -3.456 shows as "-3.46".
  EXPECT_EQ(v.txtSoffa, "-3.46");
  EXPECT_EQ(v.txtSoffr, "1000.00");
  EXPECT_FALSE(v.mixedA || v.mixedR);
  v.txtSoffr = "-1000";
  v.changedR = true;
  ASSERT_EQ(v.check(), std::nullopt);
  v.apply(table, flags);
  EXPECT_EQ(deltaR(2), -1000.0f);
  // Only changedR was set, so A keeps its exact stored -3.456 rather than the rounded text.
  EXPECT_EQ(deltaA(2), -3.456f);
  EXPECT_EQ(deltaR(1), 2.0f);
  EXPECT_EQ(deltaR(3), 0.0f);
}

TEST(SoffsetLimitsTest, AbsoluteValueUpToAThousand) {
  const std::string limit(kOffsetLimitText);
  struct Case {
    const char* text;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {{"1000", std::nullopt}, {"-1000", std::nullopt}, {"0", std::nullopt},
                        {"1000.01", limit},     {"-1000.01", limit},     {"1e5", limit},
                        {"abc", kInputError},   {"", kInputError}};
  // Numbers whose absolute value is at most 1000 pass. Larger values, including "1e5", get the
  // offset-limit text. Unparsable or empty text gets the input-error text.
  for (const Case& c : cases) EXPECT_EQ(SoffsetValues::leaveRefusal(c.text), c.refusal) << c.text;

  // The first text is the label. A passes and R is over the limit, so R is named.
  SoffsetValues v{"", "0", "1000.01"};
  EXPECT_EQ(v.check(), (FieldError{"txtSoffr", limit}));
  v.txtSoffa = "x";
  // Once A is bad as well, A is named, so A is checked before R.
  EXPECT_EQ(v.check(), (FieldError{"txtSoffa", kInputError}));
}

}  // namespace
}  // namespace lobirex::limitlines
