// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/legend_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/graph_file.h"
#include "core/graph_file_slots.h"
#include "platform/ui/field_check.h"
#include "support/scripted_services.h"

namespace lobirex::series {
namespace {

using core::LegendEntry;

// The texts of entries 1..LegendCount.
std::vector<std::string> texts(const core::Axis& a) {
  std::vector<std::string> out;
  // Entries are numbered from 1, so the loop reads legendEntries[1] through
  // legendEntries[LegendCount] and never reads slot 0.
  for (int k = 1; k <= a.LegendCount; ++k) out.push_back(a.legendEntries[k].LegendEntryText);
  return out;
}

// Setting LegendCount to 0 first makes the list start empty, so each test gets exactly n entries,
// "e1" to "en", each with the shown flag kTrue.
void fill(core::Axis& a, int n) {
  a.LegendCount = 0;
  for (int k = 1; k <= n; ++k) appendLegendEntry(a, {"e" + std::to_string(k), core::kTrue});
}

class LegendCommandsTest : public ::testing::Test {
 protected:
  // The commands work on the axis that EditAxisIndex names, so axis() must return doc->axes[2] to
  // match this 2.
  LegendCommandsTest() { flags.EditAxisIndex = 2; }
  core::Axis& axis() { return doc->axes[2]; }
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::DialogFlags flags;
  LegendWindowState state;
  ui::ScriptedMessageService msgs;
  // Members are built in declaration order, so cmd comes last: doc, flags, state and msgs must
  // exist before it binds references to them.
  LegendCommands cmd{*doc, flags, state, msgs};
};

// Trace from five entries: removing 2..3 leaves e1,e4,e5. Inserting at row 1 shifts the rest down.
// A row past the count appends, both for insert and for paste. Pasting on an occupied row replaces
// that entry and keeps the count.
TEST(LegendEntryOperations, ChangeTheListByPlace) {
  core::Axis a;
  fill(a, 5);
  removeLegendEntries(a, 2, 3);
  EXPECT_EQ(texts(a), (std::vector<std::string>{"e1", "e4", "e5"}));
  // Only row 3 holds an entry, so the range 3..9 removes e5 alone.
  removeLegendEntries(a, 3, 9);  // clamped to the entries
  EXPECT_EQ(texts(a), (std::vector<std::string>{"e1", "e4"}));
  insertLegendEntry(a, 1, {"x", 0});
  EXPECT_EQ(texts(a), (std::vector<std::string>{"x", "e1", "e4"}));
  EXPECT_EQ(a.legendEntries[1].LegendEntryShown, 0);
  insertLegendEntry(a, 40, {"y", -1});  // an empty row appends
  pasteLegendEntry(a, 60, {"z", -1});
  EXPECT_EQ(texts(a), (std::vector<std::string>{"x", "e1", "e4", "y", "z"}));
  pasteLegendEntry(a, 2, {"p", 0});
  EXPECT_EQ(texts(a), (std::vector<std::string>{"x", "p", "e4", "y", "z"}));
  // Row 6 is past LegendCount 5, so the change is refused and reported as false.
  EXPECT_FALSE(changeLegendEntry(a, 6, {"q", 0}));
}

// Appending stops at 100. The 100th is accepted and the 101st refused. Inserting into a full list
// shifts every entry down one and drops the entry at row 100, so e99 ends at row 100 and e100 is
// lost.
TEST(LegendEntryOperations, HundredEntriesAreTheLimit) {
  core::Axis a;
  fill(a, 99);
  EXPECT_TRUE(appendLegendEntry(a, {"e100", -1}));
  EXPECT_FALSE(appendLegendEntry(a, {"e101", -1}));
  EXPECT_EQ(a.LegendCount, 100);
  insertLegendEntry(a, 1, {"b", -1});  // the old entry 100 drops out
  EXPECT_EQ(a.LegendCount, 100);
  EXPECT_EQ(a.legendEntries[1].LegendEntryText, "b");
  EXPECT_EQ(a.legendEntries[2].LegendEntryText, "e1");
  EXPECT_EQ(a.legendEntries[100].LegendEntryText, "e99");
}

// Each case gives legendItems a moment, an entry count, the current row, the multi-select flag and
// whether the buffer is filled. At activation the buffer does not enable insert or paste. A row
// past the count leaves only add, plus insert and paste when allowed. A multi-select value of -1
// turns off change, cut and copy but keeps remove. A count of 100 turns off add.
TEST(LegendItemsTest, EveryMoment) {
  struct Case {
    LegendMoment moment;
    int count, row;
    std::int16_t multi;
    bool buffer;
    LegendItems expected;
  };
  // add, change, remove, cut, copy, insert, paste
  const Case cases[] = {
      {LegendMoment::Activation, 3, 2, 0, true, {true, true, true, true, true, false, false}},
      {LegendMoment::Activation, 3, 4, 0, true, {true, false, false, false, false, false, false}},
      {LegendMoment::Activation, 0, 1, 0, false, {true, false, false, false, false, false, false}},
      {LegendMoment::Activation, 100, 1, 0, false, {false, true, true, true, true, false, false}},
      {LegendMoment::SelectionChange,
       5,
       3,
       -1,
       true,
       {true, false, true, false, false, true, true}},
      {LegendMoment::SelectionChange, 5, 3, 0, false, {true, true, true, true, true, false, false}},
      {LegendMoment::SelectionChange,
       5,
       6,
       -1,
       true,
       {true, false, false, false, false, true, true}},
      {LegendMoment::Input, 100, 100, 0, false, {false, true, true, true, true, false, false}},
      {LegendMoment::Input, 1, 1, 0, false, {true, true, true, true, true, false, false}},
      {LegendMoment::Removal, 0, 1, 0, true, {true, false, false, false, false, true, true}},
      {LegendMoment::Removal, 2, 2, 0, false, {true, true, true, true, true, false, false}},
      {LegendMoment::BufferFilled, 4, 2, 0, false, {true, true, true, true, true, true, true}},
      {LegendMoment::BufferFilled, 0, 1, 0, false, {true, false, false, false, false, true, true}},
      {LegendMoment::Other, 5, 8, 0, true, {true, false, false, false, false, true, true}},
      {LegendMoment::Other, 5, 2, -1, false, {true, false, true, false, false, false, false}},
  };
  // The two SCOPED_TRACE calls tag any failure with the case's moment and count.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.moment));
    SCOPED_TRACE(c.count);
    EXPECT_EQ(legendItems(c.moment, c.count, c.row, c.multi, c.buffer), c.expected);
  }
}

// With Shift down, selecting 3..9 sets MultiSelect to -1. The question names 3 to 5 because the
// range is clamped to the five entries. After OK, e1 and e2 remain and row, first and last all
// become 2. MultiSelect is reset and the data is marked changed, while LegendWindowRow keeps 3,
// the row current when the entries were removed.
TEST_F(LegendCommandsTest, RangeDeletionAsksAboutTheEntriesOnly) {
  fill(axis(), 5);
  cmd.activate();
  cmd.mousePressed(true);
  cmd.selectionChanged(3, 3, 9);
  EXPECT_EQ(flags.MultiSelect, -1);
  EXPECT_FALSE(cmd.view().items.change);
  msgs.pushAnswer(ui::MsgResult::Ok);
  cmd.remove();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "凡例 No.3～5 を、削除してよろしいですか。");
  EXPECT_EQ(msgs.shown()[0].title, "凡例削除");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Question);
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(texts(axis()), (std::vector<std::string>{"e1", "e2"}));
  EXPECT_EQ(cmd.view().row, 2);
  EXPECT_EQ(cmd.view().first, 2);
  EXPECT_EQ(cmd.view().last, 2);
  EXPECT_EQ(flags.MultiSelect, 0);
  EXPECT_EQ(flags.DataDialogChanged, -1);
  EXPECT_EQ(state.LegendWindowRow, 3);
}

