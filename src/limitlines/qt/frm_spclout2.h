// SPDX-License-Identifier: GPL-3.0-or-later
// frmSpclout2: the axes line SpecEditLineNo is drawn on, opened from the input dialog.
#pragma once

#include <string>

#include "limitlines/qt/output_axis_dialog.h"

namespace lobirex::limitlines {

class frmSpclout2 final : public OutputAxisDialog {
  Q_OBJECT
 public:
  explicit frmSpclout2(const core::FormEnvironment& context);
  void setGuide(const std::string& text);

 protected:
  void onActivate() override;
  void okClicked() override;
};

}  // namespace lobirex::limitlines
