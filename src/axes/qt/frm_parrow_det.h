// SPDX-License-Identifier: GPL-3.0-or-later
// The direction arrow of a polar axis: start line, arc, pen and arrowhead. Its OK stores at
// once, so what it sets survives a Cancel of the dialog that opened it.
#pragma once

#include "axes/arrow_settings.h"
#include "axes/qt/settings_form.h"

namespace lobirex::axes {

class frmParrowDet final : public SettingsForm {
  Q_OBJECT
 public:
  explicit frmParrowDet(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void show(const ArrowValues& v);
  void okClicked();
};

}  // namespace lobirex::axes
