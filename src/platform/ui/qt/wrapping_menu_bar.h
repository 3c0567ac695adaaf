// SPDX-License-Identifier: GPL-3.0-or-later
// A menu bar that wraps its items onto further rows when the window is too narrow for one,
// as the menu bars of the desktop the forms were drawn for do; Qt's own bar hides the items
// that do not fit behind an arrow instead.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace lobirex::ui {

// Each row is a menu bar of its own, so that every item keeps the look, the shortcut letter
// and the menu of a menu-bar item. The items keep their order, row after row.
//
// An access letter that several items share runs none of them: Alt and the letter marks the
// first of them in menu order, each further press of the letter (with Alt or without) marks
// the next, round and across the rows, and Enter runs the marked item; Esc, a click elsewhere
// or running an item ends the marking. A letter that one item carries runs it at once.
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

  // The item a shared letter has marked; nullptr while none is.
  QAction* marked() const { return m_marked; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QMenuBar* row(std::size_t k);
  QMenuBar* rowOf(const QAction* item) const;
  // The items whose access letter is `key` (Alt and the letter), in menu order.
  std::vector<QAction*> carriers(const QKeySequence& key) const;
  void markNext(const std::vector<QAction*>& carriers);
  void unmark();
  void run(QAction* item);

  std::vector<QAction*> m_items;
  std::vector<QMenuBar*> m_rows;
  QPointer<QAction> m_marked;
  QPointer<QWidget> m_focusBefore;  // where the focus goes back when the marking ends
};

}  // namespace lobirex::ui
