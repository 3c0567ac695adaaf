// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_new_ap.h"

namespace lobirex::axes {

// Same polar layout as frmNewAH; only the Polar preset given to the base differs.
frmNewAP::frmNewAP(const core::FormEnvironment& context)
    : NewAxisDialog(NewAxisPreset::Polar, context) {
  layOutPolar();
}

}  // namespace lobirex::axes
