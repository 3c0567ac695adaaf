// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_new_arsp.h"

namespace lobirex::axes {

// RectanS preset on the shared rectangular layout, with true passed to layOutRect.
frmNewARSP::frmNewARSP(const core::FormEnvironment& context)
    : NewAxisDialog(NewAxisPreset::RectanS, context) {
  layOutRect(true);
}

}  // namespace lobirex::axes
