// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explch.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"

namespace lobirex::series {
namespace {

using testing::LegendDialogsTest;

// Entry 7 of eight is edited; Cancel must return false and leave its stored text "e7" unchanged
// even though the field was rewritten before the click.
TEST_F(LegendDialogsTest, ChangeShowsTheEntryAndCancelKeepsIt) {
  frmExplch form(dialogContext());
  entries(8);
  flags.EditLegendNo = 7;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "lblDnumber"), "NO.7 の凡例設定");
    EXPECT_EQ(text(d, "txtExpl"), "e7");
    // The caret starts after the last character of the two-character text.
    EXPECT_EQ(edit(d, "txtExpl")->cursorPosition(), 2);
    edit(d, "txtExpl")->setText("changed");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().legendEntries[7].LegendEntryText, "e7");
  // The box shows the entry's own flag and stores what it is given, either way.
  for (const core::LegendEntry& given :
       {core::LegendEntry{"seven", 0}, core::LegendEntry{"7", -1}}) {
    shows.push([&](QDialog& d) {
      // The two passes alternate the flag, so given == 0 holds exactly when the flag stored before
      // this pass is -1; a ticked box therefore stands for -1 and an unticked one for 0.
      EXPECT_EQ(box(d, "chkDisp")->isChecked(), given.LegendEntryShown == 0);
      edit(d, "txtExpl")->setText(QString::fromStdString(given.LegendEntryText));
      box(d, "chkDisp")->setChecked(given.LegendEntryShown == -1);
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form.showModal());
    EXPECT_EQ(axis().legendEntries[7], given);
  }
  EXPECT_EQ(axis().LegendCount, 8);
}

}  // namespace
}  // namespace lobirex::series
