// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own composition walked item by item: every command item of the main
// window's menus runs through the controller's command table, and every item of the data,
// legend, limit-line and series windows, the point editor and the print preview through the
// window's own table, so an item left without a handler in the real program fails here. The
// same windows are walked for the access letters of their menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/access_letters.h"
#include "platform/ui/qt/command_items.h"
#include "platform/ui/qt/wrapping_menu_bar.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;

class CommandWalk : public onscreen::WindowOnScreen {
 protected:
  // Whether `object` belongs to `d` itself rather than to one of its dialogs (children that
  // are dialogs themselves).
  static bool ownedBy(const QObject* object, const QDialog& d) {
    const QObject* owner = object->parent();
    while (owner != nullptr && owner != &d && qobject_cast<const QDialog*>(owner) == nullptr) {
      owner = owner->parent();
    }
    return owner == &d;
  }

  // The named actions of `d` that open no submenu, found apart from the window's own list:
  // those of its dialogs left out.
  static std::set<std::string> itemsOf(const QDialog& d) {
    std::set<std::string> items;
    for (const QAction* a : d.findChildren<QAction*>()) {
      if (a->objectName().isEmpty() || a->menu() != nullptr) continue;
      if (ownedBy(a, d)) items.insert(a->objectName().toStdString());
    }
    return items;
  }

  // The pairs of visible items sharing an access letter in each menu of `d` (its menu bar, its
  // submenus and popups), as "<window> <menu>: first | second". A menu bar that wraps onto
  // several rows is one menu.
  static std::set<std::string> sharedLettersOf(const QDialog& d) {
    std::map<const QObject*, std::pair<std::string, std::vector<const QAction*>>> menus;
    for (const QMenuBar* bar : d.findChildren<QMenuBar*>()) {
      if (!ownedBy(bar, d)) continue;
      const QObject* whole = qobject_cast<const ui::WrappingMenuBar*>(bar->parent()) != nullptr
                                 ? bar->parent()
                                 : static_cast<const QObject*>(bar);
      auto& [title, actions] = menus[whole];
      title = "menu bar";
      for (const QAction* a : bar->actions()) actions.push_back(a);
    }
    for (const QMenu* menu : d.findChildren<QMenu*>()) {
      // Every menu of ours has a name; the list Qt keeps of the items a narrow bar cannot
      // show has none.
      if (menu->objectName().isEmpty() || !ownedBy(menu, d)) continue;
      auto& [title, actions] = menus[menu];
      title = menu->title().toStdString();
      for (const QAction* a : menu->actions()) actions.push_back(a);
    }
    std::set<std::string> shared;
    for (const auto& [menu, entry] : menus) {
      std::vector<std::string> captions;
      for (const QAction* a : entry.second) {
        if (!a->isSeparator() && a->isVisible()) captions.push_back(a->text().toStdString());
      }
      for (const std::string& pair : testing::sharedAccessLetters(captions)) {
        shared.insert(d.objectName().toStdString() + " " + entry.first + ": " + pair);
      }
    }
    return shared;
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

  // Opens the data window, reads a trace from a file into its list and opens the point
  // editor on it: `inData` runs in the data window once the trace is there, `inEditor` in the
  // editor; then both are left.
  void throughPointEditor(const std::function<void(QDialog&)>& inData,
                          const std::function<void(QDialog&)>& inEditor) {
    const std::string path = (dir.path() / "beam.pdt").string();
    std::ofstream(path, std::ios::binary) << "deg dB\r\n-10 -3\r\n0 0\r\n10 -3\r\n";
    files.pushAnswer(path);
    shows.push([&](QDialog& data) {
      trigger(data, "mnuDataInput");
      ASSERT_EQ(session.doc->traceTable().TraceCount, 1);
      inData(data);
      shows.push([&](QDialog& editor) {
        inEditor(editor);
        trigger(editor, "mnuEnd");
      });
      trigger(data, "mnuDedit");
      trigger(data, "mnuExit");
    });
    shows.push([](QDialog& d) { press(d, "cmdOK"); });     // frmDataLoc
    shows.push([](QDialog& d) { press(d, "OKButton"); });  // frmDataPnum
    window->action("mnuData")->trigger();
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
  bool walked = false;
  throughPointEditor([](QDialog&) {},
                     [&](QDialog& editor) {
                       walked = true;
                       EXPECT_EQ(editor.objectName(), "frmDedit");
                       walk(editor, "mnuDedit");
                     });
  EXPECT_TRUE(walked);
}

// Within each menu of every window no two visible items share an access letter, except the
// known pairs of the limit-line and the data window's menu bars.
TEST_F(CommandWalk, NoTwoVisibleItemsOfAWindowsMenuShareAnAccessLetter) {
  newGraph();
  std::set<std::string> shared;
  std::set<std::string> seen;
  const auto look = [&](QDialog& d) {
    seen.insert(d.objectName().toStdString());
    shared.merge(sharedLettersOf(d));
  };
  for (const char* command : {"mnuExplNo(0)", "mnuSpcl"}) {
    shows.push([&](QDialog& d) {
      look(d);
      trigger(d, "mnuExit");
    });
    window->action(command)->trigger();
  }
  shows.push([&](QDialog& d) {
    look(d);
    press(d, "cmdCancel");
  });
  window->action("mnuScatter")->trigger();
  shows.push([&](QDialog& d) {
    look(d);
    trigger(d, "mnuEnd");
  });
  window->action("mnuPreview")->trigger();
  throughPointEditor(look, look);
  EXPECT_EQ(seen, (std::set<std::string>{"frmExpl", "frmSpcl", "frmScatter", "frmPreview",
                                         "frmData", "frmDedit"}));
  EXPECT_EQ(shared, (std::set<std::string>{
                        "frmSpcl menu bar: ｵﾌｾｯﾄ(&O) | 出力ON/OFF(&O)",
                        "frmData menu bar: Drag＆Drop入力(&P) | ｸﾘｯﾌﾟﾎﾞｰﾄﾞ入力(&P)",
                        "frmData menu bar: ｴﾃﾞｨｯﾄ(&T) | ﾁﾙﾄ解析(&T)",
                    }));
}

}  // namespace
}  // namespace lobirex::app
