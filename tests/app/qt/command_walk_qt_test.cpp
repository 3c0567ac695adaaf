// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own composition walked item by item: every command item of the main
// window's menus runs through the controller's command table, and every item of the data,
// legend and limit-line windows through the window's own table, so an item left without a
// handler in the real program fails here.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <set>
#include <string>

#include "platform/ui/qt/command_items.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;

class CommandWalk : public onscreen::WindowOnScreen {
 protected:
  // A graph of one rectangular axis, so that every window opens.
  void newGraph() {
    shows.push([](QDialog& d) {
      d.findChild<QRadioButton*>("optRectan")->setChecked(true);
      press(d, "cmdOK");
    });
    shows.push([](QDialog& d) { press(d, "cmdOK"); });
    window->action("mnuFileNew")->trigger();
    ASSERT_EQ(session.doc->AxisCount, 1);
  }

  // The named actions of `d` that open no submenu, found apart from the window's own list:
  // those of its dialogs (children that are dialogs themselves) left out.
  static std::set<std::string> itemsOf(const QDialog& d) {
    std::set<std::string> items;
    for (const QAction* a : d.findChildren<QAction*>()) {
      if (a->objectName().isEmpty() || a->menu() != nullptr) continue;
      const QObject* owner = a->parent();
      while (owner != nullptr && owner != &d && qobject_cast<const QDialog*>(owner) == nullptr) {
        owner = owner->parent();
      }
      if (owner == &d) items.insert(a->objectName().toStdString());
    }
    return items;
  }

  // Every item of the window shown by `command` runs through the window's command table,
  // and every handler there hangs on one of its items.
  void walkWindow(const char* command) {
    bool walked = false;
    shows.push([&](QDialog& d) {
      walked = true;
      const auto* w = dynamic_cast<const ui::CommandWindow*>(&d);
      ASSERT_NE(w, nullptr) << command << " shows no command window";
      const std::set<std::string> items = itemsOf(d);
      std::set<std::string> served;
      for (const QAction* a : w->commandItems()) served.insert(a->objectName().toStdString());
      EXPECT_EQ(served, items) << command << ": the table serves other items than the window has";
      for (const std::string& item : items) {
        EXPECT_TRUE(w->commandTable().has(item)) << command << ": " << item << " has no handler";
      }
      for (const std::string& name : w->commandTable().names()) {
        EXPECT_EQ(items.count(name), 1u) << command << ": " << name << " is no item";
      }
      d.findChild<QAction*>("mnuExit")->trigger();
    });
    window->action(command)->trigger();
    EXPECT_TRUE(walked) << command;
  }
};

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

TEST_F(CommandWalk, EveryItemOfTheDataLegendAndLimitLineWindowsHasItsHandler) {
  newGraph();
  for (const char* command : {"mnuData", "mnuExplNo(0)", "mnuSpcl"}) walkWindow(command);
}

}  // namespace
}  // namespace lobirex::app
