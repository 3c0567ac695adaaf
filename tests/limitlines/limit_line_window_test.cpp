// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/limit_line_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <functional>

#include "line_dialog_test.h"
#include "platform/ui/qt/field_guard.h"
#include "support/form_test.h"
#include "support/scripted_popup_menu.h"

namespace lobirex::limitlines {
namespace {

using core::kFalse;
using core::kTrue;
using testing::LineDialogsTest;
using ui::MsgResult;

class LimitLineWindowTest : public lobirex::testing::FormTest {
 protected:
  core::FormEnvironment context() { return environment(); }

  // Lines 1..n with X1 = 10 k and their own offsets.
  void lines(int n) {
    for (int k = 1; k <= n; ++k) {
      core::SpecLine& l = doc->specLines[k];
      l.SpecLineFunc = core::kLimitLinear;
      l.SpecLineX1 = 10.0f * static_cast<float>(k);
      l.SpecLineX2 = l.SpecLineX1 + 5.0f;
      l.SpecLineDeltaA = static_cast<float>(k);
    }
    doc->SpecLineCount = static_cast<std::int16_t>(n);
  }
  std::vector<int> order() const {
    std::vector<int> o;
    for (int k = 1; k <= doc->SpecLineCount; ++k)
      o.push_back(static_cast<int>(doc->specLines[k].SpecLineX1 / 10.0f));
    return o;
  }

  // Shows the window and runs `script` in it.
  void open(frmSpcl& w, std::function<void(frmSpcl&)> script) {
    shows.push([&w, script](QDialog&) { script(w); });
    w.showModal();
  }

