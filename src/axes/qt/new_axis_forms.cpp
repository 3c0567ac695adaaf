// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/new_axis_forms.h"

#include "axes/qt/frm_new_ah.h"
#include "axes/qt/frm_new_ap.h"
#include "axes/qt/frm_new_apsp.h"
#include "axes/qt/frm_new_ar.h"
#include "axes/qt/frm_new_arsp.h"
#include "axes/qt/frm_new_asmth.h"

namespace lobirex::axes {

// operator[] inserts an empty pointer the first time a preset is asked for. That preset's form is
// then built once, and every later call returns the same form. Each form gets a copy of the shared
// context.
NewAxisDialog& NewAxisForms::form(NewAxisPreset preset) {
  std::unique_ptr<NewAxisDialog>& f = m_forms[preset];
  if (!f) {
    // Each of the six presets maps to exactly one form class.
    switch (preset) {
      case NewAxisPreset::Rectan:
        f = std::make_unique<frmNewAR>(m_context);
        break;
      case NewAxisPreset::Polar:
        f = std::make_unique<frmNewAP>(m_context);
        break;
      case NewAxisPreset::Hpolar:
        f = std::make_unique<frmNewAH>(m_context);
        break;
      case NewAxisPreset::RectanS:
        f = std::make_unique<frmNewARSP>(m_context);
        break;
      case NewAxisPreset::Pollin:
        f = std::make_unique<frmNewAPSP>(m_context);
        break;
      case NewAxisPreset::Smith:
        f = std::make_unique<frmNewAsmth>(m_context);
        break;
    }
  }
  return *f;
}

}  // namespace lobirex::axes
