// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_new_apsp.h"

#include <QGridLayout>

namespace lobirex::axes {

// Pollin preset with its own grid. The three titles take rows 0 to 2 with a last argument of 2.
// The scale values fill rows 3 to 5 of column 0, with length, decimals and grid beside them in
// column 1.
frmNewAPSP::frmNewAPSP(const core::FormEnvironment& context)
    : NewAxisDialog(NewAxisPreset::Pollin, context) {
  auto* g = new QGridLayout;
  place(g, 0, 0, &NewPolarSpAxisValues::rtxMtitle, 2);
  place(g, 1, 0, &NewPolarSpAxisValues::rtxStitle, 2);
  place(g, 2, 0, &NewPolarSpAxisValues::rtxAtitle, 2);
  place(g, 3, 0, &NewPolarSpAxisValues::rtxRout);
  place(g, 4, 0, &NewPolarSpAxisValues::rtxRcen);
  place(g, 5, 0, &NewPolarSpAxisValues::rtxRsstep);
  place(g, 3, 1, &NewPolarSpAxisValues::rtxWrlen);
  place(g, 4, 1, &NewPolarSpAxisValues::cmbDecir);
  place(g, 5, 1, &NewPolarSpAxisValues::cmbGrid);
  finishLayout(g);
}

}  // namespace lobirex::axes
