// SPDX-License-Identifier: GPL-3.0-or-later
// The printer set-up form: the printer, its paper and source, the orientation, the print
// quality, colour and duplex. It only chooses: printing and the copies belong to frmPrintGo.
#pragma once

#include <cstdint>
#include <optional>

#include "app/commands/printer_setup_values.h"
#include "platform/ui/qt/form_dialog.h"

class QComboBox;
class QRadioButton;

namespace lobirex::app {

class PrinterSetupForm final : public ui::FormDialog {
  Q_OBJECT
 public:
  // dialogAccepted is the form's own flag: the set-up answers nothing to the program's forms.
  PrinterSetupForm(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                   ui::MessageService& messages, QWidget* parent = nullptr);

  // Shows the form starting from `values`; after OK, the values as the user left them.
  std::optional<PrinterSetupValues> ask(PrinterSetupValues values);

 protected:
  void onActivate() override;

 private:
  void printerChosen(int index);
  void okClicked();
  // The lists of the chosen printer, each at its position in m_values.
  void showLists();
  // The positions and the orientation, from the controls into m_values.
  void readControls();

  PrinterSetupValues m_values;
  QComboBox* m_printer = nullptr;
  QComboBox* m_paperSize = nullptr;
  QComboBox* m_paperSource = nullptr;
  QRadioButton* m_portrait = nullptr;
  QRadioButton* m_landscape = nullptr;
  QComboBox* m_quality = nullptr;
  QComboBox* m_color = nullptr;
  QComboBox* m_duplex = nullptr;
};

}  // namespace lobirex::app
