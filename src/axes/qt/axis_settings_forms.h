// SPDX-License-Identifier: GPL-3.0-or-later
// The settings, title and arrow forms of existing axes, each created at its first use and
// kept for the run. The window commands choose the form by the axis' kind and set the edited
// axis (EditAxisIndex) and the caption before they show it.
#pragma once

#include <memory>

#include "axes/qt/frm_parrow_det.h"
#include "axes/qt/frm_pax_set.h"
#include "axes/qt/frm_rax_set.h"
#include "axes/qt/frm_smiax_set.h"
#include "axes/qt/frm_title_set.h"

namespace lobirex::axes {

class AxisSettingsForms final {
 public:
  explicit AxisSettingsForms(const core::FormEnvironment& context) : m_context(context) {}

  frmRaxSet& rax();
  frmPaxSet& pax();
  frmHaxSet& hax();
  frmSmiaxSet& smiax();
  frmParrowDet& arrow();
  frmTitleSet& title();
  frmTitleSet2& title2();

 private:
  core::FormEnvironment m_context;
  std::unique_ptr<frmRaxSet> m_rax;
  std::unique_ptr<frmPaxSet> m_pax;
  std::unique_ptr<frmHaxSet> m_hax;
  std::unique_ptr<frmSmiaxSet> m_smiax;
  std::unique_ptr<frmParrowDet> m_arrow;
  std::unique_ptr<frmTitleSet> m_title;
  std::unique_ptr<frmTitleSet2> m_title2;
};

}  // namespace lobirex::axes