  static QAction* act(QWidget& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  static bool enabled(QWidget& w, const char* name) { return act(w, name)->isEnabled(); }
  // The enabled items of `names`, as a list.
  static std::vector<std::string> enabledOf(QWidget& w, std::initializer_list<const char*> names) {
    std::vector<std::string> on;
    for (const char* n : names) {
      if (enabled(w, n)) on.emplace_back(n);
    }
    return on;
  }
  static void clickRow(frmSpcl& w, int row, Qt::MouseButton button = Qt::LeftButton,
                       Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTableWidget& t = w.grid().table();
    const QRect r = t.visualRect(t.model()->index(row - 1, 2));
    QTest::mouseClick(t.viewport(), button, mods, r.center());
  }
  static QString cell(frmSpcl& w, int row, int col) { return w.grid().text(row, col); }
};

const std::initializer_list<const char*> kBar = {"mnuChange", "mnuDelete", "mnuMove", "mnuSoffset"};
const std::initializer_list<const char*> kPopup = {"mnuPinp",    "mnuPchange", "mnuPoffset",
                                                   "mnuSpmove2", "mnuPcut",    "mnuPcopy",
                                                   "mnuPins",    "mnuPpaste",  "mnuPdel"};

TEST_F(LimitLineWindowTest, LayoutAndCells) {
  lines(2);
  doc->specLines[2].SpecLineFunc = core::kLimitTwoPoint;
  doc->specLines[2].SpecLineCont = 1;
  doc->specLines[2].SpecLineShown = 0;
  doc->specLines[2].SpecLineA = 0.12345f;
  doc->specLines[2].SpecLineDeltaR = -2.5f;
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    EXPECT_EQ(d.windowTitle(), "規格線設定ウィンドウ");
    EXPECT_NE(d.findChild<QTableWidget*>("grdSpcl"), nullptr);
    EXPECT_EQ(cell(d, 0, 0), "NO");
    EXPECT_EQ(cell(d, 0, 2), "開始角度(X1)");
    EXPECT_EQ(cell(d, 0, 10), "Delta.r");
    EXPECT_EQ(cell(d, 50, 0), "50");
    QStringList row2;
    for (int c = 1; c <= 10; ++c) row2 << cell(d, 2, c);
    EXPECT_EQ(row2.join('|'), "端点|20.000|25.000|0.123|0.000|ON|OFF|1|2.0|-2.5");
    EXPECT_EQ(cell(d, 1, 1), "１次");
    EXPECT_EQ(cell(d, 3, 2), "");
    EXPECT_EQ(d.grid().alignment(2, 4), Qt::AlignCenter);
    // Widths by the shares 3, 5, 7, ... of 96 % of the grid; rows a twelfth of its height.
    const int width = d.grid().table().width();
    EXPECT_NEAR(d.grid().columnWidth(2), width * 0.96 * 7 / 59, 1);
    EXPECT_NEAR(d.grid().rowHeight(5), d.grid().table().height() / 12.0, 1);
    // The lowered "10" sits in its formula's space, clear of the bar after it.
    const auto* log = d.findChild<QLabel*>("lblFunc3");
    const auto* base = d.findChild<QLabel*>("lblBase");
    EXPECT_EQ(log->text(), QString::fromUtf8("[対数関数]：(振幅)＝ａ×ｌｏｇ |角度|＋ｂ"));
    EXPECT_LE(base->x() + base->fontMetrics().horizontalAdvance("10"),
              log->x() + log->fontMetrics().horizontalAdvance(
                             QString::fromUtf8("[対数関数]：(振幅)＝ａ×ｌｏｇ ")));
    EXPECT_EQ(act(d, "mnuLinst9")->text(), "ﾗｲﾝ設定９(&9)");
    EXPECT_TRUE(act(d, "mnuSyoff")->isChecked());
    EXPECT_FALSE(act(d, "mnuSyon")->isChecked());
    act(d, "mnuExit")->trigger();
  });
}

TEST_F(LimitLineWindowTest, ShiftClickSetsRangeMode) {
  lines(5);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    EXPECT_EQ(d.grid().row(), 1);
    clickRow(d, 2);
    clickRow(d, 5, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(flags.MultiSelect, kTrue);
    EXPECT_EQ(enabledOf(d, kBar), (std::vector<std::string>{"mnuDelete", "mnuSoffset"}));
    EXPECT_EQ(d.grid().selStartRow(), 2);
    EXPECT_EQ(d.grid().selEndRow(), 5);
    msgs.pushAnswer(MsgResult::Ok);
    act(d, "mnuDelete")->trigger();
    EXPECT_EQ(order(), (std::vector<int>{1}));
    // Still range mode, now over the one row left.
    EXPECT_EQ(flags.MultiSelect, kTrue);
    EXPECT_EQ(d.grid().row(), 1);
    EXPECT_EQ(cell(d, 2, 2), "");
    act(d, "mnuExit")->trigger();
  });
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "規格線 No.2～5 を、削除してよろしいですか。");
  EXPECT_EQ(msgs.shown()[0].title, "規格線削除");
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(flags.DataDialogChanged, kTrue);
}

// A Shift range extends from the row pressed before, which stays the current row: a range
// reaching below the last line still deletes, lowered to the last line.
TEST_F(LimitLineWindowTest, RangeKeepsThePressedRowCurrent) {
  lines(5);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 5);
    clickRow(d, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(d.grid().row(), 5);
    EXPECT_EQ(d.grid().selStartRow(), 2);
    clickRow(d, 3);
    clickRow(d, 7, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(d.grid().row(), 3);
    EXPECT_EQ(enabledOf(d, kBar), (std::vector<std::string>{"mnuDelete", "mnuSoffset"}));
    msgs.pushAnswer(MsgResult::Ok);
    act(d, "mnuDelete")->trigger();
    act(d, "mnuExit")->trigger();
  });
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "規格線 No.3～5 を、削除してよろしいですか。");
  EXPECT_EQ(order(), (std::vector<int>{1, 2}));
}

