// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <cstdlib>

#include "core/name_tables.h"
#include "data/qt/frm_data.h"
#include "data/qt/frm_dedit.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/clipboard_service.h"
#include "platform/ui/file_dialog_service.h"
#include "support/form_test.h"
#include "support/scripted_text_prompt.h"

namespace lobirex::data {
namespace {

// The data window's editing items.
class EditMenuTest : public lobirex::testing::FormTest {
 protected:
  // Appends a trace with these amplitudes at x = 0, 1, 2, ...
  void addTrace(const std::vector<float>& amps, std::vector<float> angles = {}) {
    // The path is numbered by the place the trace takes, and the columns are 1 and 2. A missing
    // angle defaults to the point's 0-based index. Inserting at TraceCount + 1 appends the trace.
    HeldTrace h;
    h.TraceFile = "/data/t" + std::to_string(doc->traceTable().TraceCount + 1) + ".pdt";
    h.TraceAngleCol = 1;
    h.TraceAmpCol = 2;
    for (std::size_t i = 0; i < amps.size(); ++i) {
      h.angle.push_back(i < angles.size() ? angles[i] : static_cast<float>(i));
    }
    h.amp = amps;
    insertTrace(doc->traceTable(), doc->traceTable().TraceCount + 1, h);
  }
  // Each call makes a new window; CurrentTrace picks the row it activates on.
  void open(int current = 1) {
    window = std::make_unique<frmData>(context, state, results, prompts);
    flags.CurrentTrace = static_cast<std::int16_t>(current);
    window->show();
    window->activate();
  }
  void trigger(const char* item) { window->action(item)->trigger(); }
  static void menu(QDialog& f, const char* item) { f.findChild<QAction*>(item)->trigger(); }
  static QTableView* list(QDialog& f) { return find<QTableView>(f, "grdDedit"); }
  // The cast holds only for the editor dialog.
  static int topRow(QDialog& f) { return static_cast<frmDedit&>(f).topRow(); }
  // Reads the pool by its 1-based index. With one trace, or one point per trace, i is also the
  // point or trace number.
  float amp(int i) const { return doc->traceTable().PoolAmp[static_cast<std::size_t>(i)]; }
  // Pictures are taken only when LOBIREX_SHOTS is set.
  static void shot(QDialog& f, const char* name) {
    if (std::getenv("LOBIREX_SHOTS") != nullptr) shoot(f, name);
  }

  DataInputState state;
  ui::ScriptedTextPromptService prompts;
  core::AnalysisResults results;
  core::FormEnvironment context = environment();
  std::unique_ptr<frmData> window;
};

// A trace of 8,000 points opens without a question. One of 8,001 warns first and then shows 7,999
// rows. A Cancel answer stops the editor from opening, so the count of shown dialogs stays 2.
TEST_F(EditMenuTest, EditorShowsAtMost8000Points) {
  addTrace(std::vector<float>(8000, 1.0f));
  addTrace(std::vector<float>(8001, 1.0f));
  open(1);
  int rows = 0;
  shows.push([&](QDialog& f) { rows = list(f)->model()->rowCount(); });
  trigger("mnuDedit");
  EXPECT_EQ(rows, 8000);
  EXPECT_TRUE(msgs.shown().empty());

  window->grid().select(2, 0, 2, 2);
  shows.push([&](QDialog& f) {
    rows = list(f)->model()->rowCount();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("ﾃﾞｰﾀNO.2 のｴﾃﾞｨｯﾄ"));
  });
  trigger("mnuDedit");
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "8000行以後のﾃﾞｰﾀは表示できませんが\r\n　　よろしいでしょうか？");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_EQ(rows, 7999);

  msgs.pushAnswer(ui::MsgResult::Cancel);
  trigger("mnuDedit");
  EXPECT_EQ(shows.shows(), 2);
}

