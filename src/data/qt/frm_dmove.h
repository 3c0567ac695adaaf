// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the list's move command (frmDmove): where a trace moves to.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/move_values.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

class frmDmove final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDmove(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
           QWidget* parent = nullptr);
  // Trace k of `count`: the destination after OK, nullopt after Cancel.
  std::optional<int> ask(int k, int count);

 protected:
  void onActivate() override;

 private:
  DmoveValues values() const;
  void okClicked();

  QLabel* m_label;
  QComboBox* m_dest;
  int m_count = 1;
};

}  // namespace lobirex::data
