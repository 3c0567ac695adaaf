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

// Shows the dialog without a modal loop, runs `script` on it and closes what the script
// leaves open, as a user giving up would.
inline void runShown(QDialog& dialog, const std::function<void(QDialog&)>& script) {
  dialog.show();
  dialog.activateWindow();
  dialog.raise();
  QApplication::processEvents();
  script(dialog);
  if (dialog.isVisible()) dialog.close();
  QApplication::processEvents();
}

inline void ScriptedModalShowService::showModal(QDialog& dialog) {
  ++m_shows;
  // Taken once the dialog is up: a dialog opened while it comes up gets the first script.
  runShown(dialog, [this](QDialog& shown) {
    if (m_scripts.empty()) return;
    Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    script(shown);
  });
}

// For tests that run several commands and compare what they show: one script answers every
// dialog shown, whichever opens and however often, so a command that opens another dialog
// than expected, or none, leaves no script behind for the next one.
class AnsweringModalShowService final : public ModalShowService {
 public:
  using Script = std::function<void(QDialog&)>;
  explicit AnsweringModalShowService(Script script) : m_script(std::move(script)) {}

  void showModal(QDialog& dialog) override { runShown(dialog, m_script); }

 private:
  Script m_script;
};

}  // namespace lobirex::ui
