// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog (frmSetFont), one window shared by the objects, the scale labels and the
// legends: face, size, colour, bold and italic.
// Created once and kept; the caller writes the transfer values, calls showModal() and, when
// it returns true, reads values(); the dialog never touches the document.
// Its color chooser opens at the color it returned last.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialog_transfer.h"
#include "core/name_tables.h"
#include "core/qt/form_environment.h"
#include "editing/qt/checked_form.h"
#include "editing/style_values.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;

namespace lobirex::editing {

// showModal(check) has OK ask the caller's check about the face.
class frmSetFont final : public CheckedForm {
  Q_OBJECT
 public:
  // fonts: the offered faces, listed once here and the only faces accepted.
  frmSetFont(const core::FormEnvironment& context, const core::OfferedFonts& fonts);
  SetFontValues values() const;

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const core::DialogTransfer& m_transfer;
  const core::OfferedFonts& m_fonts;
  ui::FormColorDialog m_colorDialog;
  QComboBox* m_name = nullptr;
  QComboBox* m_size = nullptr;
  ui::ColorSwatch* m_color = nullptr;
  QCheckBox* m_bold = nullptr;
  QCheckBox* m_italic = nullptr;
};

}  // namespace lobirex::editing
