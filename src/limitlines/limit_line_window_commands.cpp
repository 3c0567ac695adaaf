// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/limit_line_window_commands.h"

#include <algorithm>
#include <string>
#include <utility>

namespace lobirex::limitlines {

namespace {

// Builds a warning request with a single OK button; its result is not used by the callers.
ui::MessageRequest warning(std::string_view text, std::string_view title) {
  ui::MessageRequest r;
  r.text = std::string(text);
  r.title = std::string(title);
  r.icon = ui::MsgIcon::Warning;
  r.buttons = ui::MsgButtons::Ok;
  return r;
}

}  // namespace

LimitLineWindowCommands::LimitLineWindowCommands(core::Document& doc, core::DialogFlags& flags,
                                                 ui::MessageService& messages,
                                                 LimitLineWindowState& state,
                                                 LimitLineWindowPort& window)
    : m_doc(doc), m_flags(flags), m_messages(messages), m_state(state), m_window(window) {}

// Menu-bar and popup items that do the same thing share a handler. Every lambda captures `this`,
// so this object must outlive any later call through `table`.
void LimitLineWindowCommands::attach(ui::CommandTable& table) {
  using C = LimitLineWindowCommands;
  const std::pair<const char*, void (C::*)()> items[] = {
      {"mnuInput", &C::inputLine},    {"mnuPinp", &C::inputLine},
      {"mnuChange", &C::changeLine},  {"mnuPchange", &C::changeLine},
      {"mnuSoffset", &C::setOffsets}, {"mnuPoffset", &C::setOffsets},
      {"mnuDelete", &C::deleteLines}, {"mnuPdel", &C::deleteLines},
      {"mnuMove", &C::moveLine},      {"mnuSpmove2", &C::moveLine},
      {"mnuOnoff", &C::outputAxes},   {"mnuExit", &C::exitWindow},
      {"mnuPcut", &C::cutLine},       {"mnuPcopy", &C::copyLine},
      {"mnuPins", &C::insertLine},    {"mnuPpaste", &C::pasteLine}};
  for (const auto& [item, command] : items) {
    table.attach(item, [this, command = command] { (this->*command)(); });
  }
  for (int k = 1; k <= core::kLimitLineSettings; ++k) {
    // Items mnuLinst1 up to mnuLinst<kLimitLineSettings> each open the line settings for their own
    // set number.
    table.attach("mnuLinst" + std::to_string(k), [this, k] { lineSetting(k); });
  }
  table.attach("mnuSyon", [this] { symmetric(true); });
  table.attach("mnuSyoff", [this] { symmetric(false); });
}

// At kMaxLimitLines the warning is shown and nothing else happens. Otherwise the new line's
// number, count + 1, is stored before the dialog opens, and becomeActive runs after OK and Cancel
// alike.
void LimitLineWindowCommands::inputLine() {
  if (count() >= core::kMaxLimitLines) {
    m_messages.show(warning(kInputLimitText, kInputLimitTitle));
    return;
  }
  m_flags.SpecEditLineNo = static_cast<std::int16_t>(count() + 1);
  if (const std::optional<SpcinValues> values = m_window.editLine(SpcinValues::forInput())) {
    m_flags.DataDialogChanged = core::kTrue;
    m_state.RememberedRow = appendLine(m_doc, *values);
  }
  m_window.becomeActive();
}

// The row is remembered even when the dialog is cancelled; the line is changed and the change
// marked only after OK.
void LimitLineWindowCommands::changeLine() {
  const int r = m_window.gridRows().row;
  if (!holdsLine(m_doc, r)) return;
  m_flags.SpecEditLineNo = static_cast<std::int16_t>(r);
  const std::optional<SpcinValues> values =
      m_window.editLine(SpcinValues::forChange(m_doc.specLines[r], r));
  m_state.RememberedRow = r;
  if (values) {
    m_flags.DataDialogChanged = core::kTrue;
    limitlines::changeLine(m_doc, r, *values);
  }
  m_window.becomeActive();
}

// deleteRange picks the rows from the current row or, in range mode, the selection. After removal
// the current row stays at the range's first row if it still holds a line, else moves to the last
// line, or row 1 when none remain: deleting 4..5 of 5 lines selects row 3.
void LimitLineWindowCommands::deleteLines() {
  const GridRows g = m_window.gridRows();
  const DeleteRange range = deleteRange(m_doc, g.row, g.first, g.last, rangeMode());
  if (!holdsLine(m_doc, range.first) || range.last < range.first) return;
  ui::MessageRequest ask;
  ask.text = deleteQuestion(range);
  ask.title = std::string(kDeleteTitle);
  ask.icon = ui::MsgIcon::Question;
  ask.buttons = ui::MsgButtons::OkCancel;
  if (m_messages.show(ask) != ui::MsgResult::Ok) return;
  m_flags.DataDialogChanged = core::kTrue;
  removeLines(m_doc, range.first, range.last);
  m_window.refillRows();
  int current = range.first;
  if (!holdsLine(m_doc, current)) current = std::max(count(), 1);
  m_window.selectRow(current);
  m_window.applyStates(Moment::AfterDelete);
}

// Moving the only line is refused with a warning. RememberedRow and the change flag are set only
// when moveLine reports a move.
void LimitLineWindowCommands::moveLine() {
  const int source = m_window.gridRows().row;
  if (!holdsLine(m_doc, source)) return;
  if (count() == 1) {
    m_messages.show(warning(kSingleLineMoveText, kSingleLineMoveTitle));
    return;
  }
  if (const std::optional<int> destination = m_window.askMoveDestination(count(), source)) {
    // A move to the line's own number changes nothing, so the selection goes back to the
    // row held before the command, as after a cancelled move.
    if (limitlines::moveLine(m_doc, source, *destination)) {
      m_flags.DataDialogChanged = core::kTrue;
      m_state.RememberedRow = *destination;
    }
  }
  m_window.becomeActive();
}

// Rows are lowered to the line count before the dialog reads them: a selection 3..8 with 5 lines
// gives 3..5. In range mode SpecOffsetRow is left as it was.
void LimitLineWindowCommands::setOffsets() {
  if (count() == 0) return;
  const auto lowered = [this](int row) {
    return static_cast<std::int16_t>(std::min(row, count()));
  };
  const GridRows g = m_window.gridRows();
  if (rangeMode()) {
    m_flags.SpecOffsetFirst = lowered(g.first);
    m_flags.SpecOffsetLast = lowered(g.last);
  } else {
    m_flags.SpecOffsetRow = lowered(g.row);
  }
  if (m_window.showOffsets()) m_flags.DataDialogChanged = core::kTrue;
  m_window.becomeActive();
}

void LimitLineWindowCommands::lineSetting(int setNo) {
  // The set number must be stored before the dialog opens, since the dialog only returns whether
  // OK was pressed.
  m_flags.SpecEditSetNo = static_cast<std::int16_t>(setNo);
  const bool accepted = m_window.showLineSettings();
  m_state.RememberedRow = m_window.gridRows().row;
  if (accepted) m_flags.DataDialogChanged = core::kTrue;
  m_window.becomeActive();
}

void LimitLineWindowCommands::outputAxes() {
  const bool accepted = m_window.showOutputAxes();
  m_state.RememberedRow = m_window.gridRows().row;
  if (accepted) m_flags.DataDialogChanged = core::kTrue;
  m_window.becomeActive();
}

// Applies at once with no dialog, and always marks the document changed, even when the state is
// unchanged.
void LimitLineWindowCommands::symmetric(bool on) {
  m_window.showSymmetric(on);
  m_doc.SpecLineSymmetric = on ? core::kTrue : core::kFalse;
  m_flags.DataDialogChanged = core::kTrue;
}

// The next activation starts again at row 1.
void LimitLineWindowCommands::exitWindow() {
  m_state.RememberedRow = 1;
  m_window.exitToMain();
}

// Nothing is marked changed and the grid is not refilled; only the item states are updated.
void LimitLineWindowCommands::copyLine() {
  const int r = m_window.gridRows().row;
  if (!limitlines::copyLine(m_doc, r, m_state.buffer)) return;
  m_state.RememberedRow = r;
  m_window.applyStates(Moment::AfterCopy);
}

void LimitLineWindowCommands::cutLine() {
  const int r = m_window.gridRows().row;
  if (!holdsLine(m_doc, r)) return;
  limitlines::cutLine(m_doc, r, m_state.buffer);
  showEdit(r, Moment::AfterCut);
}

// The same line limit as Input applies; a target of 0 means nothing was inserted, so no change is
// marked.
void LimitLineWindowCommands::insertLine() {
  if (count() >= core::kMaxLimitLines) {
    m_messages.show(warning(kInputLimitText, kInputLimitTitle));
    return;
  }
  const int target = limitlines::insertLine(m_doc, m_window.gridRows().row, m_state.buffer);
  if (target != 0) showEdit(target, Moment::AfterInsert);
}

// Unlike Insert, no line-count limit is checked here before pasting.
void LimitLineWindowCommands::pasteLine() {
  const int target = limitlines::pasteLine(m_doc, m_window.gridRows().row, m_state.buffer);
  if (target != 0) showEdit(target, Moment::AfterPaste);
}

// The grid is refilled before the row is selected, so that row already exists in the grid when it
// is selected.
void LimitLineWindowCommands::showEdit(int row, Moment moment) {
  m_flags.DataDialogChanged = core::kTrue;
  m_window.refillRows();
  m_window.selectRow(row);
  m_state.RememberedRow = row;
  m_window.applyStates(moment);
}

}  // namespace lobirex::limitlines
