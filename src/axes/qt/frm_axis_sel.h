// SPDX-License-Identifier: GPL-3.0-or-later
// The kind chooser of File > New.
#pragma once

#include <QRadioButton>
#include <map>

#include "axes/new_axis_values.h"
#include "core/dialog_transfer.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::axes {

// The kind chooser: six options, OK (Enter) and Cancel (Esc). It keeps the option chosen
// last from one showing to the next.
class frmAxisSel final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmAxisSel(core::DialogFlags& flags, ui::MessageService& messages, ui::ModalShowService& shows,
             QWidget* parent = nullptr);
  // The preset of the first option that is on.
  NewAxisPreset chosen() const;

 private:
  std::map<NewAxisPreset, QRadioButton*> m_options;
};

}  // namespace lobirex::axes
