// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "axes/qt/frm_axis_sel.h"
#include "axes/qt/frm_new_ah.h"
#include "axes/qt/frm_new_ap.h"
#include "axes/qt/frm_new_apsp.h"
#include "axes/qt/frm_new_ar.h"
#include "axes/qt/frm_new_arsp.h"
#include "axes/qt/frm_new_asmth.h"
#include "axes/qt/new_axis_forms.h"
#include "platform/fs/text_lines.h"
#include "platform/ui/qt/field_guard.h"
#include "support/form_test.h"
#include "support/scripted_services.h"

namespace lobirex::axes {
namespace {

using ui::MsgResult;

// A value stored in the slot: a text or a number (16-bit and single-precision fields alike).
struct Value {
  // A string marks itself as text; the numeric constructors leave isText false and text empty.
  // Float and 16-bit fields widen to double, so the defaulted == compares them exactly with double
  // literals such as 0.125 or 62.5, which a float holds without loss.
  Value(std::string s) : text(std::move(s)), isText(true) {}
  Value(const char* s) : Value(std::string(s)) {}
  Value(double v) : number(v) {}
  Value(float v) : number(v) {}
  Value(std::int16_t v) : number(v) {}
  bool operator==(const Value&) const = default;
  // gtest calls PrintTo to show a Value in a failure message: texts quoted, numbers bare.
  friend void PrintTo(const Value& v, std::ostream* os) {
    if (v.isText) {
      *os << '"' << v.text << '"';
    } else {
      *os << v.number;
    }
  }

  std::string text;
  bool isText = false;
  double number = 0.0;
};

// One control of a form, in the order of its preset file, with the value the user gives it:
// the text typed or chosen; "on" or "off" for a check box; "on" switches an option on, "off"
// leaves it to its partner.
struct Typed {
  const char* control;
  const char* label;  // the label beside it, or its own caption
  const char* value;
  const char* line;  // the preset line it writes; nullptr: the text as typed
  const char* esc;   // what Esc puts back once OK has filled the slot; nullptr: no key handling
};

// A field of the slot after OK, with the control that gives it ("fixed" for a value the
// form always stores).
struct Stored {
  // actual is copied from the slot when the list is built, after OK has run.
  const char* control;
  const char* field;
  Value actual;
  Value expected;
};

// Each test pushes a script onto shows and then calls showModal; the script works the dialog's
// widgets. Messages go to the scripted msgs service, which records them and answers from the
// results pushed beforehand.
class NewAxisDialogsTest : public testing::FormTest {
 protected:
  // Forms are built from the fixture's environment; the presets they store are read back from dir.
  core::FormEnvironment context() { return environment(); }

  // Gives each control its value through the form's widgets, stores the preset and presses
  // OK; then checks the preset file line by line against the controls' order.
  void fillStoreAndOk(NewAxisDialog& form, const std::vector<Typed>& rows, const char* file) {
    // The one Yes answers the confirmation that cmdMEM raises before storing; no other message is
    // expected.
    msgs.pushAnswer(MsgResult::Yes);
    shows.push([&](QDialog& d) {
      for (const Typed& t : rows) {
        const std::string v = t.value;
        // A button is clicked only when its state differs from the wanted one, and an option only
        // to switch it on, because clicking an option that is already on does not switch it off.
        // An option meant to be "off" is switched off by its partner: optCCW "on" turns optCW off.
        if (auto* b = qobject_cast<QAbstractButton*>(find<QWidget>(d, t.control))) {
          if ((v == "on") != b->isChecked() && (v == "on" || qobject_cast<QCheckBox*>(b)))
            b->click();
        } else if (auto* combo = qobject_cast<QComboBox*>(find<QWidget>(d, t.control))) {
          // The combo takes the focus first, as it would from the user, before its text is set.
          focus(d, t.control);
          combo->setCurrentText(QString::fromStdString(v));
        } else {
          // Any other control is a text field, typed into through the fixture.
          type(d, t.control, QString::fromStdString(v));
        }
      }
      // A second pass after all values are in, so a control changed by a later one, such as an
      // option switched off by its partner, is caught.
      for (const Typed& t : rows) {
        EXPECT_EQ(labelOf(d, t.control), t.label) << t.control;
        if (auto* b = qobject_cast<QAbstractButton*>(find<QWidget>(d, t.control))) {
          EXPECT_EQ(b->isChecked(), std::string(t.value) == "on") << t.control;
        } else {
          EXPECT_EQ(ui::fieldText(find<QWidget>(d, t.control)).toStdString(), t.value) << t.control;
        }
      }
      // cmdMEM stores the preset with the dialog still open; cmdOK then fills the slot and closes
      // it.
      click(d, "cmdMEM");
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form.showModal()) << lastMessage();
    EXPECT_EQ(msgs.shown().size(), 1u);  // the store's confirmation only
    // One preset line per row, in row order; a row without a line expects the typed text verbatim,
    // while check boxes write " 0 ", " 1 " or "-1 " and options True or False.
    const fs::TextLines preset = fs::readTextLines(dir / file);
    ASSERT_EQ(preset.lines.size(), rows.size()) << file;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(preset.lines[i], rows[i].line ? rows[i].line : rows[i].value)
          << file << " line " << i + 1 << " from " << rows[i].control;
    }
  }

