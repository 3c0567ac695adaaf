// SPDX-License-Identifier: GPL-3.0-or-later
// The new rectangular axis.
#pragma once

#include "axes/qt/new_axis_dialog.h"

namespace lobirex::axes {

class frmNewAR final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAR(const core::FormEnvironment& context);
};

}  // namespace lobirex::axes
