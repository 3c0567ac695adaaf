// SPDX-License-Identifier: GPL-3.0-or-later
// How a form is shown modally. The program runs the dialog's own event loop; tests replace
// the service with a script that drives the shown form and closes it, so no test waits
// on a real modal loop.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>

namespace lobirex::ui {

class ModalShowService {
 public:
  virtual ~ModalShowService() = default;
  // Shows the dialog and returns once it is hidden again.
  virtual void showModal(QDialog& dialog) = 0;
};

class QtModalShowService final : public ModalShowService {
 public:
  void showModal(QDialog& dialog) override;
};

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

}  // namespace lobirex::ui
