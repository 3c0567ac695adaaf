// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/line_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/color_dialog_service.h"
#include "support/form_test.h"

namespace lobirex::limitlines {
namespace {

using core::kFalse;
using core::kTrue;

class LineDialogsTest : public lobirex::testing::FormTest {
 protected:
  core::FormEnvironment context() { return environment(); }

  // Boxes are named chkAxis0 to chkAxis9 with a zero-based index, so box i is the switch for axis
  // i + 1: unchecking box 0 and checking box 1 lands in axes[1] and axes[2].
  static QCheckBox* box(QWidget& form, int i) {
    return find<QCheckBox>(form, ("chkAxis" + std::to_string(i)).c_str());
  }
  static QComboBox* combo(QWidget& form, const char* name) { return find<QComboBox>(form, name); }
  // The field is focused before its text is replaced, so the dialog's per-field focus handling
  // sees it. Selecting all and then inserting overwrites the whole text as a user typing over it
  // would. For an editable combo box the text goes into its line edit.
  static void type(QWidget& form, const char* name, const QString& text) {
    QWidget* w = find<QWidget>(form, name);
    w->setFocus(Qt::OtherFocusReason);
    auto* line = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) line = c->lineEdit();
    line->selectAll();
    line->insert(text);  // as typed, Japanese too
  }
  // Gathers the text of each message box shown so far, in order, so a test can compare the whole
  // sequence of refusals at once.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const ui::MessageRequest& r : msgs.shown()) texts.push_back(r.text);
    return texts;
  }
  // None of these forms may offer a close button, so the tests leave them only by Esc or Cancel.
  static bool hasCloseBox(const QWidget& form) {
    return form.windowFlags().testFlag(Qt::WindowCloseButtonHint);
  }
};

// ---- frmSpclout, frmSpclout2 ---------------------------------------------------------------

TEST_F(LineDialogsTest, AxisSwitchesOfExistingAxesOnly) {
  // With three axes only chkAxis0..2 are enabled. axes[5] lies beyond AxisCount and must come out
  // of OK untouched.
  doc->AxisCount = 3;
  doc->axes[2].SpecLinesOnAxis = kFalse;
  doc->axes[5].SpecLinesOnAxis = kFalse;
  frmSpclout form(context());
  EXPECT_FALSE(hasCloseBox(form));
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線出力設定");
    EXPECT_EQ(find<QLabel>(d, "lblGuide")->text(), "規格線を出力する座標軸を、ﾁｪｯｸして下さい。");
    // All ten boxes exist; the ones past AxisCount are shown disabled, and box 9 still carries its
    // label "Axis10".
    for (int i = 0; i < 10; ++i) EXPECT_EQ(box(d, i)->isEnabled(), i < 3) << i;
    EXPECT_EQ(box(d, 9)->text(), "Axis10");
    EXPECT_TRUE(box(d, 0)->isChecked());
    EXPECT_FALSE(box(d, 1)->isChecked());
    box(d, 0)->setChecked(false);
    box(d, 1)->setChecked(true);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  // axes[3] keeps its true because box 2 was left alone, and axes[5], beyond AxisCount, keeps its
  // false.
  EXPECT_EQ(doc->axes[1].SpecLinesOnAxis, kFalse);
  EXPECT_EQ(doc->axes[2].SpecLinesOnAxis, kTrue);
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kTrue);
  EXPECT_EQ(doc->axes[5].SpecLinesOnAxis, kFalse);

  // Cancel writes nothing; Esc cancels, Enter presses OK.
  shows.push([&](QDialog& d) {
    box(d, 2)->setChecked(false);
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kTrue);
  // Each show reloads the boxes from the document, so the box unchecked before the Cancel is
  // checked again here.
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(box(d, 2)->isChecked());  // the stored switch again
    box(d, 2)->setChecked(false);
    focus(d, "chkAxis2");
    key(Qt::Key_Escape);
  });
  EXPECT_FALSE(form.showModal());
  // Esc leaves flags.DialogAccepted at 0 as well as writing nothing.
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kTrue);
  shows.push([&](QDialog& d) {
    box(d, 2)->setChecked(false);
    focus(d, "chkAxis2");
    // Return with the focus on a check box acts as OK, so the unchecked box 2 is stored as false
    // in axes[3].
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->axes[3].SpecLinesOnAxis, kFalse);
}

