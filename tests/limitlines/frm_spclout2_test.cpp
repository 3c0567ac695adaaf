// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spclout2.h"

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

// AxisCount is 3, yet all ten boxes are enabled here. Box i stands for SpecLineOnAxis[i + 1], so
// flag 4 appears as box 3.
TEST_F(LineDialogsTest, LineAxisFlagsOfferAllTenBoxes) {
  doc->AxisCount = 3;
  doc->SpecLineCount = 2;
  flags.SpecEditLineNo = 2;
  doc->specLines[2].SpecLineOnAxis[4] = kFalse;
  frmSpclout2 form(context());
  shows.push([&](QDialog& d) {
    for (int i = 0; i < 10; ++i) {
      EXPECT_TRUE(box(d, i)->isEnabled()) << i;
      EXPECT_EQ(box(d, i)->isChecked(), i != 3) << i;
      // i % 3 == 0 checks boxes 0, 3, 6 and 9, which are axes 1, 4, 7 and 10.
      box(d, i)->setChecked(i % 3 == 0);
    }
    click(d, "cmdCancel");
  });
  // Cancel leaves the stored flags as they were.
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(doc->specLines[2].SpecLineOnAxis[1], kTrue);
  EXPECT_EQ(doc->specLines[2].SpecLineOnAxis[4], kFalse);
  shows.push([&](QDialog& d) {
    EXPECT_FALSE(box(d, 3)->isChecked());  // the stored flags again
    for (int i = 0; i < 10; ++i) box(d, i)->setChecked(i % 3 == 0);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  // After OK, a flag is set exactly where (a - 1) % 3 == 0, matching the boxes checked above.
  for (int a = 1; a <= 10; ++a)
    EXPECT_EQ(doc->specLines[2].SpecLineOnAxis[a], (a - 1) % 3 == 0 ? kTrue : kFalse) << a;
}

}  // namespace
}  // namespace lobirex::limitlines