// The editor shows 90 as 90. and the amplitude to four decimals, but only the edited cell is
// written back. The other points keep their full values rather than the rounded text.
TEST_F(EditMenuTest, EditingOneCellKeepsEveryOtherPointExact) {
  addTrace({-12.345678f, 0.00004f, 3.0f}, {90.0f, 1.0f, 2.0f});
  open(1);
  shows.push([&](QDialog& f) {
    EXPECT_EQ(list(f)->model()->index(0, 0).data().toString(), "90.");
    EXPECT_EQ(list(f)->model()->index(0, 1).data().toString(), "-12.3457");
    EXPECT_EQ(edit(f, "txtDedit")->text(), "-12.3457");  // row 1, amplitude
    const QModelIndex third = list(f)->model()->index(2, 1);
    list(f)->setCurrentIndex(third);
    const QPoint at = list(f)->visualRect(third).center();
    QTest::mouseClick(list(f)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list(f)->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(focused(f, "txtDedit"));
    // The double-click has moved focus to the edit field, and Return writes the text into the
    // cell.
    type(f, "txtDedit", "7.5");
    key(Qt::Key_Return);
    EXPECT_EQ(third.data().toString(), "7.5");
    shot(f, "frmDedit");
    // The answer is queued before mnuEnd, which asks whether to apply the change.
    msgs.pushAnswer(ui::MsgResult::Yes);
    menu(f, "mnuEnd");
  });
  trigger("mnuDedit");
  EXPECT_EQ(msgs.shown().at(0).text, "ﾃﾞｰﾀの変更を反映しますか");
  EXPECT_EQ(msgs.shown().at(0).buttons, ui::MsgButtons::YesNoCancel);
  EXPECT_EQ(amp(1), -12.345678f);
  EXPECT_EQ(amp(2), 0.00004f);
  EXPECT_EQ(amp(3), 7.5f);
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
}

// The editor's two columns are the trace's two pools, row by row: an angle and an amplitude
// edited in different rows each go back into their own point and pool, and nothing else moves.
TEST_F(EditMenuTest, EditedCellsGoBackToTheirOwnPointAndPool) {
  addTrace({-1.0f, -2.0f, -3.0f}, {10.0f, 20.0f, 30.0f});
  open(1);
  shows.push([&](QDialog& f) {
    // Rows are 1-based here and model rows 0-based, so row - 1 picks the cell.
    const auto change = [&](int row, int col, const char* text) {
      const QModelIndex cell = list(f)->model()->index(row - 1, col);
      list(f)->setCurrentIndex(cell);
      QTest::mouseDClick(list(f)->viewport(), Qt::LeftButton, {},
                         list(f)->visualRect(cell).center());
      type(f, "txtDedit", text);
      key(Qt::Key_Return);
    };
    change(2, 0, "25.5");   // the angle of point 2
    change(3, 1, "-7.25");  // the amplitude of point 3
    msgs.pushAnswer(ui::MsgResult::Yes);
    menu(f, "mnuEnd");
  });
  trigger("mnuDedit");
  const core::TraceTable& t = doc->traceTable();
  const float angles[] = {10.0f, 25.5f, 30.0f};
  const float amps[] = {-1.0f, -2.0f, -7.25f};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t.PoolAngle[static_cast<std::size_t>(i)], angles[i - 1]) << "angle of point " << i;
    EXPECT_EQ(amp(i), amps[i - 1]) << "amplitude of point " << i;
  }
}

// The document and window are rebuilt for each case, so the first answer's change cannot show in
// the second; the window goes before the document it was made for. On opening, the field holds the
// first amplitude and has focus, so typing edits it with no click. Yes applies 4, No keeps 1, and
// the question is the only message.
TEST_F(EditMenuTest, KeyboardOnlyEditAsksAndApplies) {
  struct Case {
    ui::MsgResult answer;
    float expected;
  };
  for (const Case& c : {Case{ui::MsgResult::Yes, 4.0f}, Case{ui::MsgResult::No, 1.0f}}) {
    window.reset();
    doc = std::make_unique<core::Document>();
    addTrace({1.0f, 2.0f});
    core::FormEnvironment fresh = environment();
    window = std::make_unique<frmData>(fresh, state, results, prompts);
    window->show();
    window->activate();
    msgs.clear();
    shows.push([&](QDialog& f) {
      EXPECT_TRUE(focused(f, "txtDedit"));
      type(f, "txtDedit", "4");
      key(Qt::Key_Return);
      msgs.pushAnswer(c.answer);
      menu(f, "mnuEnd");
    });
    trigger("mnuDedit");
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(amp(1), c.expected);
  }
}

