// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands' widget side: frmPrintGo, the job on a QPrinter (or into a PDF file for
// the built-in PDF printer), frmPreview, and the printer set-up form.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/commands/print_commands.h"
#include "app/commands/printer_setup_values.h"
#include "app/main_session.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/ui/qt/modal_show_service.h"

class QPrinter;

namespace lobirex::app {

class frmPrintGo;
class PrinterSetupForm;

// Puts the settings of `printer` on a job's QPrinter: the printer (or a PDF file of A4
// with the built-in printer's printable area), paper, orientation, tray, resolution, colour,
// duplex and copies. A setting the printer does not offer is left out.
void ApplyPrinterPageSettings(const PrinterInfo& printer, QPrinter& job);

// The printable page and pixel size of `printer` with its settings, as the job would see them.
PrinterInfo describePrinter(const PrinterInfo& printer);

// What `printer` offers in the set-up form, as the print system reports it; the built-in PDF
// printer offers the usual office papers at its one resolution.
PrinterOffer printerOffer(const PrinterInfo& printer);

class QtPrintSurface final : public PrintSurface {
 public:
  // `graphs` gives the axis engines the main window draws with at the time of the job.
  QtPrintSurface(MainSession& session, const gdi::QtFontCatalog& fonts,
                 std::function<const core::AxisGraphPasses*()> graphs, ui::ModalShowService& shows,
                 ui::MessageService& messages, QWidget* mainWindow);
  ~QtPrintSurface() override;

  bool confirmCopies(PrinterInfo& printer) override;
  bool printPage(const PrinterInfo& printer, const std::string& documentName,
                 const std::string& pdfPath) override;
  void showPreview(const std::function<bool()>& print) override;

 private:
  bool drawJob(QPrinter& job, const std::string& documentName);

  MainSession& m_session;
  const gdi::QtFontCatalog& m_fonts;
  std::function<const core::AxisGraphPasses*()> m_graphs;
  ui::ModalShowService& m_shows;
  ui::MessageService& m_messages;
  QPointer<QWidget> m_mainWindow;
  std::unique_ptr<frmPrintGo> m_printGo;
};

// The set-up form over the printers `printers` lists, created on first use and kept.
class QtPrinterSetupService final : public PrinterSetupService {
 public:
  QtPrinterSetupService(PrinterService& printers, ui::ModalShowService& shows,
                        ui::MessageService& messages, QWidget* parent);
  ~QtPrinterSetupService() override;
  std::optional<PrinterSetupChoice> ask(const PrinterInfo& current) override;
  PrinterInfo describe(const PrinterInfo& printer) override { return describePrinter(printer); }

 private:
  PrinterService& m_printers;
  ui::ModalShowService& m_shows;
  ui::MessageService& m_messages;
  QPointer<QWidget> m_parent;
  std::int16_t m_accepted = 0;
  std::unique_ptr<PrinterSetupForm> m_form;
};

}  // namespace lobirex::app
