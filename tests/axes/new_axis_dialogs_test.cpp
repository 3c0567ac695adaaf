// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "axes/qt/frm_axis_sel.h"
#include "axes/qt/frm_new_ah.h"
#include "axes/qt/frm_new_ap.h"
#include "axes/qt/frm_new_apsp.h"
#include "axes/qt/frm_new_ar.h"
#include "axes/qt/frm_new_asmth.h"
#include "axes/qt/new_axis_forms.h"
#include "platform/fs/text_lines.h"
#include "support/form_test.h"
#include "support/scripted_services.h"

namespace lobirex::axes {
namespace {

using ui::MsgResult;

class NewAxisDialogsTest : public testing::FormTest {
 protected:
  core::FormEnvironment context() { return environment(); }
};

TEST_F(NewAxisDialogsTest, AxisSelRemembersItsChoiceAndCancels) {
  frmAxisSel sel(flags, msgs, shows);
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(find<QRadioButton>(d, "optRectan")->isChecked());
    find<QRadioButton>(d, "optSmith")->setChecked(true);
    key(Qt::Key_Return);  // OK is the default button
  });
  EXPECT_TRUE(sel.showModal());
  EXPECT_EQ(flags.DialogAccepted, -1);
  EXPECT_EQ(sel.chosen(), NewAxisPreset::Smith);

  shows.push([&](QDialog& d) {
    EXPECT_TRUE(find<QRadioButton>(d, "optSmith")->isChecked());
    key(Qt::Key_Escape);
  });
  EXPECT_FALSE(sel.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);

