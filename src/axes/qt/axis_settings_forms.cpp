// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/axis_settings_forms.h"

namespace lobirex::axes {

namespace {

// Creates the form on the first call with the given arguments. Later calls return the same object,
// and their arguments are ignored.
template <class Form, class... Args>
Form& once(std::unique_ptr<Form>& form, Args&&... args) {
  if (!form) form = std::make_unique<Form>(std::forward<Args>(args)...);
  return *form;
}

}  // namespace

frmRaxSet& AxisSettingsForms::rax() {
  return once(m_rax, m_context);
}
frmPaxSet& AxisSettingsForms::pax() {
  // Calling pax() also creates the arrow form if it does not exist yet, so pax(), hax() and
  // title() all share the one arrow form.
  return once(m_pax, m_context, arrow());
}
frmHaxSet& AxisSettingsForms::hax() {
  return once(m_hax, m_context, arrow());
}
frmSmiaxSet& AxisSettingsForms::smiax() {
  return once(m_smiax, m_context);
}
frmParrowDet& AxisSettingsForms::arrow() {
  return once(m_arrow, m_context);
}
frmTitleSet& AxisSettingsForms::title() {
  return once(m_title, m_context, arrow());
}
frmTitleSet2& AxisSettingsForms::title2() {
  return once(m_title2, m_context);
}

}  // namespace lobirex::axes