  // What the user reads of a control: its caption, or the text of the label it belongs to.
  static std::string labelOf(QWidget& d, const char* control) {
    // Buttons give their own caption; other controls give the label whose buddy they are, or an
    // empty string if there is none.
    QWidget* w = find<QWidget>(d, control);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    for (QLabel* l : d.findChildren<QLabel*>()) {
      if (l->buddy() == w) return l->text().toStdString();
    }
    return {};
  }

  // The control name is streamed with each failure, so a mismatched field points back at the
  // control that should have set it.
  static void expectStored(const std::vector<Stored>& fields) {
    for (const Stored& s : fields)
      EXPECT_EQ(s.actual, s.expected) << s.control << " -> " << s.field;
  }

  // Shows the form again (the stored preset comes back) and presses Esc in each field: a
  // field with key handling shows its own value of the slot and hands the focus to Cancel,
  // any other text control keeps its text and the focus.
  void escInEachField(NewAxisDialog& form, const std::vector<Typed>& rows) {
    // Buttons are skipped: only text fields and combos get Esc.
    shows.push([&](QDialog& d) {
      for (const Typed& t : rows) {
        QWidget* w = find<QWidget>(d, t.control);
        if (qobject_cast<QAbstractButton*>(w)) continue;
        focus(d, t.control);
        key(Qt::Key_Escape);
        QApplication::processEvents();  // a check of the field left runs here, if any
        // An Esc text is the slot's value formatted as the form shows it, e.g. "110.0" for a width
        // typed as "110".
        if (t.esc) {
          EXPECT_EQ(ui::fieldText(w).toStdString(), t.esc) << t.control;
          EXPECT_TRUE(focused(d, "cmdCancel")) << t.control;
        } else {
          EXPECT_EQ(ui::fieldText(w).toStdString(), t.value) << t.control;
          EXPECT_TRUE(focused(d, t.control) || w->isAncestorOf(QApplication::focusWidget()))
              << t.control;
        }
      }
      // Cancel ends the showing, so showModal returns false and the slot filled by OK stays as it
      // was.
      click(d, "cmdCancel");
    });
    EXPECT_FALSE(form.showModal());
    // The count stays at the one confirmation from fillStoreAndOk, so no Esc raised a message.
    EXPECT_EQ(msgs.shown().size(), 1u) << lastMessage();
  }
};

// The chooser opens on the rectangular option, accepts on Return and records -1 in DialogAccepted.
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

  // The next showing opens on the choice made before; Esc cancels and sets DialogAccepted to 0.
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(find<QRadioButton>(d, "optSmith")->isChecked());
    key(Qt::Key_Escape);
  });
  EXPECT_FALSE(sel.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);

  // Set back to -1 first, so the 0 below shows that a close without any button also records a
  // refusal.
  flags.DialogAccepted = -1;
  shows.push([](QDialog&) {});  // left open: closed by the window's close button
  EXPECT_FALSE(sel.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
}

// Each preset writes its kind into the slot named by EditAxisIndex: 1 for both rectangular forms,
// 2 for both polar-circle forms, 3 for the half circle and 4 for Smith. Slots 1 to 6 are used in
// turn, so slot 7 stays unused.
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
    // forms.form returns the same dialog on every call for one preset.
    EXPECT_EQ(&form, &forms.form(preset));  // created once
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(caption));
    shows.push([&](QDialog& d) {
      EXPECT_TRUE(focused(d, "rtxMtitle"));
      // The title carries the slot number, so each slot proves which showing wrote it.
      edit(d, "rtxMtitle")->setText("title " + QString::number(slot));
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form.showModal()) << form.objectName().toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(doc->axes[slot].AxisKind, kind);
    EXPECT_EQ(doc->axes[slot].MainTitleText, "title " + std::to_string(slot));
    // OK also marks the axis as shown with -1.
    EXPECT_EQ(doc->axes[slot].AxisShown, -1);
    ++slot;
  }
  EXPECT_EQ(doc->axes[7].AxisKind, 0);
  EXPECT_TRUE(msgs.shown().empty());
}

