// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted modal show of the form tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>

#include "platform/ui/qt/modal_show_service.h"

namespace lobirex::ui {

// For tests: shows the dialog without a modal loop, runs the next queued script on it
// (setting controls, pressing buttons) and, when the script leaves the dialog open,
// closes it through the window's close button, as a user giving up would.
class ScriptedModalShowService final : public ModalShowService {
 public:
  using Script = std::function<void(QDialog&)>;
  void push(Script script) { m_scripts.push_back(std::move(script)); }
  int shows() const { return m_shows; }

  void showModal(QDialog& dialog) override;

 private:
  std::deque<Script> m_scripts;
  int m_shows = 0;
};

inline void ScriptedModalShowService::showModal(QDialog& dialog) {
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