// A bad entry shows an error, keeps its text and focus, and leaves the cell alone. Esc puts the
// cell's text back in the field and moves focus to the list. As nothing changed, ending asks
// nothing, so the error is the only message.
TEST_F(EditMenuTest, BadEntriesAreRefusedAndEscRestores) {
  addTrace({1.0f, 2.0f});
  open(1);
  shows.push([&](QDialog& f) {
    type(f, "txtDedit", "abc");
    key(Qt::Key_Return);
    EXPECT_EQ(lastMessage(), "入力値が不正です。");
    EXPECT_EQ(msgs.shown().back().title, "入力エラー");
    EXPECT_TRUE(focused(f, "txtDedit"));
    EXPECT_EQ(edit(f, "txtDedit")->text(), "abc");
    EXPECT_EQ(list(f)->model()->index(0, 1).data().toString(), "1.");
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(f, "txtDedit")->text(), "1.");
    EXPECT_TRUE(focused(f, "grdDedit"));
    menu(f, "mnuEnd");  // nothing changed: no question
  });
  trigger("mnuDedit");
  EXPECT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

// Peak search selects the whole row of the first highest amplitude ({1, 5, 5, 2} → row 2) and
// scrolls. The top row stays a few rows above the peak (40 → 35), but not above row 1 (3 → 1) or
// past the end of the list (98 → 90).
TEST_F(EditMenuTest, PeakSearchSelectsAndScrolls) {
  struct Case {
    std::vector<float> amps;
    int peak, top;
  };
  auto peakAt = [](int a) {
    std::vector<float> v(100, -50.0f);
    v[static_cast<std::size_t>(a - 1)] = 0.0f;
    return v;
  };
  const Case cases[] = {
      {{1, 5, 5, 2}, 2, 1}, {peakAt(98), 98, 90}, {peakAt(3), 3, 1}, {peakAt(40), 40, 35}};
  for (const Case& c : cases) addTrace(c.amps);
  // A fifth trace with no points, used at the end of the test.
  addTrace({});
  open(1);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    window->grid().select(static_cast<int>(k) + 1, 0, static_cast<int>(k) + 1,
                          static_cast<int>(k) + 1);
    // k is copied into the handler so each one checks its own case.
    shows.push([&, k](QDialog& f) {
      menu(f, "mnuPeak");
      EXPECT_EQ(list(f)->currentIndex().row() + 1, cases[k].peak);
      EXPECT_EQ(list(f)->currentIndex().column(), 0);
      EXPECT_EQ(list(f)->selectionModel()->selectedIndexes().size(), 2);
      EXPECT_EQ(topRow(f), cases[k].top) << cases[k].peak;
      menu(f, "mnuEnd");
    });
    trigger("mnuDedit");
  }
  // A trace of no points: the heading only, nothing to select, nothing applied.
  window->grid().select(5, 0, 5, 5);
  shows.push([&](QDialog& f) {
    EXPECT_EQ(list(f)->model()->rowCount(), 0);
    // Return and peak search on an empty list do nothing and select nothing.
    key(Qt::Key_Return);
    menu(f, "mnuPeak");
    EXPECT_FALSE(list(f)->currentIndex().isValid());
    menu(f, "mnuEnd");
  });
  trigger("mnuDedit");
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

