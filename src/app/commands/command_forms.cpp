// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_forms.h"

namespace lobirex::app {

// Assigning by key replaces any entry already held for the form, so a second add keeps only the
// later entry.
void FormTable::add(Form form, Entry entry) {
  m_entries[form] = std::move(entry);
}

bool FormTable::has(Form form) const {
  return m_entries.count(form) != 0;
}

// Each forwarding method does nothing when the form has no entry or the entry's callback is empty,
// so callers need not ask has() first.
void FormTable::setCaption(Form form, const std::string& caption) {
  const auto it = m_entries.find(form);
  if (it != m_entries.end() && it->second.setCaption) it->second.setCaption(caption);
}

void FormTable::setTitleTab(Form form, int tab) {
  const auto it = m_entries.find(form);
  if (it != m_entries.end() && it->second.setTitleTab) it->second.setTitleTab(tab);
}

void FormTable::show(Form form) {
  const auto it = m_entries.find(form);
  if (it != m_entries.end() && it->second.show) it->second.show();
}

}  // namespace lobirex::app
