// SPDX-License-Identifier: GPL-3.0-or-later
// The printers of the system as Qt sees them, plus the built-in PDF printer, which is
// always offered so that the program starts on any machine.
#pragma once

#include "app/printer_service.h"

namespace lobirex::app {

class QtPrinterService final : public PrinterService {
 public:
  // The system's default printer, else its first one, else the built-in PDF printer.
  std::optional<PrinterInfo> defaultPrinter() override;
  std::vector<PrinterInfo> printers() override;
};

}  // namespace lobirex::app
