// SPDX-License-Identifier: GPL-3.0-or-later
// The defaults of a new drawing object (pen, fill, arrowhead and font, stored in
// Deffigpara.ini). Its values, checks and stores live in DefDrawSetValues
// (axes/default_values.h).
#pragma once

#include <QComboBox>
#include <QPushButton>

#include "axes/default_values.h"
#include "core/qt/form_environment.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/tab_control.h"

class QCheckBox;
class QLineEdit;

namespace lobirex::axes {

// The defaults of new drawing objects, on four tabs. OK takes every field into
// DefaultDrawSettings (the graph stays unmodified); the store writes Deffigpara.ini from
// the fields and sets bold and italic at once, which a later Cancel keeps.
class frmDefDrawSet final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmDefDrawSet(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  DefDrawSetValues readControls() const;
  void writeControls(const DefDrawSetValues& v);
  void okClicked();
  void storeClicked();

  core::FormEnvironment m_context;
  ui::FormColorDialog m_colorDialog;
  ui::TabControl* m_tabs = nullptr;
  ui::ColorSwatch* m_lineColor = nullptr;
  ui::ColorSwatch* m_fillColor = nullptr;
  ui::ColorSwatch* m_fontColor = nullptr;
  QComboBox* m_lineWidth = nullptr;
  QComboBox* m_fontName = nullptr;
  QComboBox* m_fontSize = nullptr;
  QLineEdit* m_arrowLength = nullptr;
  QLineEdit* m_arrowAngle = nullptr;
  QCheckBox* m_rectFill = nullptr;
  QCheckBox* m_ellipseFill = nullptr;
  QCheckBox* m_bold = nullptr;
  QCheckBox* m_italic = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace lobirex::axes
