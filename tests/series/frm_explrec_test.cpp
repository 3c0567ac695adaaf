// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explrec.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"

namespace lobirex::series {
namespace {

using testing::LegendDialogsTest;

TEST_F(LegendDialogsTest, FrameDialogEnablingKeysAndWidth) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = 0;
  axis().LegendFillOn = -1;
  axis().LegendFrameWidth = 0.4f;
  shows.push([&](QDialog& d) {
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
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());

    focus(d, "cmbExrwid");
    combo(d, "cmbExrwid")->setCurrentText("0.01");
    key(Qt::Key_Tab);
    expectInputError();
    EXPECT_TRUE(focused(d, "cmbExrwid"));
    combo(d, "cmbExrwid")->setCurrentText("abc");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "cmbExrwid"), "0.40");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    combo(d, "cmbExrwid")->setCurrentText("0.011");
    box(d, "chkPaint")->setEnabled(true);
    focus(d, "chkPaint");
    box(d, "chkPaint")->setChecked(false);
    key(Qt::Key_Escape);  // the fill box takes Esc too
    EXPECT_TRUE(box(d, "chkPaint")->isChecked());
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(axis().LegendFrameWidth, 0.011f);
  EXPECT_EQ(axis().LegendFrameOn, 0);
  EXPECT_EQ(axis().LegendFillOn, -1);
}

TEST_F(LegendDialogsTest, BothSwatchesShareOneColorChooser) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = -1;
  axis().LegendFrameColor = 0x123456;
  colors.pushAnswer(0x0000FF);
  colors.pushAnswer(std::nullopt);
  shows.push([&](QDialog& d) {
    click(d, "lblExrcold");
    click(d, "lblPacold");  // opens on the red just chosen; cancelled
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{0, 0x0000FF}));
  EXPECT_EQ(axis().LegendFrameColor, 0x0000FFu);
  EXPECT_EQ(axis().LegendFillColor, core::kWhite);
}

TEST_F(LegendDialogsTest, FrameDialogRefusesAShownWidthBelowItsLimitAtOk) {
  frmExplrec form(dialogContext());
  axis().LegendFrameWidth = 0.004f;  // shows "0.00"
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbExrwid"), "0.00");
    click(d, "cmdOK");
    expectInputError();
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendFrameWidth, 0.004f);
}

}  // namespace
}  // namespace lobirex::series
