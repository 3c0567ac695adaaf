// SPDX-License-Identifier: GPL-3.0-or-later
// The data window and its inputs end to end: controls by name, scripted services.
#include "data/qt/frm_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "data/store_fixture.h"
#include "data/trace_fixture.h"
#include "platform/text/cp932.h"
#include "support/qt_application.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_popup_menu.h"
#include "support/scripted_services.h"
#include "support/scripted_text_prompt.h"
#include "support/temp_folder.h"

namespace lobirex::data {
namespace {

using testing::appendTrace;
using testing::expectedPoints;
using testing::pointsOf;

// Three points behind one header line, with CRLF line ends and a different separator on each data
// line (space, comma, tab), so one read covers all three. The reader yields (0,-10.5), (1,-10.25)
// and (2,-10), and the point-count dialog shows "3".
const std::string kThreePoints = "deg dB\r\n0 -10.5\r\n1,-10.25\r\n2\t-10\r\n";

// Each test gets a fresh frmData over a new Document and scripted services. A test queues an
// answer for every file dialog, box and modal dialog it expects, triggers a named action, then
// checks the table, the grid and what each service recorded.
class FrmDataTest : public ::testing::Test {
 protected:
  // Builds the shared application once for the suite, before any widget exists, because Qt widgets
  // need an application object.
  static void SetUpTestSuite() { lobirex::testing::application(); }

  void SetUp() override {
    // The window is built from the members below. Because form is declared after all of them but
    // expectedShows, it is destroyed before the objects it was given.
    form = std::make_unique<frmData>(
        core::FormEnvironment{*doc, flags, transfer, work, fonts, dir.path(), msgs, shows, colors,
                              popups, files, clipboard, busy, nullptr},
        state, results, prompts);
    // Showing the window gives it real geometry, so clicks at cell centres, focus and grabs work.
    form->show();
  }

  // Reads through doc on each call, so a test that replaces doc sees the new document's table.
  core::TraceTable& table() { return doc->traceTable(); }
  // Appends one trace per count, tagged 1, 2, 3… with file names /data/t1.pdt, /data/t2.pdt… For
  // example, traces({10, 20, 30}) makes traces 1 to 3 at pool starts 1, 11 and 31, with PoolNext
  // 61.
  void traces(std::initializer_list<int> counts) {
    int tag = 1;
    for (int n : counts) {
      appendTrace(table(), work, flags, n, tag, "/data/t" + std::to_string(tag) + ".pdt");
      ++tag;
    }
    // Clears the changed flag the appends may set, so that later checks of DataDialogChanged see
    // only what the window did.
    flags.DataDialogChanged = 0;
  }
  // Writes in binary so that CRLF and other raw bytes reach the file unchanged. Returns the full
  // path inside the temp folder.
  std::string file(const std::string& name, const std::string& bytes) {
    const auto p = dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  static std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Uses EXPECT rather than ASSERT because a function returning a value cannot use ASSERT. A
  // missing control is reported by name, and the null pointer is returned.
  template <class T>
  static T* find(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // The click goes to the widget's centre, which is QTest's default position.
  static void click(QWidget& w, const char* name) {
    QTest::mouseClick(find<QWidget>(w, name), Qt::LeftButton);
  }
  bool enabled(const char* name) { return form->action(name)->isEnabled(); }
  // Row 0 of the grid is the heading row and rows 1 to 100 are traces; column 1 is the file name.
  QString cell(int row, int col) { return form->grid().text(row, col); }

  // Scripts for the dialogs of one input, in the order they open.
  void locOk(const char* acol = nullptr, const char* rcol = nullptr) {
    // Each pushed script runs on the next modal dialog shown, in push order. The name check ends
    // the script if another dialog opens in its place.
    shows.push([acol, rcol](QDialog& d) {
      ASSERT_EQ(d.objectName(), "frmDataLoc");
      // A null column leaves the dialog's own value, "1" or "2" unless a previous input changed
      // it; expectNewRow defaults to those two values.
      if (acol) find<QLineEdit>(d, "rtxacn")->setText(acol);
      if (rcol) find<QLineEdit>(d, "rtxrcn")->setText(rcol);
      click(d, "cmdOK");
    });
  }
  void locCancel() {
    shows.push([](QDialog& d) {
      ASSERT_EQ(d.objectName(), "frmDataLoc");
      click(d, "cmdCancel");
    });
  }
  void pnum(const char* expected, bool ok = true) {
    // Checks the point count the dialog displays, then accepts or cancels it.
    shows.push([expected, ok](QDialog& d) {
      ASSERT_EQ(d.objectName(), "frmDataPnum");
      EXPECT_EQ(find<QLabel>(d, "lblDataPnumD")->text(), expected);
      click(d, ok ? "OKButton" : "CancelButton");
    });
  }
  void drop(const std::string& boxText, bool read = true) {
    // Types the path into the drop box as the user could, then reads or cancels.
    shows.push([boxText, read](QDialog& d) {
      ASSERT_EQ(d.objectName(), "frmDragDropInp");
      find<QPlainTextEdit>(d, "txtDragDropFile")->setPlainText(QString::fromStdString(boxText));
      click(d, read ? "cmdRead" : "cmdCancel");
    });
  }
  // Expects the only box shown so far to carry `text` and `title`.
  void expectBox(const std::string& text, const std::string& title) {
    // Asserts that exactly one box was shown before indexing the first entry, and checks it
    // offered only Ok with no icon.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, text);
    EXPECT_EQ(msgs.shown()[0].title, title);
    EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::Ok);
    EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::None);
  }
  // Checks that trace k was just added and made the only selection. Columns 2 and 3 hold its angle
  // and amplitude column numbers, and columns 4 and 5 its zero offsets with two decimals.
  // expectedShows is the running total of dialogs the test has answered so far.
  void expectNewRow(int k, const char* acol = "1", const char* rcol = "2") {
    EXPECT_EQ(table().TraceCount, k);
    EXPECT_EQ(cell(k, 2), acol);
    EXPECT_EQ(cell(k, 3), rcol);
    EXPECT_EQ(cell(k, 4), "0.00");
    EXPECT_EQ(cell(k, 5), "0.00");
    EXPECT_EQ(flags.CurrentTrace, k);
    EXPECT_EQ(flags.MultiSelect, 0);
    EXPECT_EQ(flags.DataDialogChanged, -1);
    EXPECT_EQ(form->grid().row(), k);
    EXPECT_EQ(form->grid().selStartRow(), k);
    EXPECT_EQ(form->grid().selEndRow(), k);
    EXPECT_TRUE(enabled("mnuReinput"));
    EXPECT_TRUE(enabled("mnuTilt"));
    EXPECT_EQ(shows.shows(), expectedShows);
  }

