// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/default_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "axes/settings_store.h"
#include "platform/fs/text_lines.h"
#include "platform/text/cp932.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::axes {
namespace {

// Reads the whole file in binary mode, so CRLF endings and CP932 bytes reach the comparison
// unchanged; a file that cannot be opened gives an empty string.
std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets only the axis count and the current axis, narrowed to the 16-bit fields; every axis record
// keeps its defaults.
std::unique_ptr<core::Document> docWithAxes(int count, int current) {
  auto doc = std::make_unique<core::Document>();
  doc->AxisCount = static_cast<std::int16_t>(count);
  doc->CurrentAxis = static_cast<std::int16_t>(current);
  return doc;
}

// With three axes and axis 2 current, the source combo opens on the current axis and the target on
// 4, one past the count. With ten axes the target list holds ten entries and opens on "10", while
// the source still opens on the current 11.
TEST(AxisCopyValues, OpensOnTheCurrentAxisAndTheNextSlot) {
  auto three = docWithAxes(3, 2);
  EXPECT_EQ(AxisCopyValues::opened(*three).cmbAxcopy1, "2");
  EXPECT_EQ(AxisCopyValues::opened(*three).cmbAxcopy2, "4");
  // Sources are the existing axes 1 to AxisCount; the targets add the next free slot after them.
  EXPECT_EQ(AxisCopyValues::sourceItems(*three), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(AxisCopyValues::targetItems(*three).back(), "4");

  auto ten = docWithAxes(10, 11);
  EXPECT_EQ(AxisCopyValues::opened(*ten).cmbAxcopy1, "11");
  EXPECT_EQ(AxisCopyValues::opened(*ten).cmbAxcopy2, "10");
  EXPECT_EQ(AxisCopyValues::targetItems(*ten).size(), 10u);
}

// The source must name an existing axis (1 to 3 here) and the target an existing axis or the next
// slot (1 to 4). Surrounding blanks and an integral "3.0" pass; empty, non-numeric, fractional,
// zero, negative and out-of-range texts fail, "1e9" among them. Copying an axis onto itself is
// accepted.
TEST(AxisCopyValues, OkTakesOnlyAxesThatExistOrTheNextOne) {
  auto doc = docWithAxes(3, 2);
  struct Case {
    const char* source;
    const char* target;
    const char* refused;  // nullptr: accepted
  };
  // Each refused case breaks only one of the two texts, so the expected control shows which side
  // the check blames.
  const Case cases[] = {
      {"2", "4", nullptr},       {" 3 ", "1", nullptr},      {"2", "2", nullptr},
      {"1", "3.0", nullptr},     {"11", "4", "cmbAxcopy1"},  {"0", "1", "cmbAxcopy1"},
      {"4", "1", "cmbAxcopy1"},  {"2.5", "1", "cmbAxcopy1"}, {"", "1", "cmbAxcopy1"},
      {"x", "1", "cmbAxcopy1"},  {"1", "5", "cmbAxcopy2"},   {"1", "0", "cmbAxcopy2"},
      {"1", "-1", "cmbAxcopy2"}, {"1", "1e9", "cmbAxcopy2"}};
  // Every case is checked against the same three-axis document; the streamed texts name the
  // failing pair.
  for (const Case& c : cases) {
    const AxisCopyValues v{c.source, c.target};
    const std::optional<FieldError> e = v.check(*doc);
    if (c.refused) {
      ASSERT_TRUE(e) << c.source << " -> " << c.target;
      EXPECT_EQ(e->control, c.refused);
      // Both combos share one error message; only the control name tells the two refusals apart.
      EXPECT_EQ(e->message, "入力パラメータが不正です。");
    } else {
      EXPECT_FALSE(e) << c.source << " -> " << c.target;
    }
  }
  // Without axes nothing can be copied.
  EXPECT_TRUE(AxisCopyValues({"1", "1"}).check(*docWithAxes(0, 11)));
}

// The question comes only when the target is an existing axis other than the source: 3→1 asks,
// while 3→4 (a new slot) and 3→3 do not.
TEST(AxisCopyValues, OverwriteQuestionAndCopy) {
  auto doc = docWithAxes(3, 3);
  // The axes array is indexed by axis number, so axes[3] is axis 3 and the copy below lands in
  // axes[4].
  doc->axes[3].AxisKind = 2;
  doc->axes[3].MainTitleText = "E-plane";
  const AxisCopyValues over{"3", "1"};
  EXPECT_TRUE(over.asksOverwrite(*doc));
  const ui::MessageRequest q = over.overwriteQuestion();
  // The question names the target axis number taken from the target text.
  EXPECT_EQ(q.text, "座標軸 1の設定に上書きします。\n\rよろしいですか？");
  EXPECT_EQ(q.title, "座標軸設定上書きチェック");
  EXPECT_EQ(q.buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(q.icon, ui::MsgIcon::None);
  EXPECT_FALSE((AxisCopyValues{"3", "4"}.asksOverwrite(*doc)));
  EXPECT_FALSE((AxisCopyValues{"3", "3"}.asksOverwrite(*doc)));

  // Copying into the next slot raises AxisCount from 3 to 4 and carries the kind and the titles
  // across.
  AxisCopyValues{"3", "4"}.apply(*doc);
  EXPECT_EQ(doc->AxisCount, 4);
  EXPECT_EQ(doc->axes[4].MainTitleText, "E-plane");
  EXPECT_EQ(doc->axes[4].AxisKind, 2);
}

// ---- Axpara.ini ------------------------------------------------------------------------------

TEST(AxparaFile, WrittenByteForByteAndReadBack) {
  // Stores through the same call the dialog uses, then compares raw bytes and reads the file back.
  fs::testing::TempFolder dir;
  DefAxparaValues v = DefAxparaValues::shown(core::NewAxisDefaults{});
  v.cmbFnAtitle = "Arial, Bold";  // a comma in a font name
  v.cmbAxoutlw = "0.35";          // as typed
  // Colours go out in decimal with a blank on each side: 0x0000FF becomes " 255 ".
  v.lblIalcoloutd = 0x0000FF;
  // 0xFF0000 is written as " 16711680 ".
  v.lblIalcolind = 0xFF0000;
  ui::ScriptedMessageService msgs;
  // The scripted service answers any message the store raises; true means the file was written.
  ASSERT_TRUE(storeSettingsFile(msgs, dir / "Axpara.ini", v.fileLines()));

  // The expected bytes are CP932, so the built-in face names are converted before they are joined.
  const std::string gothic = text::cp932FromUtf8("ＭＳ ゴシック");
  const std::string pgothic = text::cp932FromUtf8("ＭＳ Ｐゴシック");
  // Ten CRLF lines: six font names in file order, then frame width, frame colour, grid width and
  // grid colour; the grid width 0.2 comes from the built-in values that shown() took.
  const std::string expected = gothic + "\r\nArial, Bold\r\n" + pgothic + "\r\n" + pgothic +
                               "\r\n" + pgothic + "\r\n" + pgothic +
                               "\r\n0.35\r\n 255 \r\n0.2\r\n" + " 16711680 \r\n";
  EXPECT_EQ(fileBytes(dir / "Axpara.ini"), expected);

  core::NewAxisDefaults read;
  read.NewAxisGridLineWidth = 9.0f;  // built-in values are set by the caller, not the reader
  // The count is the number of lines taken; 10 means the whole file.
  EXPECT_EQ(readAxparaIni(dir.path(), read), 10);
  // Names are converted from CP932 back to UTF-8 on reading.
  EXPECT_EQ(read.NewAxisScaleNumberFontName, "ＭＳ ゴシック");
  EXPECT_EQ(read.NewAxisAngleTitleFontName, "Arial, Bold");
  EXPECT_EQ(read.NewAxisAmpTitleFontName, "ＭＳ Ｐゴシック");
  // The frame width comes back from the text "0.35" as typed, not from a rounded form.
  EXPECT_FLOAT_EQ(read.NewAxisFrameLineWidth, 0.35f);
  EXPECT_EQ(read.NewAxisFrameLineColor, 0x0000FFu);
  EXPECT_FLOAT_EQ(read.NewAxisGridLineWidth, 0.2f);
  EXPECT_EQ(read.NewAxisGridLineColor, 0xFF0000u);
}

TEST(AxparaFile, ReadingStopsAtTheFirstLineThatDoesNotConvert) {
  fs::testing::TempFolder dir;
  core::NewAxisDefaults d;
  // Missing file: built-in values stay.
  EXPECT_EQ(readAxparaIni(dir.path(), d), 0);
  // A missing file leaves every field as it was.
  EXPECT_EQ(d, core::NewAxisDefaults{});

  // Four lines: the first four fonts from the file, the rest stay.
  ASSERT_EQ(fs::writeTextLines(dir / "Axpara.ini", {"A", "B", "C", "D"}), 0);
  // The fourth line fills the main title font, so the font lines run scale numbers, angle title,
  // amplitude title, main title, subtitle, legend.
  EXPECT_EQ(readAxparaIni(dir.path(), d), 4);
  EXPECT_EQ(d.NewAxisMainTitleFontName, "D");
  EXPECT_EQ(d.NewAxisSubTitleFontName, "ＭＳ Ｐゴシック");

  // A width that is no number ends the reading there; blanks and a comma end a number.
  core::NewAxisDefaults e;
  // " 0.5 ,x" reads as 0.5 and " 255 " as 255; "thin" stops the reading, so the " 9 " after it is
  // never taken.
  ASSERT_EQ(fs::writeTextLines(dir / "Axpara.ini",
                               {"A", "B", "C", "D", "E", "F", " 0.5 ,x", " 255 ", "thin", " 9 "}),
            0);
  // 8 = the six fonts, the frame width and the frame colour.
  EXPECT_EQ(readAxparaIni(dir.path(), e), 8);
  EXPECT_FLOAT_EQ(e.NewAxisFrameLineWidth, 0.5f);
  EXPECT_EQ(e.NewAxisFrameLineColor, 255u);
  EXPECT_FLOAT_EQ(e.NewAxisGridLineWidth, 0.2f);
  // Grid width and grid colour keep what the default-constructed record holds.
  EXPECT_EQ(e.NewAxisGridLineColor, 0u);

  // Start-up and File New: built-in values first, then the file.
  core::NewAxisDefaults f;
  f.NewAxisLegendFontName = "left over";
  // The file still holds the ten-line version above, so the six fonts come from it, while the grid
  // width, behind "thin", ends up as the built-in 0.2.
  loadNewAxisDefaults(dir.path(), f);
  EXPECT_EQ(f.NewAxisScaleNumberFontName, "A");
  EXPECT_EQ(f.NewAxisLegendFontName, "F");
  EXPECT_FLOAT_EQ(f.NewAxisGridLineWidth, 0.2f);
}

// shown() rounds widths to one decimal: 0.26 shows as "0.3" and 0.35 as "0.4". apply() then stores
// the rounded 0.3, not the 0.26 the record held.
TEST(DefAxparaValues, ShownRoundedAndChecked) {
  core::NewAxisDefaults d;
  d.NewAxisFrameLineWidth = 0.26f;
  d.NewAxisGridLineWidth = 0.35f;
  DefAxparaValues v = DefAxparaValues::shown(d);
  EXPECT_EQ(v.cmbAxoutlw, "0.3");
  EXPECT_EQ(v.cmbAxinLw, "0.4");
  EXPECT_FALSE(v.check());
  v.apply(d);
  EXPECT_FLOAT_EQ(d.NewAxisFrameLineWidth, 0.3f);

  struct Case {
    // A pointer to member picks the one text field each case overwrites.
    std::string DefAxparaValues::*field;
    const char* text;
    const char* refused;
  };
  // Blank or empty font names, widths of zero, negative or not a number, and a font name in Hangul
  // are refused; a width of 0.05 passes, so the lower limit lies above 0 and at or below 0.05.
  const Case cases[] = {{&DefAxparaValues::cmbFnExpl, "  ", "cmbFnExpl"},
                        {&DefAxparaValues::cmbFnNumber, "", "cmbFnNumber"},
                        {&DefAxparaValues::cmbAxoutlw, "0", "cmbAxoutlw"},
                        {&DefAxparaValues::cmbAxoutlw, "thick", "cmbAxoutlw"},
                        {&DefAxparaValues::cmbAxinLw, "-0.2", "cmbAxinLw"},
                        {&DefAxparaValues::cmbFnRtitle, "나눔고딕", "cmbFnRtitle"},
                        {&DefAxparaValues::cmbAxinLw, "0.05", nullptr}};
  for (const Case& c : cases) {
    // Each case starts from the built-in values, so only the overwritten field can fail.
    DefAxparaValues w = DefAxparaValues::shown(core::NewAxisDefaults{});
    w.*(c.field) = c.text;
    const auto e = w.check();
    if (c.refused) {
      ASSERT_TRUE(e) << c.text;
      EXPECT_EQ(e->control, c.refused);
    } else {
      EXPECT_FALSE(e) << c.text;
    }
  }
}

// A font name with a character CP932 writes one way only is stored, in the settings file and
// in the record, as its look-alike, which the file gives back.
TEST(DefaultsValues, OneWayCharactersAreStoredAsTheFilesGiveThemBack) {
  fs::testing::TempFolder dir;
  DefAxparaValues axes = DefAxparaValues::shown(core::NewAxisDefaults{});
  axes.cmbFnNumber = "Face¥";
  axes.cmbFnExpl = "Face〜";
  // The check accepts these characters, unlike the Hangul name above.
  ASSERT_EQ(axes.check(), std::nullopt);
  ASSERT_EQ(fs::writeTextLines(dir / "Axpara.ini", axes.fileLines()), 0);
  core::NewAxisDefaults read;
  loadNewAxisDefaults(dir.path(), read);
  core::NewAxisDefaults taken;
  axes.apply(taken);
  // Reading the file and apply() give the same look-alike: ¥ becomes ￥ and 〜 becomes ～.
  for (const core::NewAxisDefaults* d : {&read, &taken}) {
    EXPECT_EQ(d->NewAxisScaleNumberFontName, "Face￥");
    EXPECT_EQ(d->NewAxisLegendFontName, "Face～");
  }

  DefDrawSetValues draw = DefDrawSetValues::shown(core::DefaultDrawSettings{});
  // The drawing font name follows the same rule: − comes back as －.
  draw.cmbFname = "Face−";
  ASSERT_EQ(draw.check(), std::nullopt);
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", draw.fileLines()), 0);
  core::DefaultDrawSettings drawRead;
  loadDefaultDrawSettings(dir.path(), drawRead);
  core::DefaultDrawSettings drawTaken;
  draw.apply(drawTaken);
  EXPECT_EQ(drawRead.DefaultFontName, "Face－");
  EXPECT_EQ(drawTaken.DefaultFontName, "Face－");
}

// ---- Deffigpara.ini --------------------------------------------------------------------------

TEST(DeffigparaFile, WrittenByteForByteAndReadBack) {
  fs::testing::TempFolder dir;
  DefDrawSetValues v = DefDrawSetValues::shown(core::DefaultDrawSettings{});
  // Shown texts: font size with one decimal, line width rounded to one decimal, arrow angle and
  // length with two decimals.
  EXPECT_EQ(v.cmbFsize, "10.5");
  EXPECT_EQ(v.cmbLwidth, "0.3");
  EXPECT_EQ(v.rtxArheadAng, "40.00");
  EXPECT_EQ(v.rtxArheadLen, "3.00");
  v.lblLcolord = 0x0000FF;
  v.cmbLwidth = "0.25";
  v.chkLRectfill = true;
  v.cmbFname = "Noto Sans, CJK";
  v.chkBold = true;
  ui::ScriptedMessageService msgs;
  ASSERT_TRUE(storeSettingsFile(msgs, dir / "Deffigpara.ini", v.fileLines()));
  // Twelve CRLF lines. Non-negative integers carry a blank on each side and -1 only a trailing
  // blank; check boxes go out as True and False. The font size shown as 10.5 is written as 3.7044,
  // which is 10.5 × 0.3528.
  EXPECT_EQ(fileBytes(dir / "Deffigpara.ini"),
            " 255 \r\n0.25\r\n40.00\r\n3.00\r\n 16777215 \r\n-1 \r\n 0 \r\nNoto Sans, CJK\r\n"
            " 0 \r\n 3.7044 \r\nTrue\r\nFalse\r\n");

  core::DefaultDrawSettings read;
  // All twelve lines are taken.
  EXPECT_EQ(readDeffigparaIni(dir.path(), read), 12);
  EXPECT_EQ(read.DefaultLineColor, 0x0000FFu);
  EXPECT_FLOAT_EQ(read.DefaultLineWidth, 0.25f);
  EXPECT_FLOAT_EQ(read.DefaultArrowAngle, 40.0f);
  // The "-1 " fill line and the "True" bold line both read back as -1.
  EXPECT_EQ(read.DefaultRectFill, -1);
  EXPECT_EQ(read.DefaultEllipseFill, 0);
  EXPECT_EQ(read.DefaultFontName, "Noto Sans, CJK");
  EXPECT_FLOAT_EQ(read.DefaultFontSize, 3.7044f);
  EXPECT_EQ(read.DefaultFontBold, -1);
  EXPECT_EQ(read.DefaultFontItalic, 0);
  // Shown again as it was entered.
  EXPECT_EQ(DefDrawSetValues::shown(read).cmbFsize, "10.5");
}

TEST(SettingsFiles, OnePairOfSurroundingQuotesIsNoPartOfAValue) {
  fs::testing::TempFolder dir;
  ASSERT_EQ(
      fs::writeTextLines(dir / "Axpara.ini", {"\"ＭＳ 明朝\"", " \"A, B\" ", "\"\"C\"\"", "D", "E",
                                              "F", "\"0.5\"", " \"255\" ", " 0.7 ", "\"9\",x"}),
      0);
  core::NewAxisDefaults d;
  // All ten lines convert: blanks outside the quotes go first, then one pair of quotes, and a
  // comma after the closing quote ends the value, so "\"9\",x" gives 9.
  EXPECT_EQ(readAxparaIni(dir.path(), d), 10);
  EXPECT_EQ(d.NewAxisScaleNumberFontName, "ＭＳ 明朝");
  EXPECT_EQ(d.NewAxisAngleTitleFontName, "A, B");
  EXPECT_EQ(d.NewAxisAmpTitleFontName, "\"C\"");  // only one pair goes
  EXPECT_FLOAT_EQ(d.NewAxisFrameLineWidth, 0.5f);
  EXPECT_EQ(d.NewAxisFrameLineColor, 255u);
  EXPECT_EQ(d.NewAxisGridLineColor, 9u);

  // Starts from the default Deffigpara lines and quotes three of them: line width, font name and
  // bold.
  std::vector<std::string> lines = DefDrawSetValues::shown(core::DefaultDrawSettings{}).fileLines();
  lines[1] = "\"1.5\"";
  lines[7] = "\"ＭＳ 明朝\"";
  lines[10] = "\"True\"";
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", lines), 0);
  core::DefaultDrawSettings e;
  EXPECT_EQ(readDeffigparaIni(dir.path(), e), 12);
  EXPECT_FLOAT_EQ(e.DefaultLineWidth, 1.5f);
  EXPECT_EQ(e.DefaultFontName, "ＭＳ 明朝");
  // A quoted True reads as core::kTrue.
  EXPECT_EQ(e.DefaultFontBold, core::kTrue);
}

TEST(DeffigparaFile, ReadingStopsAtTheFirstLineThatDoesNotConvert) {
  fs::testing::TempFolder dir;
  std::vector<std::string> lines = DefDrawSetValues::shown(core::DefaultDrawSettings{}).fileLines();
  lines[0] = " 255 ";
  // The second line no longer converts, so only the colour line is taken and the width keeps the
  // built-in 0.3.
  lines[1] = "wide";
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", lines), 0);
  core::DefaultDrawSettings d;
  EXPECT_EQ(readDeffigparaIni(dir.path(), d), 1);
  EXPECT_EQ(d.DefaultLineColor, 255u);
  EXPECT_FLOAT_EQ(d.DefaultLineWidth, 0.3f);

  lines[1] = "0.3";
  // Index 10 is the bold line, so reading stops there after ten lines.
  lines[10] = "maybe";
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", lines), 0);
  core::DefaultDrawSettings e;
  EXPECT_EQ(readDeffigparaIni(dir.path(), e), 10);

  core::DefaultDrawSettings f;
  // loadDefaultDrawSettings resets to the built-in values before reading, so with no file this
  // kTrue is gone and the whole record equals the default.
  f.DefaultFontBold = core::kTrue;
  std::filesystem::remove(dir / "Deffigpara.ini");
  loadDefaultDrawSettings(dir.path(), f);
  EXPECT_EQ(f, core::DefaultDrawSettings{});
}

TEST(DefDrawSetValues, ChecksInTabOrder) {
  struct Case {
    std::string DefDrawSetValues::*field;
    const char* text;
    const char* refused;
  };
  // 0.01 is refused and 0.02 accepted, which puts the line-width limit between them; font size and
  // arrow length refuse zero.
  const Case cases[] = {{&DefDrawSetValues::cmbLwidth, "0.01", "cmbLwidth"},
                        {&DefDrawSetValues::cmbLwidth, "0.02", nullptr},
                        {&DefDrawSetValues::cmbFname, " ", "cmbFname"},
                        {&DefDrawSetValues::cmbFsize, "0", "cmbFsize"},
                        {&DefDrawSetValues::cmbFsize, "big", "cmbFsize"},
                        {&DefDrawSetValues::rtxArheadLen, "0", "rtxArheadLen"},
                        {&DefDrawSetValues::rtxArheadAng, "x", "rtxArheadAng"},
                        {&DefDrawSetValues::rtxArheadAng, "15.5", nullptr}};
  for (const Case& c : cases) {
    DefDrawSetValues v = DefDrawSetValues::shown(core::DefaultDrawSettings{});
    v.*(c.field) = c.text;
    const auto e = v.check();
    if (c.refused) {
      ASSERT_TRUE(e) << c.text;
      EXPECT_EQ(e->control, c.refused);
    } else {
      EXPECT_FALSE(e) << c.text;
    }
  }
  // With two bad fields the error names the first in tab order, the line width before the arrow
  // length.
  DefDrawSetValues both = DefDrawSetValues::shown(core::DefaultDrawSettings{});
  both.cmbLwidth = "0";
  both.rtxArheadLen = "0";
  EXPECT_EQ(both.check()->control, "cmbLwidth");
}

}  // namespace
}  // namespace lobirex::axes
