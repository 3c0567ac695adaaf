// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_files.h"

#include <gtest/gtest.h>

#include "platform/fs/temp_folder.h"
#include "platform/fs/text_lines.h"

namespace lobirex::app {
namespace {

// Leading spaces go, even before full-width text. A quoted field keeps its comma and ends at the
// closing quote. Otherwise the field ends at the first comma, with trailing spaces dropped. Empty
// input gives an empty field.
TEST(SettingsFiles, FieldRules) {
  EXPECT_EQ(settingsField("  ＭＳ Ｐゴシック"), "ＭＳ Ｐゴシック");
  EXPECT_EQ(settingsField("\"a, b\" , c"), "a, b");
  EXPECT_EQ(settingsField(" 0.4 , 7"), "0.4");
  EXPECT_EQ(settingsField(""), "");
}

// The return value is the number of lines taken. Four lines set the first four font names (A
// through D), and everything after keeps its built-in value, such as the sub-title font and the
// 0.4 frame width.
TEST(SettingsFiles, AxparaWithFourLinesKeepsTheRestBuiltIn) {
  core::NewAxisDefaults d;
  const int taken = applyAxparaLines({"A", "B", "C", "D"}, d);
  EXPECT_EQ(taken, 4);
  EXPECT_EQ(d.NewAxisScaleNumberFontName, "A");
  EXPECT_EQ(d.NewAxisMainTitleFontName, "D");
  EXPECT_EQ(d.NewAxisSubTitleFontName, "ＭＳ Ｐゴシック");
  EXPECT_FLOAT_EQ(d.NewAxisFrameLineWidth, 0.4f);
}

TEST(SettingsFiles, AxparaCompleteAndBadColour) {
  core::NewAxisDefaults d;
  // All ten lines are taken, and the colours are read as plain decimal numbers.
  EXPECT_EQ(applyAxparaLines({"a", "b", "c", "d", "e", "f", "0.5", "255", "0.25", "65280"}, d), 10);
  EXPECT_FLOAT_EQ(d.NewAxisFrameLineWidth, 0.5f);
  EXPECT_EQ(d.NewAxisFrameLineColor, 255u);
  EXPECT_EQ(d.NewAxisGridLineColor, 65280u);
  core::NewAxisDefaults e;
  // The colour -3 is refused at the eighth line. Reading stops there with 7 taken, so that colour
  // stays kBlack and the ninth line's grid width never replaces the built-in 0.2.
  EXPECT_EQ(applyAxparaLines({"a", "b", "c", "d", "e", "f", "0.5", "-3", "0.25"}, e), 7);
  EXPECT_EQ(e.NewAxisFrameLineColor, core::kBlack);
  EXPECT_FLOAT_EQ(e.NewAxisGridLineWidth, 0.2f);
}

TEST(SettingsFiles, DeffigparaWithBadSecondLineFromTheFolder) {
  fs::testing::TempFolder dir;
  // The second line, "wide", is not a number, so only the colour on the first line is applied. The
  // width (0.3) and the arrow angle (40) keep their built-ins.
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", {"255", "wide", "10", "9"}), 0);
  core::DefaultDrawSettings d;
  EXPECT_EQ(readDeffigparaIni(dir.path(), d), 1);
  EXPECT_EQ(d.DefaultLineColor, 255u);
  EXPECT_FLOAT_EQ(d.DefaultLineWidth, 0.3f);
  EXPECT_FLOAT_EQ(d.DefaultArrowAngle, 40.0f);
  // A missing file leaves the values alone.
  core::NewAxisDefaults a;
  EXPECT_EQ(readAxparaIni(dir.path(), a), 0);
  EXPECT_EQ(a, core::NewAxisDefaults{});
}

TEST(SettingsFiles, DeffigparaFlagsAsWordsOrNumbers) {
  core::DefaultDrawSettings d;
  // Flags are read as the word True or as a number: "-1", "True" and "7" all read as true, and the
  // quotes around the font name are stripped.
  EXPECT_EQ(applyDeffigparaLines({"1", "0.5", "30", "4", "16777215", "-1", "0", "\"IPAGothic\"",
                                  "255", "4.2336", "True", "7"},
                                 d),
            12);
  EXPECT_EQ(d.DefaultRectFill, core::kTrue);
  EXPECT_EQ(d.DefaultFontName, "IPAGothic");
  EXPECT_FLOAT_EQ(d.DefaultFontSize, 4.2336f);
  EXPECT_EQ(d.DefaultFontBold, core::kTrue);
  EXPECT_EQ(d.DefaultFontItalic, core::kTrue);
  core::DefaultDrawSettings f;
  // "False" is read as false, but "maybe" is neither a word nor a number. The twelfth line is
  // refused, so 11 lines are taken and that flag keeps its false default.
  EXPECT_EQ(applyDeffigparaLines({"1", "0.5", "30", "4", "0", "0", "0", "x", "0", "3", "False",
                                  "maybe"},
                                 f),
            11);
  EXPECT_EQ(f.DefaultFontBold, core::kFalse);
  EXPECT_EQ(f.DefaultFontItalic, core::kFalse);
}

}  // namespace
}  // namespace lobirex::app
