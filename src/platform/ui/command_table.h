// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of a window's menu commands by menu-item name. Each command class attaches
// its handlers here (see app/commands/file_commands.h); the window runs them by the name of
// the item chosen.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::ui {

class CommandTable {
 public:
  using Handler = std::function<void()>;

  // Sets the handler of a menu item, replacing one attached before.
  void attach(std::string name, Handler handler);
  bool has(std::string_view name) const;
  // Runs the item's handler; false when it has none.
  bool run(std::string_view name) const;
  // The names that have a handler, sorted.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Handler, std::less<>> m_handlers;
};

}  // namespace lobirex::ui
