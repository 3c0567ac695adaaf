// SPDX-License-Identifier: GPL-3.0-or-later
// frmPrintGo: the printer a job goes to and its number of copies, confirmed before each
// print. The copies field keeps its last text from one print to the next.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/qt/form_dialog.h"

class QComboBox;
class QLabel;

namespace lobirex::app {

class frmPrintGo final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmPrintGo(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
             ui::MessageService& messages, QWidget* parent = nullptr);

  // Shows the form for the printer `printerName`; true after OK, with the copies in `copies`.
  bool ask(const std::string& printerName, int& copies);

 private:
  void okClicked();

  QLabel* m_printer = nullptr;
  QComboBox* m_copies = nullptr;
  int m_chosen = 1;
};

}  // namespace lobirex::app
