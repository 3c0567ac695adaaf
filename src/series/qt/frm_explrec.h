// SPDX-License-Identifier: GPL-3.0-or-later
// frmExplrec: the frame of the legend and its fill.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "platform/ui/color_dialog_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "series/qt/legend_form.h"

namespace lobirex::series {

class frmExplrec final : public LegendForm {
  Q_OBJECT
 public:
  explicit frmExplrec(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();
  // Enables the fill box, its label and its swatch only while the frame box is checked.
  void frameToggled();

  // Both swatches are made from this dialog in the constructor.
  ui::FormColorDialog m_colorDialog;
  QCheckBox* m_frame = nullptr;
  ui::ColorSwatch* m_frameColor = nullptr;
  QComboBox* m_width = nullptr;
  QCheckBox* m_fill = nullptr;
  // Kept so its enabled state can follow the frame box together with the fill controls.
  QLabel* m_fillLabel = nullptr;
  ui::ColorSwatch* m_fillColor = nullptr;
};

}  // namespace lobirex::series
