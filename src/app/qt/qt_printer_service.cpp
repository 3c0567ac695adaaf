// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_printer_service.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/qt/qt_print_job.h"

namespace lobirex::app {

namespace {

// Only the name is set, so describePrinter works out the area and pixel size from the printer's
// own defaults.
PrinterInfo infoOf(const QPrinterInfo& system) {
  PrinterInfo info;
  info.name = system.printerName().toStdString();
  return describePrinter(info);
}

}  // namespace

// Each of the three paths returns a printer, so the result is never empty.
std::optional<PrinterInfo> QtPrinterService::defaultPrinter() {
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (!system.isNull()) return infoOf(system);
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  if (!all.isEmpty()) return infoOf(all.front());
  return describePrinter(builtInPdfPrinter());
}

// The default printer comes first, then the others with the default skipped by name, and the
// built-in PDF printer is always last.
std::vector<PrinterInfo> QtPrinterService::printers() {
  std::vector<PrinterInfo> list;
  const QPrinterInfo def = QPrinterInfo::defaultPrinter();
  if (!def.isNull()) list.push_back(infoOf(def));
  for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) {
    if (!def.isNull() && p.printerName() == def.printerName()) continue;
    list.push_back(infoOf(p));
  }
  list.push_back(describePrinter(builtInPdfPrinter()));
  return list;
}

}  // namespace lobirex::app