TEST_F(LimitLineWindowTest, DeleteKeyAndEmptyRows) {
  lines(3);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 5);  // an empty row
    EXPECT_EQ(flags.MultiSelect, kFalse);
    EXPECT_TRUE(enabledOf(d, kBar).empty());
    EXPECT_TRUE(enabled(d, "mnuInput"));
    d.grid().table().setFocus();
    QTest::keyClick(&d.grid().table(), Qt::Key_Delete);
    EXPECT_TRUE(msgs.shown().empty());
    clickRow(d, 3);
    msgs.pushAnswer(MsgResult::Cancel);
    QTest::keyClick(&d.grid().table(), Qt::Key_Delete);
    EXPECT_EQ(doc->SpecLineCount, 3);
    EXPECT_EQ(flags.DataDialogChanged, kFalse);
    msgs.pushAnswer(MsgResult::Ok);
    QTest::keyClick(&d.grid().table(), Qt::Key_Delete);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.grid().row(), 2);  // the last line, row 3 being empty now
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(msgs.shown().back().text, "規格線 No.3 を、削除してよろしいですか。");
}

TEST_F(LimitLineWindowTest, PopupCopyAndPaste) {
  lines(3);
  doc->specLines[4].SpecLineDeltaA = 7.0f;  // what the slot held before
  frmSpcl w(context());
  std::vector<std::string> seen;
  popups.push([&](QMenu& m) {
    EXPECT_EQ(m.objectName(), "mnuSpclCon");
    seen = enabledOf(w, kPopup);
    act(w, "mnuPcopy")->trigger();
  });
  popups.push([&](QMenu&) {
    seen = enabledOf(w, kPopup);
    act(w, "mnuPpaste")->trigger();
  });
  open(w, [&](frmSpcl& d) {
    clickRow(d, 2);
    clickRow(d, 2, Qt::RightButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"mnuPinp", "mnuPchange", "mnuPoffset", "mnuSpmove2",
                                              "mnuPcut", "mnuPcopy", "mnuPdel"}));
    EXPECT_EQ(flags.DataDialogChanged, kFalse);  // Copy changes nothing
    clickRow(d, 6);
    clickRow(d, 6, Qt::RightButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"mnuPinp", "mnuPins", "mnuPpaste"}));
    EXPECT_EQ(doc->SpecLineCount, 4);
    EXPECT_EQ(doc->specLines[4].SpecLineX1, 20.0f);
    EXPECT_EQ(doc->specLines[4].SpecLineDeltaA, 0.0f);
    EXPECT_EQ(cell(d, 4, 9), "0.0");
    EXPECT_EQ(d.grid().row(), 4);
    // Offsets keeps the state the empty row gave it until the next selection change.
    EXPECT_EQ(enabledOf(d, kBar), (std::vector<std::string>{"mnuChange", "mnuDelete", "mnuMove"}));
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(popups.shows(), 2);
  EXPECT_EQ(flags.DataDialogChanged, kTrue);
}

TEST_F(LimitLineWindowTest, CutTheOnlyLineThenInsert) {
  lines(1);
  frmSpcl w(context());
  popups.push([&](QMenu&) { act(w, "mnuPcut")->trigger(); });
  popups.push([&](QMenu&) {
    // Nothing to change, and Insert and Paste stay available.
    EXPECT_EQ(enabledOf(w, kPopup), (std::vector<std::string>{"mnuPinp", "mnuPins", "mnuPpaste"}));
    act(w, "mnuPins")->trigger();
  });
  open(w, [&](frmSpcl& d) {
    clickRow(d, 1, Qt::RightButton);
    EXPECT_EQ(doc->SpecLineCount, 0);
    EXPECT_EQ(d.grid().row(), 1);
    EXPECT_TRUE(enabledOf(d, kBar).empty());
    clickRow(d, 1, Qt::RightButton);
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(cell(d, 1, 9), "1.0");  // Insert brings the offsets back too
    act(d, "mnuExit")->trigger();
  });
}

