// SPDX-License-Identifier: GPL-3.0-or-later
// A popup-menu service for tests.
#pragma once

#include <QMenu>
#include <QPoint>
#include <deque>
#include <functional>

#include "platform/ui/qt/popup_menu_service.h"

namespace lobirex::ui {

// For tests: runs the next queued script on the menu (reading its items, triggering one);
// with no script left the menu closes unchosen.
class ScriptedPopupMenuService final : public PopupMenuService {
 public:
  using Script = std::function<void(QMenu&)>;
  void push(Script script) { m_scripts.push_back(std::move(script)); }
  int shows() const { return m_shows; }

  void popup(QMenu& menu, const QPoint&) override {
    ++m_shows;
    if (m_scripts.empty()) return;
    Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    script(menu);
  }

 private:
  std::deque<Script> m_scripts;
  int m_shows = 0;
};

}  // namespace lobirex::ui
