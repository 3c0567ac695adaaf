// SPDX-License-Identifier: GPL-3.0-or-later
// frmSpclout: the limit lines' output switch of each axis.
#pragma once

#include "limitlines/qt/output_axis_dialog.h"

namespace lobirex::limitlines {

class frmSpclout final : public OutputAxisDialog {
  Q_OBJECT
 public:
  explicit frmSpclout(const core::FormEnvironment& context);

 protected:
  void onActivate() override;
  void okClicked() override;
};

}  // namespace lobirex::limitlines