TEST_F(LimitLineWindowTest, InputThroughTheDialog) {
  lines(2);
  doc->specLines[3].SpecLineDeltaA = 9.0f;
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    shows.push([&](QDialog& in) {
      EXPECT_EQ(in.objectName(), "frmSpcin");
      EXPECT_EQ(in.windowTitle(), "規格線新規入力");
      EXPECT_EQ(flags.SpecEditLineNo, 3);
      in.findChild<QLineEdit*>("rtxStra")->setText("-5");
      in.findChild<QComboBox*>("cmbLinst")->setCurrentText("4");
      click(in, "cmdOK");
    });
    act(d, "mnuInput")->trigger();
    EXPECT_EQ(doc->SpecLineCount, 3);
    EXPECT_EQ(d.grid().row(), 3);  // the new line is selected
    EXPECT_EQ(d.rememberedRow(), 3);
    QStringList row3;
    for (int c = 1; c <= 10; ++c) row3 << cell(d, 3, c);
    EXPECT_EQ(row3.join('|'), "端点|-5.000|10.000|0.000|0.000|OFF|ON|4|0.0|0.0");
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(flags.DataDialogChanged, kTrue);
}

// The change dialog shows each member of the line in its own control and stores each control
// into its own member. Four lines, one of each kind: each kind shows in its own option and is
// changed to the next kind, so every option is read and written once. The other values are
// each one no other control has; the two boxes are stored in opposite states and given the
// reverse. The offsets and the axis flags, which the dialog does not show, stay.
TEST_F(LimitLineWindowTest, ChangeCarriesEachControlToItsOwnMember) {
  lines(4);
  for (int k = 1; k <= 4; ++k) {
    core::SpecLine& l = doc->specLines[k];
    l.SpecLineFunc = static_cast<std::int16_t>(k);
    l.SpecLineX1 = -30.5f;
    l.SpecLineX2 = 45.25f;
    l.SpecLineA = 0.125f;
    l.SpecLineB = -2.75f;
    l.SpecLineCont = 1;
    l.SpecLineShown = 0;
    l.SpecLineSetNo = 7;
    l.SpecLineDeltaR = -1.5f;
    l.SpecLineOnAxis[3] = kFalse;
  }
  const char* const options[] = {"optLin", "optQuad", "optLog", "OptPoint"};  // kinds 1 to 4
  struct Text {
    const char* control;
    const char* shown;
    const char* typed;
  };
  const Text texts[] = {{"rtxStra", "-30.500", "12.5"},
                        {"rtxStoa", "45.250", "-80"},
                        {"rtxCona", "0.125", "3.5"},
                        {"rtxConb", "-2.750", "0.0625"},
                        {"cmbLinst", "7", "2"}};
  struct Box {
    const char* control;
    bool shown;  // then given the other state
  };
  const Box boxes[] = {{"chkCont", true}, {"chkDisp", false}};
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    for (int k = 1; k <= 4; ++k) {
      clickRow(d, k);
      shows.push([&, k](QDialog& in) {
        SCOPED_TRACE(k);
        for (int o = 0; o < 4; ++o) {
          EXPECT_EQ(find<QRadioButton>(in, options[o])->isChecked(), o + 1 == k) << options[o];
        }
        for (const Text& t : texts) {
          QWidget* field = find<QWidget>(in, t.control);
          EXPECT_EQ(ui::fieldText(field), t.shown) << t.control;
          focus(in, t.control);
          ui::setFieldText(field, "9");
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
          EXPECT_EQ(ui::fieldText(field), t.shown) << t.control << " after Esc";
          ui::setFieldText(field, t.typed);
        }
        for (const Box& b : boxes) {
          EXPECT_EQ(find<QCheckBox>(in, b.control)->isChecked(), b.shown) << b.control;
          find<QCheckBox>(in, b.control)->setChecked(!b.shown);
        }
        find<QRadioButton>(in, options[k % 4])->setChecked(true);
        click(in, "cmdOK");
      });
      act(d, "mnuChange")->trigger();
    }
    act(d, "mnuExit")->trigger();
  });
  EXPECT_TRUE(msgs.shown().empty());
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const core::SpecLine& l = doc->specLines[k];
    EXPECT_EQ(l.SpecLineFunc, k % 4 + 1) << options[k % 4];
    EXPECT_EQ(l.SpecLineX1, 12.5f) << "rtxStra";
    EXPECT_EQ(l.SpecLineX2, -80.0f) << "rtxStoa";
    EXPECT_EQ(l.SpecLineA, 3.5f) << "rtxCona";
    EXPECT_EQ(l.SpecLineB, 0.0625f) << "rtxConb";
    EXPECT_EQ(l.SpecLineCont, 0) << "chkCont";
    EXPECT_EQ(l.SpecLineShown, 1) << "chkDisp";
    EXPECT_EQ(l.SpecLineSetNo, 2) << "cmbLinst";
    EXPECT_EQ(l.SpecLineDeltaA, static_cast<float>(k));
    EXPECT_EQ(l.SpecLineDeltaR, -1.5f);
    EXPECT_EQ(l.SpecLineOnAxis[3], kFalse);
  }
}

