// SPDX-License-Identifier: GPL-3.0-or-later
// How a popup menu is shown at the pointer: modally, the chosen command running before the
// call returns. Tests replace it with a script that reads the items and picks one
// (tests/support/scripted_popup_menu.h).
#pragma once

#include <QMenu>
#include <QPoint>

namespace lobirex::ui {

class PopupMenuService {
 public:
  virtual ~PopupMenuService() = default;
  virtual void popup(QMenu& menu, const QPoint& globalPos) = 0;
};

class QtPopupMenuService final : public PopupMenuService {
 public:
  void popup(QMenu& menu, const QPoint& globalPos) override { menu.exec(globalPos); }
};

}  // namespace lobirex::ui