// Unlike frmSpclout, frmSpclout2 enables all ten boxes whatever AxisCount is, and edits the flags
// of line flags.SpecEditLineNo.
TEST_F(LineDialogsTest, LineAxisFlagsOfferAllTenBoxes) {
  doc->AxisCount = 3;
  doc->SpecLineCount = 2;
  flags.SpecEditLineNo = 2;
  // SpecLineOnAxis counts from 1, so axis 4 shows in box 3, the only box unchecked on the first
  // show.
  doc->specLines[2].SpecLineOnAxis[4] = kFalse;
  frmSpclout2 form(context());
  shows.push([&](QDialog& d) {
    for (int i = 0; i < 10; ++i) {
      EXPECT_TRUE(box(d, i)->isEnabled()) << i;
      EXPECT_EQ(box(d, i)->isChecked(), i != 3) << i;
      // i % 3 == 0 checks boxes 0, 3, 6 and 9, that is axes 1, 4, 7 and 10, the pattern the last
      // loop expects from (a - 1) % 3 == 0.
      box(d, i)->setChecked(i % 3 == 0);
    }
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(doc->specLines[2].SpecLineOnAxis[1], kTrue);
  EXPECT_EQ(doc->specLines[2].SpecLineOnAxis[4], kFalse);
  shows.push([&](QDialog& d) {
    EXPECT_FALSE(box(d, 3)->isChecked());  // the stored flags again
    for (int i = 0; i < 10; ++i) box(d, i)->setChecked(i % 3 == 0);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  for (int a = 1; a <= 10; ++a)
    EXPECT_EQ(doc->specLines[2].SpecLineOnAxis[a], (a - 1) % 3 == 0 ? kTrue : kFalse) << a;
}

// ---- frmSpcin ------------------------------------------------------------------------------

TEST_F(LineDialogsTest, InputLoadsAndReturnsValues) {
  // The dialog is loaded from SpcinValues and read back through values().apply, so in this test it
  // never writes a SpecLine itself.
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
    // Typing 2.6 into the line-setting box comes back as SpecLineSetNo 3.
    type(d, "cmbLinst", "2.6");
    find<QCheckBox>(d, "chkCont")->setChecked(true);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  core::SpecLine line;
  form.values().apply(line);
  EXPECT_EQ(line.SpecLineFunc, core::kSpecLog);
  EXPECT_EQ(line.SpecLineX1, 1.0f);
  EXPECT_EQ(line.SpecLineX2, 10.0f);
  EXPECT_EQ(line.SpecLineSetNo, 3);
  EXPECT_EQ(line.SpecLineCont, 1);
  EXPECT_EQ(line.SpecLineShown, 1);
}

// X1 and X2 differ as floats but both show as "10.000" at three decimals. OK therefore refuses
// them as an equal range with kEqualRangeText and moves the focus to rtxStra.
TEST_F(LineDialogsTest, InputRefusesAnEqualRangeAndBadFields) {
  frmSpcin form(context());
  core::SpecLine line;
  line.SpecLineX1 = 10.0004f;
  line.SpecLineX2 = 10.0001f;
  form.load(SpcinValues::forChange(line, 3));
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線NO.3 の変更");
    // Starting in rtxConb shows that the refusal moves the focus away from the field that had it.
    focus(d, "rtxConb");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxStra"));
    // A bad line setting is refused when the box is left by Enter.
    type(d, "cmbLinst", "0");
    key(Qt::Key_Return);
    // The refused "0" keeps the focus in cmbLinst and adds kInputErrorText, the second of the two
    // messages checked at the end.
    EXPECT_TRUE(focused(d, "cmbLinst"));
    // Enter in a good field moves the focus to OK without pressing it.
    type(d, "cmbLinst", "9");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());
    // Esc restores the text saved at activation and moves to Cancel.
    type(d, "rtxStoa", "20");
    key(Qt::Key_Escape);
    // rtxStoa gets back "10.000", the text it held when it was activated, not the typed "20".
    EXPECT_EQ(edit(d, "rtxStoa")->text(), "10.000");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    EXPECT_TRUE(d.isVisible());
    key(Qt::Key_Escape);  // Esc on a button cancels
  });
  EXPECT_FALSE(form.showModal());
  // Only two messages appear in the whole run. The good "9" and both Esc presses add none.
  EXPECT_EQ(messages(), (std::vector<std::string>{std::string(kEqualRangeText),
                                                  std::string(ui::kInputErrorText)}));
}

// flags.SpecEditLineNo names the slot the new line would take: 3, one past SpecLineCount 2. Axis
// flags set through cmdOutAxis go straight into that slot and remain after the input itself is
// cancelled. SpecLineCount stays 2.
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
    // Esc restores "5", the text that stood when the window was activated again on return from the
    // axis dialog.
    EXPECT_EQ(edit(d, "rtxCona")->text(), "5");
    click(d, "cmdCancel");
  });
  // This second callback answers the frmSpclout2 opened by cmdOutAxis inside the first callback.
  // It runs during that click, before the rest of the first callback resumes, so the pushes follow
  // the order in which the dialogs appear.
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