// A range that reaches one entry only still names both ends; the row current before the
// Shift press stays current.
TEST_F(LegendCommandsTest, ARangeOverTheLastEntryNamesBothEnds) {
  // Row 5 was current before Shift was pressed, so the range 5..9 keeps row 5 current. After
  // clamping, the range covers one entry, yet the question still writes "5～5".
  fill(axis(), 5);
  cmd.activate();
  cmd.selectionChanged(5, 5, 5);
  cmd.mousePressed(true);
  cmd.selectionChanged(9, 5, 9);
  EXPECT_EQ(cmd.view().row, 5);
  EXPECT_TRUE(cmd.view().items.remove);
  msgs.pushAnswer(ui::MsgResult::Cancel);
  cmd.remove();
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "凡例 No.5～5 を、削除してよろしいですか。");
}

// Without Shift, the range 2..4 is cut back to row 2. Cancelling leaves all four entries and does
// not mark the data changed, but row 2 is still noted in the window state.
TEST_F(LegendCommandsTest, CancelledQuestionKeepsTheListAndNotesTheRow) {
  fill(axis(), 4);
  cmd.activate();
  cmd.selectionChanged(2, 2, 4);  // without Shift: cut back to the current row
  EXPECT_EQ(cmd.view().last, 2);
  EXPECT_EQ(flags.MultiSelect, 0);
  msgs.pushAnswer(ui::MsgResult::Cancel);
  cmd.remove();
  EXPECT_EQ(msgs.shown().at(0).text, "凡例 No.2 を、削除してよろしいですか。");
  EXPECT_EQ(axis().LegendCount, 4);
  EXPECT_EQ(flags.DataDialogChanged, 0);
  EXPECT_EQ(state.LegendWindowRow, 2);
}

