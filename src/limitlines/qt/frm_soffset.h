// SPDX-License-Identifier: GPL-3.0-or-later
// frmSoffset: edits the offsets of line SpecOffsetRow, or in range mode of lines
// SpecOffsetFirst to SpecOffsetLast, and stores on OK only the fields the user changed.
// Created once and kept; OK and Cancel are the only ways out (no close box).
#pragma once

#include "core/qt/form_environment.h"
#include "platform/ui/qt/form_dialog.h"

class QLabel;
class QLineEdit;

namespace lobirex::limitlines {

class frmSoffset final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSoffset(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();
  void setMixed(QLineEdit* field, bool mixed);

  core::FormEnvironment m_context;
  QLabel* m_number = nullptr;
  QLineEdit* m_angle = nullptr;
  QLineEdit* m_amplitude = nullptr;
  bool m_changedA = false;
  bool m_changedR = false;
};

}  // namespace lobirex::limitlines
