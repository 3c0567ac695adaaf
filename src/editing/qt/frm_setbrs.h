// SPDX-License-Identifier: GPL-3.0-or-later
// The fill dialog of the page's objects (frmSetbrs): colour and whether to fill.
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

class frmSetbrs final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSetbrs(const core::FormEnvironment& context);
  SetbrsValues values() const;

 protected:
  void onActivate() override;

 private:
  const core::DialogTransfer& m_transfer;
  ui::FormColorDialog m_colorDialog;
  ui::ColorSwatch* m_color = nullptr;
  QCheckBox* m_fill = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace lobirex::editing
