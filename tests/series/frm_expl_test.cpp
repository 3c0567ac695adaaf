// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_expl.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <cstdlib>
#include <functional>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "legend_form_test.h"
#include "support/scripted_modal_show.h"

namespace lobirex::series {
namespace {

// Drives frmExpl's grid with real mouse events on its cells' viewport.
class FrmExplTest : public testing::LegendFormTest {
 protected:
  // Returns the fixture's environment, which uses the scripted show service.
  core::FormEnvironment context() { return environment(); }
  // Shows the window, runs `body` on it and leaves it through ﾒｲﾝｳｨﾝﾄﾞｳへ.
  void run(frmExpl& w, const std::function<void()>& body) {
    // The handler captures w and body by reference, which holds because showModal runs it before
    // run returns. mnuExit is skipped when body already closed the window.
    shows.push([&](QDialog&) {
      body();
      if (w.isVisible()) w.action("mnuExit")->trigger();
    });
    w.showModal();
  }
  static bool enabled(frmExpl& w, const char* name) { return w.action(name)->isEnabled(); }
  // Where row r of the grid is on its cells' viewport.
  static QPoint rowPoint(frmExpl& w, int r) {
    // Adapter row r is table row r - 1; adapter row 0 is the header, which is not a table row.
    QTableWidget& t = w.grid().table();
    return t.visualItemRect(t.item(r - 1, 0)).center();
  }
  static QWidget* cells(frmExpl& w) { return w.grid().table().viewport(); }
  static void press(frmExpl& w, int r, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(cells(w), Qt::LeftButton, mods, rowPoint(w, r));
  }
  static void drag(frmExpl& w, int from, int to, Qt::KeyboardModifiers mods = {}) {
    press(w, from, mods);
    // The drag moves over every row in between, so the table sees each step and not one jump.
    for (int r = from; r != to; r += to > from ? 1 : -1) QTest::mouseMove(cells(w), rowPoint(w, r));
    QTest::mouseMove(cells(w), rowPoint(w, to));
    QTest::mouseRelease(cells(w), Qt::LeftButton, mods, rowPoint(w, to));
    // Handles queued selection events before the test checks the result.
    QApplication::processEvents();
  }
  static void clickRow(frmExpl& w, int r, Qt::KeyboardModifiers mods = {}) {
    press(w, r, mods);
    QTest::mouseRelease(cells(w), Qt::LeftButton, mods, rowPoint(w, r));
    QApplication::processEvents();
  }
};

TEST_F(FrmExplTest, ActivationFillsTheGridAndSelectsOneRow) {
  entries(3);
  axis().legendEntries[2].LegendEntryShown = 0;
  // Entry 4 lies above the count of 3, so its row shows empty.
  axis().legendEntries[4].LegendEntryText = "stale";  // above the count: not shown
  frmExpl w(context(), font);
  run(w, [&] {
    ui::GridAdapter& g = w.grid();
    EXPECT_EQ(g.text(0, 1), "凡例");
    EXPECT_EQ(g.text(2, 1), "e2");
    EXPECT_EQ(g.text(2, 2), "OFF");
    EXPECT_EQ(g.text(1, 2), "ON");
    EXPECT_EQ(g.text(4, 1), "");
    // The grid always has 100 numbered rows, so row 100 reads "100".
    EXPECT_EQ(g.text(100, 0), "100");
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    EXPECT_TRUE(enabled(w, "mnuChange") && enabled(w, "mnuPcut"));
    EXPECT_FALSE(enabled(w, "mnuPins") || enabled(w, "mnuPpaste"));
    // mnuExpoff is checked, matching a legend that is off.
    EXPECT_TRUE(w.action("mnuExpoff")->isChecked());
    EXPECT_FALSE(w.action("mnuExpon")->isChecked());
    // Columns in the ratio 3.5 : 36 : 7 of 93.3 % of the grid, rows a thirteenth of it.
    const double width = g.table().width() * 0.933;
    EXPECT_NEAR(g.columnWidth(1), width * 36 / 46.5, 1.0);
    EXPECT_NEAR(g.columnWidth(2), width * 7 / 46.5, 1.0);
    EXPECT_NEAR(g.rowHeight(5), g.table().height() / 13.0, 1.0);

    // Any button but the left opens 凡例操作 and leaves the selection.
    QTest::mousePress(cells(w), Qt::RightButton, {}, rowPoint(w, 3));
    EXPECT_TRUE(w.popup().isVisible());
    EXPECT_EQ(g.row(), 1);
    w.popup().close();
  });
}

TEST_F(FrmExplTest, ADragWithoutShiftKeepsOneRowAndShiftSelectsARange) {
  entries(5);
  frmExpl w(context(), font);
  run(w, [&] {
    // Without Shift, a drag from 2 to 5 keeps only row 2 selected and MultiSelect stays 0.
    drag(w, 2, 5);
    EXPECT_EQ(w.grid().selStartRow(), 2);
    EXPECT_EQ(w.grid().selEndRow(), 2);
    EXPECT_EQ(w.grid().row(), 2);
    EXPECT_EQ(flags.MultiSelect, 0);
    drag(w, 5, 3);  // upward: back to the row of the press
    EXPECT_EQ(w.grid().selStartRow(), 5);
    EXPECT_EQ(w.grid().selEndRow(), 5);
    EXPECT_EQ(w.grid().row(), 5);

    // The row clicked before the Shift-click stays current: 削除 deletes the entries of the
    // range, lowered to the last entry.
    clickRow(w, 3);
    // A Shift-click selects 3 to 9, although only 5 entries exist, and MultiSelect becomes -1.
    clickRow(w, 9, Qt::ShiftModifier);
    EXPECT_EQ(w.grid().selStartRow(), 3);
    EXPECT_EQ(w.grid().selEndRow(), 9);
    EXPECT_EQ(w.grid().row(), 3);
    EXPECT_EQ(flags.MultiSelect, -1);
    EXPECT_FALSE(enabled(w, "mnuChange") || enabled(w, "mnuPcopy"));
    ASSERT_TRUE(enabled(w, "mnuDel"));
    msgs.pushAnswer(ui::MsgResult::Ok);
    w.action("mnuDel")->trigger();
    // The range is lowered to 3 to 5, so three of five entries go. That leaves 2, and the current
    // row becomes the last entry.
    EXPECT_EQ(axis().LegendCount, 2);
    EXPECT_EQ(w.grid().row(), 2);
  });
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "凡例 No.3～5 を、削除してよろしいですか。");
}

TEST_F(FrmExplTest, DeleteKeyRunsDeleteOnlyWhileItIsEnabled) {
  entries(1);
  frmExpl w(context(), font);
  run(w, [&] {
    msgs.pushAnswer(ui::MsgResult::Ok);
    // The Delete key runs mnuDel.
    QTest::keyClick(&w.grid().table(), Qt::Key_Delete);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, "凡例 No.1 を、削除してよろしいですか。");
    EXPECT_EQ(axis().LegendCount, 0);
    // With no entries left, every entry command is disabled.
    for (const char* name : {"mnuChange", "mnuDel", "mnuPchange", "mnuPcut", "mnuPcopy", "mnuPdel"})
      EXPECT_FALSE(enabled(w, name)) << name;
    // mnuDel is now disabled, so Delete shows no second box.
    QTest::keyClick(&w.grid().table(), Qt::Key_Delete);
    EXPECT_EQ(msgs.shown().size(), 1u);
  });
  // -1 marks the window as changed.
  EXPECT_EQ(flags.DataDialogChanged, -1);
}

