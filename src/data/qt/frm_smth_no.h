// SPDX-License-Identifier: GPL-3.0-or-later
// frmSmthNo: the averaging count of the smoothing. Created once and then only hidden.
#pragma once

#include <QComboBox>
#include <optional>

#include "core/dialog_transfer.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

// The averaging count of the smoothing. The count keeps what was typed or chosen from one
// use to the next; OK takes only a whole number of at least 1.
class frmSmthNo final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmSmthNo(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
            QWidget* parent = nullptr);
  // Shows the form for trace k; the count after OK.
  std::optional<int> ask(int k);

 private:
  void okClicked();
  QComboBox* m_count = nullptr;
  int m_accepted = 0;
};

}  // namespace lobirex::data
