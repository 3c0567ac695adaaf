// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the two output-axis dialogs of the limit-line window (frmSpclout, frmSpclout2):
// ten axis boxes under a guide, OK and Cancel. Each dialog of the window is created once and
// kept; the caller prepares it, calls showModal() and reads DialogAccepted. OK and Cancel are
// the only ways out (no close box); values and checks live in line_dialog_values.h.
#pragma once

#include <array>

#include "core/document.h"
#include "core/qt/form_environment.h"
#include "limitlines/line_dialog_values.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;
class QLabel;

namespace lobirex::limitlines {

// The per-axis switches (frmSpclout) or the axis flags of line SpecEditLineNo (frmSpclout2).
// Both write the tables themselves on OK.
class OutputAxisDialog : public ui::FormDialog {
  Q_OBJECT
 protected:
  OutputAxisDialog(const core::FormEnvironment& context, const char* name);
  std::array<bool, core::kMaxAxes> ticks() const;
  void setTicks(const std::array<bool, core::kMaxAxes>& ticks);
  virtual void okClicked() = 0;

  core::FormEnvironment m_context;
  std::array<QCheckBox*, core::kMaxAxes> m_boxes{};
  QLabel* m_guide = nullptr;
};

}  // namespace lobirex::limitlines
