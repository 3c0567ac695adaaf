// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/command_table.h"

namespace lobirex::ui {

// Replaces any handler already under the name; an empty Handler still gets an entry, yet has, run
// and names all treat that name as having none.
void CommandTable::attach(std::string name, Handler handler) {
  m_handlers[std::move(name)] = std::move(handler);
}

bool CommandTable::has(std::string_view name) const {
  // The map's std::less<> comparator lets find look up a string_view without building a
  // std::string first.
  const auto it = m_handlers.find(name);
  return it != m_handlers.end() && it->second;
}

bool CommandTable::run(std::string_view name) const {
  const auto it = m_handlers.find(name);
  if (it == m_handlers.end() || !it->second) return false;
  it->second();
  return true;
}

std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> out;
  for (const auto& [name, handler] : m_handlers) {
    if (handler) out.push_back(name);
  }
  return out;
}

}  // namespace lobirex::ui
