// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the menu commands by menu-item name. Each menu's command class attaches
// its handlers here (see commands/file_commands.h); the controller runs them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::app {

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

}  // namespace lobirex::app