TEST_F(FrmExplTest, CopyThenACancelledDialogEndsTheBuffer) {
  entries(2);
  frmExpl w(context(), font);
  run(w, [&] {
    // Copying enables insert and paste.
    w.action("mnuPcopy")->trigger();
    EXPECT_TRUE(enabled(w, "mnuPins") && enabled(w, "mnuPpaste"));
    shows.push([&](QDialog& d) {
      // The caption names axis 2, the axis that the fixture edits.
      EXPECT_EQ(d.windowTitle(), "座標軸 2の凡例ﾗｲﾝ長設定");
      click(d, "cmdCancel");
    });
    w.action("mnuLength")->trigger();
    // Opening any dialog, even one that is cancelled, empties the copy buffer.
    EXPECT_FALSE(enabled(w, "mnuPins") || enabled(w, "mnuPpaste"));
  });
  EXPECT_EQ(flags.DataDialogChanged, -1);  // コピー marks the window although nothing changed
}

TEST_F(FrmExplTest, InputAfterShownOffSwitchesTheLegendOn) {
  entries(4);
  axis().LegendShown = -1;
  frmExpl w(context(), font);
  run(w, [&] {
    // mnuExpoff sets LegendShown to 0.
    w.action("mnuExpoff")->trigger();
    EXPECT_EQ(axis().LegendShown, 0);
    EXPECT_TRUE(w.action("mnuExpoff")->isChecked());
    shows.push([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "座標軸 2の凡例追加入力");
      EXPECT_EQ(text(d, "lblExplinp"), "凡例 NO.5を入力して下さい。");
      edit(d, "txtExplInp")->setText("five");
      click(d, "cmdOK");
    });
    w.action("mnuPinp")->trigger();
    // Adding an entry switches the legend on, updates both menu checks and moves the current row
    // to the new entry.
    EXPECT_EQ(axis().LegendShown, -1);
    EXPECT_TRUE(w.action("mnuExpon")->isChecked());
    EXPECT_FALSE(w.action("mnuExpoff")->isChecked());
    EXPECT_EQ(w.grid().text(5, 1), "five");
    EXPECT_EQ(w.grid().row(), 5);
  });
}

