// SPDX-License-Identifier: GPL-3.0-or-later
// The new Smith chart.
#pragma once

#include "axes/qt/new_axis_dialog.h"

namespace lobirex::axes {

class frmNewAsmth final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAsmth(const core::FormEnvironment& context);
};

}  // namespace lobirex::axes
