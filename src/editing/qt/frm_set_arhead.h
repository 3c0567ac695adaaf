// SPDX-License-Identifier: GPL-3.0-or-later
// The arrowhead dialog of the page's lines (frmSetArhead): length and angle.
// Created once and kept; the caller writes the transfer values, calls showModal() and, when
// it returns true, reads values(); the dialog never touches the document.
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

class frmSetArhead final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSetArhead(const core::FormEnvironment& context);
  SetArheadValues values() const;

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const core::DialogTransfer& m_transfer;
  QLineEdit* m_length = nullptr;
  QLineEdit* m_angle = nullptr;
};

}  // namespace lobirex::editing