// Both answers are queued: the first agrees to normalise the angles, and the second to bring the
// peak amplitude to 0. The peak at 30 and 5.5 gives offsets of -30 and -5.5. These move that point
// to 0, 0 in the pools and show in grid columns 4 and 5.
TEST_F(EditMenuTest, OffsetDialogNormalisesAndApplies) {
  addTrace({1.0f, 5.5f, 2.0f}, {0.0f, 30.0f, 60.0f});
  open(1);
  msgs.pushAnswer(ui::MsgResult::Yes);
  msgs.pushAnswer(ui::MsgResult::Yes);
  shows.push([&](QDialog& f) {
    EXPECT_EQ(find<QLabel>(f, "lblDnumber")->text(), QString::fromUtf8("ﾃﾞｰﾀNO.1 のｵﾌｾｯﾄ設定"));
    click(f, "cmdNorma");
    click(f, "cmbNormr");
    EXPECT_EQ(edit(f, "txtDoffa")->text(), "-30.00");
    EXPECT_EQ(edit(f, "txtDoffr")->text(), "-5.50");
    click(f, "cmdOK");
  });
  trigger("mnuDoffset");
  EXPECT_EQ(msgs.shown().at(0).text, "ﾃﾞｰﾀNO.1の角度軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？");
  EXPECT_EQ(msgs.shown().at(0).buttons, ui::MsgButtons::YesNo);
  EXPECT_EQ(msgs.shown().at(1).title, "ﾋﾟｰｸﾚﾍﾞﾙを0dBにｵﾌｾｯﾄ");
  const core::TraceRecord& t = doc->traceTable().traces[1];
  EXPECT_EQ(t.TraceAngleOffset, -30.0f);
  EXPECT_EQ(t.TraceAmpOffset, -5.5f);
  EXPECT_EQ(doc->traceTable().PoolAngle[2], 0.0f);
  EXPECT_EQ(amp(2), 0.0f);
  EXPECT_EQ(window->grid().text(1, 4), "-30.00");
  EXPECT_EQ(window->grid().text(1, 5), "-5.50");

  // Normalize To: the prompt's texts, its answer, and OK without edits.
  prompts.pushAnswer("3");
  shows.push([&](QDialog& f) {
    // Each field opens on its own total.
    EXPECT_EQ(edit(f, "txtDoffa")->text(), "-30.00");
    EXPECT_EQ(edit(f, "txtDoffr")->text(), "-5.50");
    click(f, "cmdNormato");
    EXPECT_EQ(edit(f, "txtDoffr")->text(), "-2.50");  // -5.5 - 0 + 3
    click(f, "cmdCancel");
  });
  trigger("mnuDoffset");
  ASSERT_EQ(prompts.asked().size(), 1u);
  EXPECT_EQ(prompts.asked()[0].title, "ﾃﾞｰﾀNO.1の振幅ｵﾌｾｯﾄ");
  EXPECT_EQ(prompts.asked()[0].prompt, "所望振幅ﾋﾟｰｸ値を入力して下さい");
  EXPECT_EQ(prompts.asked()[0].defaultAnswer, "0");
  EXPECT_EQ(t.TraceAmpOffset, -5.5f);

  // OK with no edits still sets DataDialogChanged, while the offsets stay the same.
  flags.DataDialogChanged = 0;
  shows.push([&](QDialog& f) { click(f, "cmdOK"); });
  trigger("mnuDoffset");
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
  EXPECT_EQ(t.TraceAmpOffset, -5.5f);
}

// The limit is checked when Return leaves the field: 1001 is refused and focus stays. 1000 passes,
// and OK applies it.
TEST_F(EditMenuTest, OffsetFieldsCheckTheLimitOnLeaving) {
  addTrace({1.0f});
  open(1);
  shows.push([&](QDialog& f) {
    type(f, "txtDoffa", "1001");
    key(Qt::Key_Return);
    EXPECT_EQ(lastMessage(), "ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。");
    EXPECT_TRUE(focused(f, "txtDoffa"));
    type(f, "txtDoffa", "1000");
    key(Qt::Key_Escape);  // moves to Cancel, the text stays
    EXPECT_TRUE(focused(f, "cmdCancel"));
    EXPECT_EQ(edit(f, "txtDoffa")->text(), "1000");
    click(f, "cmdOK");
  });
  trigger("mnuDoffset");
  EXPECT_EQ(doc->traceTable().traces[1].TraceAngleOffset, 1000.0f);
}

