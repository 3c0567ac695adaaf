// SPDX-License-Identifier: GPL-3.0-or-later
// The defaults of a new axis (fonts and pens, stored in Axpara.ini). Its values, checks and
// stores live in DefAxparaValues (axes/default_values.h).
#pragma once

#include <QComboBox>
#include <string_view>

#include "axes/default_values.h"
#include "core/qt/form_environment.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::axes {

// The defaults of a new axis. OK (Enter) takes the fields into NewAxisDefaults; Cancel
// (Esc) changes nothing; the store writes Axpara.ini from the fields as they stand and
// leaves NewAxisDefaults alone.
class frmDefAxpara final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmDefAxpara(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  DefAxparaValues readControls() const;
  void writeControls(const DefAxparaValues& v);
  void okClicked();
  void storeClicked();
  QComboBox* combo(std::string_view name) const;

  core::FormEnvironment m_context;
  ui::FormColorDialog m_colorDialog;
  ui::ColorSwatch* m_frameColor = nullptr;
  ui::ColorSwatch* m_gridColor = nullptr;
};

}  // namespace lobirex::axes
