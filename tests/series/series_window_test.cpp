// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/name_tables.h"
#include "platform/ui/command_table.h"
#include "series/series_window_commands.h"
#include "support/scripted_services.h"

namespace lobirex::series {
namespace {

// A document whose series are all told apart by their copied fields and their smoothing.
class SeriesWindowTest : public ::testing::Test {
 protected:
  // SetUp derives every field from the series number s, so each record differs. For example, s = 4
  // gives axis 4, width 0.1 × 5 = 0.5, colour 4, marker 4, smoothing on (even), smoothing count 4
  // and no dB conversion. s = 6 gives dB conversion on. The line colour equals s, which is how
  // later tests tell the copied fields of each series apart.
  void SetUp() override {
    for (int s = 1; s <= core::kMaxSeries; ++s) {
      core::SeriesStyle& st = series(s);
      st.SeriesAxisNo = static_cast<std::int16_t>(s % 11);
      st.SeriesLineWidth = 0.1f * static_cast<float>(s % 20 + 1);
      st.SeriesLineColor = static_cast<core::ColorRef>(s);
      st.SeriesMarkerType = static_cast<std::int16_t>(s % 6);
      st.SeriesSmoothing = s % 2 == 0 ? core::kTrue : core::kFalse;
      st.SeriesSmoothNum = static_cast<std::int16_t>(s);
      st.SeriesDbToLinear = s % 3 == 0 ? core::kTrue : core::kFalse;
    }
    // Every value as its field shows it, so a store changes nothing by rounding.
    for (int s = 1; s <= core::kMaxSeries; ++s) {
      ScatterValues::ShowSeries(series(s)).StoreSeries(series(s));
    }
    // The activate call comes after the table is settled, so the window starts at series 1 with a
    // backup that already holds the round-tripped values.
    state.activate();
  }
  // The index is the series number. SetUp fills places 1 to kMaxSeries and leaves place 0 as
  // constructed.
  core::SeriesStyle& series(int s) { return doc->series[static_cast<std::size_t>(s)]; }
  // Returns a copy of the whole table, so it can be compared after later edits.
  SeriesTable snapshot() const { return doc->series; }