// The third trace's amplitude offset is 2 and the others are 0. Over rows 1 to 3, the amplitude
// field therefore shows the first value on a button-face background to mark it mixed, while the
// angle field, all equal, stays white. Only the typed angle field is applied: each amplitude
// offset keeps its own value and text, and the grid shows the 1 exactly as typed.
TEST_F(EditMenuTest, MixedRangeShowsButtonFaceUntilEdited) {
  addTrace({1.0f});
  addTrace({2.0f});
  addTrace({3.0f});
  doc->traceTable().traces[3].TraceAmpOffset = 2.0f;
  open(1);
  flags.MultiSelect = core::kTrue;
  window->grid().select(1, 0, 1, 3);
  shows.push([&](QDialog& f) {
    QLineEdit* amp = edit(f, "txtDoffr");
    EXPECT_EQ(amp->text(), "0.00");
    EXPECT_EQ(amp->palette().color(QPalette::Base), f.palette().color(QPalette::Button));
    EXPECT_EQ(edit(f, "txtDoffa")->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(find<QLabel>(f, "lblDnumber")->text(), QString::fromUtf8("ﾃﾞｰﾀNO.1 ～3 のｵﾌｾｯﾄ設定"));
    shot(f, "frmDoffset");
    type(f, "txtDoffa", "1");
    click(f, "cmdOK");
  });
  trigger("mnuDoffset");
  const core::TraceTable& t = doc->traceTable();
  EXPECT_EQ(t.traces[3].TraceAmpOffset, 2.0f);
  EXPECT_EQ(t.traces[2].TraceAngleOffset, 1.0f);
  EXPECT_EQ(window->grid().text(3, 5), "2.00");  // the amplitude column keeps its text
  EXPECT_EQ(window->grid().text(3, 4), "1");

  // One trace with the same amplitude text: the field is no longer marked mixed.
  flags.MultiSelect = core::kFalse;
  window->grid().select(1, 0, 1, 1);
  shows.push([&](QDialog& f) {
    EXPECT_EQ(edit(f, "txtDoffr")->text(), "0.00");
    EXPECT_EQ(edit(f, "txtDoffr")->palette().color(QPalette::Base), QColor(Qt::white));
    click(f, "cmdCancel");
  });
  trigger("mnuDoffset");
}

// The destination list has one entry per trace. 4 is refused, and 3 moves trace 1 to the end, with
// the grid row following it to 3.
TEST_F(EditMenuTest, ListItemsMoveDeleteAndInsert) {
  addTrace({1.0f});
  addTrace({2.0f});
  addTrace({3.0f});
  open(1);
  shows.push([&](QDialog& f) {
    EXPECT_EQ(find<QLabel>(f, "lblDmove")->text(),
              QString::fromUtf8("データ No.1 の移動先を指定して下さい。"));
    QComboBox* dest = find<QComboBox>(f, "cmbDmovem");
    EXPECT_EQ(dest->count(), 3);
    EXPECT_EQ(dest->currentText(), "1");
    shot(f, "frmDmove");
    dest->setCurrentText("4");
    click(f, "cmdOK");
    EXPECT_EQ(lastMessage(), "入力パラメータが不正です。");
    dest->setCurrentText("3");
    click(f, "cmdOK");
  });
  trigger("mnuDmove");
  EXPECT_EQ(amp(3), 1.0f);
  EXPECT_EQ(window->grid().text(3, 1), "/data/t1.pdt");
  EXPECT_EQ(window->grid().row(), 3);

  // Copying fills the buffer and enables insert. Leaving to the main window and coming back
  // empties the buffer and disables insert again.
  window->action("mnuDataCopy2")->setEnabled(true);  // as the popup on row 3 does
  trigger("mnuDataCopy2");
  EXPECT_TRUE(window->action("mnuDataIns")->isEnabled());
  window->exitToMain();
  window->show();
  window->activate();
  EXPECT_FALSE(window->action("mnuDataIns")->isEnabled());
  EXPECT_FALSE(window->traceList().buffer().full);

  // After the move the rows are t2, t3, t1; deleting row 2 leaves t2, t1 and an empty third row.
  window->grid().select(2, 0, 2, 2);
  trigger("mnuDataDel");
  EXPECT_EQ(doc->traceTable().TraceCount, 2);
  EXPECT_EQ(window->grid().text(2, 1), "/data/t1.pdt");
  EXPECT_EQ(window->grid().text(3, 1), "");
}

}  // namespace
}  // namespace lobirex::data
