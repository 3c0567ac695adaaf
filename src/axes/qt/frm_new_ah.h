// SPDX-License-Identifier: GPL-3.0-or-later
// The new polar half-circle axis.
#pragma once

#include "axes/qt/new_axis_dialog.h"

namespace lobirex::axes {

class frmNewAH final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAH(const core::FormEnvironment& context);
};

}  // namespace lobirex::axes
