// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/edit_menu.h"

#include <QEvent>
#include <algorithm>

#include "data/data_window_model.h"
#include "data/qt/data_window_dialogs.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

// Fetching the three dialogs here creates them if needed. The pointers stay valid for this
// object's life, because DataWindowDialogs keeps each form in a unique_ptr once made, and the
// window parents this QObject so it dies with it.
EditMenus::EditMenus(frmData& window, const core::FormEnvironment& context,
                     ui::TextPromptService& prompts)
    : QObject(&window),
      m_window(window),
      m_ctx(context),
      m_list(context.doc.traceTable(), context.flags, context.messages, *this),
      m_move(&window.dialogs().move()),
      m_offset(&window.dialogs().offset(prompts)),
      m_editor(&window.dialogs().editor()) {
  // Each item is looked up by object name on the window, and its triggered signal is tied to `run`
  // with this object as context, so connections end when it is destroyed.
  auto on = [this](const char* item, auto run) {
    connect(m_window.action(item), &QAction::triggered, this, run);
  };
  on("mnuDataCopy2", [this] { m_list.copy(m_window.grid().selStartRow()); });
  on("mnuDataCut", [this] { m_list.cut(m_window.grid().selStartRow()); });
  on("mnuDataIns", [this] { m_list.insert(m_window.grid().row()); });
  // Menu bar and popup pairs share one command.
  for (const char* item : {"mnuDataDel", "mnuDataDel2"}) {
    on(item, [this] { m_list.remove(selection()); });
  }
  for (const char* item : {"mnuDmove", "mnuDataMove"}) {
    on(item, [this] { m_list.move(m_window.grid().row()); });
  }
  for (const char* item : {"mnuDoffset", "mnuOffsetP"}) {
    on(item, [this] { setTraceOffsets(); });
  }
  on("mnuDedit", [this] { editPoints(); });
  // Closing the window empties the copy buffer.
  m_window.installEventFilter(this);
}

// Qt also sends a Hide event when a window is minimised, but then isVisible() stays true, so only
// a real hide empties the copy buffer.
bool EditMenus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_window && event->type() == QEvent::Hide && !m_window.isVisible()) {
    m_list.clearBuffer();
  }
  return QObject::eventFilter(watched, event);
}

// The row is the current cell; the start and end rows are the selected span, which may differ from
// it in a multi-row selection.
GridSelection EditMenus::selection() const {
  const ui::GridAdapter& g = m_window.grid();
  return {g.row(), m_ctx.flags.MultiSelect == core::kTrue, g.selStartRow(), g.selEndRow()};
}

// Row 0 is the header, so only data rows 1..kGridRows-1 are read. Grid columns 1..5 map to
// RowTexts indexes 0..4; an out-of-range row gives default texts.
RowTexts EditMenus::rowTexts(int row) const {
  RowTexts texts;
  if (row < 1 || row >= kGridRows) return texts;
  for (int c = 1; c <= 5; ++c) {
    texts[static_cast<std::size_t>(c - 1)] = m_window.grid().text(row, c).toStdString();
  }
  return texts;
}

void EditMenus::setRowTexts(int row, const RowTexts& texts) {
  if (row < 1 || row >= kGridRows) return;
  for (int c = 1; c <= 5; ++c) {
    m_window.grid().setText(row, c, QString::fromStdString(texts[static_cast<std::size_t>(c - 1)]));
  }
}

// A row holding a trace goes through selectNewRow, which also enables the trace items. A row past
// TraceCount is only highlighted, leaving the items as they are.
void EditMenus::selectRow(int row) {
  m_ctx.flags.MultiSelect = core::kFalse;
  if (row <= m_ctx.doc.traceTable().TraceCount) {
    m_window.selectNewRow(row);
  } else {
    m_window.grid().select(row, 0, row, row);
  }
}

void EditMenus::setItemEnabled(std::string_view item, bool enabled) {
  if (QAction* a = m_window.action(ui::form::qs(item))) {
    a->setEnabled(enabled);
  }
}

std::optional<int> EditMenus::askMoveDestination(int k, int count) {
  return m_move->ask(k, count);
}

// The rows are clamped to TraceCount before the dialog opens. For example, with 3 traces and rows
// 2..6 selected, the offsets apply to 2..3. With no traces the first row becomes 0, and the method
// returns without showing anything.
void EditMenus::setTraceOffsets() {
  core::TraceTable& table = m_ctx.doc.traceTable();
  core::DialogFlags& flags = m_ctx.flags;
  const ui::GridAdapter& g = m_window.grid();
  OffsetSelection sel;
  if (flags.MultiSelect == core::kTrue) {
    flags.SelFirst = static_cast<std::int16_t>(std::min<int>(g.selStartRow(), table.TraceCount));
    flags.SelLast = static_cast<std::int16_t>(std::min<int>(g.selEndRow(), table.TraceCount));
    sel = {flags.SelFirst, flags.SelLast, true};
  } else {
    flags.CurrentTrace = static_cast<std::int16_t>(std::min<int>(g.row(), table.TraceCount));
    sel = {flags.CurrentTrace, flags.CurrentTrace, false};
  }
  // Only a confirmed edit marks the data as changed; every row in the span then gets the same
  // angle and/or amplitude text, and only in the columns the dialog reports as edited.
  if (sel.first < 1) return;
  if (!m_offset->edit(table, sel)) return;
  flags.DataDialogChanged = core::kTrue;
  for (int r = sel.first; r <= sel.last; ++r) {
    if (m_offset->AngleOffsetEdited()) m_window.grid().setText(r, 4, m_offset->angleText());
    if (m_offset->AmpOffsetEdited()) m_window.grid().setText(r, 5, m_offset->ampText());
  }
  // Puts the current cell back on column 0 of the row that was current before the edit.
  m_window.grid().setCurrentCell(g.row(), 0);
}

// Only rows that hold a trace open the point editor; header and empty rows do nothing.
void EditMenus::editPoints() {
  const int c = m_window.grid().row();
  if (c < 1 || c > m_ctx.doc.traceTable().TraceCount) return;
  m_editor->editTrace(m_ctx.doc.traceTable(), c);
}

}  // namespace lobirex::data
