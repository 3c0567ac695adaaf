// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spclout.h"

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

namespace lobirex::limitlines {
namespace {

using core::kFalse;
using core::kTrue;
using testing::LineDialogsTest;

// Only the first AxisCount boxes are enabled. Box i edits axes[i + 1].SpecLinesOnAxis.
TEST_F(LineDialogsTest, AxisSwitchesOfExistingAxesOnly) {
  doc->AxisCount = 3;
  doc->axes[2].SpecLinesOnAxis = kFalse;
  // Axis 5 is beyond the count. Its switch is never shown, and it stays kFalse after OK.
  doc->axes[5].SpecLinesOnAxis = kFalse;
  frmSpclout form(context());
  EXPECT_FALSE(hasCloseBox(form));
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線出力設定");
    EXPECT_EQ(find<QLabel>(d, "lblGuide")->text(), "規格線を出力する座標軸を、ﾁｪｯｸして下さい。");
    // Boxes 3 to 9 are disabled, but they keep their captions, for example "Axis10".
    for (int i = 0; i < 10; ++i) EXPECT_EQ(box(d, i)->isEnabled(), i < 3) << i;
    EXPECT_EQ(box(d, 9)->text(), "Axis10");
    EXPECT_TRUE(box(d, 0)->isChecked());
    EXPECT_FALSE(box(d, 1)->isChecked());
    box(d, 0)->setChecked(false);
    box(d, 1)->setChecked(true);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->axes[1].SpecLinesOnAxis, kFalse);
  EXPECT_EQ(doc->axes[2].SpecLinesOnAxis, kTrue);
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kTrue);
  EXPECT_EQ(doc->axes[5].SpecLinesOnAxis, kFalse);

  // Cancel writes nothing; Esc cancels, Enter presses OK.
  shows.push([&](QDialog& d) {
    // Cancel drops the unchecked axis 3, and the next show checks the stored switch again.
    box(d, 2)->setChecked(false);
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kTrue);
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(box(d, 2)->isChecked());  // the stored switch again
    box(d, 2)->setChecked(false);
    // With the focus on a check box, Esc cancels and leaves DialogAccepted at 0.
    focus(d, "chkAxis2");
    key(Qt::Key_Escape);
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kTrue);
  shows.push([&](QDialog& d) {
    box(d, 2)->setChecked(false);
    focus(d, "chkAxis2");
    // With the same focus, Return presses OK, and axis 3 is stored off.
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kFalse);
}

}  // namespace
}  // namespace lobirex::limitlines