  // Held by pointer so that a test can copy it as a snapshot or replace it with a fresh document.
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::WorkBuffers work;
  core::DialogFlags flags;
  core::DialogTransfer transfer;
  core::OfferedFonts fonts;
  DataInputState state;
  ui::ScriptedMessageService msgs;
  ui::ScriptedFileDialogService files;
  ui::ScriptedClipboardService clipboard;
  ui::CountingBusyService busy;
  ui::ScriptedModalShowService shows;
  ui::ScriptedColorDialogService colors;
  ui::ScriptedPopupMenuService popups;
  core::AnalysisResults results;
  ui::ScriptedTextPromptService prompts;
  // Test files are written here, and its path is also passed to the window as its folder.
  fs::testing::TempFolder dir;
  std::unique_ptr<frmData> form;
  int expectedShows = 0;
};

TEST_F(FrmDataTest, ActivationFillsTheGridAndEnables) {
  // With no traces, activation disables every command that needs a trace and leaves the four input
  // and exit commands enabled. The row numbers run down to 100.
  form->activate();
  for (const char* item : {"mnuDataDel", "mnuDoffset", "mnuDmove", "mnuDedit", "mnuTextSave",
                           "mnuAnalysisd", "mnuDataTrans", "mnuXPDA", "mnuTilt", "mnuReinput"}) {
    EXPECT_FALSE(enabled(item)) << item;
  }
  for (const char* item : {"mnuDataInput", "mnuDragDropInp", "mnuDataPaste", "mnuExit"}) {
    EXPECT_TRUE(enabled(item)) << item;
  }
  EXPECT_EQ(cell(0, 0), "No");
  EXPECT_EQ(cell(0, 1), "ﾌｧｲﾙ名");
  EXPECT_EQ(cell(100, 0), "100");

  traces({10, 20, 30});
  // Each column from its own field: five values that no other column shows.
  table().traces[2].TraceAngleCol = 7;
  table().traces[2].TraceAmpCol = 3;
  // The offsets are formatted with two decimals: 12.5 becomes "12.50" and -1.004 becomes "-1.00".
  table().traces[2].TraceAngleOffset = 12.5f;
  table().traces[2].TraceAmpOffset = -1.004f;
  flags.CurrentTrace = 2;
  form->activate();
  EXPECT_TRUE(enabled("mnuReinput"));
  EXPECT_EQ(cell(2, 1), "/data/t2.pdt");
  EXPECT_EQ(cell(2, 2), "7");
  EXPECT_EQ(cell(2, 3), "3");
  EXPECT_EQ(cell(2, 4), "12.50");
  EXPECT_EQ(cell(2, 5), "-1.00");
  EXPECT_EQ(form->grid().selStartRow(), 2);
  EXPECT_EQ(form->grid().col(), 0);

  // PoolNext 11 is where a single 10-point trace starting at pool slot 1 leaves the pool.
  table().TraceCount = 1;  // as after a deletion
  table().PoolNext = 11;
  form->activate();
  // Rows past TraceCount are blanked on activation even though their records still hold trace 2
  // and 3.
  EXPECT_EQ(cell(2, 1), "");
  EXPECT_EQ(cell(3, 2), "");
  EXPECT_FALSE(enabled("mnuReinput"));  // current trace 2 is past the traces
}

// At its first size the window shows all fourteen menu-bar items, in rows, and the grid
// begins below the last row with its rows a sixteenth of the height left.
TEST_F(FrmDataTest, EveryMenuItemShowsAtTheFirstSize) {
  // Lets the layout settle before the bars are measured.
  QApplication::processEvents();
  form->activate();
  // The menu bar is split into several QMenuBar rows, and at the first size there must be more
  // than one.
  const QList<QMenuBar*> rows = form->findChildren<QMenuBar*>();
  ASSERT_GT(rows.size(), 1);
  int items = 0;
  int bottom = 0;
  for (QMenuBar* bar : rows) {
    for (QAction* a : bar->actions()) {
      // An item whose geometry leaves its bar's rect would be drawn clipped.
      EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a))) << a->objectName().toStdString();
      ++items;
    }
    // A visible extension button would mean some items were moved out of the row into an overflow
    // menu.
    for (const QToolButton* more : bar->findChildren<QToolButton*>()) EXPECT_TRUE(more->isHidden());
    // Keeps the lowest bar edge, in window coordinates, as the point where the grid must start.
    bottom = std::max(bottom, bar->mapTo(form.get(), QPoint(0, bar->height())).y());
  }
  EXPECT_EQ(items, 14);
  const QTableWidget& grid = form->grid().table();
  EXPECT_EQ(grid.y(), bottom);
  EXPECT_EQ(grid.height(), form->height() - bottom);
  // Row height never goes below the font height plus 4. With a grid 480 pixels high, 480/16 gives
  // 30, which is used unless the text needs more.
  const int text = QFontMetrics(grid.font()).height() + 4;
  EXPECT_EQ(form->grid().rowHeight(1), std::max<int>(std::nearbyint(grid.height() / 16.0), text));
  // Wider, the items take fewer rows.
  form->resize(form->width() * 2, form->height());
  EXPECT_LT(form->findChildren<QMenuBar*>().size(), rows.size());
  EXPECT_LT(grid.y(), bottom);
}

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
  // Linearises each sRGB channel, then weights red, green and blue into relative luminance.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter luminance plus 0.05 over the darker plus 0.05. Black on white gives
  // (1+0.05)/(0+0.05) = 21, and any colour on itself gives 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With no traces ten of the fourteen items are greyed: drawn as the screen shows them, each
// still reads on its row's own colour, at 3:1 or more. The enabled items keep their black.
TEST_F(FrmDataTest, GreyedMenuItemsCanBeRead) {
  form->activate();
  int greyed = 0;
  for (QMenuBar* bar : form->findChildren<QMenuBar*>()) {
    const QImage picture = bar->grab().toImage();
    // A pixel two columns from the right edge at mid height, taken as the row's own background.
    const QColor face = picture.pixelColor(picture.width() - 2, picture.height() / 2);
    for (QAction* a : bar->actions()) {
      const QRect r = bar->actionGeometry(a);
      // Starts at 1, the lowest possible contrast, and keeps the highest contrast of any pixel in
      // the item's rect, which is its darkest text.
      double ink = 1;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
          ink = std::max(ink, contrast(picture.pixelColor(x, y), face));
        }
      }
      const std::string name = a->objectName().toStdString();
      if (a->isEnabled()) {
        // Enabled items must exceed 10:1, and greyed ones must stay between 3:1 and 10:1, so the
        // two stay apart.
        EXPECT_GT(ink, 10) << name;
      } else {
        ++greyed;
        EXPECT_GE(ink, 3) << name;
        EXPECT_LT(ink, 10) << name << " looks enabled";
      }
    }
  }
  EXPECT_EQ(greyed, 10);
}

