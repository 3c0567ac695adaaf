// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spcin.h"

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

TEST_F(LineDialogsTest, InputLoadsAndReturnsValues) {
  frmSpcin form(context());
  EXPECT_FALSE(hasCloseBox(form));
  form.load(SpcinValues::forInput());
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線新規入力");
    EXPECT_TRUE(find<QRadioButton>(d, "OptPoint")->isChecked());
    EXPECT_EQ(edit(d, "rtxStoa")->text(), "10.000");
    EXPECT_EQ(combo(d, "cmbLinst")->count(), 9);
    find<QRadioButton>(d, "optLog")->setChecked(true);
    type(d, "rtxStra", "1");
    type(d, "cmbLinst", "2.6");
    find<QCheckBox>(d, "chkCont")->setChecked(true);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  core::SpecLine line;
  form.values().apply(line);
  EXPECT_EQ(line.SpecLineFunc, core::kLimitLog);
  EXPECT_EQ(line.SpecLineX1, 1.0f);
  EXPECT_EQ(line.SpecLineX2, 10.0f);
  EXPECT_EQ(line.SpecLineSetNo, 3);
  EXPECT_EQ(line.SpecLineCont, 1);
  EXPECT_EQ(line.SpecLineShown, 1);
}

TEST_F(LineDialogsTest, InputRefusesAnEqualRangeAndBadFields) {
  frmSpcin form(context());
  core::SpecLine line;
  line.SpecLineX1 = 10.0004f;
  line.SpecLineX2 = 10.0001f;
  form.load(SpcinValues::forChange(line, 3));
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線NO.3 の変更");
    focus(d, "rtxConb");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxStra"));
    // A bad line setting is refused when the box is left by Enter.
    type(d, "cmbLinst", "0");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmbLinst"));
    // Enter in a good field moves the focus to OK without pressing it.
    type(d, "cmbLinst", "9");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());
    // Esc restores the text saved at activation and moves to Cancel.
    type(d, "rtxStoa", "20");
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(d, "rtxStoa")->text(), "10.000");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    EXPECT_TRUE(d.isVisible());
    key(Qt::Key_Escape);  // Esc on a button cancels
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(messages(), (std::vector<std::string>{std::string(kEqualRangeText),
                                                  std::string(ui::kInputErrorText)}));
}

TEST_F(LineDialogsTest, OutputAxesFromInputSurviveItsCancel) {
  doc->SpecLineCount = 2;
  flags.SpecEditLineNo = 3;  // the line being entered
  frmSpcin form(context());
  form.load(SpcinValues::forInput());
  shows.push([&](QDialog& d) {
    type(d, "rtxCona", "5");
    click(d, "cmdOutAxis");
    d.activateWindow();  // what the window system does when the axis dialog closes
    QApplication::processEvents();
    // Back from the axis dialog the edits stay, and Esc restores what stood at the return.
    EXPECT_EQ(edit(d, "rtxCona")->text(), "5");
    type(d, "rtxCona", "6");
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(d, "rtxCona")->text(), "5");
    click(d, "cmdCancel");
  });
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmSpclout2");
    EXPECT_EQ(find<QLabel>(d, "lblGuide")->text(), "規格線NO.3を出力する座標軸をチェック");
    box(d, 0)->setChecked(false);
    click(d, "cmdOK");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(flags.DataDialogChanged, kTrue);
  EXPECT_EQ(doc->specLines[3].SpecLineOnAxis[1], kFalse);
  EXPECT_EQ(doc->SpecLineCount, 2);
}

}  // namespace
}  // namespace lobirex::limitlines
