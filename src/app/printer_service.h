// SPDX-License-Identifier: GPL-3.0-or-later
// The printers the program can print on. The page size of a graph is taken from the
// current printer, so the program needs one to start; tests replace the service.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lobirex::app {

// The job settings kept with the current printer. An unset member leaves the printer's own
// default.
struct PrinterSettings {
  // A standard paper by its Qt page-size id, or a custom one of width x height in 0.1 mm.
  std::optional<int> paperId;
  std::optional<int> customWidthTenthMm;
  std::optional<int> customHeightTenthMm;
  std::optional<bool> landscape;
  std::optional<int> paperSource;  // the printer's input tray id
  std::optional<int> resolution;   // dots per inch: the print quality
  std::optional<bool> color;
  std::optional<int> duplex;  // 0 none, 1 automatic, 2 long side, 3 short side
  int copies = 1;
  bool operator==(const PrinterSettings&) const = default;
};

// What the program needs to know of a printer: its printable page and its pixel size, both
// in 1/1440 inch, and the settings of the next job.
struct PrinterInfo {
  std::string name;
  bool builtInPdf = false;  // the PDF printer the program always offers
  double twipsPerPixelX = 0.0;
  double twipsPerPixelY = 0.0;
  double printableWidthTwips = 0.0;
  double printableHeightTwips = 0.0;
  PrinterSettings settings;
};

// The built-in PDF printer: A4 paper with a printable area of 199.8236 x 286.8584 mm at
// 300 dots per inch (11328 x 16262 twips at 56.69 twips per millimetre).
PrinterInfo builtInPdfPrinter();

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // The printer to use at start (the system's default); nullopt when none is installed.
  virtual std::optional<PrinterInfo> defaultPrinter() = 0;
  // Every printer offered, the default first.
  virtual std::vector<PrinterInfo> printers() = 0;
};

// A printer service with a fixed list, for tests and for machines without a print system.
class FixedPrinterService final : public PrinterService {
 public:
  explicit FixedPrinterService(std::vector<PrinterInfo> printers = {})
      : m_printers(std::move(printers)) {}
  std::optional<PrinterInfo> defaultPrinter() override {
    if (m_printers.empty()) return std::nullopt;
    return m_printers.front();
  }
  std::vector<PrinterInfo> printers() override { return m_printers; }

 private:
  std::vector<PrinterInfo> m_printers;
};

}  // namespace lobirex::app
