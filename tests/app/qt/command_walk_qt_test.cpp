// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own composition walked item by item: every command item of the main
// window's menus runs through the controller's command table, and every item of the data,
// legend, limit-line and series windows, the point editor and the print preview through the
// window's own table, so an item left without a handler in the real program fails here.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/ui/qt/command_items.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;

class CommandWalk : public onscreen::WindowOnScreen {
 protected:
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

  // Every item of `d` runs through its command table, and every handler there hangs on one
  // of its items.
  static void walk(const QDialog& d, const std::string& what) {
    const auto* w = dynamic_cast<const ui::CommandWindow*>(&d);
    ASSERT_NE(w, nullptr) << what << " shows no command window";
    const std::set<std::string> items = itemsOf(d);
    EXPECT_FALSE(items.empty()) << what;
    std::set<std::string> served;
    for (const QAction* a : w->commandItems()) served.insert(a->objectName().toStdString());
    EXPECT_EQ(served, items) << what << ": the table serves other items than the window has";
    for (const std::string& item : items) {
      EXPECT_TRUE(w->commandTable().has(item)) << what << ": " << item << " has no handler";
    }
    for (const std::string& name : w->commandTable().names()) {
      EXPECT_EQ(items.count(name), 1u) << what << ": " << name << " is no item";
    }
  }

  // Walks the window the main window's `command` shows, then leaves it with `leave`.
  void walkWindow(const char* command, const std::function<void(QDialog&)>& leave) {
    bool walked = false;
    shows.push([&](QDialog& d) {
      walked = true;
      walk(d, command);
      leave(d);
    });
    window->action(command)->trigger();
    EXPECT_TRUE(walked) << command;
  }

  static void trigger(QDialog& d, const char* item) {
    auto* a = d.findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
  }
};

TEST_F(CommandWalk, EveryMenuCommandItemHasItsHandler) {
  const MenuModel& menus = session.state.menus;
  const ui::CommandTable& table = root->controller().commands();
  std::set<std::string> inert;
  for (const MenuItem& item : menus.items()) {
    if (item.kind != MenuKind::Command) continue;
    if (item.inert) {
      inert.insert(item.name);
      EXPECT_FALSE(table.has(item.name)) << item.name << " runs nothing, as its menu says";
    } else {
      EXPECT_TRUE(table.has(item.name)) << item.name << " has no handler";
    }
  }
  // Only the placeholder of its menu runs nothing: a real command that lost its handler and
  // was marked inert to pass the walk fails here.
  EXPECT_EQ(inert, std::set<std::string>{"mnuEMF"});
  // Handlers hang only on command items.
  for (const std::string& name : table.names()) {
    EXPECT_TRUE(menus.has(name) && menus.item(name).kind == MenuKind::Command) << name;
  }
}

TEST_F(CommandWalk, EveryItemOfTheDataLegendAndLimitLineWindowsHasItsHandler) {
  newGraph();
  for (const char* command : {"mnuData", "mnuExplNo(0)", "mnuSpcl"}) {
    walkWindow(command, [](QDialog& d) { trigger(d, "mnuExit"); });
  }
}

TEST_F(CommandWalk, EveryItemOfTheSeriesWindowAndThePrintPreviewHasItsHandler) {
  newGraph();
  walkWindow("mnuScatter", [](QDialog& d) { press(d, "cmdCancel"); });
  walkWindow("mnuPreview", [](QDialog& d) { trigger(d, "mnuEnd"); });
}

TEST_F(CommandWalk, EveryItemOfThePointEditorHasItsHandler) {
  newGraph();
  // The editor opens on a trace of the data window's list: one read from a file first.
  const std::string path = (dir.path() / "beam.pdt").string();
  std::ofstream(path, std::ios::binary) << "deg dB\r\n-10 -3\r\n0 0\r\n10 -3\r\n";
  files.pushAnswer(path);
  bool walked = false;
  shows.push([&](QDialog& data) {
    trigger(data, "mnuDataInput");
    ASSERT_EQ(session.doc->traceTable().TraceCount, 1);
    shows.push([&](QDialog& editor) {
      walked = true;
      EXPECT_EQ(editor.objectName(), "frmDedit");
      walk(editor, "mnuDedit");
      trigger(editor, "mnuEnd");
    });
    trigger(data, "mnuDedit");
    trigger(data, "mnuExit");
  });
  shows.push([](QDialog& d) { press(d, "cmdOK"); });     // frmDataLoc
  shows.push([](QDialog& d) { press(d, "OKButton"); });  // frmDataPnum
  window->action("mnuData")->trigger();
  EXPECT_TRUE(walked);
}

}  // namespace
}  // namespace lobirex::app