// Once the single entry is removed, row 1 holds nothing. Change, remove, cut and copy turn off,
// and a second remove shows no question, so the box count stays 1.
TEST_F(LegendCommandsTest, DeletingTheOnlyEntryDisablesTheSixItems) {
  fill(axis(), 1);
  cmd.activate();
  msgs.pushAnswer(ui::MsgResult::Ok);
  cmd.remove();
  EXPECT_EQ(axis().LegendCount, 0);
  EXPECT_EQ(cmd.view().row, 1);
  const LegendItems i = cmd.view().items;
  EXPECT_FALSE(i.change || i.remove || i.cut || i.copy);
  EXPECT_TRUE(i.add);
  cmd.remove();  // nothing at the current row: no question
  EXPECT_EQ(msgs.shown().size(), 1u);
}

// Cutting row 2 takes entry 2 with its shown flag of 0 and records 2 in EditLegendNo. Inserting it
// back at row 2 makes the whole axis equal to the saved copy. The buffer lasts past the insert and
// is cleared by the next activate, after which insert changes nothing.
TEST_F(LegendCommandsTest, CutThenInsertRestoresTheList) {
  fill(axis(), 5);
  axis().legendEntries[2].LegendEntryShown = 0;
  const core::Axis before = axis();
  state.LegendWindowRow = 2;
  cmd.activate();
  cmd.cut();
  EXPECT_EQ(texts(axis()), (std::vector<std::string>{"e1", "e3", "e4", "e5"}));
  EXPECT_EQ(cmd.view().row, 2);
  EXPECT_TRUE(cmd.view().items.insert && cmd.view().items.paste);
  EXPECT_EQ(flags.EditLegendNo, 2);
  cmd.insert();
  EXPECT_EQ(axis(), before);
  EXPECT_TRUE(cmd.view().items.insert);  // the buffer stays usable
  cmd.activate();                        // and ends at the next activation
  EXPECT_FALSE(cmd.view().items.insert || cmd.view().items.paste);
  cmd.insert();
  EXPECT_EQ(axis(), before);
}

// Copying marks the data changed. On row 9, past the three entries, insert and paste each append
// the copied e1 and the current row stays 9. Pasting on row 2 then replaces e2 with e1.
TEST_F(LegendCommandsTest, InsertAndPasteOnAnEmptyRowAppend) {
  fill(axis(), 3);
  cmd.activate();
  cmd.copy();
  EXPECT_EQ(flags.DataDialogChanged, -1);  // although nothing changed
  cmd.selectionChanged(9, 9, 9);
  EXPECT_FALSE(cmd.view().items.remove);
  EXPECT_TRUE(cmd.view().items.insert);
  cmd.insert();
  cmd.paste();
  EXPECT_EQ(texts(axis()), (std::vector<std::string>{"e1", "e2", "e3", "e1", "e1"}));
  EXPECT_EQ(cmd.view().row, 9);  // the selection does not move
  cmd.selectionChanged(2, 2, 2);
  cmd.paste();
  EXPECT_EQ(texts(axis()), (std::vector<std::string>{"e1", "e1", "e3", "e1", "e1"}));
}

// At 99 entries add is still on. After the 100th entry and inputDone(true), the row and the window
// state move to 100, add turns off and stays off on the next activation.
TEST_F(LegendCommandsTest, InputAtNinetyNineAndAtHundred) {
  fill(axis(), 99);
  axis().LegendShown = 0;
  cmd.activate();
  EXPECT_TRUE(cmd.view().items.add);
  appendLegendEntry(axis(), {"last", -1});  // what the entry dialog's OK does
  cmd.inputDone(true);
  EXPECT_EQ(cmd.view().row, 100);
  EXPECT_EQ(state.LegendWindowRow, 100);
  EXPECT_FALSE(cmd.view().items.add);
  EXPECT_TRUE(cmd.view().items.change);
  cmd.activate();
  EXPECT_FALSE(cmd.view().items.add);
}

