// SPDX-License-Identifier: GPL-3.0-or-later
// The N % zoom dialog: a percentage of 10..1000 for the last entry of the View menu. Its
// values live in DispSizeNValues (app/view_controls.h).
#pragma once

#include <cstdint>

#include "app/view_controls.h"
#include "platform/ui/qt/form_dialog.h"

class QLineEdit;

namespace lobirex::app {

class frmDispSizeN final : public ui::FormDialog {
  Q_OBJECT
 public:
  // Edits zoomPercent in place: OK stores what was typed at once, accepted or not.
  frmDispSizeN(std::int16_t& zoomPercent, std::int16_t& dialogAccepted, ui::ModalShowService& shows,
               ui::MessageService& messages, QWidget* parent = nullptr);

 protected:
  void onActivate() override;

 private:
  void okClicked();

  std::int16_t& m_zoomPercent;
  QLineEdit* m_text = nullptr;
};

}  // namespace lobirex::app