// ---- frmSpmove -----------------------------------------------------------------------------

TEST_F(LineDialogsTest, MoveDestinationKeys) {
  frmSpmove form(context());
  EXPECT_FALSE(hasCloseBox(form));
  form.load(3, 2);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線移動");
    EXPECT_EQ(find<QLabel>(d, "lblSpmove")->text(), "規格線 No.2 の移動先を指定して下さい。");
    EXPECT_EQ(combo(d, "cmbSpmovem")->currentText(), "2");
    EXPECT_EQ(combo(d, "cmbSpmovem")->count(), 3);
    // "4" is past the three lines, so Return refuses it and keeps the focus in the combo box.
    type(d, "cmbSpmovem", "4");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmbSpmovem"));
    // Esc only moves the focus, and Cancel then works with the bad text still there.
    key(Qt::Key_Escape);
    EXPECT_TRUE(focused(d, "cmdCancel"));
    EXPECT_EQ(combo(d, "cmbSpmovem")->currentText(), "4");
    EXPECT_TRUE(d.isVisible());
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  // The refused "4" is the only message. Esc and Cancel add none.
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(ui::kInputErrorText)});

  form.load(3, 1);
  shows.push([&](QDialog& d) {
    // "3" is accepted: the first Return only moves the focus to OK, and the second presses it.
    type(d, "cmbSpmovem", "3");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  // destination() hands back the chosen number; this dialog does not move any line itself.
  EXPECT_EQ(form.destination(), 3);
}

// ---- frmSplin ------------------------------------------------------------------------------

TEST_F(LineDialogsTest, LineSettingStoresOnOk) {
  // flags.SpecEditSetNo picks the specLineSets entry to edit, and the title shows its number.
  flags.SpecEditSetNo = 7;
  frmSplin form(context());
  EXPECT_FALSE(hasCloseBox(form));
  // Each click on lblLcolord takes the next scripted answer from colors: green first, then nullopt
  // for a chooser that was cancelled.
  colors.pushAnswer(0x00FF00);
  colors.pushAnswer(std::nullopt);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "規格線ﾗｲﾝ設定 No.7");
    EXPECT_EQ(combo(d, "cmbLtype")->currentText(), "短破線");
    EXPECT_EQ(combo(d, "cmbLwidth")->currentText(), "0.50");
    EXPECT_EQ(combo(d, "cmbLwidth")->count(), 13);
    EXPECT_EQ(find<QPushButton>(d, "cmdOK")->text(), "ＯＫ");
    click(d, "lblLcolord");
    click(d, "lblLcolord");  // cancelled: the color stays
    // A mistyped type is refused; Esc puts the stored name back.
    type(d, "cmbLtype", "実 線");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmbLtype"));
    key(Qt::Key_Escape);
    EXPECT_EQ(combo(d, "cmbLtype")->currentText(), "短破線");
    type(d, "cmbLtype", "点線");
    type(d, "cmbLwidth", "0.02");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  // starts() records the color each chooser opened with: black from the stored setting, then the
  // green just picked. So the chooser opens on the color the dialog currently holds, not the
  // stored one.
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{0x000000, 0x00FF00}));
  // OK stores the color, the dotted type and the width 0.02f together into specLineSets[7].
  EXPECT_EQ(doc->specLineSets[7], (core::SpecLineSetting{0x00FF00, core::kLineDotted, 0.02f}));
  // Only the mistyped type raised a message. The cancelled color choice raised none.
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(ui::kInputErrorText)});

  // A stored width shown as "0.01" is refused at an untouched OK; Cancel writes nothing.
  doc->specLineSets[7].SpecLineSetWidth = 0.011f;
  colors.pushAnswer(0x0000FF);
  shows.push([&](QDialog& d) {
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    // The untouched width is refused, with focus on cmbLwidth, and this refusal makes the second
    // message counted below.
    EXPECT_TRUE(focused(d, "cmbLwidth"));
    click(d, "lblLcolord");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  // The chooser opened on the stored green. Cancel then drops the blue it picked, so the stored
  // color stays green.
  EXPECT_EQ(colors.starts().back(), 0x00FF00u);  // where the chooser returned last
  EXPECT_EQ(doc->specLineSets[7].SpecLineSetColor, 0x00FF00u);
  EXPECT_EQ(msgs.shown().size(), 2u);
}

// ---- frmSoffset ----------------------------------------------------------------------------

TEST_F(LineDialogsTest, OffsetsOfARangeWithAMixedField) {
  doc->SpecLineCount = 5;
  const float angles[] = {0, 9, 0, 0, 2};
  for (int k = 1; k <= 5; ++k) {
    doc->specLines[k].SpecLineDeltaA = angles[k - 1];
    doc->specLines[k].SpecLineDeltaR = static_cast<float>(k);
  }
  flags.MultiSelect = kTrue;
  flags.SpecOffsetFirst = 3;
  flags.SpecOffsetLast = 5;
  frmSoffset form(context());
  EXPECT_FALSE(hasCloseBox(form));
  const auto base = [](QWidget& d, const char* name) {
    return edit(d, name)->palette().color(QPalette::Base);
  };
  shows.push([&](QDialog& d) {
    EXPECT_EQ(find<QLabel>(d, "lblSnumber")->text(), "規格線NO.3 ～5 のｵﾌｾｯﾄ設定");
    EXPECT_EQ(edit(d, "txtSoffa")->text(), "0.00");
    // A mixed field shows the first line's value on the palette's Button color instead of white.
    EXPECT_EQ(base(d, "txtSoffa"), d.palette().color(QPalette::Button));
    EXPECT_NE(base(d, "txtSoffa"), QColor(Qt::white));
    EXPECT_EQ(base(d, "txtSoffr"), d.palette().color(QPalette::Button));
    // 1000.01 is over the offset limit. The refusal shows kOffsetLimitText, keeps the focus, and
    // the field has turned white because it was typed into.
    type(d, "txtSoffr", "1000.01");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "txtSoffr"));
    EXPECT_EQ(base(d, "txtSoffr"), QColor(Qt::white));
    key(Qt::Key_Escape);  // only to Cancel; Cancel works
    EXPECT_TRUE(focused(d, "cmdCancel"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(kOffsetLimitText)});
  EXPECT_EQ(doc->specLines[5].SpecLineDeltaR, 5.0f);

  shows.push([&](QDialog& d) {
    EXPECT_EQ(base(d, "txtSoffr"), d.palette().color(QPalette::Button));  // grey again
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->specLines[5].SpecLineDeltaA, 2.0f);

  shows.push([&](QDialog& d) {
    // Typing into the mixed angle field turns it white, and OK then gives all three lines that one
    // angle. The untouched mixed radius leaves each line its own value.
    type(d, "txtSoffa", "1");
    EXPECT_EQ(base(d, "txtSoffa"), QColor(Qt::white));
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  for (int k = 3; k <= 5; ++k) {
    EXPECT_EQ(doc->specLines[k].SpecLineDeltaA, 1.0f) << k;
    EXPECT_EQ(doc->specLines[k].SpecLineDeltaR, static_cast<float>(k)) << k;
  }
  EXPECT_EQ(doc->specLines[2].SpecLineDeltaA, 9.0f);
}

// Renders each dialog for a look at its layout (LOBIREX_SHOTS names the folder).
TEST_F(LineDialogsTest, RenderForms) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  doc->AxisCount = 3;
  doc->SpecLineCount = 5;
  doc->specLines[4].SpecLineDeltaA = 2.0f;
  flags.SpecEditLineNo = 4;
  flags.SpecEditSetNo = 7;
  flags.MultiSelect = kTrue;
  flags.SpecOffsetFirst = 2;
  flags.SpecOffsetLast = 5;
  frmSpcin spcin(context());
  spcin.load(SpcinValues::forChange(doc->specLines[4], 4));
  frmSpclout spclout(context());
  frmSplin splin(context());
  frmSpmove spmove(context());
  spmove.load(5, 4);
  frmSoffset soffset(context());
  // Each form gets a callback that takes its picture. The one for frmSpcin also presses
  // cmdOutAxis, so a second callback is queued to shoot the frmSpclout2 that this opens.
  for (ui::FormDialog* f :
       std::initializer_list<ui::FormDialog*>{&spcin, &spclout, &splin, &spmove, &soffset}) {
    shows.push([&](QDialog& d) {
      shoot(d, d.objectName());
      if (&d == &spcin) click(d, "cmdOutAxis");
    });
    if (f == &spcin) shows.push([&](QDialog& d) { shoot(d, d.objectName()); });
    f->showModal();
  }
}

}  // namespace
}  // namespace lobirex::limitlines
