// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_new_ar.h"

namespace lobirex::axes {

// Rectangular preset; layOutRect gets false, where the S-parameter form passes true.
frmNewAR::frmNewAR(const core::FormEnvironment& context)
    : NewAxisDialog(NewAxisPreset::Rectan, context) {
  layOutRect(false);
}

}  // namespace lobirex::axes
