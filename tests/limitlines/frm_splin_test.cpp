// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_splin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "line_dialog_test.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/field_guard.h"

namespace lobirex::limitlines {
namespace {

using testing::LineDialogsTest;

TEST_F(LineDialogsTest, LineSettingStoresOnOk) {
  flags.SpecEditSetNo = 7;
  frmSplin form(context());
  EXPECT_FALSE(hasCloseBox(form));
  // The color chooser's answers are queued: the first pick returns green, the second is cancelled
  // with nullopt.
  colors.pushAnswer(0x00FF00);
  colors.pushAnswer(std::nullopt);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線ﾗｲﾝ設定 No.7");
    // Setting No.7 has never been set and shows "短破線" with width 0.50. The width list holds 13
    // entries.
    EXPECT_EQ(combo(d, "cmbLtype")->currentText(), "短破線");
    EXPECT_EQ(combo(d, "cmbLwidth")->currentText(), "0.50");
    EXPECT_EQ(combo(d, "cmbLwidth")->count(), 13);
    EXPECT_EQ(find<QPushButton>(d, "cmdOK")->text(), "ＯＫ");
    click(d, "lblLcolord");
    // A cancelled chooser keeps green, the color of the first pick.
    click(d, "lblLcolord");  // cancelled: the color stays
    // A mistyped type is refused; Esc puts the stored name back.
    type(d, "cmbLtype", "実 線");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmbLtype"));
    // Esc restores the stored name "短破線", not the mistyped text.
    key(Qt::Key_Escape);
    EXPECT_EQ(combo(d, "cmbLtype")->currentText(), "短破線");
    type(d, "cmbLtype", "点線");
    type(d, "cmbLwidth", "0.02");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  // Each chooser opens on the current color: black at first, then green after the first pick.
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{0x000000, 0x00FF00}));
  // OK stores the picked color, the type named "点線" and width 0.02 into specLineSets[7].
  EXPECT_EQ(doc->specLineSets[7], (core::LimitLineSetting{0x00FF00, core::kLineDotted, 0.02f}));
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(ui::kInputErrorText)});

  // A stored width shown as "0.01" is refused at an untouched OK; Cancel writes nothing.
  doc->specLineSets[7].SpecLineSetWidth = 0.011f;
  colors.pushAnswer(0x0000FF);
  shows.push([&](QDialog& d) {
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "cmbLwidth"));
    // Picking blue and then pressing Cancel leaves the stored color green.
    click(d, "lblLcolord");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  // The last chooser opened on green, the color stored by the previous OK.
  EXPECT_EQ(colors.starts().back(), 0x00FF00u);  // where the chooser returned last
  EXPECT_EQ(doc->specLineSets[7].SpecLineSetColor, 0x00FF00u);
  EXPECT_EQ(msgs.shown().size(), 2u);
}

// Each control of the line-setting dialog is tied to its own member of the setting: shown,
// put back by Esc where it has Esc, and stored on OK.
TEST_F(LineDialogsTest, LineSettingEachControlCarriesItsOwnMember) {
  flags.SpecEditSetNo = 4;
  doc->specLineSets[4] = core::LimitLineSetting{0x00CC33, core::kLineLongDash, 1.75f};
  frmSplin form(context());
  struct Text {
    const char* control;
    const char* shown;
    const char* typed;
  };
  const Text texts[] = {{"cmbLtype", "長破線", "１点鎖線"}, {"cmbLwidth", "1.75", "0.7"}};
  shows.push([&](QDialog& d) {
    for (const Text& t : texts) {
      QWidget* field = find<QWidget>(d, t.control);
      EXPECT_EQ(ui::fieldText(field), QString::fromUtf8(t.shown)) << t.control;
      focus(d, t.control);
      // Each field is set to "9" and then Esc is pressed, which must restore the shown text before
      // the real value is typed.
      ui::setFieldText(field, "9");
      key(Qt::Key_Escape);
      EXPECT_EQ(ui::fieldText(field), QString::fromUtf8(t.shown)) << t.control << " after Esc";
      ui::setFieldText(field, QString::fromUtf8(t.typed));
    }
    EXPECT_EQ(find<ui::ColorSwatch>(d, "lblLcolord")->color(), 0x00CC33u);
    colors.pushAnswer(0x3300CC);
    // pick() takes the queued 0x3300CC as the new color, and OK stores it.
    find<ui::ColorSwatch>(d, "lblLcolord")->pick();
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(doc->specLineSets[4].SpecLineSetColor, 0x3300CCu) << "lblLcolord";
  EXPECT_EQ(doc->specLineSets[4].SpecLineSetType, core::kLineDashDot) << "cmbLtype";
  EXPECT_EQ(doc->specLineSets[4].SpecLineSetWidth, 0.7f) << "cmbLwidth";
}

}  // namespace
}  // namespace lobirex::limitlines
