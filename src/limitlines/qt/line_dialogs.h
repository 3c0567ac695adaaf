// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the limit-line window: line input, the two output-axis dialogs, move, line
// setting and offsets. Each form is created once and kept; the caller prepares it, calls
// showModal() and reads DialogAccepted. OK and Cancel are the only ways out (no close box).
// The controls carry their given names as object names; values and checks live in
// line_dialog_values.h.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/qt/form_environment.h"
#include "limitlines/line_dialog_values.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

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

class frmSpclout final : public OutputAxisDialog {
  Q_OBJECT
 public:
  explicit frmSpclout(const core::FormEnvironment& context);

 protected:
  void onActivate() override;
  void okClicked() override;
};

class frmSpclout2 final : public OutputAxisDialog {
  Q_OBJECT
 public:
  explicit frmSpclout2(const core::FormEnvironment& context);
  void setGuide(const std::string& text);

 protected:
  void onActivate() override;
  void okClicked() override;
};

// Enters or changes one line. It only collects values: the caller loads it, and after OK
// reads values() and stores them. Its output-axis button edits the axis flags of line
// SpecEditLineNo at once, whether this dialog then ends with OK or Cancel.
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

// Asks for the destination of a line; the window moves it.
class frmSpmove final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSpmove(const core::FormEnvironment& context);
  // The line `source` among `count` lines: label, list and start text.
  void load(int count, int source);
  int destination() const;

 private:
  void okClicked();

  QLabel* m_label = nullptr;
  QComboBox* m_box = nullptr;
  int m_count = 0;
};

// Edits line setting SpecEditSetNo and stores it on OK.
class frmSplin final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSplin(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();
  int setNo() const { return m_context.flags.SpecEditSetNo; }

  core::FormEnvironment m_context;
  ui::FormColorDialog m_colorDialog;
  ui::ColorSwatch* m_color = nullptr;
  QComboBox* m_type = nullptr;
  QComboBox* m_width = nullptr;
};

// Edits the offsets of line SpecOffsetRow, or in range mode of lines SpecOffsetFirst to
// SpecOffsetLast, and stores on OK only the fields the user changed.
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