// 100 entries is the limit, so both add commands are disabled.
TEST_F(FrmExplTest, InputIsOffAtAHundredEntries) {
  entries(100);
  frmExpl w(context(), font);
  run(w, [&] {
    EXPECT_FALSE(enabled(w, "mnuAdd") || enabled(w, "mnuPinp"));
    // Triggering a disabled action does nothing.
    w.action("mnuAdd")->trigger();
  });
  // The one show is frmExpl itself.
  EXPECT_EQ(shows.shows(), 1);  // no entry dialog
  EXPECT_EQ(axis().LegendCount, 100);
}

TEST_F(FrmExplTest, ChangeNamesItsEntryAndReopensAtTheRow) {
  entries(8);
  frmExpl w(context(), font);
  run(w, [&] {
    clickRow(w, 7);
    shows.push([&](QDialog& d) {
      EXPECT_EQ(text(d, "lblDnumber"), "NO.7 の凡例設定");
      click(d, "cmdCancel");
    });
    w.action("mnuChange")->trigger();
    // EditLegendNo is set from the current row before the dialog opens. A cancelled change leaves
    // DataDialogChanged at 0.
    EXPECT_EQ(flags.EditLegendNo, 7);
    EXPECT_EQ(w.grid().row(), 7);
  });
  EXPECT_EQ(flags.DataDialogChanged, 0);
  run(w, [&] {  // after ﾒｲﾝｳｨﾝﾄﾞｳへ, row 1
    // A new showing starts again at row 1.
    EXPECT_EQ(w.grid().row(), 1);
    clickRow(w, 4);
    // Closing the window ends it the same way as mnuExit, and run then skips mnuExit.
    w.close();  // the close box does the same
    EXPECT_FALSE(w.isVisible());
  });
  run(w, [&] { EXPECT_EQ(w.grid().row(), 1); });
}

