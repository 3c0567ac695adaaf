// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_list_commands.h"

#include <algorithm>

namespace lobirex::data {

namespace {

// The menu items that removeRows disables once the last trace is gone; mnuDataIns is not among
// them, so a trace still held by Copy or Cut can be inserted into the emptied list.
constexpr const char* kEmptiedItems[] = {"mnuDataDel",   "mnuDoffset",  "mnuDmove",
                                         "mnuDedit",     "mnuTextSave", "mnuAnalysisd",
                                         "mnuDataTrans", "mnuReinput"};

}  // namespace

// With range set the text names both ends joined by "～", e.g. first 3, last 5 gives "ﾃﾞｰﾀ No.3～5";
// without it, last is ignored.
std::string deleteQuestion(int first, int last, bool range) {
  std::string text = "ﾃﾞｰﾀ No." + std::to_string(first);
  if (range) text += "～" + std::to_string(last);
  return text + " を、削除してよろしいですか。";
}

std::string moveLabel(int k) {
  return "データ No." + std::to_string(k) + " の移動先を指定して下さい。";
}

TraceListCommands::TraceListCommands(core::TraceTable& table, core::DialogFlags& flags,
                                     ui::MessageService& messages, TraceListPort& grid)
    : m_table(table), m_flags(flags), m_messages(messages), m_grid(grid) {}

// CurrentTrace is recorded even for a row outside 1..TraceCount, and then nothing else happens.
// The buffer keeps the row texts beside the points, so Insert can restore the grid row without
// rebuilding it.
void TraceListCommands::copy(int firstSelected) {
  const int k = firstSelected;
  m_flags.CurrentTrace = static_cast<std::int16_t>(k);
  if (k < 1 || k > m_table.TraceCount) return;
  m_buffer.trace = holdTrace(m_table, k);
  m_buffer.CopyRowText = m_grid.rowTexts(k);
  m_buffer.full = true;
  m_grid.setItemEnabled("mnuDataIns", true);
}

// copy returns nothing, so the range test is repeated here; a valid row is removed without the
// delete question.
void TraceListCommands::cut(int firstSelected) {
  copy(firstSelected);
  if (firstSelected < 1 || firstSelected > m_table.TraceCount) return;
  removeRows(firstSelected, firstSelected, false, false);
  m_grid.setItemEnabled("mnuDataIns", true);
}

// A row past the list clamps to TraceCount + 1, an append: with 4 traces and row 9, k = 5, the
// shifting loop runs zero times and the trace goes last. Both limit checks come before any change,
// so a refusal leaves the table and grid untouched.
void TraceListCommands::insert(int currentRow) {
  if (!m_buffer.full) return;
  const int k = std::min(currentRow, m_table.TraceCount + 1);
  m_flags.CurrentTrace = static_cast<std::int16_t>(k);
  if (!CheckTraceLimit(m_table, m_messages) ||
      !CheckPointTotal(m_table, m_buffer.trace.points(), m_messages)) {
    return;
  }
  // Runs from the bottom up so each row's texts are read before the row above overwrites them.
  for (int r = m_table.TraceCount; r >= k; --r) m_grid.setRowTexts(r + 1, m_grid.rowTexts(r));
  insertTrace(m_table, k, m_buffer.trace);
  m_grid.setRowTexts(k, m_buffer.CopyRowText);
  m_flags.DataDialogChanged = core::kTrue;
  settleOn(k);
}

// For a range both ends are clamped to TraceCount, e.g. 3 traces and rows 2..7 become 2..3; first
// < 1 also covers an empty list.
void TraceListCommands::remove(const GridSelection& selection) {
  if (!selection.multiple) {
    m_flags.CurrentTrace = static_cast<std::int16_t>(selection.row);
    if (selection.row < 1 || selection.row > m_table.TraceCount) return;
    removeRows(selection.row, selection.row, true, false);
    return;
  }
  const int first = std::min<int>(selection.first, m_table.TraceCount);
  const int last = std::min<int>(selection.last, m_table.TraceCount);
  m_flags.SelFirst = static_cast<std::int16_t>(first);
  m_flags.SelLast = static_cast<std::int16_t>(last);
  if (first < 1) return;
  removeRows(first, last, true, true);
}

void TraceListCommands::removeRows(int first, int last, bool ask, bool range) {
  if (ask) {
    ui::MessageRequest q;
    q.text = deleteQuestion(first, last, range);
    q.title = "ﾃﾞｰﾀ削除";
    q.icon = ui::MsgIcon::Question;
    q.buttons = ui::MsgButtons::OkCancel;
    if (m_messages.show(q) != ui::MsgResult::Ok) return;
  }
  m_flags.DataDialogChanged = core::kTrue;
  // m is taken before removeTraces, and c after it is the new count: with 5 traces and rows 2..3
  // removed, m = 2 and c = 3, rows 2..3 take the texts of rows 4..5, and rows 4..5 are blanked.
  const int m = last - first + 1;
  removeTraces(m_table, first, last);
  const int c = m_table.TraceCount;
  for (int r = first; r <= c; ++r) m_grid.setRowTexts(r, m_grid.rowTexts(r + m));
  for (int r = c + 1; r <= c + m; ++r) m_grid.setRowTexts(r, RowTexts{});
  settleOn(first);
  if (c == 0) {
    for (const char* item : kEmptiedItems) m_grid.setItemEnabled(item, false);
  }
}

// With only one trace there is nowhere to move, so a warning is shown instead of the destination
// dialog.
void TraceListCommands::move(int currentRow) {
  const int k = currentRow;
  m_flags.CurrentTrace = static_cast<std::int16_t>(k);
  if (k < 1 || k > m_table.TraceCount) return;
  if (m_table.TraceCount == 1) {
    ui::MessageRequest r;
    r.text = std::string(kMoveOneTraceText);
    r.title = std::string(kMoveErrorTitle);
    r.icon = ui::MsgIcon::Warning;
    m_messages.show(r);
    return;
  }
  const std::optional<int> d = m_grid.askMoveDestination(k, m_table.TraceCount);
  if (!d || *d == k || *d < 1 || *d > m_table.TraceCount) return;
  m_flags.DataDialogChanged = core::kTrue;
  // The moved row's texts are held before the shift overwrites them. Moving 2 to 4 copies rows 3
  // and 4 up to 2 and 3, then puts the held texts in row 4.
  const RowTexts held = m_grid.rowTexts(k);
  MoveTrace(m_table, k, *d);
  if (k < *d) {
    for (int r = k + 1; r <= *d; ++r) m_grid.setRowTexts(r - 1, m_grid.rowTexts(r));
  } else {
    for (int r = k - 1; r >= *d; --r) m_grid.setRowTexts(r + 1, m_grid.rowTexts(r));
  }
  m_grid.setRowTexts(*d, held);
  settleOn(*d);
}

void TraceListCommands::clearBuffer() {
  m_buffer = TraceCopyBuffer{};
  m_grid.setItemEnabled("mnuDataIns", false);
}

// Clamps to 1..TraceCount, and to row 1 when the list is empty.
void TraceListCommands::settleOn(int row) {
  int r = std::min<int>(row, m_table.TraceCount);
  if (r < 1) r = 1;
  m_grid.selectRow(r);
}

}  // namespace lobirex::data
