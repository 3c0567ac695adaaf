// SPDX-License-Identifier: GPL-3.0-or-later
// frmSpcin: enters or changes one limit line. Created once and kept; OK and Cancel are the
// only ways out (no close box).
#pragma once

#include <QString>
#include <array>

#include "core/qt/form_environment.h"
#include "limitlines/line_dialog_values.h"
#include "limitlines/qt/frm_spclout2.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lobirex::limitlines {

// It only collects values: the caller loads it, and after OK reads values() and stores
// them. Its output-axis button edits the axis flags of line SpecEditLineNo at once, whether
// this dialog then ends with OK or Cancel.
class frmSpcin final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSpcin(const core::FormEnvironment& context);
  void load(const SpcinValues& values);
  SpcinValues values() const;
  frmSpclout2& outputAxisDialog() { return m_outAxis; }

 protected:
  void onActivate() override;

 private:
  void saveTexts();
  void okClicked();
  void outAxisClicked();

  core::FormEnvironment m_context;
  frmSpclout2 m_outAxis;
  std::array<QRadioButton*, 4> m_options{};  // function kinds 1..4
  std::array<QLineEdit*, 4> m_numbers{};     // X1, X2, a, b
  QComboBox* m_setting = nullptr;
  QCheckBox* m_cont = nullptr;
  QCheckBox* m_disp = nullptr;
  std::array<QString, 5> m_saved;  // what Esc puts back into the four fields and the combo
};

}  // namespace lobirex::limitlines