  // The doc member is declared before state on purpose: members are built in declaration order,
  // and state binds a reference to *doc.
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  SeriesWindowState state{*doc};
  ui::ScriptedMessageService msgs;
};

// The select and copy calls before activate fill the buffer; activate then goes back to series 1
// and empties it again.
TEST_F(SeriesWindowTest, OpeningShowsSeriesOneWithAnEmptyBuffer) {
  ASSERT_FALSE(state.select(9).has_value());
  ASSERT_FALSE(state.copy().has_value());
  EXPECT_TRUE(state.bufferFilled());
  state.activate();
  EXPECT_EQ(state.CurrentSeries(), 1);
  EXPECT_EQ(state.fields(), ScatterValues::ShowSeries(series(1)));
  EXPECT_FALSE(state.bufferFilled());
}

TEST_F(SeriesWindowTest, ARefusedStoreChangesNothing) {
  series(4).SeriesLineWidth = 0.04f;  // shows "0.0", which its own check refuses
  state.activate();
  // This select only stores the still valid fields of series 1. The next select has to store
  // series 4's refused width.
  ASSERT_FALSE(state.select(4).has_value());
  const SeriesTable before = snapshot();
  const ScatterValues fields = state.fields();
  // Each of select, ok, copy, cut and insert stores the shown fields first. On refusal each
  // returns the refused field's name and leaves the current series, the fields, the table and the
  // buffer untouched.
  EXPECT_EQ(state.select(5), FieldError{"cmbLineWidth"});
  EXPECT_EQ(state.ok(), FieldError{"cmbLineWidth"});
  EXPECT_EQ(state.copy(), FieldError{"cmbLineWidth"});
  EXPECT_EQ(state.cut(), FieldError{"cmbLineWidth"});
  EXPECT_EQ(state.insert(), FieldError{"cmbLineWidth"});
  EXPECT_EQ(state.CurrentSeries(), 4);
  EXPECT_EQ(state.fields(), fields);
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(state.bufferFilled());

  state.fields().cmbLineWidth = "0.5";
  state.fields().txtAngScale = "0";
  // With the width now valid, the refused angle scale text "0" is the field reported, and the
  // table still stays as it was.
  EXPECT_EQ(state.select(5), FieldError{"txtAngScale"});
  EXPECT_EQ(snapshot(), before);
}

// Runs once by cut and once by delete at the last place, 100. Nothing moves in from below, so
// place 100 takes the default copied record while its smoothing count stays 100. Only cut fills
// the buffer, and cancel puts the table back before the next pass.
TEST_F(SeriesWindowTest, CutAndDeleteAtOneHundredGiveItTheDefaultRecord) {
  for (bool viaDelete : {false, true}) {
    state.activate();
    ASSERT_FALSE(state.select(100).has_value());
    const SeriesTable before = snapshot();
    if (viaDelete) {
      EXPECT_TRUE(state.del(msgs));
    } else {
      ASSERT_FALSE(state.cut().has_value());
    }
    for (int s = 1; s < 100; ++s) EXPECT_EQ(series(s), before[static_cast<std::size_t>(s)]);
    EXPECT_EQ(copiedFields(series(100)), kDefaultCopyRecord);
    EXPECT_EQ(series(100).SeriesSmoothNum, 100);
    EXPECT_EQ(state.fields().cmbDataNo, "100");
    EXPECT_EQ(state.bufferFilled(), !viaDelete);
    state.cancel();
  }
}

// At the last place, insert overwrites place 100 with the buffer instead of moving records down,
// so places 1 to 99 stay as they were.
TEST_F(SeriesWindowTest, InsertAtOneHundredReplacesItByTheBuffer) {
  ASSERT_FALSE(state.select(7).has_value());
  ASSERT_FALSE(state.copy().has_value());
  ASSERT_FALSE(state.select(100).has_value());
  const SeriesTable before = snapshot();
  ASSERT_FALSE(state.insert().has_value());
  for (int s = 1; s < 100; ++s) EXPECT_EQ(series(s), before[static_cast<std::size_t>(s)]);
  EXPECT_EQ(copiedFields(series(100)), copiedFields(series(7)));
  EXPECT_EQ(series(100).SeriesSmoothNum, 100);
}

// Cut at 42 moves 43 to 100 up by one and puts the default record in 100. Insert at 42 moves 42 to
// 99 back down, pushing that default out of 100, and puts the cut record in 42. The whole table
// then equals the one taken before.
TEST_F(SeriesWindowTest, CutThenInsertPutsEverySeriesBack) {
  ASSERT_FALSE(state.select(42).has_value());
  const SeriesTable before = snapshot();
  ASSERT_FALSE(state.cut().has_value());
  EXPECT_EQ(copiedFields(series(42)), copiedFields(before[43]));
  ASSERT_FALSE(state.insert().has_value());
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.fields(), ScatterValues::ShowSeries(before[42]));
}

// Paste only changes the shown copied fields, so ok is needed to store them. Smoothing, its count
// and both conversions stay those of series 5.
TEST_F(SeriesWindowTest, PasteKeepsSmoothingAndConversionsOfTheTarget) {
  ASSERT_FALSE(state.select(2).has_value());
  ASSERT_FALSE(state.copy().has_value());
  ASSERT_FALSE(state.select(5).has_value());
  const core::SeriesStyle five = series(5);
  state.paste();
  ASSERT_FALSE(state.ok().has_value());
  EXPECT_EQ(copiedFields(series(5)), copiedFields(series(2)));
  EXPECT_EQ(series(5).SeriesSmoothing, five.SeriesSmoothing);
  EXPECT_EQ(series(5).SeriesSmoothNum, five.SeriesSmoothNum);
  EXPECT_EQ(series(5).SeriesDbToLinear, five.SeriesDbToLinear);
  EXPECT_EQ(series(5).SeriesRadToDeg, five.SeriesRadToDeg);
}

// Series 4 is even (smoothing on) and series 5 is odd (off). After the cut, the fields show the
// former series 5's width, marker and fill state, but the smoothing box keeps the value of place
// 4.
TEST_F(SeriesWindowTest, CutKeepsTheSmoothingShownForTheSeriesNumber) {
  ASSERT_FALSE(state.select(4).has_value());
  ASSERT_TRUE(state.fields().chkSmoothing);
  ASSERT_FALSE(series(5).SeriesSmoothing == core::kTrue);
  const core::SeriesStyle five = series(5);
  ASSERT_FALSE(state.cut().has_value());
  EXPECT_TRUE(state.fields().chkSmoothing);
  EXPECT_EQ(state.fields().cmbLineWidth, ScatterValues::widthText(five.SeriesLineWidth));
  EXPECT_EQ(state.fields().cmbMarkerType, core::MarkerTypeName(five.SeriesMarkerType));
  EXPECT_EQ(state.fillEnabled(), ScatterValues::fillEnabled(five.SeriesMarkerType));
  ASSERT_FALSE(state.ok().has_value());
  EXPECT_EQ(series(4).SeriesSmoothing, core::kTrue);
  EXPECT_EQ(series(4).SeriesLineColor, five.SeriesLineColor);
}

// The unstored edit "77" survives the refused delete, because del stores nothing when the question
// is answered Cancel.
TEST_F(SeriesWindowTest, DeleteAnsweredCancelChangesNothing) {
  ASSERT_FALSE(state.select(3).has_value());
  state.fields().cmbDataNo = "77";
  const SeriesTable before = snapshot();
  msgs.pushAnswer(ui::MsgResult::Cancel);
  EXPECT_FALSE(state.del(msgs));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(state.fields().cmbDataNo, "77");
  ASSERT_EQ(msgs.shown().size(), 1u);
  const ui::MessageRequest& q = msgs.shown()[0];
  EXPECT_EQ(q.text, "系列 No.3 を、削除してよろしいですか。");
  EXPECT_EQ(q.title, "系列削除");
  EXPECT_EQ(q.icon, ui::MsgIcon::Question);
  EXPECT_EQ(q.buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(q.defaultButton, 1);
}

// Runs the same chain of edits twice, undoing it by cancel on the first pass and keeping it by ok
// on the second.
TEST_F(SeriesWindowTest, CancelRestoresEverySeriesAndOkKeepsTheEdits) {
  for (bool accept : {false, true}) {
    state.activate();
    const SeriesTable opened = snapshot();
    ASSERT_FALSE(state.select(3).has_value());
    state.fields().cmbLineWidth = "2.5";
    state.fields().chkSmoothing = true;
    ASSERT_FALSE(state.select(7).has_value());
    state.fields().cmbAxisNo = "なし";
    // The cut stores series 7's axis edit before it removes the record.
    ASSERT_FALSE(state.cut().has_value());
    ASSERT_FALSE(state.select(3).has_value());
    ASSERT_FALSE(state.insert().has_value());
    // The delete takes out the record the insert just put at 3, moving the others back up, so
    // place 3 holds its own edits again.
    ASSERT_TRUE(state.del(msgs));
    ASSERT_FALSE(state.select(7).has_value());
    if (!accept) {
      state.cancel();
      EXPECT_EQ(snapshot(), opened);
      continue;
    }
    ASSERT_FALSE(state.ok().has_value());
    EXPECT_NE(snapshot(), opened);
    // The cut series 7 went into place 3 by the insert and out again by the delete: 3 holds
    // its own edits, and the series after 6 are the former 8, 9, ...
    EXPECT_EQ(series(3).SeriesLineWidth, 2.5f);
    EXPECT_EQ(series(3).SeriesSmoothing, core::kTrue);
    EXPECT_EQ(series(7).SeriesLineColor, opened[8].SeriesLineColor);
    EXPECT_EQ(copiedFields(series(100)), kDefaultCopyRecord);
    // A new activate takes its backup from the stored table, so cancel would now return to the
    // accepted edits.
    state.activate();
    EXPECT_EQ(state.SeriesBackup(), snapshot());
  }
}

// The popup's items, run by name through the table the window's commands fill, at series 4
// with series 2 in the buffer and series after 4 to tell the edits apart: Insert moves them
// down where Paste leaves them, Cut moves them up and Delete asks first. The line colour tells
// the copied fields of each series apart; the smoothing count stays with the number.
TEST_F(SeriesWindowTest, PopupItemsRunTheirOwnListEdits) {
  // A window port that reads and shows nothing, because the test drives state.fields() directly.
  // stored lets a command go on only when no field was refused.
  struct Window final : SeriesWindowPort {
    void readFields() override {}
    void showFields() override {}
    bool stored(const std::optional<FieldError>& error) override { return !error; }
  };
  struct Case {
    const char* item;
    std::vector<core::ColorRef> colors;  // the line colours of series 3, 4, 5, 6 and 100
    std::size_t questions;
  };
  // For mnuIns the buffer holds series 2 (colour 2), which goes into place 4. Places 4 and 5 get
  // former 4 and 5, and 100 gets former 99, hence {3, 2, 4, 5, 99}. mnuCut and mnuDel both leave
  // {3, 5, 6, 7, black}.
  const Case cases[] = {
      {"mnuCut", {3, 5, 6, 7, core::kBlack}, 0}, {"mnuCopy", {3, 4, 5, 6, 100}, 0},
      {"mnuIns", {3, 2, 4, 5, 99}, 0},           {"mnuPaste", {3, 2, 5, 6, 100}, 0},
      {"mnuDel", {3, 5, 6, 7, core::kBlack}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Each case starts from the table as opened, whatever the previous case's command did.
    state.cancel();  // every series as the window opened on it
    state.activate();
    msgs.clear();
    Window window;
    SeriesWindowCommands commands(state, msgs, window);
    ui::CommandTable table;
    commands.attach(table);
    ASSERT_FALSE(state.select(2).has_value());
    ASSERT_FALSE(state.copy().has_value());
    ASSERT_FALSE(state.select(4).has_value());
    ASSERT_TRUE(table.run(c.item));
    std::vector<core::ColorRef> colors;
    for (int s : {3, 4, 5, 6, 100}) colors.push_back(series(s).SeriesLineColor);
    EXPECT_EQ(colors, c.colors);
    EXPECT_EQ(msgs.shown().size(), c.questions);
    // Whatever the command, the smoothing counts stay with their places.
    EXPECT_EQ(series(4).SeriesSmoothNum, 4);
    EXPECT_EQ(series(5).SeriesSmoothNum, 5);
    EXPECT_EQ(state.CurrentSeries(), 4);
    // After each command the window shows the stored record now at place 4.
    EXPECT_EQ(state.fields(), ScatterValues::ShowSeries(series(4)));
  }
}

// Each character measures 10, so the 32-character path measures 320, over the 250 given. Its
// folder names become "...", keeping the drive and the file name: 26 characters, 260, below the
// 300 the test allows. "C:\a.dat" measures 80 and stays whole.
TEST(TraceListRows, ShortensPathsToTheColumnWidth) {
  auto doc = std::make_unique<core::Document>();
  // Traces are numbered from 1, and TraceCount gives one row each.
  doc->TraceCount = 2;
  doc->traces[1].TraceFile = R"(C:\data\antenna\horn\pattern.dat)";
  doc->traces[1].TraceAngleCol = 1;
  doc->traces[1].TraceAmpCol = 12;
  doc->traces[2].TraceFile = R"(C:\a.dat)";
  const core::TextWidthMeasure measure = [](std::string_view s) {
    return 10.0 * static_cast<double>(s.size());
  };
  const std::vector<TraceListRow> rows = traceListRows(*doc, measure, 250.0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].file, R"(C:\...\...\...\pattern.dat)");
  EXPECT_LT(measure(rows[0].file), 300.0);
  EXPECT_EQ(rows[0].ica, "1");
  EXPECT_EQ(rows[0].icr, "12");
  EXPECT_EQ(rows[1].file, R"(C:\a.dat)");
}

}  // namespace
}  // namespace lobirex::series
