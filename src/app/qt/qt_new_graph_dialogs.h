// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of File > New on the screen: frmAxisSel and the six new-axis forms. The forms
// are bound to a scratch document of their own, so what they store reaches the graph only
// through the axis handed back after OK.
#pragma once

#include <QWidget>
#include <memory>

#include "app/commands/file_commands.h"
#include "app/main_controller.h"
#include "app/qt/qt_command_forms.h"
#include "axes/qt/frm_axis_sel.h"
#include "axes/qt/new_axis_forms.h"
#include "platform/ui/qt/modal_show_service.h"

namespace lobirex::app {

class QtNewGraphDialogs final : public NewGraphDialogs {
 public:
  // The forms are created on first use, so they find the settings folder of the preset files
  // that start-up has set.
  explicit QtNewGraphDialogs(const FormServices& services);
  ~QtNewGraphDialogs() override;

  std::optional<axes::NewAxisPreset> chooseAxisKind() override;
  std::optional<core::Axis> buildNewAxis(axes::NewAxisPreset preset, const core::Document& doc,
                                         int slot) override;

 private:
  FormServices m_services;
  std::unique_ptr<core::Document> m_scratch;
  std::unique_ptr<axes::frmAxisSel> m_axisSel;
  std::unique_ptr<axes::NewAxisForms> m_forms;
};

}  // namespace lobirex::app
