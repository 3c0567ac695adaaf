// SPDX-License-Identifier: GPL-3.0-or-later
// A window's menus as its command table serves them: the command items of its menu bars and
// popups, each running its handler by its name, so that the handlers live in Qt-free command
// classes and one walk can check that every item has one.
#pragma once

#include <QAction>
#include <QObject>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/ui/command_table.h"

namespace lobirex::ui {

// A window whose command items run their handlers from its own command table.
class CommandWindow {
 public:
  virtual ~CommandWindow() = default;
  virtual const CommandTable& commandTable() const = 0;
  // The items the table serves.
  virtual std::vector<QAction*> commandItems() const = 0;
};

// The command items under `menus` (menu bars and popups, their submenus too): every named
// action that opens no submenu.
std::vector<QAction*> commandItems(std::initializer_list<const QWidget*> menus);

// Each command item under `menus` runs its handler in `table` by its name while `owner`
// lives; an item without a handler does nothing.
void runThrough(const CommandTable& table, std::initializer_list<const QWidget*> menus,
                QObject& owner);

}  // namespace lobirex::ui
