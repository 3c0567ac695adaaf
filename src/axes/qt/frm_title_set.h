// SPDX-License-Identifier: GPL-3.0-or-later
// The titles of an axis: frmTitleSet (four titles; its layout follows the axis kind) and
// frmTitleSet2 (a Smith chart's main title and subtitle). A caller may preset the tab the
// next opening shows; OK and Cancel return to the first tab.
#pragma once

#include <QPlainTextEdit>

#include "axes/qt/frm_parrow_det.h"
#include "axes/qt/settings_form.h"
#include "axes/title_settings.h"

namespace lobirex::axes {

class TitleSettingsForm : public SettingsForm {
  Q_OBJECT
 public:
  // The tab the next opening shows (0 main title .. 3 amplitude-axis title).
  void presetTab(int tab) { m_tabs->presetTab(tab); }

 protected:
  // frmTitleSet2 has no arrow dialog and two tabs.
  TitleSettingsForm(const core::FormEnvironment& context, frmParrowDet* arrow);
  void onActivate() override;

 private:
  void addTitleTab(int tab);
  void arrowClicked();
  void okClicked();
  void leave();
  TitleLayout layout();

  frmParrowDet* m_arrow;
  ui::TabControl* m_tabs = nullptr;
  // The amplitude-axis title's label: its shortcut leads to the field the layout shows.
  QLabel* m_ampLabel = nullptr;
};

class frmTitleSet final : public TitleSettingsForm {
  Q_OBJECT
 public:
  frmTitleSet(const core::FormEnvironment& context, frmParrowDet& arrow);
};

class frmTitleSet2 final : public TitleSettingsForm {
  Q_OBJECT
 public:
  explicit frmTitleSet2(const core::FormEnvironment& context);
};

}  // namespace lobirex::axes
