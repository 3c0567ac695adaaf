// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/style_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lobirex::editing {
namespace {

// Builds the error a check is expected to return: the control's object name and the message, which
// is the general input error text unless a test passes another.
std::optional<FieldError> refused(const char* control,
                                  std::string_view message = ui::kInputErrorText) {
  return FieldError{control, std::string(message)};
}

// The face names sit from index 1 up to FontCount, so the three real faces are offered, while the
// empty entry at index 0 is not: the "" face is refused below.
core::OfferedFonts someFonts() {
  core::OfferedFonts f;
  f.FontList = {"", "ＭＳ Ｐゴシック", "Arial", "IPAGothic"};
  f.FontCount = 3;
  return f;
}

TEST(SetlinValuesTest, WidthFieldTakesNumbersAboveOneHundredthOfAMillimetre) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // The bound is strict, so 0.01 is refused and 0.011 taken. Surrounding spaces are allowed, a
  // comma is no decimal point, and 1e39 lies beyond the float range.
  const Case cases[] = {{"0.01", false}, {"0.011", true}, {" 0.5 ", true}, {"5.0", true},
                        {"0", false},    {"-1", false},   {"abc", false},  {"", false},
                        {"1,5", false},  {"1e39", false}};
  for (const Case& c : cases) {
    SetlinValues v{core::kBlack, c.text};
    EXPECT_EQ(v.check(), c.accepted ? std::nullopt : refused("cmbLwidth")) << c.text;
  }
}

TEST(SetlinValuesTest, OkReturnsWhatTheFieldsShow) {
  core::DialogTransfer t;
  t.DlgLineColor = 0x123456;
  t.DlgLineWidth = 0.125f;
  const SetlinValues shown = SetlinValues::shown(t);
  // The field shows two decimals, with the exact half 0.125f going up to 0.13 rather than to the
  // even 0.12.
  EXPECT_EQ(shown.cmbLwidth, "0.13");
  ASSERT_EQ(shown.check(), std::nullopt);
  core::ColorRef color = 0;
  float width = 0;
  // apply parses the shown text and not the stored width, so an untouched OK writes 0.13 back in
  // place of 0.125.
  shown.apply(color, width);
  EXPECT_EQ(color, 0x123456u);
  EXPECT_EQ(width, 0.13f);

  // A stored width its field would refuse, shown rounded, is refused at an untouched OK.
  t.DlgLineWidth = 0.011f;
  EXPECT_EQ(SetlinValues::shown(t).cmbLwidth, "0.01");
  EXPECT_EQ(SetlinValues::shown(t).check(), refused("cmbLwidth"));
}

// The flag round-trips both ways. fill starts at 7 so that a value apply left unwritten would fail
// the check.
TEST(SetbrsValuesTest, FillSwitchFollowsTheFlag) {
  core::DialogTransfer t;
  t.DlgFillColor = 0x00FF00;
  for (std::int16_t on : {core::kTrue, core::kFalse}) {
    t.DlgFillOn = on;
    const SetbrsValues v = SetbrsValues::shown(t);
    EXPECT_EQ(v.chkLfill, on == core::kTrue);
    core::ColorRef color = 0;
    std::int16_t fill = 7;
    v.apply(color, fill);
    EXPECT_EQ(color, 0x00FF00u);
    EXPECT_EQ(fill, on);
  }
}

TEST(SetFontValuesTest, SizeAndFaceChecks) {
  struct Case {
    const char* name;
    const char* size;
    std::optional<FieldError> error;
  };
  // Sizes lie strictly between 0.01 and 1000 (999.9 passes). A face must match an offered name
  // exactly, with no change of case and no trailing space, and it has its own message.
  const Case cases[] = {
      {"Arial", "10.5", std::nullopt},
      {"Arial", "999.9", std::nullopt},
      {"Arial", "0.01", refused("cmbFsize")},
      {"Arial", "1000", refused("cmbFsize")},
      {"Arial", "", refused("cmbFsize")},
      {"Arial", "big", refused("cmbFsize")},
      {"arial", "10.5", refused("cmbFname", ui::kFontNameErrorText)},
      {"ipagothic", "10.5", refused("cmbFname", ui::kFontNameErrorText)},
      {"Arial ", "10.5", refused("cmbFname", ui::kFontNameErrorText)},
      {"", "10.5", refused("cmbFname", ui::kFontNameErrorText)},
      // The face is checked first.
      {"ms", "0", refused("cmbFname", ui::kFontNameErrorText)},
  };
  const core::OfferedFonts fonts = someFonts();
  for (const Case& c : cases) {
    SetFontValues v;
    v.cmbFname = c.name;
    v.cmbFsize = c.size;
    EXPECT_EQ(v.check(fonts), c.error) << c.name << " " << c.size;
  }
}

