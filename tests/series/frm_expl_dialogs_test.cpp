// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_expl_dialogs.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"

namespace lobirex::series {
namespace {

// Reuses the legend form fixture: the edited axis, the flags, the scripted shows, message boxes
// and colour chooser, and the widget helpers.
class LegendDialogsTest : public testing::LegendFormTest {};

TEST_F(LegendDialogsTest, InputAppendsAndRefusesWhatTheFileCannotKeep) {
  frmExplInp form(dialogContext());
  // With four entries the label asks for NO.5, so the new entry is numbered LegendCount + 1.
  entries(4);
  axis().LegendShown = 0;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "lblExplinp"), "凡例 NO.5を入力して下さい。");
    EXPECT_TRUE(focused(d, "txtExplInp"));
    EXPECT_TRUE(box(d, "chkDisp")->isChecked());
    // The dialog refuses this text.
    edit(d, "txtExplInp")->setText(QString::fromUtf8("\xF0\x9F\x98\x80"));
    key(Qt::Key_Return);  // OK is the default button: refused
    // A refusal shows an input error, keeps the dialog open and puts focus back on the field.
    expectInputError();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "txtExplInp"));
    edit(d, "txtExplInp")->setText("fifth");
    // An unticked chkDisp stores 0 as the entry's shown flag. -1 stands for on.
    box(d, "chkDisp")->setChecked(false);
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendCount, 5);
  EXPECT_EQ(axis().legendEntries[5], (core::LegendEntry{"fifth", 0}));
  // Adding an entry switches the whole legend on, even when the new entry itself is hidden.
  EXPECT_EQ(axis().LegendShown, -1);

  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "txtExplInp"), "");  // emptied at every showing
    edit(d, "txtExplInp")->setText("x");
    key(Qt::Key_Escape);  // Cancel is the cancel button
  });
  // Escape returns false and appends nothing.
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendCount, 5);
}

// frmExplch edits the entry that flags.EditLegendNo names.
TEST_F(LegendDialogsTest, ChangeShowsTheEntryAndCancelKeepsIt) {
  frmExplch form(dialogContext());
  entries(8);
  flags.EditLegendNo = 7;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "lblDnumber"), "NO.7 の凡例設定");
    EXPECT_EQ(text(d, "txtExpl"), "e7");
    // The cursor is placed after the text, at length 2 for "e7".
    EXPECT_EQ(edit(d, "txtExpl")->cursorPosition(), 2);
    edit(d, "txtExpl")->setText("changed");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  // Cancel throws away the edit.
  EXPECT_EQ(axis().legendEntries[7].LegendEntryText, "e7");
  shows.push([&](QDialog& d) {
    edit(d, "txtExpl")->setText("seven");
    box(d, "chkDisp")->setChecked(false);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().legendEntries[7], (core::LegendEntry{"seven", 0}));
  // Changing an entry never alters the count.
  EXPECT_EQ(axis().LegendCount, 8);
}

TEST_F(LegendDialogsTest, FrameDialogEnablingKeysAndWidth) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = 0;
  axis().LegendFillOn = -1;
  // 0.4 is shown with two decimals, as "0.40".
  axis().LegendFrameWidth = 0.4f;
  shows.push([&](QDialog& d) {
    // With the frame off, the fill box and its colour labels are disabled but the width combo is
    // not.
    EXPECT_FALSE(box(d, "chkPaint")->isEnabled());
    EXPECT_FALSE(find<QWidget>(d, "lblPacold")->isEnabled());
    EXPECT_FALSE(find<QWidget>(d, "lblPacol")->isEnabled());
    EXPECT_TRUE(find<QWidget>(d, "cmbExrwid")->isEnabled());
    EXPECT_TRUE(box(d, "chkPaint")->isChecked());  // kept while disabled
    EXPECT_EQ(text(d, "cmbExrwid"), "0.40");

    focus(d, "chkExron");
    box(d, "chkExron")->setChecked(true);
    EXPECT_TRUE(box(d, "chkPaint")->isEnabled());
    key(Qt::Key_Escape);  // back to the stored flag, focus to Cancel
    EXPECT_FALSE(box(d, "chkExron")->isChecked());
    EXPECT_FALSE(box(d, "chkPaint")->isEnabled());
    EXPECT_TRUE(focused(d, "cmdCancel"));
    focus(d, "chkExron");
    // Return on the check box moves focus to OK without accepting the dialog.
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());

    focus(d, "cmbExrwid");
    combo(d, "cmbExrwid")->setCurrentText("0.01");
    key(Qt::Key_Tab);
    // Leaving the combo with Tab checks the width. 0.01 itself is refused and focus goes back to
    // the combo.
    expectInputError();
    EXPECT_TRUE(focused(d, "cmbExrwid"));
    combo(d, "cmbExrwid")->setCurrentText("abc");
    // Escape in the combo brings back the stored width and sends focus to Cancel.
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "cmbExrwid"), "0.40");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    // 0.011 is accepted at OK, so the lower limit is strict at 0.01.
    combo(d, "cmbExrwid")->setCurrentText("0.011");
    // The fill box is enabled by hand only to test its Escape; its stored state is -1.
    box(d, "chkPaint")->setEnabled(true);
    focus(d, "chkPaint");
    box(d, "chkPaint")->setChecked(false);
    key(Qt::Key_Escape);  // the fill box takes Esc too
    EXPECT_TRUE(box(d, "chkPaint")->isChecked());
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  // No box was shown at OK. The frame flag stays 0 because Escape reverted the tick.
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(axis().LegendFrameWidth, 0.011f);
  EXPECT_EQ(axis().LegendFrameOn, 0);
  EXPECT_EQ(axis().LegendFillOn, -1);
}

