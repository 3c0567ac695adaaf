// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_new_asmth.h"

#include <QGridLayout>

namespace lobirex::axes {

// Smith preset with its own grid: the two titles on rows 0 and 1, the outer value and length side
// by side on row 2, and the grid combos on rows 3 and 4. finishLayout comes last, once every field
// is placed.
frmNewAsmth::frmNewAsmth(const core::FormEnvironment& context)
    : NewAxisDialog(NewAxisPreset::Smith, context) {
  auto* g = new QGridLayout;
  place(g, 0, 0, &NewSmithAxisValues::rtxMtitle, 2);
  place(g, 1, 0, &NewSmithAxisValues::rtxStitle, 2);
  place(g, 2, 0, &NewSmithAxisValues::rtxRout);
  place(g, 2, 1, &NewSmithAxisValues::rtxWrlen);
  place(g, 3, 0, &NewSmithAxisValues::cmbGrid);
  place(g, 4, 0, &NewSmithAxisValues::cmbrxgrid, 2);
  finishLayout(g);
}

}  // namespace lobirex::axes