// setLegendShown marks the data changed on every call, even when the value is the same.
// dialogDone(false) notes row 7 without marking a change. exit() resets the noted row to 1.
TEST_F(LegendCommandsTest, ShownSwitchAndDialogsNoteTheirRow) {
  cmd.activate();
  cmd.setLegendShown(false);
  EXPECT_EQ(axis().LegendShown, 0);
  EXPECT_EQ(flags.DataDialogChanged, -1);
  flags.DataDialogChanged = 0;
  cmd.setLegendShown(false);  // again: marked although nothing changed
  EXPECT_EQ(flags.DataDialogChanged, -1);
  flags.DataDialogChanged = 0;
  cmd.selectionChanged(7, 7, 7);
  cmd.dialogDone(false);
  EXPECT_EQ(state.LegendWindowRow, 7);
  EXPECT_EQ(flags.DataDialogChanged, 0);
  cmd.exit();
  EXPECT_EQ(state.LegendWindowRow, 1);
}

// An axis whose record leaves `room` bytes of its slot.
void nearlyFull(core::Axis& a, std::size_t room) {
  // The single empty-text entry is padded with 'a' so the record fills the slot up to room bytes;
  // the ASSERT shows each added character takes one byte. The record without padding plus room
  // must not exceed kAxisSlot.
  a.AxisKind = core::stored(core::AxisKind::Rect);
  fill(a, 1);
  a.legendEntries[1].LegendEntryText.clear();
  const std::size_t used = core::axisRecordBytes(a);
  a.legendEntries[1].LegendEntryText.assign(core::kAxisSlot - used - room, 'a');
  ASSERT_EQ(core::axisRecordBytes(a), core::kAxisSlot - room);
}

// A record exactly kAxisSlot long is written, and one byte more is refused.
// axisRecordStillFits(old, new) takes a change to a record that is still over the slot when it is
// shorter than before. Two bytes over, shrunk to one byte over, passes; the reverse does not.
TEST(AxisRecordTest, TheWriterSavesExactlyWhatFits) {
  auto doc = std::make_unique<core::Document>();
  doc->AxisCount = 1;
  nearlyFull(doc->axes[1], 0);
  EXPECT_TRUE(core::graphFileImage(*doc).ok());
  doc->axes[1].legendEntries[1].LegendEntryText += "a";
  EXPECT_FALSE(core::graphFileImage(*doc).ok());
  EXPECT_FALSE(core::axisRecordStillFits(core::Axis(), doc->axes[1]));
  // A change that frees room is kept even where the record was already too long.
  doc->axes[1].legendEntries[1].LegendEntryText += "a";
  core::Axis shorter = doc->axes[1];
  shorter.legendEntries[1].LegendEntryText.pop_back();
  ASSERT_GT(core::axisRecordBytes(shorter), core::kAxisSlot);
  EXPECT_TRUE(core::axisRecordStillFits(doc->axes[1], shorter));
  EXPECT_FALSE(core::axisRecordStillFits(shorter, doc->axes[1]));
}

// An empty entry takes 4 bytes, so after appending one the record is exactly full. Inserting the
// copied empty entry would add 4 bytes, so it is refused with the input error and the count stays
// 2. Pasting it over itself keeps the size and fits. Pasting the long entry 1 over the empty one
// would nearly double the record, so it is refused: entry 2 stays empty and, with the flag reset
// at 299, nothing marks the data changed.
TEST_F(LegendCommandsTest, InsertAndPasteThatOverflowTheAxisRecordAreRefused) {
  nearlyFull(axis(), 4);
  appendLegendEntry(axis(), {"", -1});  // 4 bytes: count and flag
  ASSERT_EQ(core::axisRecordBytes(axis()), core::kAxisSlot);
  state.LegendWindowRow = 2;
  cmd.activate();
  cmd.copy();
  cmd.insert();  // one more empty entry: 4 bytes too many
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, ui::kInputErrorText);
  EXPECT_EQ(msgs.shown()[0].title, ui::kInputErrorTitle);
  EXPECT_EQ(axis().LegendCount, 2);
  cmd.paste();  // replaces the empty entry by itself: fits
  EXPECT_EQ(msgs.shown().size(), 1u);

  cmd.selectionChanged(1, 1, 1);
  cmd.copy();
  cmd.selectionChanged(2, 2, 2);
  flags.DataDialogChanged = 0;
  cmd.paste();  // the long text in place of the empty one
  EXPECT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(axis().legendEntries[2].LegendEntryText, "");
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

}  // namespace
}  // namespace lobirex::series
