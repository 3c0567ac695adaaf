// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spmove.h"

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

using testing::LineDialogsTest;

TEST_F(LineDialogsTest, MoveDestinationKeys) {
  frmSpmove form(context());
  EXPECT_FALSE(hasCloseBox(form));
  form.load(3, 2);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線移動");
    EXPECT_EQ(find<QLabel>(d, "lblSpmove")->text(), "規格線 No.2 の移動先を指定して下さい。");
    EXPECT_EQ(combo(d, "cmbSpmovem")->currentText(), "2");
    EXPECT_EQ(combo(d, "cmbSpmovem")->count(), 3);
    // 4 is beyond the line count, so Return refuses it: the focus stays on the list, and one
    // input-error message follows.
    type(d, "cmbSpmovem", "4");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmbSpmovem"));
    // Esc only moves the focus, and Cancel then works with the bad text still there.
    key(Qt::Key_Escape);
    // Esc leaves the bad text in place, so Cancel must still close the dialog.
    EXPECT_TRUE(focused(d, "cmdCancel"));
    EXPECT_EQ(combo(d, "cmbSpmovem")->currentText(), "4");
    EXPECT_TRUE(d.isVisible());
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(ui::kInputErrorText)});

  form.load(3, 1);
  shows.push([&](QDialog& d) {
    type(d, "cmbSpmovem", "3");
    // 3 is valid, so the first Return moves the focus to OK and the second presses it.
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  // destination() returns the number accepted by OK.
  EXPECT_EQ(form.destination(), 3);
}

}  // namespace
}  // namespace lobirex::limitlines
