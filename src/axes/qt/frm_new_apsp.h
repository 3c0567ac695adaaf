// SPDX-License-Identifier: GPL-3.0-or-later
// The new polar-circle axis for S-parameters.
#pragma once

#include "axes/qt/new_axis_dialog.h"

namespace lobirex::axes {

class frmNewAPSP final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAPSP(const core::FormEnvironment& context);
};

}  // namespace lobirex::axes