// Each of the five font values of the legend goes into its own control of the shared dialog
// and comes back from that control: bold and italic start and end in opposite states.
TEST_F(FrmExplTest, FontGoesThroughTheSharedDialog) {
  entries(1);
  axis().LegendFontName = "Arial";
  // The size is stored as points × 0.3528, so 3.528 shows as 10.0.
  axis().LegendFontSize = 3.528f;
  axis().LegendFontColor = 0x0000EE;
  axis().LegendFontBold = -1;
  axis().LegendFontItalic = 0;
  frmExpl w(context(), font);
  run(w, [&] {
    shows.push([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "座標軸 2の凡例フォント設定");
      EXPECT_EQ(text(d, "cmbFname"), "Arial");
      EXPECT_EQ(text(d, "cmbFsize"), "10.0");
      EXPECT_EQ(find<ui::ColorSwatch>(d, "lblFcolord")->color(), 0x0000EEu);
      EXPECT_TRUE(box(d, "chkbold")->isChecked());
      EXPECT_FALSE(box(d, "chkItalic")->isChecked());
      combo(d, "cmbFname")->setCurrentText("IPAGothic");
      combo(d, "cmbFsize")->setCurrentText("20");
      colors.pushAnswer(0x00EE00);
      find<ui::ColorSwatch>(d, "lblFcolord")->pick();
      box(d, "chkbold")->setChecked(false);
      box(d, "chkItalic")->setChecked(true);
      click(d, "cmdOK");
    });
    w.action("mnuFont")->trigger();
  });
  EXPECT_EQ(axis().LegendFontName, "IPAGothic") << "cmbFname";
  // 20 typed is stored as 20 × 0.3528 = 7.056.
  EXPECT_FLOAT_EQ(axis().LegendFontSize, 20 * 0.3528f) << "cmbFsize";
  EXPECT_EQ(axis().LegendFontColor, 0x00EE00u) << "lblFcolord";
  EXPECT_EQ(axis().LegendFontBold, 0) << "chkbold";
  EXPECT_EQ(axis().LegendFontItalic, -1) << "chkItalic";
  EXPECT_EQ(flags.DataDialogChanged, -1);
}

TEST_F(FrmExplTest, AFaceThatOverflowsTheAxisRecordIsRefused) {
  entries(1);
  axis().LegendFontName = "Arial";
  // A 1600-character face is offered in the list, but OK refuses it.
  fonts.FontList.push_back(std::string(1600, 'F'));
  fonts.FontCount = 3;
  editing::frmSetFont bigFont(environment(), fonts);
  frmExpl w(context(), bigFont);
  run(w, [&] {
    shows.push([&](QDialog& d) {
      combo(d, "cmbFname")->setCurrentText(QString(1600, 'F'));
      click(d, "cmdOK");
      expectInputError();
      EXPECT_TRUE(d.isVisible());
      click(d, "cmdCancel");
    });
    w.action("mnuFont")->trigger();
  });
  // Cancel leaves the stored face unchanged.
  EXPECT_EQ(axis().LegendFontName, "Arial");
}

TEST_F(FrmExplTest, PositionDialogFollowsTheAxisKind) {
  // A Smith axis opens frmSMexpLoc.
  axis().AxisKind = core::stored(core::AxisKind::Smith);
  frmExpl w(context(), font);
  run(w, [&] {
    shows.push([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmSMexpLoc");
      combo(d, "cmbExloc")->setCurrentText(QString::fromUtf8("⑤"));
      click(d, "cmdOK");
    });
    w.action("mnuLocate")->trigger();
  });
  EXPECT_EQ(axis().LegendPosition, 5);
  EXPECT_EQ(axis().LegendShown, 0);  // the position dialog does not switch the legend on
  EXPECT_EQ(flags.DataDialogChanged, -1);
}