// The list check runs first and the caller's check runs only on a face already offered. The
// caller's returned string becomes the FieldError message for cmbFname.
TEST(SetFontValuesTest, TheCallersFaceCheckRunsAfterTheList) {
  SetFontValues v;
  v.cmbFname = "IPAGothic";
  v.cmbFsize = "12.0";
  const AcceptanceCheck refuseIpa = [](std::string_view face) -> std::optional<std::string> {
    if (face == "IPAGothic") return "too long";
    return std::nullopt;
  };
  EXPECT_EQ(v.check(someFonts(), refuseIpa), refused("cmbFname", "too long"));
  v.cmbFname = "Arial";
  EXPECT_EQ(v.check(someFonts(), refuseIpa), std::nullopt);
}

// An offered face with a character CP932 writes one way only is taken from the list as it
// is, and stored (and judged by the caller) as the look-alike the graph file gives back.
TEST(SetFontValuesTest, AFaceIsStoredAsTheFileGivesItBack) {
  // The appended face counts as offered only because FontCount is raised with it.
  core::OfferedFonts fonts = someFonts();
  fonts.FontList.push_back("Face¥−");
  ++fonts.FontCount;
  SetFontValues v;
  v.cmbFname = "Face¥−";
  v.cmbFsize = "10";
  std::string judged;
  const AcceptanceCheck record = [&](std::string_view face) -> std::optional<std::string> {
    judged = face;
    return std::nullopt;
  };
  EXPECT_EQ(v.check(fonts, record), std::nullopt);
  EXPECT_EQ(judged, "Face￥－");
  std::string name;
  float size = 0;
  core::ColorRef color = 0;
  std::int16_t bold = 0, italic = 0;
  v.apply(name, size, color, bold, italic);
  EXPECT_EQ(name, "Face￥－");
}

TEST(SetFontValuesTest, SizesShownInPointsAndReadBackInMillimetres) {
  struct Case {
    float storedMm;
    const char* shown;
    float readMm;
  };
  // The field shows points with one decimal, at 0.3528 mm a point: 3.7044 / 0.3528 = 10.5.
  // Likewise 3.5 / 0.3528 = 9.92 shows "9.9", which reads back as 9.9 × 0.3528 = 3.49272. The
  // shown rounding is what gets stored.
  const Case cases[] = {
      {3.7044f, "10.5", 3.7044f}, {3.5f, "9.9", 3.49272f}, {1.0584f, "3.0", 1.0584f}};
  for (const Case& c : cases) {
    core::DialogTransfer t;
    t.DlgFontName = "Arial";
    t.DlgFontSize = c.storedMm;
    t.DlgFontColor = 0x0000FF;
    t.DlgFontBold = core::kTrue;
    t.DlgFontItalic = core::kFalse;
    const SetFontValues v = SetFontValues::shown(t);
    EXPECT_EQ(v.cmbFsize, c.shown);
    ASSERT_EQ(v.check(someFonts()), std::nullopt);
    std::string name;
    float size = 0;
    core::ColorRef color = 0;
    std::int16_t bold = 0;
    // italic starts at 5 and bold at 0 so that apply must overwrite each with the stored flag.
    std::int16_t italic = 5;
    v.apply(name, size, color, bold, italic);
    EXPECT_EQ(name, "Arial");
    EXPECT_FLOAT_EQ(size, c.readMm) << c.shown;
    EXPECT_EQ(color, 0x0000FFu);
    EXPECT_EQ(bold, core::kTrue);
    EXPECT_EQ(italic, core::kFalse);
  }
}

