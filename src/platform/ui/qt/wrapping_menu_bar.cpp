// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/wrapping_menu_bar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace lobirex::ui {

namespace {

// A row that draws the bar's marked item as a menu bar draws the item it has opened.
class MenuRow final : public QMenuBar {
 public:
  explicit MenuRow(WrappingMenuBar* bar) : QMenuBar(bar), m_bar(bar) {}

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenuBar::initStyleOption(option, action);
    if (action != nullptr && action == m_bar->marked()) {
      option->state |= QStyle::State_Selected | QStyle::State_Sunken;
    }
  }

 private:
  const WrappingMenuBar* m_bar;
};

}  // namespace

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QWidget(parent) {
  row(0);
}

QMenuBar* WrappingMenuBar::row(std::size_t k) {
  while (m_rows.size() <= k) {
    auto* bar = new MenuRow(this);
    bar->setNativeMenuBar(false);
    bar->installEventFilter(this);
    bar->show();
    m_rows.push_back(bar);
  }
  return m_rows[k];
}

QMenuBar* WrappingMenuBar::rowOf(const QAction* item) const {
  for (QMenuBar* bar : m_rows) {
    if (bar->actions().contains(item)) return bar;
  }
  return nullptr;
}

QAction* WrappingMenuBar::addCommand(const QString& text) {
  auto* a = new QAction(text, this);
  // However it runs (a click too), the marking ends first.
  connect(a, &QAction::triggered, this, [this] { unmark(); });
  m_items.push_back(a);
  m_rows.back()->addAction(a);
  return a;
}

QMenu* WrappingMenuBar::addMenu(const QString& title) {
  auto* m = new QMenu(title, this);
  m_items.push_back(m->menuAction());
  m_rows.back()->addAction(m->menuAction());
  return m;
}

int WrappingMenuBar::arrange(int width) {
  for (QMenuBar* bar : m_rows) {
    for (QAction* a : bar->actions()) bar->removeAction(a);
  }
  std::size_t k = 0;
  QMenuBar* bar = row(0);
  bar->resize(width, bar->height());
  const int panel = bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
  const int margin = bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar);
  const int right = width - panel - margin;
  for (QAction* item : m_items) {
    bar->addAction(item);
    // The bar places its items at the same places whatever its width: an item that ends
    // past the right edge would be hidden, so it starts the next row.
    if (bar->actions().size() > 1 && bar->actionGeometry(item).right() >= right) {
      bar->removeAction(item);
      bar = row(++k);
      bar->resize(width, bar->height());
      bar->addAction(item);
    }
  }
  // Rows left over from a narrower width go.
  while (m_rows.size() > k + 1) {
    delete m_rows.back();
    m_rows.pop_back();
  }
  int y = 0;
  for (QMenuBar* r : m_rows) {
    const int h = r->sizeHint().height();
    r->setGeometry(0, y, width, h);
    y += h;
  }
  resize(width, y);
  return y;
}

std::vector<QAction*> WrappingMenuBar::carriers(const QKeySequence& key) const {
  std::vector<QAction*> found;
  if (key.isEmpty()) return found;
  for (QAction* item : m_items) {
    if (item->isVisible() && QKeySequence::mnemonic(item->text()) == key) found.push_back(item);
  }
  return found;
}

bool WrappingMenuBar::eventFilter(QObject* watched, QEvent* event) {
  // Every row grabs Alt and the letter of each of its items; the press comes here first.
  if (event->type() == QEvent::Shortcut) {
    const std::vector<QAction*> shared = carriers(static_cast<QShortcutEvent*>(event)->key());
    if (shared.size() > 1) {
      markNext(shared);
      return true;
    }
    unmark();  // the row runs the one item that carries the letter
  }
  return QWidget::eventFilter(watched, event);
}

void WrappingMenuBar::keyPressEvent(QKeyEvent* event) {
  if (!m_marked) {
    QWidget::keyPressEvent(event);
    return;
  }
  // While an item is marked every key is the bar's.
  event->accept();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      run(m_marked);
      return;
    case Qt::Key_Escape:
      unmark();
      return;
    default:
      break;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return;
  const QString text = event->text();
  if (text.size() != 1 || !text[0].isPrint()) return;
  const std::vector<QAction*> found = carriers(QKeySequence::mnemonic(QLatin1Char('&') + text));
  if (found.size() > 1) {
    markNext(found);
  } else if (found.size() == 1) {
    run(found.front());
  }
}

void WrappingMenuBar::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // The focus went elsewhere (a click, another window): the marking ends there.
  m_focusBefore = nullptr;
  unmark();
}

void WrappingMenuBar::markNext(const std::vector<QAction*>& shared) {
  const auto at = std::find(shared.begin(), shared.end(), m_marked.data());
  QAction* next = at == shared.end() || at + 1 == shared.end() ? shared.front() : *(at + 1);
  if (!m_marked) {
    QWidget* focus = QApplication::focusWidget();
    m_focusBefore = focus != this ? focus : nullptr;
  }
  QMenuBar* before = m_marked ? rowOf(m_marked) : nullptr;
  m_marked = next;
  if (before) before->update();
  if (QMenuBar* bar = rowOf(next)) bar->update();
  setFocus(Qt::MenuBarFocusReason);
}

void WrappingMenuBar::unmark() {
  if (!m_marked) return;
  QMenuBar* bar = rowOf(m_marked);
  m_marked = nullptr;
  if (bar) bar->update();
  const QPointer<QWidget> back = m_focusBefore;
  m_focusBefore = nullptr;
  if (hasFocus()) {
    if (back) {
      back->setFocus(Qt::MenuBarFocusReason);
    } else {
      clearFocus();
    }
  }
}

void WrappingMenuBar::run(QAction* item) {
  const QPointer<QAction> target = item;
  unmark();
  if (!target || !target->isEnabled()) return;
  if (target->menu()) {
    // A menu opens as its row opens it.
    if (QMenuBar* bar = rowOf(target)) bar->setActiveAction(target);
    return;
  }
  target->trigger();
}

}  // namespace lobirex::ui