TEST_F(FrmExplTest, WhatTheFormsSetSurvivesSaveAndOpen) {
  // Defaults fill the document so it can be saved. AxisCount 2 keeps axis 2 in the file.
  core::applyStartupDefaults(*doc);
  doc->AxisCount = 2;
  axis().AxisKind = core::stored(core::AxisKind::Rect);
  frmExpl w(context(), font);
  run(w, [&] {
    for (const char* t : {"一", "two", "三"}) {
      shows.push([t](QDialog& d) {
        edit(d, "txtExplInp")->setText(QString::fromUtf8(t));
        // Only "two" is unticked, so entry 2 is stored with shown 0.
        if (std::string(t) == "two") box(d, "chkDisp")->setChecked(false);
        click(d, "cmdOK");
      });
      w.action("mnuAdd")->trigger();
    }
    shows.push([](QDialog& d) {
      box(d, "chkExron")->setChecked(true);
      box(d, "chkPaint")->setChecked(true);
      combo(d, "cmbExrwid")->setCurrentText("0.7");
      click(d, "cmdOK");
    });
    w.action("mnuGuide")->trigger();
    shows.push([](QDialog& d) {
      edit(d, "rtxLength")->setText("12.5");
      click(d, "cmdOK");
    });
    w.action("mnuLength")->trigger();
    shows.push([](QDialog& d) {
      combo(d, "cmbExloc")->setCurrentText(QString::fromUtf8("⑫"));
      edit(d, "rtxDelx")->setText("-3.25");
      edit(d, "rtxDely")->setText("4.5");
      click(d, "cmdOK");
    });
    w.action("mnuLocate")->trigger();
    shows.push([](QDialog& d) {
      combo(d, "cmbFname")->setCurrentText("IPAGothic");
      combo(d, "cmbFsize")->setCurrentText("12.5");
      box(d, "chkItalic")->setChecked(true);
      click(d, "cmdOK");
    });
    w.action("mnuFont")->trigger();
  });
  // The axis is copied before saving, so the reloaded entries compare with what the forms set.
  const core::Axis saved = axis();
  const auto path = dir.path() / "legend.lxc";
  ASSERT_TRUE(core::SaveGraphFile(*doc, path, msgs).ok());
  auto back = std::make_unique<core::Document>();
  // The loaded document starts from the same defaults, so only what the file holds can differ.
  core::applyStartupDefaults(*back);
  ASSERT_TRUE(core::LoadGraphFile(*back, path, msgs).ok());
  const core::Axis& a = back->axes[2];
  EXPECT_EQ(a.LegendCount, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(a.legendEntries[k], saved.legendEntries[k]) << k;
  EXPECT_EQ(a.legendEntries[2].LegendEntryShown, 0);
  EXPECT_EQ(a.LegendShown, -1);
  EXPECT_EQ(a.LegendFrameOn, -1);
  EXPECT_EQ(a.LegendFillOn, -1);
  EXPECT_EQ(a.LegendFrameWidth, 0.7f);
  EXPECT_EQ(a.LegendLineLength, 12.5f);
  EXPECT_EQ(a.LegendPosition, 12);
  EXPECT_EQ(a.LegendOffsetX, -3.25f);
  EXPECT_EQ(a.LegendOffsetY, 4.5f);
  EXPECT_EQ(a.LegendFontName, "IPAGothic");
  EXPECT_EQ(a.LegendFontItalic, -1);
  // The size is compared exactly, so the file must give back the same float that was stored.
  EXPECT_EQ(a.LegendFontSize, 12.5f * 0.3528f);
}

// A popup item runs exactly the command of its menu-bar twin. Each item of a pair runs on the
// same four entries from row 2, the popup's after a right press has opened the popup, and every
// dialog is answered alike; the axis, the dialogs shown and the boxes asked must come out the
// same. Each command leaves something of its own, so a twin wired to another command fails.
TEST_F(FrmExplTest, PopupItemsRunTheCommandsOfTheirMenuBarTwins) {
  // Collects everything a command can leave behind, so two runs can be compared with one ==.
  struct Outcome {
    core::Axis axis;
    std::vector<std::string> dialogs;  // each dialog's name and caption
    std::vector<std::string> boxes;    // each box's title and text
    std::int16_t changed = 0;
    // The defaulted == compares every member, the whole axis included.
    bool operator==(const Outcome&) const = default;
  };
  // Resets the axis so that every run starts from identical state.
  const auto fixture = [&] {
    axis() = core::Axis{};
    axis().AxisKind = core::stored(core::AxisKind::Rect);
    entries(4);
  };
  const auto run = [&](const char* item, bool fromPopup) {
    fixture();
    // The flags are reset too, with EditAxisIndex 2 as in the fixture.
    flags = core::DialogFlags{};
    flags.EditAxisIndex = 2;
    msgs.clear();
    Outcome o;
    // One callback answers every dialog. frmExpl runs the command, and any other dialog is
    // recorded, gets "new" in its text field and is accepted by OK if it has one.
    ui::AnsweringModalShowService answering([&](QDialog& d) {
      if (auto* w = qobject_cast<frmExpl*>(&d)) {
        clickRow(*w, 2);
        if (fromPopup) {
          QTest::mousePress(cells(*w), Qt::RightButton, {}, rowPoint(*w, 2));
          EXPECT_TRUE(w->popup().isVisible());
          // The popup is checked and then hidden, so the item runs through trigger just as the
          // bar's twin does.
          w->popup().hide();
          QTest::mouseRelease(cells(*w), Qt::RightButton, {}, rowPoint(*w, 2));
        }
        w->action(item)->trigger();
        w->action("mnuExit")->trigger();
        return;
      }
      o.dialogs.push_back(d.objectName().toStdString() + " " + d.windowTitle().toStdString());
      for (const char* field : {"txtExplInp", "txtExpl"}) {
        if (auto* e = d.findChild<QLineEdit*>(field)) e->setText("new");
      }
      if (d.findChild<QWidget*>("cmdOK")) click(d, "cmdOK");
    });
    // The window is built with the answering service in place of the scripted queue.
    frmExpl w({*doc, flags, transfer, work, fonts, dir.path(), msgs, answering, colors, popups,
               files, clipboard, busy, nullptr},
              font);
    w.showModal();
    o.axis = axis();
    for (const ui::MessageRequest& r : msgs.shown()) o.boxes.push_back(r.title + " " + r.text);
    o.changed = flags.DataDialogChanged;
    return o;
  };

  fixture();
  const core::Axis before = axis();
  const std::pair<const char*, const char*> twins[] = {
      {"mnuAdd", "mnuPinp"}, {"mnuChange", "mnuPchange"}, {"mnuDel", "mnuPdel"}};
  std::vector<Outcome> seen;
  for (const auto& [bar, popup] : twins) {
    SCOPED_TRACE(std::string(bar) + " / " + popup);
    const Outcome fromBar = run(bar, false);
    const Outcome fromPopup = run(popup, true);
    // Each bar command must change the axis, or an equal outcome would prove nothing.
    EXPECT_FALSE(fromBar.axis == before);
    EXPECT_EQ(fromPopup.dialogs, fromBar.dialogs);
    EXPECT_EQ(fromPopup.boxes, fromBar.boxes);
    EXPECT_TRUE(fromPopup.axis == fromBar.axis);
    EXPECT_EQ(fromPopup.changed, fromBar.changed);
    // Every bar outcome differs from the others, so a popup wired to another command cannot match.
    for (const Outcome& other : seen) EXPECT_FALSE(other == fromBar);
    seen.push_back(fromBar);
  }
}

// With LOBIREX_SHOTS set, a picture of the window and of each of its dialogs.
TEST_F(FrmExplTest, Screenshots) {
  // Skipped unless LOBIREX_SHOTS is set.
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  entries(5);
  axis().legendEntries[3].LegendEntryShown = 0;
  axis().LegendShown = -1;
  flags.EditLegendNo = 2;
  frmExpl w(context(), font);
  run(w, [&] {
    shoot(w, "frmExpl");
    const auto shot = [&](const char* item, int kind = 0) {
      // Kinds 1 to 4 are written directly as stored numbers, so each position form is shot once.
      if (kind) axis().AxisKind = static_cast<std::int16_t>(kind);
      shows.push([](QDialog& d) {
        shoot(d, d.objectName());
        // Each dialog is rejected after its picture, so nothing is changed.
        d.reject();
      });
      w.action(item)->trigger();
    };
    shot("mnuAdd");
    shot("mnuChange");
    shot("mnuGuide");
    shot("mnuLength");
    for (int kind = 1; kind <= 4; ++kind) shot("mnuLocate", kind);
  });
}

}  // namespace
}  // namespace lobirex::series