// Each line-setting item edits its own setting, and each symmetric item sets its own state of
// the switch, also when the switch is in the other state.
TEST_F(LimitLineWindowTest, EachSettingItemSetsItsOwnSetting) {
  lines(1);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    for (int k = 1; k <= core::kLimitLineSettings; ++k) {
      shows.push([k](QDialog& s) {
        EXPECT_EQ(s.windowTitle(), QString::fromUtf8("規格線ﾗｲﾝ設定 No.%1").arg(k));
        s.findChild<QComboBox*>("cmbLwidth")->setCurrentText(QString("%1.5").arg(k));
        click(s, "cmdOK");
      });
      act(d, ("mnuLinst" + std::to_string(k)).c_str())->trigger();
    }
    struct Item {
      const char* name;
      std::int16_t before;
      std::int16_t after;
    };
    for (const Item& i : {Item{"mnuSyoff", kTrue, kFalse}, Item{"mnuSyon", kFalse, kTrue}}) {
      doc->SpecLineSymmetric = i.before;
      act(d, i.name)->trigger();
      EXPECT_EQ(doc->SpecLineSymmetric, i.after) << i.name;
      EXPECT_TRUE(act(d, i.name)->isChecked()) << i.name;
      EXPECT_NE(act(d, "mnuSyon")->isChecked(), act(d, "mnuSyoff")->isChecked()) << i.name;
    }
    act(d, "mnuExit")->trigger();
  });
  for (int k = 1; k <= core::kLimitLineSettings; ++k) {
    EXPECT_EQ(doc->specLineSets[static_cast<std::size_t>(k)].SpecLineSetWidth,
              static_cast<float>(k) + 0.5f)
        << "mnuLinst" << k;
  }
}

TEST_F(LimitLineWindowTest, InputAtFiftyLinesShowsNoDialog) {
  lines(50);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    act(d, "mnuInput")->trigger();
    d.grid().select(3, 0, 3, 3);
    act(d, "mnuPcopy")->trigger();
    act(d, "mnuPins")->trigger();  // Insert at 50 lines is refused the same way
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(shows.shows(), 1);  // the window only
  ASSERT_EQ(msgs.shown().size(), 2u);
  for (const ui::MessageRequest& r : msgs.shown()) {
    EXPECT_EQ(r.text, "規格線は、50本までしか入力できません");
    EXPECT_EQ(r.title, "規格線入力ｴﾗｰ");
    EXPECT_EQ(r.icon, ui::MsgIcon::Warning);
  }
  EXPECT_EQ(doc->SpecLineCount, 50);
  EXPECT_EQ(flags.DataDialogChanged, kFalse);
}

TEST_F(LimitLineWindowTest, MoveThroughTheDialog) {
  lines(5);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 2);
    shows.push([&](QDialog& m) {
      EXPECT_EQ(m.findChild<QComboBox*>("cmbSpmovem")->currentText(), "2");
      m.findChild<QComboBox*>("cmbSpmovem")->setCurrentText("4");
      click(m, "cmdOK");
    });
    act(d, "mnuMove")->trigger();
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 4, 2, 5}));
    EXPECT_EQ(d.grid().row(), 4);
    EXPECT_EQ(cell(d, 4, 2), "20.000");
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(flags.DataDialogChanged, kTrue);
}