  flags.DialogAccepted = -1;
  shows.push([](QDialog&) {});  // left open: closed by the window's close button
  EXPECT_FALSE(sel.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
}

TEST_F(NewAxisDialogsTest, EachFormStoresItsKindAtEditAxisIndex) {
  NewAxisForms forms(context());
  const struct {
    NewAxisPreset preset;
    int kind;
    const char* caption;
  } kinds[] = {{NewAxisPreset::Rectan, 1, "新規座標軸設定(直角座標)"},
               {NewAxisPreset::Polar, 2, "新規座標軸設定(極座標円)"},
               {NewAxisPreset::Hpolar, 3, "新規座標軸設定(極座標半円)"},
               {NewAxisPreset::RectanS, 1, "新規座標軸設定(直角座標Sパラ)"},
               {NewAxisPreset::Pollin, 2, "新規座標軸設定(極座標軸（Sパラ）)"},
               {NewAxisPreset::Smith, 4, "新規座標軸設定（スミスチャート）"}};
  int slot = 1;
  for (const auto& [preset, kind, caption] : kinds) {
    flags.EditAxisIndex = static_cast<std::int16_t>(slot);
    NewAxisDialog& form = forms.form(preset);
    EXPECT_EQ(&form, &forms.form(preset));  // created once
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(caption));
    shows.push([&](QDialog& d) {
      EXPECT_TRUE(focused(d, "rtxMtitle"));
      edit(d, "rtxMtitle")->setText("title " + QString::number(slot));
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form.showModal()) << form.objectName().toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(doc->axes[slot].AxisKind, kind);
    EXPECT_EQ(doc->axes[slot].MainTitleText, "title " + std::to_string(slot));
    EXPECT_EQ(doc->axes[slot].AxisShown, -1);
    ++slot;
  }
  EXPECT_EQ(doc->axes[7].AxisKind, 0);
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(NewAxisDialogsTest, CancelAndCloseChangeNothing) {
  frmNewAR form(context());
  flags.EditAxisIndex = 1;
  doc->axes[1].MainTitleText = "graph kept";
  shows.push([&](QDialog& d) {
    edit(d, "rtxMtitle")->setText("typed");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  shows.push([&](QDialog& d) { edit(d, "rtxXleft")->setText("5"); });
  flags.DialogAccepted = -1;
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(doc->axes[1].MainTitleText, "graph kept");
  EXPECT_EQ(doc->axes[1].AxisKind, 0);
  // The form was only hidden: what was typed is still there.
  EXPECT_EQ(edit(form, "rtxMtitle")->text(), "typed");
}

TEST_F(NewAxisDialogsTest, RefusedOkStoresNothingAndFocusesTheField) {
  frmNewAR form(context());
  flags.EditAxisIndex = 1;
  doc->axes[1].MainTitleText = "graph kept";
  shows.push([&](QDialog& d) {
    edit(d, "rtxMtitle")->setText("new title");
    edit(d, "rtxYtop")->setText("0");
    edit(d, "rtxYbot")->setText("0.05");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxYtop"));
    // A step that a preset brought in and that never had the focus.
    edit(d, "rtxYbot")->setText("-80");
    edit(d, "rtxXsstep")->setText("0");
    click(d, "cmdOK");
    EXPECT_TRUE(focused(d, "rtxXsstep"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
  EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
  EXPECT_EQ(doc->axes[1].MainTitleText, "graph kept");
  EXPECT_EQ(doc->axes[1].RectYTop, 0.0f);
}

TEST_F(NewAxisDialogsTest, LeaveCheckKeepsTheFocusAndDropsTheClick) {
  frmNewAP form(context());
  flags.EditAxisIndex = 2;
  shows.push([&](QDialog& d) {
    focus(d, "rtxWrlen");
    edit(d, "rtxWrlen")->setText("0.1");
    click(d, "cmdOK");  // the click that would leave the field does not press OK
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxWrlen"));
    EXPECT_EQ(msgs.shown().size(), 1u);
    key(Qt::Key_Tab);
    EXPECT_TRUE(focused(d, "rtxWrlen"));
    EXPECT_EQ(msgs.shown().size(), 2u);
    key(Qt::Key_Return);  // Enter checks too and stays
    EXPECT_TRUE(focused(d, "rtxWrlen"));
    EXPECT_EQ(msgs.shown().size(), 3u);
    EXPECT_EQ(edit(d, "rtxWrlen")->text(), "0.1");  // the text stays as typed
    // Esc puts back the slot's value (a never-used slot: 0.0) and moves to Cancel
    // without a check, although that value fails the field's own check.
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(d, "rtxWrlen")->text(), "0.0");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    QApplication::processEvents();
    EXPECT_EQ(msgs.shown().size(), 3u);
    key(Qt::Key_Escape);  // Esc on Cancel cancels
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(doc->axes[2].AxisKind, 0);
}

TEST_F(NewAxisDialogsTest, UnitComboHasItsOwnMessage) {
  frmNewAH form(context());
  shows.push([&](QDialog& d) {
    focus(d, "cmbRtitle");
    find<QComboBox>(d, "cmbRtitle")->setCurrentText("(dbi)");
    click(d, "rtxRout");
    EXPECT_TRUE(focused(d, "cmbRtitle") ||
                find<QComboBox>(d, "cmbRtitle")->isAncestorOf(QApplication::focusWidget()));
    click(d, "cmdCancel");
  });
  form.showModal();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "入力した振幅軸ﾀｲﾄﾙが不正です。");
}

TEST_F(NewAxisDialogsTest, EnterMovesToOkAndEscRestoresTitles) {
  frmNewAR rect(context());
  flags.EditAxisIndex = 3;
  doc->axes[3].SubTitleText = "slot sub";
  shows.push([&](QDialog& d) {
    focus(d, "rtxStitle");
    edit(d, "rtxStitle")->setText("typed");
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(d, "rtxStitle")->text(), "slot sub");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    focus(d, "rtxXleft");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());
    key(Qt::Key_Return);  // now on OK: pressed
  });
  EXPECT_TRUE(rect.showModal());
  EXPECT_EQ(doc->axes[3].SubTitleText, "slot sub");

  frmNewAsmth smith(context());
  shows.push([&](QDialog& d) {
    focus(d, "rtxMtitle");
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(d, "rtxMtitle")->text(), "");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    key(Qt::Key_Escape);
  });
  EXPECT_FALSE(smith.showModal());
}

TEST_F(NewAxisDialogsTest, StoredPresetComesBackOnTheNextShowing) {
  frmNewAPSP form(context());
  msgs.pushAnswer(MsgResult::Yes);
  shows.push([&](QDialog& d) {
    edit(d, "rtxMtitle")->setText("S11, S21");
    edit(d, "rtxRsstep")->setText("0.25");
    find<QComboBox>(d, "cmbDecir")->setCurrentText("2");
    click(d, "cmdMEM");
    EXPECT_TRUE(d.isVisible());
    edit(d, "rtxMtitle")->setText("changed");
    edit(d, "rtxRsstep")->setText("0.5");
    click(d, "cmdCancel");
  });
  form.showModal();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "初期設定値の記憶");
  EXPECT_EQ(msgs.beepCount(), 2);
  const fs::TextLines file = fs::readTextLines(dir / "POLLINSP.INI");
  ASSERT_EQ(file.lines.size(), 9u);
  EXPECT_EQ(file.lines[0], "S11, S21");

  shows.push([&](QDialog& d) {
    EXPECT_EQ(edit(d, "rtxMtitle")->text(), "S11, S21");
    EXPECT_EQ(edit(d, "rtxRsstep")->text(), "0.25");
    EXPECT_EQ(find<QComboBox>(d, "cmbDecir")->currentText(), "2");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->axes[1].MainTitleText, "S11, S21");
  EXPECT_EQ(doc->axes[1].AmpDecimals, 2);
}

TEST_F(NewAxisDialogsTest, StoreRefusesBadValuesAndReportsWriteErrors) {
  frmNewAR form(context());
  shows.push([&](QDialog& d) {
    edit(d, "rtxWxlen")->setText("0");
    click(d, "cmdMEM");
    EXPECT_TRUE(focused(d, "rtxWxlen"));
    edit(d, "rtxWxlen")->setText("120");
    // A title the Japanese code page cannot hold would come back altered.
    edit(d, "rtxStitle")->setText(QString::fromUtf8("gain \u20ac"));
    click(d, "cmdMEM");
    EXPECT_TRUE(focused(d, "rtxStitle"));
    click(d, "cmdCancel");
  });
  form.showModal();
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
  EXPECT_EQ(msgs.shown()[1].text, "入力パラメータが不正です。");
  EXPECT_FALSE(std::filesystem::exists(dir / "RECTAN.INI"));

  msgs.clear();
  core::FormEnvironment gone = context();
  gone.settingsDir = dir / "gone";
  frmNewAR lost(gone);
  msgs.pushAnswer(MsgResult::Yes);
  msgs.pushAnswer(MsgResult::Cancel);
  shows.push([&](QDialog& d) {
    click(d, "cmdMEM");
    click(d, "cmdCancel");
  });
  lost.showModal();
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].title, "デフォルト座標軸パラメータの記憶");
  EXPECT_EQ(msgs.shown()[1].title, "ディスクエラー");
  EXPECT_EQ(msgs.beepCount(), 4);
}

TEST_F(NewAxisDialogsTest, PresetWithBothOptionsOffIsShownAsRead) {
  std::vector<std::string> lines = makeNewAxisValues(NewAxisPreset::Polar)->presetLines();
  lines[12] = "False";  // optCW
  lines[13] = "False";  // optCCW
  ASSERT_EQ(fs::writeTextLines(dir / "POLAR.INI", lines), 0);
  frmNewAP form(context());
  shows.push([&](QDialog& d) {
    EXPECT_FALSE(find<QRadioButton>(d, "optCW")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(d, "optCCW")->isChecked());
    const auto option = [&](const char* name) {
      QWidget* w = find<QWidget>(d, name);
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    };
    option("optCW");
    EXPECT_TRUE(find<QRadioButton>(d, "optCW")->isChecked());
    option("optCCW");
    EXPECT_FALSE(find<QRadioButton>(d, "optCW")->isChecked());
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->axes[1].PolarDirection, -1);
}

// Renders the kind chooser and each new-axis form for a look at its layout
// (LOBIREX_SHOTS names the folder).
TEST_F(NewAxisDialogsTest, RenderForms) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  frmAxisSel sel(flags, msgs, shows);
  shows.push([&](QDialog& d) { shoot(d, d.objectName()); });
  sel.showModal();
  NewAxisForms forms(context());
  for (NewAxisPreset p : {NewAxisPreset::Rectan, NewAxisPreset::Polar, NewAxisPreset::Hpolar,
                          NewAxisPreset::RectanS, NewAxisPreset::Pollin, NewAxisPreset::Smith}) {
    shows.push([&](QDialog& d) {
      shoot(d, d.objectName());
      click(d, "cmdCancel");
    });
    forms.form(p).showModal();
  }
}

// A polar axis record leaves its main title 1161 bytes beside the built-in faces and the
// other titles the form opens with (1536 - 270 fixed - 88 faces - 13 - 4): one more is
// refused with the box of a refused field, the focus in the title and the slot untouched.
TEST_F(NewAxisDialogsTest, OkRefusesATitleTheAxisRecordCannotHold) {
  frmNewAP form(context());
  flags.EditAxisIndex = 2;
  doc->axes[2].MainTitleText = "left in the slot";
  shows.push([&](QDialog& d) {
    edit(d, "rtxMtitle")->setText(QString(1162, 'W'));
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxMtitle"));
    EXPECT_EQ(doc->axes[2].MainTitleText, "left in the slot");
    EXPECT_EQ(doc->axes[2].AxisKind, 0);
    edit(d, "rtxMtitle")->setText(QString(1161, 'W'));
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
  EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_EQ(doc->axes[2].MainTitleText, std::string(1161, 'W'));
  EXPECT_EQ(doc->axes[2].AxisKind, 2);
}

}  // namespace
}  // namespace lobirex::axes
