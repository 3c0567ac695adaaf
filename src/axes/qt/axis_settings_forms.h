// SPDX-License-Identifier: GPL-3.0-or-later
// The forms behind AxisSettingsDialogs: each created at its first use and kept for the run.
#pragma once

#include <memory>

#include "axes/axis_settings_dialogs.h"
#include "axes/qt/frm_parrow_det.h"
#include "axes/qt/frm_pax_set.h"
#include "axes/qt/frm_rax_set.h"
#include "axes/qt/frm_smiax_set.h"
#include "axes/qt/frm_title_set.h"

namespace lobirex::axes {

class AxisSettingsForms final : public AxisSettingsDialogs {
 public:
  explicit AxisSettingsForms(const core::FormEnvironment& context) : m_context(context) {}

  bool showAxisSettings(int axis) override;
  bool showTitleSettings(int axis, int tab = -1) override;
  bool showArrowDetails(int axis) override;

  frmRaxSet& rax();
  frmPaxSet& pax();
  frmHaxSet& hax();
  frmSmiaxSet& smiax();
  frmParrowDet& arrow();
  frmTitleSet& title();
  frmTitleSet2& title2();

 private:
  std::int16_t kindOf(int axis) const;
  bool show(SettingsForm& form, int axis, const std::string& caption);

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
