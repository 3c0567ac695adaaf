// SPDX-License-Identifier: GPL-3.0-or-later
// The tab control of the tabbed settings dialogs: the caller presets the page that the
// next activation of the form selects.
#pragma once

#include <QTabWidget>

namespace lobirex::ui {

class TabControl final : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  void presetTab(int index) { m_preset = index; }
  int presetTabIndex() const { return m_preset; }
  // Called from the form's activation.
  void selectPresetTab() { setCurrentIndex(m_preset); }

 private:
  int m_preset = 0;
};

}  // namespace lobirex::ui