// A move that moves nothing (cancelled, or to the line's own number) returns the selection to
// the row remembered before it, not to the row it was chosen on.
TEST_F(LimitLineWindowTest, MoveThatMovesNothingReturnsToTheRememberedRow) {
  for (const char* answer : {"cmdCancel", "cmdOK"}) {
    SCOPED_TRACE(answer);
    lines(4);
    frmSpcl w(context());
    open(w, [&](frmSpcl& d) {
      clickRow(d, 3);
      shows.push([](QDialog& s) { click(s, "cmdCancel"); });
      act(d, "mnuChange")->trigger();  // remembers row 3, whatever the answer
      clickRow(d, 2);
      shows.push([answer](QDialog& m) {
        EXPECT_EQ(m.findChild<QComboBox*>("cmbSpmovem")->currentText(), "2");
        click(m, answer);
      });
      act(d, "mnuMove")->trigger();
      EXPECT_EQ(d.rememberedRow(), 3);
      EXPECT_EQ(d.grid().row(), 3);
      act(d, "mnuExit")->trigger();
    });
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(flags.DataDialogChanged, kFalse);
  }
}

// With a single line there is nowhere to move it: a warning, no dialog, nothing changed.
TEST_F(LimitLineWindowTest, MoveWithOneLineOnlyWarns) {
  lines(1);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 1);
    act(d, "mnuMove")->trigger();
    act(d, "mnuExit")->trigger();
  });
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, limitlines::kSingleLineMoveText);
  EXPECT_EQ(msgs.shown()[0].title, limitlines::kSingleLineMoveTitle);
  EXPECT_EQ(shows.shows(), 1);  // the window only
  EXPECT_EQ(order(), (std::vector<int>{1}));
  EXPECT_EQ(flags.DataDialogChanged, kFalse);
}

TEST_F(LimitLineWindowTest, DialogsRefillAndEmptyTheBuffer) {
  lines(3);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 2);
    act(d, "mnuPcopy")->trigger();
    EXPECT_TRUE(enabled(d, "mnuPins"));
    doc->specLines[1].SpecLineX1 = 99.0f;  // changed behind the grid's back
    shows.push([](QDialog& s) { click(s, "cmdCancel"); });
    act(d, "mnuLinst3")->trigger();
    EXPECT_EQ(flags.SpecEditSetNo, 3);
    EXPECT_EQ(cell(d, 1, 2), "99.000");
    EXPECT_EQ(d.grid().row(), 2);  // the row remembered by the command
    EXPECT_FALSE(enabled(d, "mnuPins"));
    EXPECT_FALSE(enabled(d, "mnuPpaste"));
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(flags.DataDialogChanged, kFalse);
}

TEST_F(LimitLineWindowTest, ClosingReopensOnRowOne) {
  lines(4);
  frmSpcl w(context());
  const auto leaveOnRow3 = [&](const char* how) {
    open(w, [&, how](frmSpcl& d) {
      EXPECT_EQ(d.grid().row(), 1) << how;
      EXPECT_FALSE(enabled(d, "mnuPins")) << how;
      EXPECT_FALSE(enabled(d, "mnuPpaste")) << how;
      clickRow(d, 3);
      act(d, "mnuPcopy")->trigger();
      if (std::string(how) == "mnuExit") act(d, "mnuExit")->trigger();
      // else the scripted show closes the window through its close box
    });
    EXPECT_FALSE(w.isVisible());
  };
  leaveOnRow3("mnuExit");
  leaveOnRow3("close box");
  leaveOnRow3("mnuExit");
}

