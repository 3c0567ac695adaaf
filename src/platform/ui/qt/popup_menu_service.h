// SPDX-License-Identifier: GPL-3.0-or-later
// How a popup menu is shown at the pointer: modally, the chosen command running before the
// call returns. Tests replace it with a script that reads the items and picks one.
#pragma once

#include <QMenu>
#include <QPoint>
#include <deque>
#include <functional>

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
