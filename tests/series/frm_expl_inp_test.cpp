// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_expl_inp.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"

namespace lobirex::series {
namespace {

using testing::LegendDialogsTest;

// Same flow as the first input dialog test, plus a third showing where chkDisp is left as it
// opens.
TEST_F(LegendDialogsTest, InputAppendsAndRefusesWhatTheFileCannotKeep) {
  frmExplInp form(dialogContext());
  entries(4);
  axis().LegendShown = 0;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "lblExplinp"), "凡例 NO.5を入力して下さい。");
    EXPECT_TRUE(focused(d, "txtExplInp"));
    EXPECT_TRUE(box(d, "chkDisp")->isChecked());
    // The dialog refuses this text at OK.
    edit(d, "txtExplInp")->setText(QString::fromUtf8("\xF0\x9F\x98\x80"));
    key(Qt::Key_Return);  // OK is the default button: refused
    expectInputError();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "txtExplInp"));
    edit(d, "txtExplInp")->setText("fifth");
    box(d, "chkDisp")->setChecked(false);
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendCount, 5);
  EXPECT_EQ(axis().legendEntries[5], (core::LegendEntry{"fifth", 0}));
  EXPECT_EQ(axis().LegendShown, -1);

  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "txtExplInp"), "");  // emptied at every showing
    edit(d, "txtExplInp")->setText("x");
    key(Qt::Key_Escape);  // Cancel is the cancel button
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendCount, 5);

  // chkDisp opens ticked again even though it was unticked at the first showing, so this entry
  // stores -1.
  shows.push([&](QDialog& d) {
    edit(d, "txtExplInp")->setText("sixth");
    click(d, "cmdOK");  // the box left ticked
  });
  EXPECT_TRUE(form.showModal());
  // Entry 6 follows the 5 from the first showing, because the cancelled showing appended nothing.
  EXPECT_EQ(axis().legendEntries[6], (core::LegendEntry{"sixth", -1}));
}

}  // namespace
}  // namespace lobirex::series
