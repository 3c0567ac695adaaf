// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/new_axis_values.h"

#include <gtest/gtest.h>

#include <memory>

#include "axes/grid_types.h"
#include "core/graph_file.h"
#include "platform/fs/text_lines.h"
#include "support/temp_folder.h"

namespace lobirex::axes {
namespace {

using core::Document;

std::unique_ptr<Document> newDoc() {
  return std::make_unique<Document>();
}

// The index of a control named in a table of cases; a name the form lacks fails the test.
std::size_t indexOf(const NewAxisValues& v, std::string_view name) {
  for (std::size_t i = 0; i < v.controls().size(); ++i) {
    if (v.controls()[i].name == name) return i;
  }
  ADD_FAILURE() << "no control " << name;
  return 0;
}

TEST(NewAxisValues, RectanDesignTimeOk) {
  auto v = makeNewAxisValues(NewAxisPreset::Rectan);
  ASSERT_EQ(v->check(), std::nullopt);
  auto doc = newDoc();
  v->apply(*doc, 2);
  const core::Axis& a = doc->axes[2];
  EXPECT_EQ(a.MainTitleText, "Antenna Radiation Pattern");
  EXPECT_EQ(a.SubTitleText, "");
  EXPECT_EQ(a.AngleTitleText, "Angle(degree)");
  EXPECT_EQ(a.AmpTitleText, "Relative Gain(dB)");
  EXPECT_EQ(a.RectXLeft, -180.0f);
  EXPECT_EQ(a.RectXRight, 180.0f);
  EXPECT_EQ(a.RectXStep, 45.0f);
  EXPECT_EQ(a.RectXMinorStep, 45.0f);
  EXPECT_EQ(a.RectFrameWidth, 120.0f);
  EXPECT_EQ(a.RectYTop, 0.0f);
  EXPECT_EQ(a.RectYBottom, -80.0f);
  EXPECT_EQ(a.RectYStep, 10.0f);
  EXPECT_EQ(a.RectYMinorStep, 10.0f);
  EXPECT_EQ(a.RectFrameHeight, 80.0f);
  EXPECT_EQ(a.AmpTitleRotated, -1);
  EXPECT_EQ(a.AngleDecimals, 0);
  EXPECT_EQ(a.AmpDecimals, 0);
  EXPECT_EQ(a.AxisGridStyle, 6);
  EXPECT_EQ(a.AxisKind, 1);
  EXPECT_EQ(a.AxisShown, -1);  // InitNewAxis ran
  EXPECT_EQ(doc->AxisCount, 0);
}

TEST(NewAxisValues, RectanSDesignTimeOk) {
  auto v = makeNewAxisValues(NewAxisPreset::RectanS);
  ASSERT_EQ(v->check(), std::nullopt);
  auto doc = newDoc();
  v->apply(*doc, 1);
  const core::Axis& a = doc->axes[1];
  EXPECT_EQ(a.MainTitleText, "S-Parameter");
  EXPECT_EQ(a.AngleTitleText, "Frequency(GHz)");
  EXPECT_EQ(a.AmpTitleText, "(dB)");
  EXPECT_EQ(a.RectXLeft, 1.0f);
  EXPECT_EQ(a.RectXRight, 6.0f);
  EXPECT_EQ(a.RectXStep, 1.0f);
  EXPECT_EQ(a.RectYBottom, -50.0f);
  EXPECT_EQ(a.RectYStep, 5.0f);
  EXPECT_EQ(a.AmpTitleRotated, 0);
  EXPECT_EQ(a.AngleDecimals, 1);
  EXPECT_EQ(a.AmpDecimals, 0);
  EXPECT_EQ(a.AxisGridStyle, 1);
  EXPECT_EQ(a.AxisKind, 1);
}

TEST(NewAxisValues, PolarAndHalfPolarDesignTimeOk) {
  for (NewAxisPreset p : {NewAxisPreset::Polar, NewAxisPreset::Hpolar}) {
    auto v = makeNewAxisValues(p);
    ASSERT_EQ(v->check(), std::nullopt);
    auto doc = newDoc();
    v->apply(*doc, 3);
    const core::Axis& a = doc->axes[3];
    EXPECT_EQ(a.MainTitleText, "Antenna Radiation Pattern");
    EXPECT_EQ(a.AngleTitleText, "Angle(degree)");
    EXPECT_EQ(a.AmpTitleText, "(dB)");
    EXPECT_EQ(a.PolarAmpOuter, 0.0f);
    EXPECT_EQ(a.PolarAmpCenter, -40.0f);
    EXPECT_EQ(a.PolarAmpStep, 10.0f);
    EXPECT_EQ(a.PolarAmpMinorStep, 10.0f);
    EXPECT_EQ(a.PolarRadius, 60.0f);
    EXPECT_EQ(a.AxisGridStyle, 1);
    EXPECT_EQ(a.PolarTopAngle, 0.0f);
    EXPECT_EQ(a.PolarAngleStep, 30.0f);
    EXPECT_EQ(a.PolarDirection, 1);
    EXPECT_EQ(a.PolarAngleLabelMode, 1);
    EXPECT_EQ(a.PolarDirArrowShown, -1);
    EXPECT_EQ(a.AxisKind, p == NewAxisPreset::Polar ? 2 : 3);
    EXPECT_EQ(a.PolarHalfFlag, p == NewAxisPreset::Polar ? 0 : -1);
  }
}

TEST(NewAxisValues, PollinAndSmithDesignTimeOk) {
  auto doc = newDoc();
  auto sp = makeNewAxisValues(NewAxisPreset::Pollin);
  ASSERT_EQ(sp->check(), std::nullopt);
  doc->axes[1].AmpTitleText = "old";
  sp->apply(*doc, 1);
  const core::Axis& a = doc->axes[1];
  EXPECT_EQ(a.AmpTitleText, "");
  EXPECT_EQ(a.PolarAmpOuter, 1.0f);
  EXPECT_EQ(a.PolarAmpCenter, 0.0f);
  EXPECT_FLOAT_EQ(a.PolarAmpStep, 0.2f);
  EXPECT_EQ(a.AmpDecimals, 1);
  EXPECT_EQ(a.PolarAngleStep, 30.0f);
  EXPECT_EQ(a.PolarDirection, -1);
  EXPECT_EQ(a.PolarTopAngle, 90.0f);
  EXPECT_EQ(a.PolarAngleLabelMode, 2);
  EXPECT_EQ(a.PolarDirArrowShown, 0);
  EXPECT_EQ(a.AxisKind, 2);
  EXPECT_EQ(a.LegendPosition, 3);

  // A slot that held a polar axis: the Smith chart's centre is 0 all the same.
  doc->axes[2].PolarAmpCenter = -40.0f;
  doc->axes[2].SmithGridPreset = 1;
  auto smith = makeNewAxisValues(NewAxisPreset::Smith);
  ASSERT_EQ(smith->check(), std::nullopt);
  smith->apply(*doc, 2);
  const core::Axis& s = doc->axes[2];
  EXPECT_EQ(s.MainTitleText, "S-parameter");
  EXPECT_EQ(s.PolarAmpOuter, 1.0f);
  EXPECT_EQ(s.PolarAmpCenter, 0.0f);
  EXPECT_EQ(s.PolarRadius, 60.0f);
  EXPECT_EQ(s.AmpDecimals, 2);
  EXPECT_EQ(s.AxisGridStyle, 4);
  EXPECT_EQ(s.SmithGridPreset, 2);
  EXPECT_EQ(s.AxisKind, 4);
  EXPECT_EQ(s.LegendPosition, 3);
}

TEST(NewAxisValues, StepsRunTowardsTheFarEnd) {
  auto doc = newDoc();
  auto r = std::make_unique<NewRectAxisValues>(false);
  r->rtxXsstep = "-45";
  r->rtxYsstep = "-10";
  r->apply(*doc, 1);
  EXPECT_EQ(doc->axes[1].RectXStep, 45.0f);
  EXPECT_EQ(doc->axes[1].RectXMinorStep, 45.0f);
  EXPECT_EQ(doc->axes[1].RectYStep, 10.0f);
  r->rtxXleft = "180";
  r->rtxXright = "-180";
  r->rtxXsstep = "45";
  r->apply(*doc, 1);
  EXPECT_EQ(doc->axes[1].RectXStep, -45.0f);
  EXPECT_EQ(doc->axes[1].RectXMinorStep, -45.0f);

  auto p = std::make_unique<NewPolarAxisValues>(false);
  p->rtxRout = "-40";
  p->rtxRcen = "0";
  p->apply(*doc, 2);
  EXPECT_EQ(doc->axes[2].PolarAmpStep, -10.0f);
  EXPECT_EQ(doc->axes[2].PolarAmpMinorStep, -10.0f);
}

TEST(NewAxisValues, OptionsAndUnitAndGridTexts) {
  auto doc = newDoc();
  auto p = std::make_unique<NewPolarAxisValues>(false);
  p->setOption(&NewPolarAxisValues::optCCW);
  p->setOption(&NewPolarAxisValues::opt180);
  p->chkArrow = false;
  p->cmbRtitle = "なし";
  p->cmbGrid = "typed by hand";
  ASSERT_EQ(p->check(), std::nullopt);
  p->apply(*doc, 1);
  EXPECT_EQ(doc->axes[1].PolarDirection, -1);
  EXPECT_EQ(doc->axes[1].PolarAngleLabelMode, 2);
  EXPECT_EQ(doc->axes[1].PolarDirArrowShown, 0);
  EXPECT_EQ(doc->axes[1].AmpTitleText, "");
  EXPECT_EQ(doc->axes[1].AxisGridStyle, 1);
  EXPECT_EQ(RectGridTypeCode("両側目盛り"), 5);
  EXPECT_EQ(PolarGridTypeCode("目盛りのみ"), 0);
  EXPECT_EQ(PolarGridTypeCode("実線ｸﾞﾘｯﾄﾞ＋補助目盛"), 5);
}

struct Refusal {
  NewAxisPreset preset;
  std::vector<std::pair<const char*, const char*>> set;
  std::optional<const char*> focus;  // nullopt: accepted
  const char* message = "入力パラメータが不正です。";
};

TEST(NewAxisValues, OkRefusesBadValuesAtTheRightField) {
  const Refusal cases[] = {
      {NewAxisPreset::Rectan, {{"rtxXleft", "0"}, {"rtxXright", "0.05"}}, "rtxXleft"},
      {NewAxisPreset::Rectan, {{"rtxYtop", "0"}, {"rtxYbot", "0"}}, "rtxYtop"},
      {NewAxisPreset::Rectan, {{"rtxXleft", ""}}, "rtxXleft"},
      {NewAxisPreset::Rectan, {{"rtxXleft", "abc"}, {"rtxYtop", "x"}}, "rtxXleft"},
      {NewAxisPreset::Rectan, {{"rtxXsstep", "0"}}, "rtxXsstep"},
      {NewAxisPreset::Rectan, {{"rtxXsstep", "0.000001"}}, "rtxXsstep"},  // 3.6e8 intervals
      {NewAxisPreset::Rectan, {{"rtxXsstep", "0.011"}}, std::nullopt},    // 32727 intervals
      {NewAxisPreset::Rectan, {{"rtxYsstep", "0.0024"}}, "rtxYsstep"},    // 33333 intervals
      {NewAxisPreset::Rectan, {{"rtxXleft", "-3e38"}, {"rtxXright", "3e38"}}, "rtxXleft"},
      {NewAxisPreset::Rectan, {{"rtxWxlen", "0.1"}}, "rtxWxlen"},
      {NewAxisPreset::Rectan, {{"rtxWylen", "0.11"}}, std::nullopt},
      {NewAxisPreset::RectanS, {{"rtxXleft", "1.0"}, {"rtxXright", "1.0"}}, "rtxXleft"},
      {NewAxisPreset::RectanS,
       {{"rtxXleft", "1.0"}, {"rtxXright", "1.001"}, {"rtxXsstep", "0.0001"}},
       std::nullopt},
      {NewAxisPreset::RectanS, {{"cmbDecia", "7"}}, "cmbDecia"},
      {NewAxisPreset::RectanS, {{"cmbDecir", "many"}}, "cmbDecir"},
      {NewAxisPreset::Polar, {{"rtxRout", "0"}, {"rtxRcen", "0.05"}}, "rtxRout"},
      {NewAxisPreset::Polar,
       {{"rtxRout", "0.1"}, {"rtxRcen", "0"}, {"rtxRsstep", "0.1"}},
       std::nullopt},
      {NewAxisPreset::Polar, {{"rtxRsstep", "0.0000005"}}, "rtxRsstep"},
      {NewAxisPreset::Polar, {{"rtxRsstep", "0.001"}}, "rtxRsstep"},  // 40000 rings
      {NewAxisPreset::Polar, {{"rtxAxadiv", "0"}}, "rtxAxadiv"},
      {NewAxisPreset::Polar, {{"rtxAxadiv", "-30"}}, "rtxAxadiv"},
      {NewAxisPreset::Polar, {{"rtxAxadiv", "0.001"}}, "rtxAxadiv"},  // 360000 lines
      {NewAxisPreset::Hpolar, {{"rtxAxtopa", "top"}}, "rtxAxtopa"},
      {NewAxisPreset::Polar,
       {{"cmbRtitle", "(dbi)"}},
       "cmbRtitle",
       "入力した振幅軸ﾀｲﾄﾙが不正です。"},
      {NewAxisPreset::Pollin, {{"rtxRout", "1"}, {"rtxRcen", "0.99"}}, "rtxRout"},
      {NewAxisPreset::Pollin,
       {{"rtxRout", "1"}, {"rtxRcen", "0.98"}, {"rtxRsstep", "0.01"}},
       std::nullopt},
      {NewAxisPreset::Pollin,
       {{"rtxRout", "0"}, {"rtxRcen", "0.01"}, {"rtxRsstep", "0.01"}},
       std::nullopt},
      {NewAxisPreset::Pollin, {{"cmbDecir", "6"}}, "cmbDecir"},
      {NewAxisPreset::Pollin, {{"rtxRsstep", "0.00001"}}, "rtxRsstep"},  // 100000 rings
      {NewAxisPreset::Smith, {{"rtxRout", "0"}}, "rtxRout"},
      {NewAxisPreset::Smith, {{"rtxRout", "0.099"}}, std::nullopt},
      {NewAxisPreset::Smith, {{"rtxRout", "1.0011"}}, "rtxRout"},
      {NewAxisPreset::Smith, {{"rtxWrlen", "0.1"}}, "rtxWrlen"},
      {NewAxisPreset::Smith, {{"cmbrxgrid", "r=1"}}, "cmbrxgrid"},
      // A title the graph file would give back changed; one-way characters pass as look-alikes.
      {NewAxisPreset::Rectan, {{"rtxMtitle", "안테나"}}, "rtxMtitle"},
      {NewAxisPreset::Smith, {{"rtxStitle", "S11 \U0001F4E1"}}, "rtxStitle"},
      {NewAxisPreset::Polar, {{"rtxMtitle", "¥100〜200−5"}}, std::nullopt},
  };
  for (const Refusal& c : cases) {
    auto v = makeNewAxisValues(c.preset);
    std::string what;
    for (const auto& [name, value] : c.set) {
      v->setState(indexOf(*v, name), ControlState{value, false});
      what += std::string(name) + "=" + value + " ";
    }
    const std::optional<FieldError> e = v->check();
    if (!c.focus) {
      EXPECT_EQ(e, std::nullopt) << what;
    } else {
      EXPECT_EQ(e, (FieldError{*c.focus, c.message})) << what;
    }
  }
}

// A string of n copies of one character, single- or double-byte.
std::string repeated(std::string_view character, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += character;
  return s;
}

// An axis record has 1536 bytes in the graph file. Whatever the kind, 116 of them go before
// the scale (kind, shown flag, the counts of the four titles and six faces, sizes, colours,
// decimals, grid, legend) and 80 after it (title flags and offsets, grid pen, rotation, bold
// and italic flags); the scale takes 48 bytes and 4 of fold flags on a rectangular axis (248
// fixed in all), 74 on a polar circle or half circle (270), 40 and 6 of grid and label flags
// on a Smith chart (242). The built-in faces take 88 (ＭＳ ゴシック 13, ＭＳ Ｐゴシック 15 five
// times). The titles have the rest: the main title all of it but what the other titles the
// dialog opens with take (rectangular 13 + 17, S-parameter rectangular 14 + 4, polar 13 + 4,
// S-parameter polar 13, Smith none). The longest that fits is taken and the graph saves; one
// byte more is refused at the longest title, and stored anyway it would not save.
TEST(NewAxisValues, OkTakesTheLongestTitlesTheGraphFileHoldsAndNoMore) {
  struct Case {
    std::string name;
    NewAxisPreset preset;
    std::vector<std::pair<std::string_view, std::string>> typed;
    const char* refused;  // nullptr: taken
  };
  const std::pair<NewAxisPreset, int> longestMain[] = {
      {NewAxisPreset::Rectan, 1536 - 248 - 88 - 30}, {NewAxisPreset::RectanS, 1536 - 248 - 88 - 18},
      {NewAxisPreset::Polar, 1536 - 270 - 88 - 17},  {NewAxisPreset::Hpolar, 1536 - 270 - 88 - 17},
      {NewAxisPreset::Pollin, 1536 - 270 - 88 - 13}, {NewAxisPreset::Smith, 1536 - 242 - 88}};
  std::vector<Case> cases;
  for (const auto& [preset, n] : longestMain) {
    const std::string form(makeNewAxisValues(preset)->formName());
    cases.push_back({form + " main title of " + std::to_string(n),
                     preset,
                     {{"rtxMtitle", std::string(n, 'W')}},
                     nullptr});
    cases.push_back(
        {form + " one more", preset, {{"rtxMtitle", std::string(n + 1, 'W')}}, "rtxMtitle"});
  }
  cases.push_back({"Smith, 603 double-byte",
                   NewAxisPreset::Smith,
                   {{"rtxMtitle", repeated("字", 603)}},
                   nullptr});
  cases.push_back({"Smith, 604 double-byte",
                   NewAxisPreset::Smith,
                   {{"rtxMtitle", repeated("字", 604)}},
                   "rtxMtitle"});
  // Beside the main title "S-parameter" (11) the angle title may take 1167 bytes; one more.
  cases.push_back({"the angle title longest",
                   NewAxisPreset::Pollin,
                   {{"rtxAtitle", std::string(1168, 'W')}},
                   "rtxAtitle"});
  cases.push_back({"the subtitle longest",
                   NewAxisPreset::Rectan,
                   {{"rtxMtitle", std::string(500, 'W')}, {"rtxStitle", std::string(671, 'W')}},
                   "rtxStitle"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = makeNewAxisValues(c.preset);
    for (const auto& [name, text] : c.typed) v->setState(indexOf(*v, name), {text, false});
    ASSERT_EQ(v->check(), std::nullopt);  // each field on its own is fine
    auto doc = newDoc();
    doc->AxisCount = 1;
    const std::optional<FieldError> e = v->checkOk(*doc, 1);
    v->apply(*doc, 1);
    const std::string saveError = core::graphFileImage(*doc).error;
    if (c.refused) {
      EXPECT_EQ(e, FieldError{c.refused});
      EXPECT_NE(saveError, "");
    } else {
      EXPECT_EQ(e, std::nullopt);
      EXPECT_EQ(saveError, "");
    }
  }
}

// File New makes axis 1 in the slot of the graph's axis 1 (so do a slot left behind by a
// deleted axis and one past the axes of an opened graph). A Smith chart has no angle or
// amplitude title: the old ones are not kept to take room in its record unseen.
TEST(NewAxisValues, SmithKeepsNoTitlesOfTheAxisTheSlotHeldBefore) {
  auto doc = newDoc();
  doc->AxisCount = 1;
  auto old = std::make_unique<NewRectAxisValues>(false);
  old->rtxAtitle = std::string(1000, 'W');
  ASSERT_EQ(old->checkOk(*doc, 1), std::nullopt);
  old->apply(*doc, 1);

  auto smith = std::make_unique<NewSmithAxisValues>();
  smith->rtxMtitle = std::string(1536 - 242 - 88, 'W');
  EXPECT_EQ(smith->checkOk(*doc, 1), std::nullopt);
  smith->apply(*doc, 1);
  EXPECT_TRUE(doc->axes[1].AngleTitleText.empty());
  EXPECT_EQ(doc->axes[1].AmpTitleText, "");
  EXPECT_EQ(core::graphFileImage(*doc).error, "");
}

TEST(NewAxisValues, EscTextComesFromTheSlot) {
  auto doc = newDoc();
  core::Axis& a = doc->axes[4];
  a.MainTitleText = "kept";
  a.RectXLeft = -90.0f;
  a.AngleDecimals = 2;
  a.AmpDecimals = 9;
  auto r = std::make_unique<NewRectAxisValues>(false);
  EXPECT_EQ(r->escText(*doc, 4, indexOf(*r, "rtxMtitle")), "kept");
  EXPECT_EQ(r->escText(*doc, 4, indexOf(*r, "rtxXleft")), "-90.00");
  EXPECT_EQ(r->escText(*doc, 4, indexOf(*r, "rtxWylen")), "0.0");  // a slot that never held an axis
  EXPECT_EQ(r->escText(*doc, 4, indexOf(*r, "rtxYtop")), "");  // decimals beyond the format's range
  EXPECT_EQ(r->escText(*doc, 4, indexOf(*r, "cmbGrid")), std::nullopt);
  auto p = std::make_unique<NewPolarAxisValues>(false);
  EXPECT_EQ(p->escText(*doc, 4, indexOf(*p, "rtxMtitle")), "");
  EXPECT_EQ(p->escText(*doc, 4, indexOf(*p, "cmbRtitle")), "");
  EXPECT_EQ(p->escText(*doc, 4, indexOf(*p, "rtxWrlen")), "0.0");
  EXPECT_EQ(p->escText(*doc, 4, indexOf(*p, "rtxAxadiv")), std::nullopt);
}

TEST(NewAxisValues, PresetLinesFromDesignTimeValues) {
  EXPECT_EQ(makeNewAxisValues(NewAxisPreset::Polar)->presetLines(),
            (std::vector<std::string>{"Antenna Radiation Pattern", "", "Angle(degree)", "(dB)", "0",
                                      "-40", "10", "60", "実線ｸﾞﾘｯﾄﾞ", " 1 ", "0", "30", "True",
                                      "False", "True", "False"}));
  const auto rect = makeNewAxisValues(NewAxisPreset::Rectan)->presetLines();
  ASSERT_EQ(rect.size(), 14u);
  EXPECT_EQ(rect[4], "-180");
  EXPECT_EQ(rect[12], "-1 ");
  EXPECT_EQ(makeNewAxisValues(NewAxisPreset::RectanS)->presetLines().size(), 16u);
  EXPECT_EQ(makeNewAxisValues(NewAxisPreset::Pollin)->presetLines().size(), 9u);
  const auto smith = makeNewAxisValues(NewAxisPreset::Smith)->presetLines();
  ASSERT_EQ(smith.size(), 6u);
  EXPECT_EQ(smith[5], "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4");
}

TEST(NewAxisValues, PresetRoundTripKeepsCommas) {
  fs::testing::TempFolder dir;
  auto v = std::make_unique<NewPolarAxisValues>(false);
  v->rtxMtitle = "S11, S21";
  v->rtxStitle = "sub";
  v->chkArrow = false;
  v->setOption(&NewPolarAxisValues::opt180);
  ASSERT_EQ(fs::writeTextLines(dir / "POLAR.INI", v->presetLines()), 0);
  auto back = std::make_unique<NewPolarAxisValues>(false);
  EXPECT_EQ(back->loadPresetFile(dir.path()), 16u);
  EXPECT_EQ(back->states().size(), v->states().size());
  for (std::size_t i = 0; i < v->states().size(); ++i) {
    EXPECT_EQ(back->states()[i].text, v->states()[i].text) << i;
    EXPECT_EQ(back->states()[i].on, v->states()[i].on) << i;
  }
  EXPECT_EQ(back->rtxMtitle, "S11, S21");
}

// Titles with a character CP932 writes one way only are stored, in the preset file and in
// the axis, as their look-alikes, which the files give back.
TEST(NewAxisValues, OneWayCharactersAreStoredAsTheFilesGiveThemBack) {
  fs::testing::TempFolder dir;
  auto v = std::make_unique<NewPolarAxisValues>(false);
  v->rtxMtitle = "¥100〜200−5";
  v->rtxStitle = "‖a‖";
  ASSERT_EQ(v->check(), std::nullopt);
  ASSERT_EQ(fs::writeTextLines(dir / "POLAR.INI", v->presetLines()), 0);
  auto back = std::make_unique<NewPolarAxisValues>(false);
  back->loadPresetFile(dir.path());
  EXPECT_EQ(back->rtxMtitle, "￥100～200－5");
  EXPECT_EQ(back->rtxStitle, "∥a∥");
  auto doc = newDoc();
  doc->AxisCount = 1;
  v->apply(*doc, 1);
  EXPECT_EQ(doc->axes[1].MainTitleText, "￥100～200－5");
  EXPECT_EQ(doc->axes[1].SubTitleText, "∥a∥");
}

TEST(NewAxisValues, PresetReadingStopsAtTheFirstValueThatDoesNotFit) {
  // A short file fills the first controls only.
  auto p = std::make_unique<NewPolarAxisValues>(false);
  EXPECT_EQ(p->loadPresetLines({"a", "b", "c"}), 3u);
  EXPECT_EQ(p->rtxAtitle, "c");
  EXPECT_EQ(p->cmbRtitle, "(dB)");

  // Files the earlier program wrote: number items with blanks, truth words.
  EXPECT_EQ(p->loadPresetLines({"t", "", "a", "(dBi)", "1", "0", "0.2", "50", "点線ｸﾞﾘｯﾄﾞ", " 0 ",
                                "90", "15", "False", "True", "False", "True"}),
            16u);
  EXPECT_FALSE(p->chkArrow);
  EXPECT_TRUE(p->optCCW);
  EXPECT_FALSE(p->optCW);
  EXPECT_TRUE(p->opt180);

  // A check-box line that is no number, or an option line that is no truth value, ends it.
  auto q = std::make_unique<NewPolarAxisValues>(false);
  EXPECT_EQ(q->loadPresetLines({"t", "", "a", "(dB)", "0", "-40", "10", "60", "g", "yes", "1"}),
            9u);
  EXPECT_TRUE(q->chkArrow);
  EXPECT_EQ(q->rtxAxtopa, "0");

  // A RECTAN.INI copied to RECTANSP.INI: its grid line lands in the decimals combo, then
  // the file ends and the rest keeps its texts.
  auto rect = std::make_unique<NewRectAxisValues>(false);
  rect->cmbGrid = "点線ｸﾞﾘｯﾄﾞ";
  auto rs = std::make_unique<NewRectAxisValues>(true);
  EXPECT_EQ(rs->loadPresetLines(rect->presetLines()), 14u);
  EXPECT_TRUE(rs->chkRoRtitle);
  EXPECT_EQ(rs->cmbDecia, "点線ｸﾞﾘｯﾄﾞ");
  EXPECT_EQ(rs->cmbDecir, "0");
  EXPECT_EQ(rs->cmbGrid, "実線ｸﾞﾘｯﾄﾞ");

  // The rectangular check-box line: -1 ticks, any other number clears.
  auto r = std::make_unique<NewRectAxisValues>(false);
  std::vector<std::string> lines = r->presetLines();
  lines[12] = " 1 ";
  EXPECT_EQ(r->loadPresetLines(lines), 14u);
  EXPECT_FALSE(r->chkRoRtitle);
}

TEST(NewAxisValues, MissingPresetFileChangesNothing) {
  fs::testing::TempFolder dir;
  auto v = std::make_unique<NewSmithAxisValues>();
  v->rtxMtitle = "typed";
  EXPECT_EQ(v->loadPresetFile(dir.path()), 0u);
  EXPECT_EQ(v->rtxMtitle, "typed");
}

}  // namespace
}  // namespace lobirex::axes
