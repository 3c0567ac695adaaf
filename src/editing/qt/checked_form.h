// SPDX-License-Identifier: GPL-3.0-or-later
// A form whose OK also asks its caller about the value it returns (a text, a font face): the
// caller hands its check to the show, and it holds for that show only.
#pragma once

#include "editing/style_values.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::editing {

class CheckedForm : public ui::FormDialog {
  Q_OBJECT
 public:
  using FormDialog::FormDialog;
  using FormDialog::showModal;
  // Shows the form; OK stays open when `check` refuses the value.
  bool showModal(AcceptanceCheck check);

 protected:
  // The check of the show under way; empty when the caller gave none.
  const AcceptanceCheck& acceptanceCheck() const { return m_check; }

 private:
  AcceptanceCheck m_check;
};

}  // namespace lobirex::editing
