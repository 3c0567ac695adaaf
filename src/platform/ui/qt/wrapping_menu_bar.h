// SPDX-License-Identifier: GPL-3.0-or-later
// A menu bar that wraps its items onto further rows when the window is too narrow for one,
// as the menu bars of the desktop the forms were drawn for do; Qt's own bar hides the items
// that do not fit behind an arrow instead.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <vector>

namespace lobirex::ui {

// Each row is a menu bar of its own, so that every item keeps the look, the shortcut letter
// and the menu of a menu-bar item. The items keep their order, row after row.
class WrappingMenuBar final : public QWidget {
  Q_OBJECT
 public:
  explicit WrappingMenuBar(QWidget* parent = nullptr);

  // A command item at the end of the bar.
  QAction* addCommand(const QString& text);
  // A menu at the end of the bar.
  QMenu* addMenu(const QString& title);

  // Lays the items out in as few rows as `width` allows (at least one item a row), sizes
  // the bar to that width and returns its height.
  int arrange(int width);
  const std::vector<QMenuBar*>& rows() const { return m_rows; }

 private:
  QMenuBar* row(std::size_t k);

  std::vector<QAction*> m_items;
  std::vector<QMenuBar*> m_rows;
};

}  // namespace lobirex::ui
