// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/wrapping_menu_bar.h"

#include <QStyle>

namespace lobirex::ui {

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QWidget(parent) {
  row(0);
}

QMenuBar* WrappingMenuBar::row(std::size_t k) {
  while (m_rows.size() <= k) {
    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    bar->show();
    m_rows.push_back(bar);
  }
  return m_rows[k];
}

QAction* WrappingMenuBar::addCommand(const QString& text) {
  auto* a = new QAction(text, this);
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

}  // namespace lobirex::ui