// Back from a dialog opened on an empty row, the commands are enabled by the count alone:
// Change, Delete and Move do nothing there, Offsets acts on the last line.
TEST_F(LimitLineWindowTest, CommandsOnAnEmptyRowAfterActivation) {
  lines(3);
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 6);
    shows.push([](QDialog& s) { click(s, "cmdCancel"); });
    act(d, "mnuLinst1")->trigger();
    EXPECT_EQ(d.grid().row(), 6);
    EXPECT_EQ(enabledOf(d, kBar),
              (std::vector<std::string>{"mnuChange", "mnuDelete", "mnuMove", "mnuSoffset"}));
    act(d, "mnuChange")->trigger();
    act(d, "mnuDelete")->trigger();
    act(d, "mnuMove")->trigger();
    EXPECT_EQ(shows.shows(), 2);  // the window and the line-setting dialog only
    EXPECT_TRUE(msgs.shown().empty());
    shows.push([](QDialog& o) {
      EXPECT_EQ(o.findChild<QLabel*>("lblSnumber")->text(), "規格線NO.3 のｵﾌｾｯﾄ設定");
      QLineEdit* amplitude = o.findChild<QLineEdit*>("txtSoffr");
      amplitude->selectAll();
      amplitude->insert("1");  // typed
      click(o, "cmdOK");
    });
    act(d, "mnuSoffset")->trigger();
    act(d, "mnuExit")->trigger();
  });
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(doc->specLines[3].SpecLineDeltaR, 1.0f);
  EXPECT_EQ(flags.DataDialogChanged, kTrue);
}

// The range mode is one flag for every list window: one left by another window is still in
// force here until the first selection change.
TEST_F(LimitLineWindowTest, RangeModeLeftByAnotherListWindow) {
  lines(3);
  flags.MultiSelect = kTrue;
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    EXPECT_EQ(enabledOf(d, kBar),
              (std::vector<std::string>{"mnuChange", "mnuDelete", "mnuMove", "mnuSoffset"}));
    msgs.pushAnswer(MsgResult::Cancel);
    act(d, "mnuDelete")->trigger();
    clickRow(d, 2);
    EXPECT_EQ(flags.MultiSelect, kFalse);
    act(d, "mnuExit")->trigger();
  });
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "規格線 No.1～1 を、削除してよろしいですか。");
}

// The contract with the main window: -1 after any editing command, untouched otherwise.
TEST_F(LimitLineWindowTest, DataDialogChangedContract) {
  // A command, and the button that answers its dialog (none: it shows no dialog).
  struct Case {
    const char* what;
    const char* command;
    const char* answer;
    std::int16_t changed;
  };
  const Case cases[] = {
      {"unchanged Change", "mnuChange", "cmdOK", kTrue},
      {"cancelled Change", "mnuChange", "cmdCancel", kFalse},
      {"Symmetric ON while on", "mnuSyon", nullptr, kTrue},
      {"Copy", "mnuPcopy", nullptr, kFalse},
      {"Move to the own number", "mnuMove", "cmdOK", kFalse},
      {"cancelled output axes", "mnuOnoff", "cmdCancel", kFalse},
      {"accepted offsets, nothing typed", "mnuSoffset", "cmdOK", kTrue},
  };
  for (const Case& c : cases) {
    lines(3);
    doc->specLines[2].SpecLineA = 0.12345f;
    doc->SpecLineSymmetric = kTrue;
    flags.DataDialogChanged = kFalse;
    frmSpcl w(context());
    open(w, [&](frmSpcl& d) {
      clickRow(d, 2);
      if (c.answer) shows.push([&c](QDialog& dialog) { click(dialog, c.answer); });
      act(d, c.command)->trigger();
      act(d, "mnuExit")->trigger();
    });
    EXPECT_EQ(flags.DataDialogChanged, c.changed) << c.what;
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3})) << c.what;
    // An unchanged Change stores what its fields showed.
    if (c.what == std::string("unchanged Change")) {
      EXPECT_EQ(doc->specLines[2].SpecLineA, 0.123f);
    }
  }
}

