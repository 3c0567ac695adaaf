// SPDX-License-Identifier: GPL-3.0-or-later
// frmSplin: edits line setting SpecEditSetNo and stores it on OK. Created once and kept; OK
// and Cancel are the only ways out (no close box).
#pragma once

#include "core/qt/form_environment.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"

class QComboBox;

namespace lobirex::limitlines {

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

}  // namespace lobirex::limitlines
