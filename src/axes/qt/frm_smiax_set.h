// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of an existing Smith-chart axis.
#pragma once

#include "axes/qt/settings_form.h"
#include "axes/smith_axis_settings.h"

namespace lobirex::axes {

class frmSmiaxSet final : public SettingsForm {
  Q_OBJECT
 public:
  explicit frmSmiaxSet(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();
  ui::TabControl* m_tabs = nullptr;
};

}  // namespace lobirex::axes
