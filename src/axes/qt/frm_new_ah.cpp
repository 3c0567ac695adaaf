// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_new_ah.h"

namespace lobirex::axes {

// Half-circle polar preset, laid out by the shared polar layout of the base.
frmNewAH::frmNewAH(const core::FormEnvironment& context)
    : NewAxisDialog(NewAxisPreset::Hpolar, context) {
  layOutPolar();
}

}  // namespace lobirex::axes