TEST_F(LegendDialogsTest, BothSwatchesShareOneColorChooser) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = -1;
  axis().LegendFrameColor = 0x123456;
  // The first pick returns 0x0000FF and the second is cancelled.
  colors.pushAnswer(0x0000FF);
  colors.pushAnswer(std::nullopt);
  shows.push([&](QDialog& d) {
    click(d, "lblExrcold");
    click(d, "lblPacold");  // opens on the red just chosen; cancelled
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  // The chooser first opens at 0, then at the colour just picked, so one chooser remembers its
  // last colour for both swatches.
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{0, 0x0000FF}));
  EXPECT_EQ(axis().LegendFrameColor, 0x0000FFu);
  // The cancelled fill keeps white.
  EXPECT_EQ(axis().LegendFillColor, core::kWhite);
}

// 0.004 is shown as "0.00". OK checks the shown text, so it is refused even though nobody edited
// the value.
TEST_F(LegendDialogsTest, FrameDialogRefusesAShownWidthBelowItsLimitAtOk) {
  frmExplrec form(dialogContext());
  axis().LegendFrameWidth = 0.004f;  // shows "0.00"
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbExrwid"), "0.00");
    click(d, "cmdOK");
    expectInputError();
    EXPECT_TRUE(d.isVisible());
  });
  // The handler ends while the dialog is still open, so showModal returns false and the stored
  // width is untouched.
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendFrameWidth, 0.004f);
}

TEST_F(LegendDialogsTest, LengthShownWithTwoDecimalsAtActivationAndEsc) {
  frmExplength form(dialogContext());
  axis().LegendLineLength = 12.5f;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "rtxLength"), "12.50");
    // type replaces the whole field text.
    type(d, "rtxLength", "x");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxLength"), "12.50");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    // A length of 0.01 is refused at Return, and focus stays on the field.
    type(d, "rtxLength", "0.01");
    key(Qt::Key_Return);
    expectInputError();
    EXPECT_TRUE(focused(d, "rtxLength"));
    type(d, "rtxLength", "8");
    key(Qt::Key_Return);
    // Return on a valid length only moves focus to OK, and the click then accepts.
    EXPECT_TRUE(focused(d, "cmdOK"));
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendLineLength, 8.0f);
}

TEST_F(LegendDialogsTest, PositionMembersStoreTheirRangeOnly) {
  frmExplLoc rect(dialogContext());
  frmPexpLoc polar(dialogContext());
  frmHexpLoc half(dialogContext());
  frmSMexpLoc smith(dialogContext());
  struct Case {
    LegendLocForm* form;
    int items;
    const char* typed;
    std::int16_t stored;
  };
  // The position lists have 7, 16, 7 and 6 items. "⑯" is valid only in the 16-item list. "⑯" on
  // polar, a plain "3" and "ab" are not list items, so they are stored as 1.
  const Case cases[] = {{&polar, 7, "⑯", 1},
                        {&rect, 16, "⑯", 16},
                        {&rect, 16, "3", 1},
                        {&smith, 7, "⑦", 7},
                        {&half, 6, "ab", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->objectName().toStdString());
    // The position is reset to 2 each time, so a stored 1 shows the fallback rather than an
    // unchanged value.
    axis().LegendPosition = 2;
    shows.push([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "凡例出力位置設定");
      EXPECT_EQ(combo(d, "cmbExloc")->count(), c.items);
      // Each form names its own picture widget in member(), and the dialog must contain it.
      EXPECT_NE(d.findChild<QWidget*>(c.form->member().picture), nullptr);
      focus(d, "cmbExloc");
      combo(d, "cmbExloc")->setCurrentText(QString::fromUtf8(c.typed));
      key(Qt::Key_Tab);
      click(d, "cmdOK");
    });
    EXPECT_TRUE(c.form->showModal());
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(axis().LegendPosition, c.stored);
  }
}

// A stored 9 lies outside the six half-circle items, yet it is shown. Cancel keeps it, and OK
// stores 1.
TEST_F(LegendDialogsTest, HalfCircleShowsAStoredNineAndStoresOne) {
  frmHexpLoc form(dialogContext());
  axis().AxisKind = core::stored(core::AxisKind::HalfPolar);
  axis().LegendPosition = 9;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbExloc"), "⑨");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendPosition, 9);
  shows.push([&](QDialog& d) { click(d, "cmdOK"); });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendPosition, 1);
}

TEST_F(LegendDialogsTest, OffsetsAnyNumberButNotEmpty) {
  frmExplLoc form(dialogContext());
  axis().LegendOffsetX = 1.0f;
  axis().LegendOffsetY = 2.0f;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "rtxDelx"), "1.00");
    // A negative offset is accepted, and Return moves focus to OK.
    type(d, "rtxDelx", "-12.5");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    // Empty is the only refused offset, checked when Tab leaves the field.
    type(d, "rtxDely", "");
    key(Qt::Key_Tab);
    expectInputError();
    EXPECT_TRUE(focused(d, "rtxDely"));
    // Escape brings back the stored "2.00".
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxDely"), "2.00");
    // There is no range check, so 5000 is accepted.
    type(d, "rtxDely", "5000");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendOffsetX, -12.5f);
  EXPECT_EQ(axis().LegendOffsetY, 5000.0f);
  shows.push([&](QDialog& d) {
    // At the next showing the stored offset is shown with two decimals.
    EXPECT_EQ(text(d, "rtxDelx"), "-12.50");
    type(d, "rtxDelx", "7");
    click(d, "cmdCancel");
  });
  // Cancel keeps the stored offset.
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendOffsetX, -12.5f);
}

}  // namespace
}  // namespace lobirex::series