TEST(SetArheadValuesTest, AnyNumberIsAccepted) {
  struct Case {
    const char* length;
    const char* angle;
    std::optional<FieldError> error;
  };
  // Any parseable number is taken, negative length and 400° angle included. Length is checked
  // before angle, so two bad fields report rtxArheadLen.
  const Case cases[] = {
      {"-5", "400", std::nullopt},
      {"0", "0", std::nullopt},
      {"abc", "40", refused("rtxArheadLen")},
      {"3", "", refused("rtxArheadAng")},
      {"", "x", refused("rtxArheadLen")},
  };
  for (const Case& c : cases) {
    SetArheadValues v{c.length, c.angle};
    EXPECT_EQ(v.check(), c.error) << c.length << " " << c.angle;
  }
}

TEST(SetArheadValuesTest, UntouchedFieldsGiveTheShownValues) {
  core::DialogTransfer t;
  t.DlgArrowheadLength = 2.346f;
  t.DlgArrowheadAngle = 30.0f;
  const SetArheadValues v = SetArheadValues::shown(t);
  // Both fields show two decimals, and apply reads those texts back, so 2.346 becomes 2.35.
  EXPECT_EQ(v.rtxArheadLen, "2.35");
  EXPECT_EQ(v.rtxArheadAng, "30.00");
  float length = 0;
  float angle = 0;
  v.apply(length, angle);
  EXPECT_EQ(length, 2.35f);
  EXPECT_EQ(angle, 30.0f);
}

TEST(TextInpValuesTest, DirectionIsAWholeNumberOfSixteenBits) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> direction;
  };
  // Only whole numbers in the int16 range -32768..32767 pass, with surrounding spaces trimmed.
  // directionOf yields nullopt for each refused text, and check refuses cmbDirect exactly then.
  const Case cases[] = {{"0", 0},
                        {"90", 90},
                        {"-90", -90},
                        {"270", 270},
                        {" 180 ", 180},
                        {"32767", 32767},
                        {"-32768", -32768},
                        {"32768", std::nullopt},
                        {"-32769", std::nullopt},
                        {"90.5", std::nullopt},
                        {"abc", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextInpValues::directionOf(c.text), c.direction) << c.text;
    TextInpValues v{"text", c.text};
    EXPECT_EQ(v.check(), c.direction ? std::nullopt : refused("cmbDirect")) << c.text;
  }
}

TEST(TextInpValuesTest, EmptyTextIsAnAnswerAndTheCallersCheckComesFirst) {
  EXPECT_EQ((TextInpValues{"", "0"}.check()), std::nullopt);
  EXPECT_EQ(TextInp1Values{""}.check(), std::nullopt);
  const AcceptanceCheck noX = [](std::string_view text) -> std::optional<std::string> {
    if (text.find('x') != std::string_view::npos) return std::string(ui::kInputErrorText);
    return std::nullopt;
  };
  // The caller's check on the text runs before the direction is parsed: "x" with a bad direction
  // reports the text, while "y" falls through to the direction error.
  EXPECT_EQ((TextInpValues{"x", "bad"}.check(noX)), refused("rtxTextInp"));
  EXPECT_EQ((TextInpValues{"y", "bad"}.check(noX)), refused("cmbDirect"));
  EXPECT_EQ(TextInp1Values{"x"}.check(noX), refused("rtxTextInp"));
  EXPECT_EQ(TextInp1Values{"y"}.check(noX), std::nullopt);
}

TEST(TextInpValuesTest, LinesAreStoredWithCrLf) {
  struct Case {
    const char* stored;
    const char* editor;
  };
  // editorText turns each CR LF into LF and storedText turns each LF back. A lone CR is left alone
  // in both directions, so every case round-trips.
  const Case cases[] = {{"", ""},
                        {"one", "one"},
                        {"one\r\ntwo", "one\ntwo"},
                        {"a\r\n\r\nb\r\n", "a\n\nb\n"},
                        {"lone\rcr", "lone\rcr"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextInpValues::editorText(c.stored), c.editor) << c.stored;
    EXPECT_EQ(TextInpValues::storedText(c.editor), c.stored) << c.stored;
  }
  // The stored text is the one the graph file gives back.
  EXPECT_EQ(TextInpValues::storedText("¥1\n〜2"), "￥1\r\n～2");
  EXPECT_EQ(TextInp1Values::storedText("¥100〜200−5"), "￥100～200－5");
  EXPECT_EQ(TextInp1Values::storedText("C:\\a~b"), "C:\\a~b");
}

}  // namespace
}  // namespace lobirex::editing
