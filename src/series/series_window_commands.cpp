// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_window_commands.h"

namespace lobirex::series {

SeriesWindowCommands::SeriesWindowCommands(SeriesWindowState& state, ui::MessageService& messages,
                                           SeriesWindowPort& window)
    : m_state(state), m_messages(messages), m_window(window) {}

void SeriesWindowCommands::attach(ui::CommandTable& table) {
  // The handlers capture this, so this object must outlive the table's use of them.
  table.attach("mnuCut", [this] { cut(); });
  table.attach("mnuCopy", [this] { copy(); });
  table.attach("mnuIns", [this] { insert(); });
  table.attach("mnuPaste", [this] { paste(); });
  table.attach("mnuDel", [this] { remove(); });
}

void SeriesWindowCommands::cut() {
  // Each handler reads the controls first, so the state works on what the user sees.
  m_window.readFields();
  // The controls are refreshed only when the store was not refused.
  if (m_window.stored(m_state.cut())) m_window.showFields();
}

void SeriesWindowCommands::copy() {
  m_window.readFields();
  // The document is unchanged by a copy, so the controls need no refresh.
  m_window.stored(m_state.copy());
}

void SeriesWindowCommands::insert() {
  m_window.readFields();
  if (m_window.stored(m_state.insert())) m_window.showFields();
}

void SeriesWindowCommands::paste() {
  // A paste cannot be refused, so the controls are always refreshed.
  m_window.readFields();
  m_state.paste();
  m_window.showFields();
}

void SeriesWindowCommands::remove() {
  m_window.readFields();
  // Refreshed only when the user confirmed and the series was deleted.
  if (m_state.del(m_messages)) m_window.showFields();
}

}  // namespace lobirex::series
