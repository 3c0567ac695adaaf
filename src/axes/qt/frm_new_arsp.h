// SPDX-License-Identifier: GPL-3.0-or-later
// The new rectangular axis for S-parameters.
#pragma once

#include "axes/qt/new_axis_dialog.h"

namespace lobirex::axes {

class frmNewARSP final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewARSP(const core::FormEnvironment& context);
};

}  // namespace lobirex::axes
