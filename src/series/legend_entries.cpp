// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/legend_entries.h"

#include <algorithm>
#include <cstddef>

#include "core/graph_file_slots.h"
#include "platform/ui/field_check.h"

namespace lobirex::series {

namespace {

// Entry k is read and written at index k of the table as it stands, with no range check. The entry
// numbers used here run from 1, and the callers keep k within the table.
core::LegendEntry& entryAt(core::Axis& axis, int k) {
  return axis.legendEntries[static_cast<std::size_t>(k)];
}

// A stored LegendCount below 0 reads as 0, and one above kMaxLegendEntries reads as that maximum.
// Every loop and bound in this file goes through this value.
int entryCount(const core::Axis& axis) {
  return std::clamp<int>(axis.LegendCount, 0, core::kMaxLegendEntries);
}

}  // namespace

// With n entries the new one goes to place n + 1 and the count becomes n + 1. For example, 3
// entries puts the entry at place 4 and sets the count to 4. On a full table nothing is written.
bool appendLegendEntry(core::Axis& axis, const core::LegendEntry& entry) {
  const int n = entryCount(axis);
  if (n >= core::kMaxLegendEntries) return false;
  entryAt(axis, n + 1) = entry;
  axis.LegendCount = static_cast<std::int16_t>(n + 1);
  return true;
}

// An n of 0, a negative n or an n above the count fails without writing. pasteLegendEntry relies
// on this failure to tell a missing entry apart.
bool changeLegendEntry(core::Axis& axis, int n, const core::LegendEntry& entry) {
  if (n < 1 || n > entryCount(axis)) return false;
  entryAt(axis, n) = entry;
  return true;
}

// first and last are clamped to 1..count before the removal. Example: with 5 entries, removing
// 2..3 moves 4 to 2 and 5 to 3, and the count becomes 3. Removing 4..9 clamps last to 5, copies
// nothing and also leaves 3 entries.
void removeLegendEntries(core::Axis& axis, int first, int last) {
  int count = entryCount(axis);
  first = std::max(first, 1);
  last = std::min(last, count);
  if (first > last) return;
  const int removed = last - first + 1;
  // The copy runs upward and reads from a higher place each time, so every source is read before
  // anything overwrites it.
  for (int k = first; k + removed <= count; ++k) entryAt(axis, k) = entryAt(axis, k + removed);
  count -= removed;
  axis.LegendCount = static_cast<std::int16_t>(count);
}

// An n above the count appends, and does nothing when the table is full. An n of 0 or less is
// treated as 1.
void insertLegendEntry(core::Axis& axis, int n, const core::LegendEntry& entry) {
  const int count = entryCount(axis);
  if (n > count) {
    appendLegendEntry(axis, entry);
    return;
  }
  n = std::max(n, 1);
  // c is the new count, capped at the maximum. On a full table the loop copies the second-last
  // entry over the last one, so the old last entry is lost.
  const int c = std::min(count + 1, core::kMaxLegendEntries);
  // The copy runs downward so that no entry is overwritten before it has moved. Example: with 3
  // entries and n = 2, place 3 goes to 4, then 2 goes to 3, the entry lands at 2 and the count
  // becomes 4.
  for (int k = c - 1; k >= n; --k) entryAt(axis, k + 1) = entryAt(axis, k);
  entryAt(axis, n) = entry;
  axis.LegendCount = static_cast<std::int16_t>(c);
}

void pasteLegendEntry(core::Axis& axis, int n, const core::LegendEntry& entry) {
  // An n from 1 to the count replaces that entry. An n above the count appends. An n below 1 does
  // nothing.
  if (!changeLegendEntry(axis, n, entry) && n > entryCount(axis)) appendLegendEntry(axis, entry);
}

// 入力 goes off only once the count reaches the maximum. A row past the last entry, such as an empty
// grid row, leaves change, remove, cut and copy off.
LegendItems legendItems(LegendMoment moment, int count, int row, std::int16_t multiSelect,
                        bool bufferUsable) {
  LegendItems items;
  items.add = count < core::kMaxLegendEntries;
  const bool onEntry = row >= 1 && row <= count;
  // Activation, an input and a removal leave exactly one row selected.
  const bool single = multiSelect == 0 || moment == LegendMoment::Activation ||
                      moment == LegendMoment::Input || moment == LegendMoment::Removal;
  // 削除 is the one item that stays on for a range of rows. Change, cut and copy need a single
  // selected row.
  items.remove = onEntry;
  items.change = items.cut = items.copy = onEntry && single;
  // BufferFilled always enables 挿入 and 貼り付け, and Activation always disables them. Every other
  // moment follows bufferUsable.
  const bool buffer =
      moment == LegendMoment::BufferFilled || (moment != LegendMoment::Activation && bufferUsable);
  items.insert = items.paste = buffer;
  return items;
}

// Example: first 3, last 5 and range give "凡例 No.3～5 を、削除してよろしいですか。". Without range only "凡例 No.3"
// is named.
ui::MessageRequest legendDeleteQuestion(int first, int last, bool range) {
  ui::MessageRequest r;
  r.text = "凡例 No." + std::to_string(first);
  if (range) r.text += "～" + std::to_string(last);
  r.text += " を、削除してよろしいですか。";
  r.title = "凡例削除";
  r.icon = ui::MsgIcon::Question;
  r.buttons = ui::MsgButtons::OkCancel;
  return r;
}

LegendCommands::LegendCommands(core::Document& doc, core::DialogFlags& flags,
                               LegendWindowState& state, ui::MessageService& messages)
    : m_doc(doc), m_flags(flags), m_state(state), m_messages(messages) {}

core::Axis& LegendCommands::axis() {
  // EditAxisIndex is clamped to 1..kMaxAxes and used directly as the index into doc.axes. The axis
  // is looked up again on each call, so a new EditAxisIndex takes effect at the next command.
  const int a = std::clamp<int>(m_flags.EditAxisIndex, 1, core::kMaxAxes);
  return m_doc.axes[static_cast<std::size_t>(a)];
}

int LegendCommands::count() {
  return entryCount(axis());
}

void LegendCommands::selectOne(int row, LegendMoment moment) {
  // The row is clamped to the grid's entry rows, not to the entries, so it may be an empty row.
  // The anchor moves here too, so a later Shift range extends from this row.
  row = std::clamp(row, 1, kLegendGridRows - 1);
  m_flags.MultiSelect = core::kFalse;
  m_view.row = m_view.first = m_view.last = m_anchor = row;
  m_view.items = legendItems(moment, count(), row, 0, m_state.bufferUsable);
}

void LegendCommands::activate() {
  // The flag stays false after the activation as well, so later selection changes keep 挿入 and 貼り付け
  // off until a cut or a copy fills the buffer again.
  m_state.bufferUsable = false;
  selectOne(m_state.LegendWindowRow, LegendMoment::Activation);
}

void LegendCommands::mousePressed(bool shift) {
  // selectionChanged arrives after the press and reads this flag to choose between a Shift range
  // and a single row.
  m_state.ShiftOnPress = shift ? core::kTrue : core::kFalse;
}

void LegendCommands::selectionChanged(int row, int first, int last) {
  if (first > last) std::swap(first, last);
  if (m_state.ShiftOnPress == core::kTrue) {
    // A Shift range extends from the row that was current, which stays current.
    m_flags.MultiSelect = first != last ? core::kTrue : core::kFalse;
    // With Shift the anchor is moved into the range and stays unchanged. Example: anchor 5 with
    // range 2..8 gives row 5, and anchor 10 with the same range gives row 8.
    row = std::clamp(m_anchor, first, last);
  } else {
    // Back to the current row: a drag keeps the row of its press current.
    row = std::clamp(row, first, last);
    first = last = m_anchor = row;
    m_flags.MultiSelect = core::kFalse;
  }
  m_view.row = row;
  m_view.first = first;
  m_view.last = last;
  m_view.items = legendItems(LegendMoment::SelectionChange, count(), row, m_flags.MultiSelect,
                             m_state.bufferUsable);
}

void LegendCommands::inputDone(bool accepted) {
  if (!accepted) return;
  // The dialog appended the new entry, so the new last entry becomes the current row. It is also
  // the row used at the next activation.
  changed();
  m_state.LegendWindowRow = count();
  selectOne(count(), LegendMoment::Input);
}

void LegendCommands::changeBegin() {
  // The change dialog reads EditLegendNo to know which entry it edits.
  m_flags.EditLegendNo = static_cast<std::int16_t>(m_view.row);
}

void LegendCommands::changeDone(bool accepted) {
  // The edited row is restored even after Cancel, so the next activation selects it again.
  m_state.LegendWindowRow = m_flags.EditLegendNo;
  if (accepted) changed();
}

void LegendCommands::afterRemoval(int n) {
  const int c = count();
  // The row that held n stays selected if it still holds an entry. Otherwise the last entry is
  // selected, or row 1 when the list is empty. Example: 5 entries with 4..5 removed select row 3.
  selectOne(c == 0 ? 1 : std::min(n, c), LegendMoment::Removal);
}

void LegendCommands::remove() {
  const int c = count();
  // A current row on an empty grid row does nothing at all, and shows no question.
  if (m_view.row > c) return;
  int first = m_view.row;
  int last = m_view.row;
  const bool range = m_flags.MultiSelect == core::kTrue;
  if (range) {
    // A range is clamped to the entries, so the question and the removal agree. Example: 6 entries
    // with rows 4..9 selected ask for and remove No.4～6.
    first = std::min(m_view.first, c);
    last = std::min(m_view.last, c);
  }
  m_flags.EditLegendNo = static_cast<std::int16_t>(first);
  const ui::MsgResult answer = m_messages.show(legendDeleteQuestion(first, last, range));
  // LegendWindowRow is set before the answer is checked, so Cancel also brings the window back at
  // the first row of the range.
  m_state.LegendWindowRow = first;
  if (answer != ui::MsgResult::Ok) return;
  // DataDialogChanged is set only after OK, and before the entries move.
  changed();
  removeLegendEntries(axis(), first, last);
  afterRemoval(first);
}

void LegendCommands::cut() {
  const int n = m_view.row;
  if (n > count()) return;
  m_flags.EditLegendNo = static_cast<std::int16_t>(n);
  // The entry is saved before it is removed, so the buffer holds the cut entry.
  m_state.LegendCopyBuffer = entryAt(axis(), n);
  changed();
  removeLegendEntries(axis(), n, n);
  m_state.bufferUsable = true;
  afterRemoval(n);
  // The items are recomputed as BufferFilled with no multi-selection, because the removal left one
  // row selected.
  m_view.items = legendItems(LegendMoment::BufferFilled, count(), m_view.row, 0, true);
}

void LegendCommands::copy() {
  const int n = m_view.row;
  if (n > count()) return;
  m_flags.EditLegendNo = static_cast<std::int16_t>(n);
  m_state.LegendCopyBuffer = entryAt(axis(), n);
  changed();
  m_state.bufferUsable = true;
  // The selection is left alone, so with a range selected only the current row is copied.
  m_view.items =
      legendItems(LegendMoment::BufferFilled, count(), m_view.row, m_flags.MultiSelect, true);
}

bool LegendCommands::fitsAfter(const core::Axis& changedAxis) {
  if (core::axisRecordStillFits(axis(), changedAxis)) return true;
  // The answer of the error box is ignored. The caller only learns that the change was refused.
  m_messages.show(ui::inputErrorRequest());
  return false;
}

void LegendCommands::insert() {
  placeBuffer(insertLegendEntry);
}

void LegendCommands::paste() {
  placeBuffer(pasteLegendEntry);
}

void LegendCommands::placeBuffer(void (*place)(core::Axis&, int, const core::LegendEntry&)) {
  if (!m_state.bufferUsable) return;
  const int n = m_view.row;
  // The placement is first tried on a copy, so the fit check sees the result. A refusal leaves the
  // document, EditLegendNo and DataDialogChanged untouched.
  core::Axis candidate = axis();
  place(candidate, n, m_state.LegendCopyBuffer);
  if (!fitsAfter(candidate)) return;
  m_flags.EditLegendNo = static_cast<std::int16_t>(n);
  changed();
  // The same function is applied again, now to the real axis, with the same row and the same
  // buffer. It therefore gives the result that was checked.
  place(axis(), n, m_state.LegendCopyBuffer);
  // The selected rows do not move, so after 挿入 the current row shows the inserted entry.
  m_view.items = legendItems(LegendMoment::Other, count(), n, m_flags.MultiSelect, true);
}

void LegendCommands::setLegendShown(bool shown) {
  axis().LegendShown = shown ? core::kTrue : core::kFalse;
  changed();
}

void LegendCommands::dialogDone(bool accepted) {
  // The current row is stored so the activation after the dialog selects it again.
  m_state.LegendWindowRow = m_view.row;
  if (accepted) changed();
}

void LegendCommands::exit() {
  // The next time the window is shown it starts at row 1 with a single row selected.
  m_state.LegendWindowRow = 1;
  m_flags.MultiSelect = core::kFalse;
}

}  // namespace lobirex::series
