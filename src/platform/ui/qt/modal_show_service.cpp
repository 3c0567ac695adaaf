// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/modal_show_service.h"

#include <QApplication>

namespace lobirex::ui {

void QtModalShowService::showModal(QDialog& dialog) {
  dialog.exec();
}

void ScriptedModalShowService::showModal(QDialog& dialog) {
  ++m_shows;
  dialog.show();
  dialog.activateWindow();
  dialog.raise();
  QApplication::processEvents();
  if (!m_scripts.empty()) {
    Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    script(dialog);
  }
  if (dialog.isVisible()) dialog.close();
  QApplication::processEvents();
}

}  // namespace lobirex::ui
