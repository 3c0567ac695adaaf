// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/axis_settings_forms.h"

#include <algorithm>

namespace lobirex::axes {

namespace {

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

std::int16_t AxisSettingsForms::kindOf(int axis) const {
  return m_context.doc.axes[static_cast<std::size_t>(std::clamp(axis, 0, core::kMaxAxes))].AxisKind;
}

bool AxisSettingsForms::show(SettingsForm& form, int axis, const std::string& caption) {
  m_context.flags.EditAxisIndex = static_cast<std::int16_t>(axis);
  if (!caption.empty()) form.setWindowTitle(QString::fromStdString(caption));
  return form.showModal();
}

bool AxisSettingsForms::showAxisSettings(int axis) {
  const std::int16_t kind = kindOf(axis);
  const std::string caption = axisSettingsCaption(axis, kind);
  switch (kind) {
    case core::kAxisRect:
      return show(rax(), axis, caption);
    case core::kAxisSmith:
      return show(smiax(), axis, caption);
    case core::kAxisHalfPolar:
      return show(hax(), axis, caption);
    default:
      return show(pax(), axis, caption);
  }
}

bool AxisSettingsForms::showTitleSettings(int axis, int tab) {
  const std::int16_t kind = kindOf(axis);
  TitleSettingsForm& form = kind == core::kAxisSmith ? static_cast<TitleSettingsForm&>(title2())
                                                     : static_cast<TitleSettingsForm&>(title());
  if (tab >= 0) form.presetTab(tab);
  return show(form, axis, titleSettingsCaption(axis, kind));
}

bool AxisSettingsForms::showArrowDetails(int axis) {
  return show(arrow(), axis, {});
}

}  // namespace lobirex::axes
