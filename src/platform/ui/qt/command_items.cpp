// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/command_items.h"

#include <QMenu>
#include <string>

namespace lobirex::ui {

std::vector<QAction*> commandItems(std::initializer_list<const QWidget*> menus) {
  std::vector<QAction*> items;
  for (const QWidget* menu : menus) {
    // findChildren searches recursively, so actions inside submenus are found; unnamed actions and
    // those that open a submenu are skipped.
    for (QAction* a : menu->findChildren<QAction*>()) {
      if (!a->objectName().isEmpty() && a->menu() == nullptr) items.push_back(a);
    }
  }
  return items;
}

void runThrough(const CommandTable& table, std::initializer_list<const QWidget*> menus,
                QObject& owner) {
  for (QAction* a : commandItems(menus)) {
    // The name is copied when connecting, so renaming the action later does not change its
    // handler; the table is captured by reference and must outlive owner.
    QObject::connect(a, &QAction::triggered, &owner,
                     [&table, name = a->objectName().toStdString()] { table.run(name); });
  }
}

}  // namespace lobirex::ui