// Alt and a letter that two items share marks the first of them in menu order and runs
// nothing; each further press, with Alt or without, marks the next, across the rows of the
// bar and round; Enter runs the marked item, Esc ends the marking. A letter that one item
// carries runs it at once. At the first size the two P items stand in different rows; twice
// as wide, in one.
TEST_F(FrmDataTest, SharedAccessLettersStepThroughTheirItems) {
  // Two traces, so the trace commands under test are enabled.
  traces({3, 3});
  form->activate();
  QTableWidget& grid = form->grid().table();
  // The items run show dialogs, which leave no window active: the user comes back to this one.
  const auto backToGrid = [&] {
    // Waits until the window is really active, because key clicks sent before that could miss it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    grid.setFocus();
  };
  std::vector<std::string> ran;
  // Records the name of each command item as it triggers, so a test can tell marking from running.
  for (QAction* a : form->commandItems()) {
    QObject::connect(a, &QAction::triggered, form.get(),
                     [&ran, a] { ran.push_back(a->objectName().toStdString()); });
  }
  // Returns the bar row that holds the named item, or null if none does.
  const auto rowOf = [this](const char* name) -> QMenuBar* {
    for (QMenuBar* bar : form->findChildren<QMenuBar*>()) {
      if (bar->actions().contains(form->action(name))) return bar;
    }
    return nullptr;
  };
  // The items drawn marked, as the screen shows them: mostly in the highlight colour.
  const auto marked = [&] {
    std::vector<std::string> names;
    for (QMenuBar* bar : form->findChildren<QMenuBar*>()) {
      const QImage picture = bar->grab().toImage();
      const QColor highlight = bar->palette().color(QPalette::Highlight);
      for (QAction* a : bar->actions()) {
        const QRect r = bar->actionGeometry(a);
        int lit = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
          for (int x = r.left(); x <= r.right(); ++x) lit += picture.pixelColor(x, y) == highlight;
        }
        // An item counts as marked when more than half of its rect has exactly the highlight
        // colour.
        if (lit * 2 > r.width() * r.height()) names.push_back(a->objectName().toStdString());
      }
    }
    return names;
  };
  using Names = std::vector<std::string>;
  const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to whatever holds the focus, as a real keypress would, with the window as a
    // fallback.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form.get(), key, modifiers);
  };

  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "one row" : "two rows");
    if (wide) form->resize(form->width() * 2, form->height());
    // At the first size the two P items sit on different rows; doubled in width, they share one.
    EXPECT_EQ(rowOf("mnuDragDropInp") != rowOf("mnuDataPaste"), !wide);
    backToGrid();
    ran.clear();
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(marked(), Names{"mnuDragDropInp"});
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(marked(), Names{"mnuDataPaste"});
    // A plain P with no Alt still steps, and wraps from the second P item back to the first.
    press(Qt::Key_P);
    EXPECT_EQ(marked(), Names{"mnuDragDropInp"});
    EXPECT_EQ(ran, Names{});
    press(Qt::Key_Return);
    EXPECT_EQ(ran, Names{"mnuDragDropInp"});
    EXPECT_EQ(marked(), Names{});
  }

  // A click on an item while another is marked runs the one clicked and ends the marking.
  ran.clear();
  backToGrid();
  // Marks mnuDragDropInp, so the following click shows that clicking another item overrides the
  // marking.
  press(Qt::Key_P, Qt::AltModifier);
  QMenuBar* bar = rowOf("mnuDataInput");
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(form->action("mnuDataInput")).center());
  EXPECT_EQ(ran, Names{"mnuDataInput"});
  EXPECT_EQ(marked(), Names{});

  ran.clear();
  backToGrid();
  // T is shared by mnuDedit and mnuTilt, so presses alternate between the two.
  press(Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(marked(), Names{"mnuDedit"});
  press(Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(marked(), Names{"mnuTilt"});
  press(Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(marked(), Names{"mnuDedit"});
  press(Qt::Key_Escape);
  EXPECT_EQ(marked(), Names{});
  // After Esc the keyboard focus returns to the grid rather than staying on the bar.
  EXPECT_EQ(QApplication::focusWidget(), &grid) << "the focus goes back";
  press(Qt::Key_T, Qt::AltModifier);
  press(Qt::Key_T, Qt::AltModifier);
  // Two presses mark mnuTilt; the keypad Enter runs it just as Return does.
  press(Qt::Key_Enter);
  EXPECT_EQ(ran, Names{"mnuTilt"});

  ran.clear();
  backToGrid();
  // N belongs to one item only, so it runs at once without marking.
  press(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(ran, Names{"mnuDataInput"});
}

TEST_F(FrmDataTest, ClicksSelectionAndPopup) {
  traces({1, 1, 1, 1, 1});
  form->activate();
  const auto clickRow = [this](int row, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
    QTableWidget& t = form->grid().table();
    // Trace row r is model row r-1, since grid row 0 is the heading. The click lands in column 2.
    QTest::mouseClick(t.viewport(), b, m, t.visualRect(t.model()->index(row - 1, 2)).center());
  };
  clickRow(3, Qt::LeftButton);
  EXPECT_EQ(flags.CurrentTrace, 3);
  clickRow(3, Qt::RightButton);
  EXPECT_TRUE(form->popup().isVisible());
  for (const char* item : {"mnuDataMove", "mnuDataCut", "mnuDataCopy2", "mnuAnalysisP",
                           "mnuREinput2", "mnuOffsetP", "mnuDataDel2"}) {
    EXPECT_TRUE(enabled(item)) << item;
  }
  // Insertion stays disabled even on a trace row.
  EXPECT_FALSE(enabled("mnuDataIns"));
  form->popup().hide();

  clickRow(2, Qt::LeftButton);
  form->action("mnuXPDA")->setEnabled(false);  // kept as it is by a range
  // Shift extends the selection from the current row 2 to row 5 and sets MultiSelect to -1. With a
  // range, only delete, offset and tilt remain enabled.
  clickRow(5, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(flags.MultiSelect, -1);
  EXPECT_EQ(form->grid().selStartRow(), 2);
  EXPECT_EQ(form->grid().selEndRow(), 5);
  EXPECT_EQ(form->grid().row(), 2);
  EXPECT_TRUE(enabled("mnuDataDel"));
  EXPECT_TRUE(enabled("mnuDoffset"));
  for (const char* item : {"mnuDmove", "mnuDedit", "mnuTextSave", "mnuAnalysisd", "mnuDataCut",
                           "mnuDataTrans", "mnuReinput", "mnuXPDA"}) {
    EXPECT_FALSE(enabled(item)) << item;
  }
  EXPECT_TRUE(enabled("mnuTilt"));
  EXPECT_EQ(flags.CurrentTrace, 2);
  clickRow(2, Qt::RightButton);  // the current row is the first selected: the popup opens
  EXPECT_TRUE(enabled("mnuOffsetP"));
  EXPECT_FALSE(enabled("mnuDataMove"));
  // The right press inside the range opens the popup without moving the selection end.
  EXPECT_EQ(form->grid().selEndRow(), 5);  // the right press changed nothing
  form->popup().hide();

  // Shift + Down and Up move the last selected row; never above row 1 or below row 100.
  QTableWidget& t = form->grid().table();
  t.setFocus();
  // Starting from the range 2 to 5, Shift+Down moves the end to row 6 even though only five traces
  // exist.
  QTest::keyClick(&t, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form->grid().selEndRow(), 6);
  // Narrows to row 1 alone; Shift+Up then stays at row 1, the top.
  form->grid().select(1, 0, 1, 1);
  clickRow(1, Qt::LeftButton);
  QTest::keyClick(&t, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(form->grid().selStartRow(), 1);
  EXPECT_EQ(form->grid().selEndRow(), 1);
  // Makes row 100 current on activation; Shift+Down stays at 100 and leaves a single selection.
  flags.CurrentTrace = 100;
  form->activate();
  QTest::keyClick(&t, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form->grid().selEndRow(), 100);
  EXPECT_EQ(flags.MultiSelect, 0);
}

// Each key of the grid by its own effect: Delete, with Shift or without, deletes the current
// trace after asking; Shift with Down or Up moves the last selected row one row down or up,
// the first staying (and current); every other key is the grid's own and deletes nothing (the plain
// arrows move the current row).
TEST_F(FrmDataTest, EachGridKeyHasItsOwnEffect) {
  // One key and the grid position expected after it: the current row and the first and last
  // selected rows.
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool deletes;
    int row, first, last;  // the grid afterwards
  };
  const Key keys[] = {
      {Qt::Key_Delete, {}, true, 3, 3, 3},
      {Qt::Key_Delete, Qt::ShiftModifier, true, 3, 3, 3},
      {Qt::Key_Insert, {}, false, 3, 3, 3},
      {Qt::Key_Down, {}, false, 4, 4, 4},
      {Qt::Key_Up, {}, false, 2, 2, 2},
      {Qt::Key_Down, Qt::ShiftModifier, false, 3, 3, 4},
      {Qt::Key_Up, Qt::ShiftModifier, false, 2, 2, 3},  // the first selected row is current
  };
  traces({1, 1, 1, 1, 1});
  QTableWidget& t = form->grid().table();
  for (const Key& k : keys) {
    // Builds a readable key name, such as "Down with Shift", for the failure messages.
    const std::string name = QKeySequence(k.key).toString().toStdString() +
                             (k.modifiers.testFlag(Qt::ShiftModifier) ? " with Shift" : "");
    // Five traces, row 3 alone selected by a click.
    if (table().TraceCount < 5) traces({1});
    ASSERT_EQ(table().TraceCount, 5);
    form->activate();
    // Model row 2 is grid row 3.
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {},
                      t.visualRect(t.model()->index(2, 2)).center());
    ASSERT_EQ(form->grid().selEndRow(), 3) << name;
    // After deleting row 3, the trace that was in row 4 must move up into row 3.
    const QString fourth = cell(4, 1);
    msgs.clear();
    // Answers the delete confirmation with Ok; keys that do not delete must show no box at all.
    msgs.pushAnswer(ui::MsgResult::Ok);
    QTest::keyClick(&t, k.key, k.modifiers);
    if (k.deletes) {
      ASSERT_EQ(msgs.shown().size(), 1u) << name;
      EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀ削除") << name;
      EXPECT_EQ(table().TraceCount, 4) << name;
      EXPECT_EQ(cell(3, 1), fourth) << name;
    } else {
      EXPECT_TRUE(msgs.shown().empty()) << name;
      EXPECT_EQ(table().TraceCount, 5) << name;
    }
    EXPECT_EQ(form->grid().row(), k.row) << name;
    EXPECT_EQ(form->grid().selStartRow(), k.first) << name;
    EXPECT_EQ(form->grid().selEndRow(), k.last) << name;
  }

  // On a row without a trace the delete command is disabled, and Delete does nothing.
  QTest::mouseClick(t.viewport(), Qt::LeftButton, {},
                    t.visualRect(t.model()->index(6, 2)).center());
  ASSERT_FALSE(enabled("mnuDataDel"));
  msgs.clear();
  QTest::keyClick(&t, Qt::Key_Delete);
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(table().TraceCount, 5);
}

TEST_F(FrmDataTest, DataFileInputEndToEnd) {
  // One trace already exists, so the input becomes trace 2.
  traces({4});
  form->activate();
  const std::string path = file("a.pdt", kThreePoints);
  // One input takes three answers in order: the file name, the read position and the point count,
  // which is two modal dialogs.
  files.pushAnswer(path);
  locOk();
  pnum("3");
  expectedShows = 2;
  form->action("mnuDataInput")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  expectNewRow(2);
  EXPECT_EQ(cell(2, 1).toStdString(), path);
  EXPECT_EQ(pointsOf(table(), 2), (std::vector<std::pair<float, float>>{
                                      {0.0f, -10.5f}, {1.0f, -10.25f}, {2.0f, -10.0f}}));
  EXPECT_EQ(table().traces[2].TraceFile, path);
  EXPECT_EQ(state.SelectedFileName, path);
  // The busy indicator is raised once for the read and released afterwards.
  EXPECT_EQ(busy.shown(), 1);
  EXPECT_FALSE(busy.busyNow());
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(files.requests()[0].title, "ﾃﾞｰﾀﾌｧｲﾙのｵｰﾌﾟﾝ");
  EXPECT_EQ(files.requests()[0].filter, "All Files(*.*)|*.*|PDT Files(*.pdt)|*.pdt|");
  EXPECT_TRUE(files.requests()[0].mustExist);

  // The popup item does the same; the dialog starts at the last name; columns are kept.
  files.pushAnswer(path);
  // The second input comes from the popup and changes the columns to 2 and 1.
  locOk("2", "1");
  pnum("3");
  form->action("mnuDataInput2")->trigger();
  // The file dialog reopens at the last name and its folder.
  EXPECT_EQ(files.requests()[1].fileName, path);
  EXPECT_EQ(files.requests()[1].directory, dir.path().string());
  expectedShows = 4;
  expectNewRow(3, "2", "1");
  files.pushAnswer(path);
  shows.push([](QDialog& d) {
    EXPECT_EQ(find<QLineEdit>(d, "rtxacn")->text(), "2");
    EXPECT_EQ(find<QLineEdit>(d, "rtxslns")->text(), "1");
    EXPECT_TRUE(find<QCheckBox>(d, "chkasln")->isChecked());
    click(d, "cmdCancel");
  });
  form->action("mnuDataInput")->trigger();
  EXPECT_EQ(table().TraceCount, 3);
}

TEST_F(FrmDataTest, EveryEarlyEndLeavesTheStore) {
  const std::string good = file("a.pdt", kThreePoints);
  const std::string zero = file("zero.pdt", "x\n");
  const std::string fifo = (dir / "pipe").string();
  // A FIFO at this path gives a name that exists but is not a regular file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string kBad = "ﾃﾞｰﾀﾌｧｲﾙが不正です。";
  struct Case {
    const char* name;
    std::function<void()> script;
    // An empty box string means the case must end without any box.
    std::string box;  // empty: none
  };
  const Case cases[] = {
      {"file dialog cancelled", [] {}, ""},
      {"read position cancelled",
       [&] {
         files.pushAnswer(good);
         locCancel();
       },
       ""},
      {"point count cancelled",
       [&] {
         files.pushAnswer(good);
         locOk();
         pnum("3", false);
       },
       ""},
      {"missing file", [&] { files.pushAnswer((dir / "none.pdt").string()); }, kBad},
      {"a folder", [&] { files.pushAnswer(dir.path().string()); }, kBad},
      {"a pipe", [&] { files.pushAnswer(fifo); }, kBad},
      {"no point with the automatic start",
       [&] {
         // The only line is a header, so the automatic start finds no numeric line.
         files.pushAnswer(file("h.pdt", "a b\n"));
         locOk();
       },
       kBad},
      {"a preview line too long",
       [&] { files.pushAnswer(file("long.pdt", "1 2\n" + std::string(100000, '3'))); }, kBad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy of the document taken before each case, so the store counters can be compared
    // afterwards.
    auto before = std::make_unique<core::Document>(*doc);
    msgs.clear();
    c.script();
    form->action("mnuDataInput")->trigger();
    EXPECT_EQ(table().TraceCount, before->TraceCount);
    EXPECT_EQ(table().PoolNext, before->PoolNext);
    EXPECT_EQ(flags.DataDialogChanged, 0);
    if (c.box.empty()) {
      EXPECT_TRUE(msgs.shown().empty());
    } else {
      expectBox(c.box, "ﾃﾞｰﾀ入力ｴﾗｰ");
    }
    // Every queued file name must have been used up by the case that queued it.
    EXPECT_EQ(files.pendingAnswers(), 0u);
  }
}

TEST_F(FrmDataTest, ZeroPointTraceNeedsHeldPoints) {
  const std::string path = file("h.pdt", "deg dB\n1 2\n");
  files.pushAnswer(path);
  shows.push([](QDialog& d) {
    // With the start line on the header, no point is counted, and the dialog shows 0.
    find<QCheckBox>(d, "chkasln")->setChecked(false);  // start line 1 is the header
    click(d, "cmdOK");
  });
  pnum("0");
  form->action("mnuDataInput")->trigger();
  expectBox("ﾃﾞｰﾀﾌｧｲﾙが不正です。", "ﾃﾞｰﾀ入力ｴﾗｰ");
  EXPECT_EQ(table().TraceCount, 0);

  // With a 3-point trace stored, the same zero-point read is accepted.
  traces({3});
  msgs.clear();
  files.pushAnswer(path);
  shows.push([](QDialog& d) {
    find<QCheckBox>(d, "chkasln")->setChecked(false);
    click(d, "cmdOK");
  });
  pnum("0");
  form->action("mnuDataInput")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(table().TraceCount, 2);
  EXPECT_EQ(table().traces[2].TracePoints, 0);
  // The empty trace starts at PoolNext, which is 4 after the 3 points at slots 1 to 3.
  EXPECT_EQ(table().traces[2].TraceStart, 4);
}

TEST_F(FrmDataTest, TraceLimitBeforeAnyDialog) {
  // Ninety-nine one-point traces, so one more input reaches the limit of 100.
  for (int k = 1; k <= 99; ++k) appendTrace(table(), work, flags, 1, k);
  form->activate();
  files.pushAnswer(file("a.pdt", kThreePoints));
  locOk();
  pnum("3");
  form->action("mnuDataInput")->trigger();
  EXPECT_EQ(table().TraceCount, 100);
  EXPECT_EQ(cell(100, 2), "1");
  // Each of the three inputs is refused with the box before any of its dialogs opens.
  for (const char* item : {"mnuDataInput", "mnuDataPaste", "mnuDragDropInp"}) {
    SCOPED_TRACE(item);
    msgs.clear();
    // Gives the paste input real text, so only the trace limit can refuse it.
    clipboard.setText("1 2");
    form->action(item)->trigger();
    expectBox("ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", "ﾃﾞｰﾀ入力ｴﾗｰ");
  }
  // Only the first, accepted input ever used the file dialog and its two dialogs.
  EXPECT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(shows.shows(), 2);
}

TEST_F(FrmDataTest, PointLimitMessageThenTheFirst36001) {
  std::string bytes;
  // 36003 lines "0 1" to "36002 1" with no header; the count dialog shows the capped 36001.
  for (int i = 0; i < 36003; ++i) bytes += std::to_string(i) + " 1\n";
  files.pushAnswer(file("big.pdt", bytes));
  locOk();
  pnum("36001");
  form->action("mnuDataInput")->trigger();
  expectBox("ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、36001個以下で\r\nなくてはなりません。", "データ入力エラー");
  // After the box, the first 36001 points are kept.
  EXPECT_EQ(table().traces[1].TracePoints, 36001);
}

TEST_F(FrmDataTest, ClipboardInput) {
  // An empty clipboard is refused before any dialog opens.
  clipboard.setText(std::nullopt);
  form->action("mnuDataPaste")->trigger();
  expectBox("ｸﾘｯﾌﾟﾎﾞｰﾄﾞﾃﾞｰﾀが不正です", "ﾃﾞｰﾀ貼付");

  msgs.clear();
  // Tab-separated text with a header line: the loc dialog finds two points.
  clipboard.setText("角度\tレベル\n0\t-1.5\n10\t-2");
  const std::string saved = (dir / "clip.txt").string();
  files.pushAnswer(saved);
  locOk();
  pnum("2");
  expectedShows = 2;
  form->action("mnuDataPaste")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  expectNewRow(1);
  EXPECT_EQ(table().traces[1].TraceFile, saved);
  // The saved copy is the clipboard text in CP932 with a CRLF added after its last line.
  EXPECT_EQ(slurp(saved), text::cp932FromUtf8("角度\tレベル\n0\t-1.5\n10\t-2") + "\r\n");
  EXPECT_EQ(files.requests()[0].title, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞﾃﾞｰﾀの保存ﾌｧｲﾙ名指定");
  EXPECT_TRUE(files.requests()[0].confirmOverwrite);
  EXPECT_EQ(files.requests()[0].fileName, "");

  // A file that cannot be written: the disk-error box, and the input ends.
  msgs.clear();
  // Cancel answers the disk-error box. The write fails because the "missing" folder does not
  // exist.
  msgs.pushAnswer(ui::MsgResult::Cancel);
  files.pushAnswer((dir / "missing" / "clip.txt").string());
  form->action("mnuDataPaste")->trigger();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "ディスクエラー");
  EXPECT_EQ(table().TraceCount, 1);
  // The failed save ends the input before any further dialog opens.
  EXPECT_EQ(shows.shows(), 2);
}

TEST_F(FrmDataTest, DragDropInput) {
  const std::string path = file("a.pdt", kThreePoints);
  drop(path);
  locOk();
  pnum("3");
  // The drop box, the read position and the count make three dialogs.
  expectedShows = 3;
  form->action("mnuDragDropInp")->trigger();
  expectNewRow(1);

  // The box keeps the path for the next use; Cancel ends without a word.
  shows.push([path](QDialog& d) {
    EXPECT_EQ(find<QPlainTextEdit>(d, "txtDragDropFile")->toPlainText().toStdString(), path);
    click(d, "cmdCancel");
  });
  form->action("mnuDragDropInp")->trigger();
  EXPECT_EQ(table().TraceCount, 1);

  // Each refusal gives its own box. A 259-byte name is too long. 130 copies of a two-byte CP932
  // character make 260 bytes, which is also too long. An empty name, a missing file and the name
  // with the escaped bytes are each refused with their own box.
  const std::string folder = dir.path().string() + "/";
  const std::string kLong = "ファイル名が長すぎます(＞258バイト)";
  std::string dbcs;
  for (int i = 0; i < 130; ++i) dbcs += "あ";
  const struct {
    std::string path;
    std::string box;
    std::string title;
  } refusals[] = {
      {std::string(259 - 1, 'a').insert(0, "/"), kLong, "データ入力エラー"},
      {dbcs, kLong, "データ入力エラー"},
      {"", "ﾃﾞｰﾀﾌｧｲﾙが不正です。", "ﾃﾞｰﾀ入力ｴﾗｰ"},
      {folder + "none.pdt", "ﾃﾞｰﾀﾌｧｲﾙが不正です。", "ﾃﾞｰﾀ入力ｴﾗｰ"},
      {folder + "\xF0\x9F\x98\x80.pdt", "ファイル名が正しくありません。", "データ入力エラー"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.path);
    msgs.clear();
    drop(r.path);
    form->action("mnuDragDropInp")->trigger();
    expectBox(r.box, r.title);
  }
  EXPECT_EQ(table().TraceCount, 1);

  // Exactly 258 bytes are taken (the file need not exist for the length test to pass).
  msgs.clear();
  // Exactly 258 bytes passes the length check and fails later, as a missing file.
  drop("/" + std::string(257, 'a'));
  form->action("mnuDragDropInp")->trigger();
  expectBox("ﾃﾞｰﾀﾌｧｲﾙが不正です。", "ﾃﾞｰﾀ入力ｴﾗｰ");
}

TEST_F(FrmDataTest, DropsTakeTheFirstLocalFile) {
  shows.push([this](QDialog& d) {
    auto* box = find<QPlainTextEdit>(d, "txtDragDropFile");
    // Preset text shows whether a drop replaced the box's contents or not.
    box->setPlainText("kept");
    const auto dropUrls = [box](const QList<QUrl>& urls) {
      QMimeData mime;
      mime.setUrls(urls);
      const QPointF at = box->viewport()->rect().center();
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &enter);
      QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &dropped);
    };
    // A drop with no local file leaves the box unchanged.
    dropUrls({QUrl("https://example.org/a.pdt")});
    EXPECT_EQ(box->toPlainText(), "kept");
    const QString first = QString::fromStdString((dir / "first.pdt").string());
    // From a mixed list, the first local file replaces the text and the later ones are ignored.
    dropUrls({QUrl("https://example.org/a.pdt"), QUrl::fromLocalFile(first),
              QUrl::fromLocalFile("/tmp/second.pdt")});
    EXPECT_EQ(box->toPlainText(), first);
    click(d, "cmdCancel");
  });
  form->action("mnuDragDropInp")->trigger();
  EXPECT_EQ(shows.shows(), 1);
}

TEST_F(FrmDataTest, DataLocRefusesColumnsOutsideTheRange) {
  files.pushAnswer(file("a.pdt", kThreePoints));
  shows.push([](QDialog& d) {
    // The start line box is disabled while the automatic start is ticked.
    EXPECT_FALSE(find<QLineEdit>(d, "rtxslns")->isEnabled());
    // Columns 0 and 101 lie outside 1 to 100: each OK shows a box and a beep, and the dialog stays
    // open.
    for (const char* bad : {"0", "101"}) {
      auto* acn = find<QLineEdit>(d, "rtxacn");
      acn->setFocus();
      acn->setText(bad);
      click(d, "cmdOK");
      EXPECT_TRUE(d.isVisible()) << bad;
    }
    find<QLineEdit>(d, "rtxacn")->setText("3");
    find<QCheckBox>(d, "chkasln")->setChecked(false);
    // Unticking the automatic start enables the start line box.
    EXPECT_TRUE(find<QLineEdit>(d, "rtxslns")->isEnabled());
    click(d, "cmdCancel");
  });
  form->action("mnuDataInput")->trigger();
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
  EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
  EXPECT_EQ(msgs.beepCount(), 2);
  // The column typed last is kept for the next showing.
  files.pushAnswer(file("a.pdt", kThreePoints));
  shows.push([](QDialog& d) {
    EXPECT_EQ(find<QLineEdit>(d, "rtxacn")->text(), "3");
    click(d, "cmdCancel");
  });
  form->action("mnuDataInput")->trigger();
}

TEST_F(FrmDataTest, DataLocKeys) {
  files.pushAnswer(file("a.pdt", kThreePoints));
  shows.push([](QDialog& d) {
    const auto focused = [&d](const char* name) {
      return QApplication::focusWidget() == d.findChild<QWidget*>(name);
    };
    // The angle column has the focus first; Return steps to the amplitude column, then to OK.
    EXPECT_TRUE(focused("rtxacn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(focused("rtxrcn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(focused("cmdOK"));
    auto* acn = find<QLineEdit>(d, "rtxacn");
    acn->setFocus();
    acn->setText("7");
    // Esc in a column box puts back "1" and moves the focus to Cancel.
    QTest::keyClick(acn, Qt::Key_Escape);
    EXPECT_EQ(acn->text(), "1");
    EXPECT_TRUE(focused("cmdCancel"));
    // A click on a line makes it the start line; Esc in the start line puts back line 1.
    auto* list = find<QListWidget>(d, "lstslnt");
    // The preview lists the four lines of kThreePoints.
    ASSERT_EQ(list->count(), 4);
    find<QCheckBox>(d, "chkasln")->setChecked(false);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    auto* start = find<QLineEdit>(d, "rtxslns");
    EXPECT_EQ(start->text(), "3");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Escape);
    EXPECT_EQ(start->text(), "1");
    EXPECT_EQ(list->currentRow(), 0);
    click(d, "cmdCancel");
  });
  form->action("mnuDataInput")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
}

// Each of the four controls of frmDataLoc reaches the reading as its own setting: the start
// line, the two columns and the automatic start all take values no other control has, and
// the points show which line and which columns were read.
TEST_F(FrmDataTest, DataLocTiesEveryControlToItsOwnSetting) {
  // A header line and three five-column data lines, so each column and each start line gives
  // different numbers.
  const std::string path = file("cols.pdt", "deg dB\n1 2 3 4 5\n10 20 30 40 50\n11 21 31 41 51\n");
  const struct {
    bool automatic;
    const char *start, *angle, *amp;
    const char* count;  // as frmDataPnum shows it
    std::vector<std::pair<float, float>> points;
    std::int16_t angleCol, ampCol;
  } cases[] = {
      // The automatic start finds line 2 whatever the start line says.
      {true, "3", "4", "2", "3", {{4, 2}, {40, 20}, {41, 21}}, 4, 2},
      {false, "3", "5", "1", "2", {{50, 10}, {51, 11}}, 5, 1},
      {false, "4", "2", "3", "1", {{21, 31}}, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.angle + " " + c.amp);
    files.pushAnswer(path);
    shows.push([&c](QDialog& d) {
      find<QCheckBox>(d, "chkasln")->setChecked(c.automatic);
      find<QLineEdit>(d, "rtxslns")->setText(c.start);
      find<QLineEdit>(d, "rtxacn")->setText(c.angle);
      find<QLineEdit>(d, "rtxrcn")->setText(c.amp);
      click(d, "cmdOK");
    });
    pnum(c.count);
    form->action("mnuDataInput")->trigger();
    // The trace just added sits at index TraceCount.
    const core::TraceRecord& t = table().traces[static_cast<std::size_t>(table().TraceCount)];
    EXPECT_EQ(pointsOf(table(), table().TraceCount), c.points);
    EXPECT_EQ(t.TraceAngleCol, c.angleCol);
    EXPECT_EQ(t.TraceAmpCol, c.ampCol);
  }
  EXPECT_EQ(table().TraceCount, 3);
  EXPECT_TRUE(msgs.shown().empty());
}

// A data file of n points whose values tell them apart (angle 9000 + i).
std::string pointsFile(int n) {
  // For n = 2: "deg dB\n9001 -9001\n9002 -9002\n".
  std::string bytes = "deg dB\n";
  for (int i = 1; i <= n; ++i) {
    bytes += std::to_string(9000 + i) + " " + std::to_string(-(9000 + i)) + "\n";
  }
  return bytes;
}

TEST_F(FrmDataTest, ReinputReplacesTheTraceInPlace) {
  // Pool starts are 1, 11 and 31, with PoolNext 61.
  traces({10, 20, 30});
  table().traces[2].TraceAngleOffset = 2.5f;
  // The stored name carries a trailing " _*", which the name dialog shows removed.
  table().traces[2].TraceFile = file("b.pdt", pointsFile(25)) + " _*";
  table().traces[2].TraceAngleCol = 1;
  table().traces[2].TraceAmpCol = 2;
  flags.CurrentTrace = 2;
  form->activate();
  const std::string path = (dir / "b.pdt").string();
  shows.push([path](QDialog& d) {
    ASSERT_EQ(d.objectName(), "frmDataInputFname");
    EXPECT_EQ(find<QPlainTextEdit>(d, "txtFilename")->toPlainText().toStdString(), path);
    click(d, "cmbOK");
  });
  // The read-position dialog starts from the trace's own columns.
  shows.push([](QDialog& d) {
    EXPECT_EQ(find<QLineEdit>(d, "rtxacn")->text(), "1");
    EXPECT_EQ(find<QLineEdit>(d, "rtxrcn")->text(), "2");
    EXPECT_EQ(find<QLineEdit>(d, "rtxslns")->text(), "1");
    EXPECT_TRUE(find<QCheckBox>(d, "chkasln")->isChecked());
    click(d, "cmdOK");
  });
  pnum("25");
  expectedShows = 3;
  form->action("mnuReinput")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(table().TraceCount, 3);
  // Reading 25 points in place of 20 keeps trace 2 at start 11. Trace 3 moves to 11+25 = 36, and
  // PoolNext becomes 36+30 = 66.
  EXPECT_EQ(table().traces[2].TraceStart, 11);
  EXPECT_EQ(table().traces[3].TraceStart, 36);
  EXPECT_EQ(table().traces[2].TracePoints, 25);
  EXPECT_EQ(table().PoolNext, 66);
  EXPECT_EQ(pointsOf(table(), 1), expectedPoints(1, 10));
  EXPECT_EQ(pointsOf(table(), 3), expectedPoints(3, 30));
  EXPECT_EQ(pointsOf(table(), 2).front(), (std::pair<float, float>{9001.0f, -9001.0f}));
  // The reinput clears the trace's angle offset and stores the name without the suffix.
  EXPECT_EQ(table().traces[2].TraceAngleOffset, 0.0f);
  EXPECT_EQ(table().traces[2].TraceFile, path);
  // validate checks that the table's starts and counts agree after the move.
  EXPECT_TRUE(validate(table()));
  EXPECT_EQ(cell(2, 1).toStdString(), path);
  EXPECT_EQ(cell(2, 4), "0.00");
  EXPECT_EQ(flags.DataDialogChanged, -1);
  EXPECT_EQ(form->grid().selStartRow(), 2);
  EXPECT_EQ(flags.CurrentTrace, 2);
}

TEST_F(FrmDataTest, ReinputOfTheLastTraceAtOneHundredTraces) {
  // A hundred one-point traces fill slots 1 to 100, so PoolNext is 101.
  for (int k = 1; k <= 100; ++k) appendTrace(table(), work, flags, 1, k);
  table().traces[100].TraceFile = file("c.pdt", pointsFile(5));
  flags.CurrentTrace = 100;
  form->activate();
  shows.push([](QDialog& d) { click(d, "cmbOK"); });
  locOk();
  pnum("5");
  form->action("mnuReinput")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(table().TraceCount, 100);
  EXPECT_EQ(table().traces[100].TracePoints, 5);
  // The limit of 100 traces does not stop a reinput. Trace 100 keeps start 100, and with 5 points
  // PoolNext becomes 105.
  EXPECT_EQ(table().PoolNext, 105);
  EXPECT_TRUE(validate(table()));
}

TEST_F(FrmDataTest, ReinputRefusals) {
  traces({10, 20});
  table().traces[1].TraceFile = file("a.pdt", pointsFile(3));
  form->activate();
  const std::string kNotFound = "ﾃﾞｰﾀﾌｧｲﾙが見つかりません。";
  const std::string pipe = (dir / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A missing file, a folder and a FIFO each give the not-found box with the reinput title.
  for (const std::string& path : {(dir / "none.pdt").string(), dir.path().string(), pipe}) {
    SCOPED_TRACE(path);
    msgs.clear();
    shows.push([path](QDialog& d) {
      find<QPlainTextEdit>(d, "txtFilename")->setPlainText(QString::fromStdString(path));
      click(d, "cmbOK");
    });
    form->action("mnuReinput")->trigger();
    expectBox(kNotFound, "ﾃﾞｰﾀ再入力ｴﾗｰ");
  }
  // Enter in the name box reads, Esc cancels.
  msgs.clear();
  shows.push([](QDialog& d) {
    auto* box = find<QPlainTextEdit>(d, "txtFilename");
    EXPECT_EQ(QApplication::focusWidget(), box);
    // Esc in the name box closes the dialog without reading.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  form->action("mnuReinput")->trigger();
  shows.push([](QDialog& d) {
    // Return in the name box accepts it; the read-position dialog that follows is then cancelled.
    QTest::keyClick(find<QPlainTextEdit>(d, "txtFilename"), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  locCancel();
  form->action("mnuReinput")->trigger();
  // Three refused names, the Esc, and Return with its read-position dialog make six dialogs shown.
  EXPECT_EQ(shows.shows(), 6);
  // Cancel in each of the three dialogs ends without a word.
  msgs.clear();
  shows.push([](QDialog& d) { click(d, "cmbCancel"); });
  form->action("mnuReinput")->trigger();
  shows.push([](QDialog& d) { click(d, "cmbOK"); });
  locCancel();
  form->action("mnuReinput")->trigger();
  shows.push([](QDialog& d) { click(d, "cmbOK"); });
  locOk();
  pnum("3", false);
  // The popup twin runs the same cancelled path.
  form->action("mnuREinput2")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  // Every cancelled path leaves trace 1's points and the changed flag untouched.
  EXPECT_EQ(pointsOf(table(), 1), expectedPoints(1, 10));
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

TEST_F(FrmDataTest, ReinputChecksOldAndNewPointsTogether) {
  int tag = 1;
  // 999890 points split into traces of at most 36001: 27 full traces and one of 27863.
  for (int left = 999990 - 100; left > 0; left -= 36001) {
    appendTrace(table(), work, flags, std::min(left, 36001), tag++);
  }
  // A 100-point trace brings the pool to 999990 points in use.
  appendTrace(table(), work, flags, 100, tag);
  const int c = table().TraceCount;
  table().traces[static_cast<std::size_t>(c)].TraceFile = file("c.pdt", pointsFile(11));
  flags.CurrentTrace = static_cast<std::int16_t>(c);
  form->activate();
  shows.push([](QDialog& d) { click(d, "cmbOK"); });
  locOk();
  pnum("11");
  // The old 100 and the new 11 are counted together, giving 999990 + 11 = 1000001, which is over
  // the limit, so the trace keeps its 100 points.
  form->action("mnuReinput")->trigger();
  expectBox("ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、1000000を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。",
            "ﾃﾞｰﾀ入力ｴﾗｰ");
  EXPECT_EQ(table().traces[static_cast<std::size_t>(c)].TracePoints, 100);

  msgs.clear();
  std::ofstream(dir / "c.pdt", std::ios::binary) << pointsFile(10);
  shows.push([](QDialog& d) { click(d, "cmbOK"); });
  locOk();
  pnum("10");
  // Ten new points give 999990 + 10 = 1000000, which is allowed. The pool then holds 999890 + 10 =
  // 999900 points.
  form->action("mnuReinput")->trigger();
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(table().PoolNext - 1, 999900);
}

TEST_F(FrmDataTest, TextSaveWritesTheCurrentTrace) {
  traces({2, 3});
  flags.CurrentTrace = 2;
  form->activate();
  const std::string out = (dir / "out.txt").string();
  files.pushAnswer(out);
  form->action("mnuTextSave")->trigger();
  ASSERT_EQ(files.requests().size(), 1u);
  // The title names the current trace's number.
  EXPECT_EQ(files.requests()[0].title, "ﾃﾞｰﾀNO.2を出力するﾌｧｲﾙ名を入力して下さい。");
  EXPECT_EQ(files.requests()[0].filter, "All Files (*.*)|*.*|");
  EXPECT_TRUE(files.requests()[0].confirmOverwrite);
  // The file starts with the trace's name, then its point count, each line ending in CRLF.
  EXPECT_EQ(slurp(out).substr(0, 25), "/data/t2.pdt\r\nNdat=  3 \r\n");
  EXPECT_EQ(busy.shown(), 1);
  EXPECT_FALSE(busy.busyNow());
  EXPECT_EQ(flags.DataDialogChanged, 0);
  // With no name chosen, the existing file keeps its "x" and no box is shown.
  files.pushAnswer(std::nullopt);  // cancelled: nothing written, nothing said
  std::ofstream(out, std::ios::binary) << "x";
  form->action("mnuTextSave")->trigger();
  EXPECT_EQ(slurp(out), "x");
  EXPECT_TRUE(msgs.shown().empty());
}

// A popup item runs exactly the command of its menu-bar twin. Each item of a pair runs in a
// window of its own on the same three beams from row 2, the popup's after a right click has
// opened the popup, and every dialog is answered alike; the traces, the analysis results, the
// dialogs shown and the boxes asked must come out the same. Each command leaves something of
// its own, so a twin wired to another command fails.
TEST_F(FrmDataTest, PopupItemsRunTheCommandsOfTheirMenuBarTwins) {
  // Only the windows built inside run are alive while the twins are compared.
  form.reset();
  struct Outcome {
    std::int16_t count = 0;
    // Copies the whole record array, so field differences in any trace are caught.
    std::array<core::TraceRecord, core::kMaxTraces + 1> traces{};
    std::vector<float> angles;  // the points in use
    std::vector<float> amps;
    core::AnalysisResults results;
    std::vector<std::string> dialogs;  // each dialog's name and caption
    std::vector<std::string> boxes;    // each box's title and text
    std::int16_t changed = 0;
    bool operator==(const Outcome&) const = default;
  };
  const std::string input = file("a.pdt", kThreePoints);
  const std::string reread = file("b.pdt", pointsFile(5));
  // Restores the same starting document and state before every run. Trace 2's file is the 5-point
  // file, so a reinput reads something new.
  const auto fixture = [&] {
    doc = std::make_unique<core::Document>();
    for (int k = 1; k <= 3; ++k) {
      testing::appendTrace(table(), testing::generatedBeam(-90, 90, 1, 10.0 * k));
      table().traces[static_cast<std::size_t>(k)].TraceAngleCol = 1;
      table().traces[static_cast<std::size_t>(k)].TraceAmpCol = 2;
    }
    table().traces[2].TraceFile = reread;
    flags = core::DialogFlags{};
    results = core::AnalysisResults{};
    state = DataInputState{};
    msgs.clear();
  };
  const auto capture = [&](Outcome& o) {
    const core::TraceTable& t = table();
    o.count = t.TraceCount;
    o.traces = t.traces;
    o.angles.assign(t.PoolAngle.begin(), t.PoolAngle.begin() + t.PoolNext);
    o.amps.assign(t.PoolAmp.begin(), t.PoolAmp.begin() + t.PoolNext);
    o.results = results;
    for (const ui::MessageRequest& r : msgs.shown()) o.boxes.push_back(r.title + " " + r.text);
    o.changed = flags.DataDialogChanged;
  };
  const auto clickRow2 = [](frmData& w, Qt::MouseButton button) {
    QTableWidget& t = w.grid().table();
    QTest::mouseClick(t.viewport(), button, {}, t.visualRect(t.model()->index(1, 2)).center());
  };
  const auto run = [&](const char* item, bool fromPopup) {
    fixture();
    // An input file is queued only if none is left over from an earlier run.
    if (files.pendingAnswers() == 0) files.pushAnswer(input);
    Outcome o;
    ui::AnsweringModalShowService answering([&](QDialog& d) {
      o.dialogs.push_back(d.objectName().toStdString() + " " + d.windowTitle().toStdString());
      // Gives the move and offset dialogs values that change the traces, so those commands leave a
      // visible result.
      if (d.objectName() == "frmDmove") find<QComboBox>(d, "cmbDmovem")->setCurrentText("3");
      if (d.objectName() == "frmDoffset") {
        auto* angle = find<QLineEdit>(d, "txtDoffa");
        angle->selectAll();
        angle->insert("1");
      }
      // Clicks whichever accept button the dialog has, under any of its three names.
      for (const char* ok : {"cmdOK", "OKButton", "cmbOK"}) {
        if (d.findChild<QWidget*>(ok)) {
          click(d, ok);
          break;
        }
      }
    });
    frmData w({*doc, flags, transfer, work, fonts, dir.path(), msgs, answering, colors, popups,
               files, clipboard, busy, nullptr},
              state, results, prompts);
    w.show();
    w.activate();
    // Row 2 becomes current before the command runs.
    clickRow2(w, Qt::LeftButton);
    if (fromPopup) {
      // For the popup item, the popup is first opened by a right click and then hidden, before the
      // action is triggered.
      clickRow2(w, Qt::RightButton);
      EXPECT_TRUE(w.popup().isVisible());
      w.popup().hide();
    }
    w.action(item)->trigger();
    capture(o);
    return o;
  };

  fixture();
  Outcome before;
  capture(before);
  const std::pair<const char*, const char*> twins[] = {
      {"mnuDataInput", "mnuDataInput2"}, {"mnuReinput", "mnuREinput2"},
      {"mnuDmove", "mnuDataMove"},       {"mnuDataDel", "mnuDataDel2"},
      {"mnuDoffset", "mnuOffsetP"},      {"mnuAnalysis2", "mnuAnalysisP"}};
  std::vector<Outcome> seen{before};
  for (const auto& [bar, popup] : twins) {
    SCOPED_TRACE(std::string(bar) + " / " + popup);
    const Outcome fromBar = run(bar, false);
    const Outcome fromPopup = run(popup, true);
    EXPECT_EQ(fromPopup.dialogs, fromBar.dialogs);
    EXPECT_EQ(fromPopup.boxes, fromBar.boxes);
    EXPECT_EQ(fromPopup.count, fromBar.count);
    EXPECT_TRUE(fromPopup.traces == fromBar.traces);
    EXPECT_EQ(fromPopup.angles, fromBar.angles);
    EXPECT_EQ(fromPopup.amps, fromBar.amps);
    EXPECT_TRUE(fromPopup.results == fromBar.results);
    EXPECT_EQ(fromPopup.changed, fromBar.changed);
    // Something of its own: not what the window was left with, nor what another row left.
    for (const Outcome& other : seen) EXPECT_FALSE(other == fromBar);
    seen.push_back(fromBar);
  }
}

TEST_F(FrmDataTest, ClosingResetsTheSelection) {
  traces({1, 1, 1});
  flags.CurrentTrace = 3;
  flags.MultiSelect = -1;
  form->activate();
  form->action("mnuDataIns")->setEnabled(true);
  // Set again after activation, so that the exit is what clears it.
  flags.MultiSelect = -1;
  // Exit hides the window, makes trace 1 current, clears the range and disables insertion, but
  // does not close the window for good.
  form->action("mnuExit")->trigger();
  EXPECT_EQ(flags.CurrentTrace, 1);
  EXPECT_EQ(flags.MultiSelect, 0);
  EXPECT_FALSE(enabled("mnuDataIns"));
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->closedForGood());
  form->show();
  flags.CurrentTrace = 2;
  // The close box resets the current trace too, and closes the window for good.
  form->close();  // the close box
  EXPECT_EQ(flags.CurrentTrace, 1);
  EXPECT_TRUE(form->closedForGood());
}

// A picture of the window with three traces for the eye, when LOBIREX_SHOTS names a folder
// (run under X with QT_QPA_PLATFORM=xcb to see the real window).
TEST_F(FrmDataTest, Picture) {
  const char* shots = std::getenv("LOBIREX_SHOTS");
  if (shots == nullptr) GTEST_SKIP() << "LOBIREX_SHOTS not set";
  const auto save = [this, shots](const char* name) {
    QApplication::processEvents();
    QPixmap picture;
    // Under xcb the screen area of the frame is grabbed, decorations included; elsewhere the
    // widget draws itself.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
      QTest::qWait(200);
      const QRect r = form->frameGeometry();
      picture = form->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
      picture = form->grab();
    }
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(shots) + "/" + name + ".png"));
  };
  // Without traces most items are greyed.
  form->activate();
  save("frmDataEmpty");
  traces({361, 181, 3601});
  table().traces[1].TraceFile =
      "/home/user/measurements/2026-12/antenna_A/horizontal/E-plane_10GHz.pdt";
  table().traces[2].TraceFile = "/home/user/data/v.pdt";
  table().traces[2].TraceAngleOffset = -2.5f;
  table().traces[3].TraceFile = "/home/user/clip/クリップボード.txt _*";
  table().traces[3].TraceAmpCol = 3;
  flags.CurrentTrace = 2;
  form->activate();
  save("frmData");
  // A letter that two items share marks the first of them.
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->grid().table().setFocus();
  QTest::keyClick(&form->grid().table(), Qt::Key_T, Qt::AltModifier);
  save("frmDataMarked");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The long name of trace 1 is shown shortened with "...".
  EXPECT_TRUE(cell(1, 1).contains("..."));
  // The read-position dialog over a preview.
  files.pushAnswer(file("a.pdt", kThreePoints));
  // Saves pictures of the read-position and count dialogs, then cancels the count so nothing is
  // stored.
  shows.push([shots](QDialog& d) {
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QString::fromLocal8Bit(shots) + "/frmDataLoc.png"));
    click(d, "cmdOK");
  });
  shows.push([shots](QDialog& d) {
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QString::fromLocal8Bit(shots) + "/frmDataPnum.png"));
    click(d, "CancelButton");
  });
  form->action("mnuDataInput")->trigger();
}

}  // namespace
}  // namespace lobirex::data