// A popup item runs exactly the command of its menu-bar twin. Each item of a pair runs on
// the same four lines from row 2, the popup's through a right click, and every dialog is
// answered alike; the lines, the dialogs shown and the boxes asked must come out the same.
// Each command leaves something of its own, so a twin wired to another command fails.
TEST_F(LimitLineWindowTest, PopupItemsRunTheCommandsOfTheirMenuBarTwins) {
  struct Outcome {
    std::int16_t count = 0;
    std::array<core::SpecLine, core::kMaxLimitLines + 1> lines{};
    std::vector<std::string> dialogs;  // each dialog's name and caption
    std::vector<std::string> boxes;    // each box's title and text
    std::int16_t changed = kFalse;
    bool operator==(const Outcome&) const = default;
  };
  const auto run = [&](const char* item, bool fromPopup) {
    doc = std::make_unique<core::Document>();
    lines(4);
    flags = core::DialogFlags{};
    msgs.clear();
    Outcome o;
    ui::AnsweringModalShowService answering([&](QDialog& d) {
      if (auto* w = qobject_cast<frmSpcl*>(&d)) {
        clickRow(*w, 2);
        if (fromPopup) {
          popups.push([w, item](QMenu&) { act(*w, item)->trigger(); });
          clickRow(*w, 2, Qt::RightButton);
        } else {
          act(*w, item)->trigger();
        }
        act(*w, "mnuExit")->trigger();
        return;
      }
      o.dialogs.push_back(d.objectName().toStdString() + " " + d.windowTitle().toStdString());
      if (d.objectName() == "frmSpcin") edit(d, "rtxStra")->setText("-5");
      if (d.objectName() == "frmSpmove") find<QComboBox>(d, "cmbSpmovem")->setCurrentText("4");
      if (d.objectName() == "frmSoffset") {
        QLineEdit* amplitude = edit(d, "txtSoffr");
        amplitude->selectAll();
        amplitude->insert("1");
      }
      if (d.findChild<QWidget*>("cmdOK")) click(d, "cmdOK");
    });
    frmSpcl w({*doc, flags, transfer, work, fonts, dir.path(), msgs, answering, colors, popups,
               files, clipboard, busy, nullptr});
    w.showModal();
    o.count = doc->SpecLineCount;
    o.lines = doc->specLines;
    for (const ui::MessageRequest& r : msgs.shown()) o.boxes.push_back(r.title + " " + r.text);
    o.changed = flags.DataDialogChanged;
    return o;
  };

  lines(4);
  const std::array<core::SpecLine, core::kMaxLimitLines + 1> before = doc->specLines;
  const std::pair<const char*, const char*> twins[] = {{"mnuInput", "mnuPinp"},
                                                       {"mnuChange", "mnuPchange"},
                                                       {"mnuSoffset", "mnuPoffset"},
                                                       {"mnuMove", "mnuSpmove2"},
                                                       {"mnuDelete", "mnuPdel"}};
  std::vector<Outcome> seen;
  for (const auto& [bar, popup] : twins) {
    SCOPED_TRACE(std::string(bar) + " / " + popup);
    const Outcome fromBar = run(bar, false);
    const Outcome fromPopup = run(popup, true);
    EXPECT_FALSE(fromBar.lines == before);
    EXPECT_EQ(fromPopup.dialogs, fromBar.dialogs);
    EXPECT_EQ(fromPopup.boxes, fromBar.boxes);
    EXPECT_EQ(fromPopup.count, fromBar.count);
    EXPECT_TRUE(fromPopup.lines == fromBar.lines);
    EXPECT_EQ(fromPopup.changed, fromBar.changed);
    for (const Outcome& other : seen) EXPECT_FALSE(other == fromBar);
    seen.push_back(fromBar);
  }
  EXPECT_EQ(popups.shows(), static_cast<int>(std::size(twins)));
}

// Renders the window for a look at its layout (LOBIREX_SHOTS names the folder).
TEST_F(LimitLineWindowTest, RenderWindow) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  lines(4);
  doc->specLines[2].SpecLineFunc = core::kLimitLog;
  doc->specLines[3].SpecLineCont = 1;
  doc->specLines[4].SpecLineDeltaR = -1.25f;
  frmSpcl w(context());
  open(w, [&](frmSpcl& d) {
    clickRow(d, 2);
    shoot(d, "frmSpcl");
    act(d, "mnuExit")->trigger();
  });
}

// ---- The window's dialogs ---------------------------------------------------------------------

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
