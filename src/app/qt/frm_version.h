// SPDX-License-Identifier: GPL-3.0-or-later
// The version dialog: the product name and the version number, centered on the screen each
// time it is shown. OK and the close box hide it; it answers nothing.
#pragma once

#include <QLabel>

#include "platform/ui/qt/form_dialog.h"

namespace lobirex::app {

class frmVersion final : public ui::FormDialog {
  Q_OBJECT
 public:
  // programVersion: 252 reads "Version 2.52".
  frmVersion(int programVersion, std::int16_t& dialogAccepted, ui::ModalShowService& shows,
             ui::MessageService& messages, QWidget* parent = nullptr);

  void reject() override;

 protected:
  void onActivate() override;

 private:
  int m_version;
  QLabel* m_versionLabel = nullptr;
};

}  // namespace lobirex::app
