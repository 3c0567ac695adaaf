// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own composition walked item by item: every command item of the main
// window's menus runs through the controller's command table, so an item left without a
// handler in the real program fails here.
#include <gtest/gtest.h>

#include <string>

#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using CommandWalk = onscreen::WindowOnScreen;

TEST_F(CommandWalk, EveryMenuCommandItemHasItsHandler) {
  const MenuModel& menus = session.state.menus;
  const ui::CommandTable& table = root->controller().commands();
  for (const MenuItem& item : menus.items()) {
    if (item.kind != MenuKind::Command) continue;
    if (item.inert) {
      EXPECT_FALSE(table.has(item.name)) << item.name << " runs nothing, as its menu says";
    } else {
      EXPECT_TRUE(table.has(item.name)) << item.name << " has no handler";
    }
  }
  // Handlers hang only on command items.
  for (const std::string& name : table.names()) {
    EXPECT_TRUE(menus.has(name) && menus.item(name).kind == MenuKind::Command) << name;
  }
}

}  // namespace
}  // namespace lobirex::app
