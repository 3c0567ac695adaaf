// SPDX-License-Identifier: GPL-3.0-or-later
// frmReimLogmag: the confirmation of the real/imaginary conversion. Created once and then
// only hidden.
#pragma once

#include <QPushButton>

#include "core/dialog_transfer.h"
#include "platform/ui/qt/form_dialog.h"

class QLabel;

namespace lobirex::data {

// Asks before the real and imaginary parts of trace k become phase and log-magnitude.
class frmReimLogmag final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmReimLogmag(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
                QWidget* parent = nullptr);
  // Shows the form for trace k; true after OK.
  bool confirm(int k);

 protected:
  // Each showing starts on OK, so Enter confirms.
  void onActivate() override;

 private:
  QLabel* m_message1 = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace lobirex::data