// Neither Cancel nor a close writes the slot, and the form keeps its widget texts between
// showings.
TEST_F(NewAxisDialogsTest, CancelAndCloseChangeNothing) {
  frmNewAR form(context());
  flags.EditAxisIndex = 1;
  doc->axes[1].MainTitleText = "graph kept";
  shows.push([&](QDialog& d) {
    edit(d, "rtxMtitle")->setText("typed");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  // This script leaves the dialog open, so the showing ends by a close.
  shows.push([&](QDialog& d) { edit(d, "rtxXleft")->setText("5"); });
  // Set to -1 so that the 0 below proves the close reset it.
  flags.DialogAccepted = -1;
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(doc->axes[1].MainTitleText, "graph kept");
  EXPECT_EQ(doc->axes[1].AxisKind, 0);
  // The form was only hidden: what was typed is still there.
  EXPECT_EQ(edit(form, "rtxMtitle")->text(), "typed");
}

// With top 0 and bottom 0.05 the top is refused; once the bottom is -80 the same top passes and
// the zero step is refused next. Each refusal shows one box, and the slot keeps its title and its
// never-set top of 0.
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

// Each try to leave rtxWrlen with 0.1 (the OK click, Tab, Return) shows one more box and keeps the
// focus there, so the dialog stays open and the count rises from 1 to 3.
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

// The amplitude-title combo rejects "(dbi)" when the focus moves to rtxRout, with a message of its
// own rather than the general input error, and keeps the focus.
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

// Esc puts back the slot's subtitle and moves to Cancel; Return in a value field moves the focus
// to OK without pressing it, and a second Return presses it.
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
  // The text typed before Esc was dropped, so OK stores the slot's own subtitle.
  EXPECT_EQ(doc->axes[3].SubTitleText, "slot sub");

  // The Smith form shows the slot still named by EditAxisIndex 3; Esc puts back its main title,
  // empty here, and a second Esc, now on Cancel, cancels.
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

// cmdMEM stores POLLINSP.INI while the dialog stays open; the edits after it and Cancel leave the
// file as stored.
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
  // Two beeps are counted over this showing.
  EXPECT_EQ(msgs.beepCount(), 2);
  const fs::TextLines file = fs::readTextLines(dir / "POLLINSP.INI");
  // Nine lines, one per control of this form, main title first.
  ASSERT_EQ(file.lines.size(), 9u);
  EXPECT_EQ(file.lines[0], "S11, S21");

  // The next showing loads the stored preset, not the edits made before Cancel, and OK carries it
  // into slot 1 with two amplitude decimals.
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

// cmdMEM refuses a zero width with the focus on it, then the subtitle that follows the same way;
// each refusal shows a box and no file is written.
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
  // A settings folder that does not exist makes the write fail after the confirmation.
  gone.settingsDir = dir / "gone";
  frmNewAR lost(gone);
  msgs.pushAnswer(MsgResult::Yes);
  // Cancel answers the disk-error box, so the dialog stays open until cmdCancel.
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

// A preset with both direction options False shows neither checked; clicking CW then CCW leaves
// only CCW, and OK stores direction -1.
TEST_F(NewAxisDialogsTest, PresetWithBothOptionsOffIsShownAsRead) {
  std::vector<std::string> lines = makeNewAxisValues(NewAxisPreset::Polar)->presetLines();
  // Indexes 12 and 13 of the polar preset are the two direction options, as in the polar rows
  // below.
  lines[12] = "False";  // optCW
  lines[13] = "False";  // optCCW
  ASSERT_EQ(fs::writeTextLines(dir / "POLAR.INI", lines), 0);
  frmNewAP form(context());
  shows.push([&](QDialog& d) {
    EXPECT_FALSE(find<QRadioButton>(d, "optCW")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(d, "optCCW")->isChecked());
    const auto option = [&](const char* name) {
      QWidget* w = find<QWidget>(d, name);
      // Clicked near the left edge, where the option's indicator sits, at half its height.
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

// Each control of each form given a value no other control has: the preset line, the field
// of the slot and the Esc text that belong to that control, and no other, carry it.

TEST_F(NewAxisDialogsTest, RectangularFormStoresEachControlInItsOwnField) {
  // Esc puts back each value field as the slot holds it: widths with one decimal, as "110.0" for
  // "110", titles and ranges as typed.
  const std::vector<Typed> rows = {
      {"rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "AR main", nullptr, "AR main"},
      {"rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", "AR sub", nullptr, "AR sub"},
      {"rtxAtitle", "角度軸ﾀｲﾄﾙ(&A)：", "AR angle", nullptr, "AR angle"},
      {"rtxRtitle", "振幅軸ﾀｲﾄﾙ(&R)：", "AR amplitude", nullptr, "AR amplitude"},
      {"rtxXleft", "角度軸左端値(&1)：", "-170", nullptr, "-170"},
      {"rtxXright", "角度軸右端値(&2)：", "150", nullptr, "150"},
      {"rtxXsstep", "角度軸目盛間隔(&3)：", "20", nullptr, "20"},
      {"rtxWxlen", "角度軸長さ(mm)(&4)：", "110", nullptr, "110.0"},
      {"rtxYtop", "振幅軸上端値(&5)：", "3", nullptr, "3"},
      {"rtxYbot", "振幅軸下端値(&6)：", "-77", nullptr, "-77"},
      {"rtxYsstep", "振幅軸目盛間隔(&7)：", "4", nullptr, "4"},
      {"rtxWylen", "振幅軸長さ(mm)(&8)：", "70", nullptr, "70.0"},
      {"chkRoRtitle", "90度回転", "off", " 0 ", nullptr},
      {"cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "長破線ｸﾞﾘｯﾄﾞ＋補助目盛", nullptr, nullptr},
  };
  frmNewAR form(context());
  flags.EditAxisIndex = 2;
  core::Axis& a = doc->axes[2];
  a.AmpTitleRotated = 5;  // what the form stores as fixed values must replace these
  a.AngleDecimals = 6;
  a.AmpDecimals = 6;
  fillStoreAndOk(form, rows, "RECTAN.INI");
  // The step field fills both the step and the minor step; the grid choice in rows is stored as
  // style 8; AxisKind 1 comes from the form, not from a control.
  expectStored({
      {"rtxMtitle", "MainTitleText", a.MainTitleText, "AR main"},
      {"rtxStitle", "SubTitleText", a.SubTitleText, "AR sub"},
      {"rtxAtitle", "AngleTitleText", a.AngleTitleText, "AR angle"},
      {"rtxRtitle", "AmpTitleText", a.AmpTitleText, "AR amplitude"},
      {"rtxXleft", "RectXLeft", a.RectXLeft, -170.0},
      {"rtxXright", "RectXRight", a.RectXRight, 150.0},
      {"rtxXsstep", "RectXStep", a.RectXStep, 20.0},
      {"rtxXsstep", "RectXMinorStep", a.RectXMinorStep, 20.0},
      {"rtxWxlen", "RectFrameWidth", a.RectFrameWidth, 110.0},
      {"rtxYtop", "RectYTop", a.RectYTop, 3.0},
      {"rtxYbot", "RectYBottom", a.RectYBottom, -77.0},
      {"rtxYsstep", "RectYStep", a.RectYStep, 4.0},
      {"rtxYsstep", "RectYMinorStep", a.RectYMinorStep, 4.0},
      {"rtxWylen", "RectFrameHeight", a.RectFrameHeight, 70.0},
      {"chkRoRtitle", "AmpTitleRotated", a.AmpTitleRotated, 0.0},
      {"fixed", "AngleDecimals", a.AngleDecimals, 0.0},
      {"fixed", "AmpDecimals", a.AmpDecimals, 0.0},
      {"cmbGrid", "AxisGridStyle", a.AxisGridStyle, 8.0},
      {"fixed", "AxisKind", a.AxisKind, 1.0},
  });
  escInEachField(form, rows);
}

TEST_F(NewAxisDialogsTest, RectangularSParameterFormStoresEachControlInItsOwnField) {
  // The decimals differ, so Esc shows which count formats which axis.
  const std::vector<Typed> rows = {
      {"rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "ARSP main", nullptr, "ARSP main"},
      {"rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", "ARSP sub", nullptr, "ARSP sub"},
      {"rtxAtitle", "横軸ﾀｲﾄﾙ(&A)：", "ARSP horizontal", nullptr, "ARSP horizontal"},
      {"rtxRtitle", "縦軸ﾀｲﾄﾙ(&R)：", "ARSP vertical", nullptr, "ARSP vertical"},
      {"rtxXleft", "横軸左端値(&1)：", "1.5", nullptr, "1.50000"},
      {"rtxXright", "横軸右端値(&2)：", "7.25", nullptr, "7.25000"},
      {"rtxXsstep", "横軸目盛間隔(&3)：", "0.25", nullptr, "0.25000"},
      {"rtxWxlen", "横軸長さ(mm)(&4)：", "105", nullptr, "105.0"},
      {"rtxYtop", "縦軸上端値(&5)：", "6", nullptr, "6.00"},
      {"rtxYbot", "縦軸下端値(&6)：", "-42", nullptr, "-42.00"},
      {"rtxYsstep", "縦軸目盛間隔(&7)：", "3", nullptr, "3.00"},
      {"rtxWylen", "縦軸長さ(mm)(&8)：", "75", nullptr, "75.0"},
      {"chkRoRtitle", "90度回転", "on", "-1 ", nullptr},
      {"cmbDecia", "横軸小数点以下桁数(&A)：", "5", nullptr, nullptr},
      {"cmbDecir", "縦軸小数点以下桁数(&B)：", "2", nullptr, nullptr},
      {"cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "短破線ｸﾞﾘｯﾄﾞ", nullptr, nullptr},
  };
  // With 5 horizontal and 2 vertical decimals, 1.5 comes back as "1.50000" and 6 as "6.00"; the
  // check box on writes "-1 " and stores -1.
  frmNewARSP form(context());
  flags.EditAxisIndex = 3;
  fillStoreAndOk(form, rows, "RECTANSP.INI");
  const core::Axis& a = doc->axes[3];
  // The short-dash grid choice is stored as style 4.
  expectStored({
      {"rtxMtitle", "MainTitleText", a.MainTitleText, "ARSP main"},
      {"rtxStitle", "SubTitleText", a.SubTitleText, "ARSP sub"},
      {"rtxAtitle", "AngleTitleText", a.AngleTitleText, "ARSP horizontal"},
      {"rtxRtitle", "AmpTitleText", a.AmpTitleText, "ARSP vertical"},
      {"rtxXleft", "RectXLeft", a.RectXLeft, 1.5},
      {"rtxXright", "RectXRight", a.RectXRight, 7.25},
      {"rtxXsstep", "RectXStep", a.RectXStep, 0.25},
      {"rtxXsstep", "RectXMinorStep", a.RectXMinorStep, 0.25},
      {"rtxWxlen", "RectFrameWidth", a.RectFrameWidth, 105.0},
      {"rtxYtop", "RectYTop", a.RectYTop, 6.0},
      {"rtxYbot", "RectYBottom", a.RectYBottom, -42.0},
      {"rtxYsstep", "RectYStep", a.RectYStep, 3.0},
      {"rtxYsstep", "RectYMinorStep", a.RectYMinorStep, 3.0},
      {"rtxWylen", "RectFrameHeight", a.RectFrameHeight, 75.0},
      {"chkRoRtitle", "AmpTitleRotated", a.AmpTitleRotated, -1.0},
      {"cmbDecia", "AngleDecimals", a.AngleDecimals, 5.0},
      {"cmbDecir", "AmpDecimals", a.AmpDecimals, 2.0},
      {"cmbGrid", "AxisGridStyle", a.AxisGridStyle, 4.0},
      {"fixed", "AxisKind", a.AxisKind, 1.0},
  });
  escInEachField(form, rows);
}

// The twin polar forms share their controls; the check box and the two option groups take
// other states in each (and others again at design time), so that no two of them move
// together across the three.
TEST_F(NewAxisDialogsTest, PolarCircleFormStoresEachControlInItsOwnField) {
  // On this form Esc empties the title fields and the amplitude-title combo instead of putting
  // back the slot's titles; the radius returns with one decimal, "55.0", and the two angle fields
  // have no Esc handling.
  const std::vector<Typed> rows = {
      {"rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "AP main", nullptr, ""},
      {"rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", "AP sub", nullptr, ""},
      {"rtxAtitle", "角度軸ﾀｲﾄﾙ(&A)：", "AP angle", nullptr, ""},
      {"cmbRtitle", "振幅軸ﾀｲﾄﾙ(&R)：", "(dBd)", nullptr, ""},
      {"rtxRout", "振幅軸外周値(&1)：", "5", nullptr, "5"},
      {"rtxRcen", "振幅軸中心値(&2)：", "-35", nullptr, "-35"},
      {"rtxRsstep", "振幅軸目盛間隔(&3)：", "4", nullptr, "4"},
      {"rtxWrlen", "座標軸半径(mm)(&U)：", "55", nullptr, "55.0"},
      {"cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "長破線ｸﾞﾘｯﾄﾞ", nullptr, nullptr},
      {"chkArrow", "矢印付き", "off", " 0 ", nullptr},
      {"rtxAxtopa", "角度軸上方値(度)(&T)：", "45", nullptr, nullptr},
      {"rtxAxadiv", "角度軸目盛間隔(度)(&D)：", "15", nullptr, nullptr},
      {"optCW", "ＣＷ", "off", "False", nullptr},
      {"optCCW", "ＣＣＷ", "on", "True", nullptr},
      {"opt360", "0度～360度", "on", "True", nullptr},
      {"opt180", "-180度～180度", "off", "False", nullptr},
  };
  // optCCW "on" stores PolarDirection -1 and opt360 "on" stores label mode 1; the arrow check box
  // off writes " 0 " and stores 0.
  frmNewAP form(context());
  flags.EditAxisIndex = 4;
  core::Axis& a = doc->axes[4];
  a.AngleDecimals = 6;
  a.AmpDecimals = 6;
  fillStoreAndOk(form, rows, "POLAR.INI");
  expectStored({
      {"rtxMtitle", "MainTitleText", a.MainTitleText, "AP main"},
      {"rtxStitle", "SubTitleText", a.SubTitleText, "AP sub"},
      {"rtxAtitle", "AngleTitleText", a.AngleTitleText, "AP angle"},
      {"cmbRtitle", "AmpTitleText", a.AmpTitleText, "(dBd)"},
      {"rtxRout", "PolarAmpOuter", a.PolarAmpOuter, 5.0},
      {"rtxRcen", "PolarAmpCenter", a.PolarAmpCenter, -35.0},
      {"rtxRsstep", "PolarAmpStep", a.PolarAmpStep, 4.0},
      {"rtxRsstep", "PolarAmpMinorStep", a.PolarAmpMinorStep, 4.0},
      {"rtxWrlen", "PolarRadius", a.PolarRadius, 55.0},
      {"fixed", "AngleDecimals", a.AngleDecimals, 0.0},
      {"fixed", "AmpDecimals", a.AmpDecimals, 0.0},
      {"cmbGrid", "AxisGridStyle", a.AxisGridStyle, 3.0},
      {"rtxAxtopa", "PolarTopAngle", a.PolarTopAngle, 45.0},
      {"rtxAxadiv", "PolarAngleStep", a.PolarAngleStep, 15.0},
      {"optCW", "PolarDirection", a.PolarDirection, -1.0},
      {"opt360", "PolarAngleLabelMode", a.PolarAngleLabelMode, 1.0},
      {"chkArrow", "PolarDirArrowShown", a.PolarDirArrowShown, 0.0},
      {"fixed", "AxisKind", a.AxisKind, 2.0},
  });
  escInEachField(form, rows);
}

TEST_F(NewAxisDialogsTest, PolarHalfCircleFormStoresEachControlInItsOwnField) {
  // The arrow box on writes " 1 " to the preset yet stores -1 in the slot; opt180 on stores label
  // mode 2, and the dotted grid with minor ticks is style 6.
  const std::vector<Typed> rows = {
      {"rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "AH main", nullptr, ""},
      {"rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", "AH sub", nullptr, ""},
      {"rtxAtitle", "角度軸ﾀｲﾄﾙ(&A)：", "AH angle", nullptr, ""},
      {"cmbRtitle", "振幅軸ﾀｲﾄﾙ(&R)：", "(dBsm)", nullptr, ""},
      {"rtxRout", "振幅軸外周値(&1)：", "-3", nullptr, "-3"},
      {"rtxRcen", "振幅軸中心値(&2)：", "-43", nullptr, "-43"},
      {"rtxRsstep", "振幅軸目盛間隔(&3)：", "8", nullptr, "8"},
      {"rtxWrlen", "座標軸半径(mm)(&U)：", "65", nullptr, "65.0"},
      {"cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "点線ｸﾞﾘｯﾄﾞ＋補助目盛", nullptr, nullptr},
      {"chkArrow", "矢印付き", "on", " 1 ", nullptr},
      {"rtxAxtopa", "角度軸上方値(度)(&T)：", "-90", nullptr, nullptr},
      {"rtxAxadiv", "角度軸目盛間隔(度)(&D)：", "20", nullptr, nullptr},
      {"optCW", "ＣＷ", "off", "False", nullptr},
      {"optCCW", "ＣＣＷ", "on", "True", nullptr},
      {"opt360", "0度～360度", "off", "False", nullptr},
      {"opt180", "-180度～180度", "on", "True", nullptr},
  };
  frmNewAH form(context());
  flags.EditAxisIndex = 5;
  fillStoreAndOk(form, rows, "HPOLAR.INI");
  const core::Axis& a = doc->axes[5];
  expectStored({
      {"rtxMtitle", "MainTitleText", a.MainTitleText, "AH main"},
      {"rtxStitle", "SubTitleText", a.SubTitleText, "AH sub"},
      {"rtxAtitle", "AngleTitleText", a.AngleTitleText, "AH angle"},
      {"cmbRtitle", "AmpTitleText", a.AmpTitleText, "(dBsm)"},
      {"rtxRout", "PolarAmpOuter", a.PolarAmpOuter, -3.0},
      {"rtxRcen", "PolarAmpCenter", a.PolarAmpCenter, -43.0},
      {"rtxRsstep", "PolarAmpStep", a.PolarAmpStep, 8.0},
      {"rtxRsstep", "PolarAmpMinorStep", a.PolarAmpMinorStep, 8.0},
      {"rtxWrlen", "PolarRadius", a.PolarRadius, 65.0},
      {"fixed", "AngleDecimals", a.AngleDecimals, 0.0},
      {"fixed", "AmpDecimals", a.AmpDecimals, 0.0},
      {"cmbGrid", "AxisGridStyle", a.AxisGridStyle, 6.0},
      {"rtxAxtopa", "PolarTopAngle", a.PolarTopAngle, -90.0},
      {"rtxAxadiv", "PolarAngleStep", a.PolarAngleStep, 20.0},
      {"optCW", "PolarDirection", a.PolarDirection, -1.0},
      {"opt360", "PolarAngleLabelMode", a.PolarAngleLabelMode, 2.0},
      {"chkArrow", "PolarDirArrowShown", a.PolarDirArrowShown, -1.0},
      {"fixed", "AxisKind", a.AxisKind, 3.0},
  });
  escInEachField(form, rows);
}

TEST_F(NewAxisDialogsTest, PolarSParameterFormStoresEachControlInItsOwnField) {
  // Three amplitude decimals format the values, so 0.75 comes back as "0.750"; the radius shows
  // one decimal, "62.5".
  const std::vector<Typed> rows = {
      {"rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "APSP main", nullptr, ""},
      {"rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", "APSP sub", nullptr, ""},
      {"rtxAtitle", "角度軸ﾀｲﾄﾙ(&A)：", "APSP phase", nullptr, ""},
      {"rtxRout", "振幅軸外周値(&1)：", "0.75", nullptr, "0.750"},
      {"rtxRcen", "振幅軸中心値(&2)：", "-0.5", nullptr, "-0.500"},
      {"rtxRsstep", "振幅軸目盛間隔(&3)：", "0.125", nullptr, "0.125"},
      {"rtxWrlen", "座標軸半径(mm)(&4)：", "62.5", nullptr, "62.5"},
      {"cmbDecir", "振幅軸小数点以下桁数(&B)：", "3", nullptr, nullptr},
      {"cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "点線ｸﾞﾘｯﾄﾞ＋補助目盛", nullptr, nullptr},
  };
  frmNewAPSP form(context());
  flags.EditAxisIndex = 6;
  core::Axis& a = doc->axes[6];
  // The form has no amplitude-title control and stores an empty title, so this text must go.
  a.AmpTitleText = "left over";
  a.AngleDecimals = 6;
  fillStoreAndOk(form, rows, "POLLINSP.INI");
  // Angle step 30, top angle 90, direction -1, label mode 2, no arrow and legend position 3 are
  // all fixed by this form, whatever the slot held.
  expectStored({
      {"rtxMtitle", "MainTitleText", a.MainTitleText, "APSP main"},
      {"rtxStitle", "SubTitleText", a.SubTitleText, "APSP sub"},
      {"rtxAtitle", "AngleTitleText", a.AngleTitleText, "APSP phase"},
      {"fixed", "AmpTitleText", a.AmpTitleText, ""},
      {"rtxRout", "PolarAmpOuter", a.PolarAmpOuter, 0.75},
      {"rtxRcen", "PolarAmpCenter", a.PolarAmpCenter, -0.5},
      {"rtxRsstep", "PolarAmpStep", a.PolarAmpStep, 0.125},
      {"rtxRsstep", "PolarAmpMinorStep", a.PolarAmpMinorStep, 0.125},
      {"rtxWrlen", "PolarRadius", a.PolarRadius, 62.5},
      {"fixed", "AngleDecimals", a.AngleDecimals, 0.0},
      {"cmbDecir", "AmpDecimals", a.AmpDecimals, 3.0},
      {"cmbGrid", "AxisGridStyle", a.AxisGridStyle, 6.0},
      {"fixed", "PolarAngleStep", a.PolarAngleStep, 30.0},
      {"fixed", "PolarDirection", a.PolarDirection, -1.0},
      {"fixed", "PolarTopAngle", a.PolarTopAngle, 90.0},
      {"fixed", "PolarAngleLabelMode", a.PolarAngleLabelMode, 2.0},
      {"fixed", "PolarDirArrowShown", a.PolarDirArrowShown, 0.0},
      {"fixed", "AxisKind", a.AxisKind, 2.0},
      {"fixed", "LegendPosition", a.LegendPosition, 3.0},
  });
  escInEachField(form, rows);
}

// Outer value and radius come back on Esc as "0.75" and "57.5"; the r,x grid choice is stored as
// preset 1.
TEST_F(NewAxisDialogsTest, SmithFormStoresEachControlInItsOwnField) {
  const std::vector<Typed> rows = {
      {"rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "Smith main", nullptr, ""},
      {"rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", "Smith sub", nullptr, ""},
      {"rtxRout", "外周振幅値(&1)：", "0.75", nullptr, "0.75"},
      {"rtxWrlen", "座標軸半径(mm)(&2)：", "57.5", nullptr, "57.5"},
      {"cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "長破線ｸﾞﾘｯﾄﾞ", nullptr, nullptr},
      {"cmbrxgrid", "r,xｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&R)：", "r=0.33,1,3, x=0.5,1,2", nullptr, nullptr},
  };
  frmNewAsmth form(context());
  flags.EditAxisIndex = 7;
  core::Axis& a = doc->axes[7];
  a.PolarAmpCenter = -40.0f;  // left by a polar axis; the chart's centre is 0 all the same
  fillStoreAndOk(form, rows, "AXSMITH.INI");
  // The form fixes the centre at 0, two amplitude decimals, kind 4 and legend position 3; the
  // long-dash grid is style 3.
  expectStored({
      {"rtxMtitle", "MainTitleText", a.MainTitleText, "Smith main"},
      {"rtxStitle", "SubTitleText", a.SubTitleText, "Smith sub"},
      {"rtxRout", "PolarAmpOuter", a.PolarAmpOuter, 0.75},
      {"rtxWrlen", "PolarRadius", a.PolarRadius, 57.5},
      {"fixed", "PolarAmpCenter", a.PolarAmpCenter, 0.0},
      {"fixed", "AmpDecimals", a.AmpDecimals, 2.0},
      {"cmbGrid", "AxisGridStyle", a.AxisGridStyle, 3.0},
      {"cmbrxgrid", "SmithGridPreset", a.SmithGridPreset, 1.0},
      {"fixed", "AxisKind", a.AxisKind, 4.0},
      {"fixed", "LegendPosition", a.LegendPosition, 3.0},
  });
  escInEachField(form, rows);
}

// Renders the kind chooser and each new-axis form for a look at its layout
// (LOBIREX_SHOTS names the folder).
TEST_F(NewAxisDialogsTest, RenderForms) {
  // Without LOBIREX_SHOTS the test is skipped, so ordinary runs take no pictures.
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  frmAxisSel sel(flags, msgs, shows);
  // The chooser is shot and left open; a close ends its showing.
  shows.push([&](QDialog& d) { shoot(d, d.objectName()); });
  sel.showModal();
  NewAxisForms forms(context());
  for (NewAxisPreset p : {NewAxisPreset::Rectan, NewAxisPreset::Polar, NewAxisPreset::Hpolar,
                          NewAxisPreset::RectanS, NewAxisPreset::Pollin, NewAxisPreset::Smith}) {
    // Each form is shot under its object name and then cancelled, so the document is left as it
    // was.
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
    // 1162 characters, one past the limit: refused, with the focus on the title and the slot still
    // holding its old text and kind 0.
    edit(d, "rtxMtitle")->setText(QString(1162, 'W'));
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "rtxMtitle"));
    EXPECT_EQ(doc->axes[2].MainTitleText, "left in the slot");
    EXPECT_EQ(doc->axes[2].AxisKind, 0);
    // 1161 characters fit exactly, so this OK closes the dialog and stores them.
    edit(d, "rtxMtitle")->setText(QString(1161, 'W'));
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
  EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
  // The one box is the general input error with a warning icon.
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_EQ(doc->axes[2].MainTitleText, std::string(1161, 'W'));
  EXPECT_EQ(doc->axes[2].AxisKind, 2);
}

}  // namespace
}  // namespace lobirex::axes
