// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printer_service.h"

namespace lobirex::app {

PrinterInfo builtInPdfPrinter() {
  PrinterInfo pdf;
  pdf.name = "PDF";
  pdf.builtInPdf = true;
  pdf.twipsPerPixelX = 4.8;  // 300 dots per inch
  pdf.twipsPerPixelY = 4.8;
  pdf.printableWidthTwips = 11328.0;   // 199.8236 mm
  pdf.printableHeightTwips = 16262.0;  // 286.8584 mm
  return pdf;
}

}  // namespace lobirex::app
