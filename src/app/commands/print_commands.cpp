// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/print_commands.h"

#include <cmath>
#include <filesystem>
#include <new>

#include "core/path_text.h"
#include "platform/ui/field_check.h"

namespace lobirex::app {

namespace {

// Divides the printable sizes, which are given in twips, to get millimetres for the comparison
// with the paper.
constexpr double kPrinterUnitsPerMm = 56.69;

}  // namespace

// Names of different byte length never match; after that, only ASCII A to Z are folded, so a case
// difference in any other character still counts as a difference.
bool samePrinterName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Adds 32 only inside A to Z, which turns an ASCII capital into its small letter.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Compares the two sizes as a point distance, not per side: a printable 210 x 297 mm against a 216
// x 290 mm paper gives dw -6 and dh 7, a distance of about 9.22, so it fits; against 218 x 303 mm
// the distance is exactly 10 and still fits.
bool paperFitsPrinter(const PrinterInfo& printer, float paperWidthMm, float paperHeightMm) {
  const double w = printer.printableWidthTwips / kPrinterUnitsPerMm;
  const double h = printer.printableHeightTwips / kPrinterUnitsPerMm;
  const double dw = w - static_cast<double>(paperWidthMm);
  const double dh = h - static_cast<double>(paperHeightMm);
  // The sizes are single-precision: a distance of exactly 10 mm must not count as more.
  return std::sqrt(dw * dw + dh * dh) <= kPaperTolerance + 1e-4;
}

int copiesFromText(std::string_view text) {
  const std::optional<std::int16_t> n = ui::toInt16(text);
  // A text that does not parse, and zero or a negative count, all give 1: "0" gives 1, "3" gives
  // 3.
  return n && *n >= 1 ? *n : 1;
}

std::string pdfProposal(std::string_view graphFileName) {
  // Only the file title is kept, so the folder is dropped: a graph at a/b.lxc proposes b.pdf.
  std::filesystem::path title(core::FileTitleOfPath(graphFileName));
  title.replace_extension(".pdf");
  return title.string();
}

PrintCommands::PrintCommands(CommandContext context, Services services)
    : m_ctx(context), m_services(services) {}

void PrintCommands::attach(ui::CommandTable& commands) {
  commands.attach("mnuPrint", [this] { print(); });
  commands.attach("mnuPreview", [this] { preview(); });
  commands.attach("mnuPrintSetup", [this] { printerSetup(); });
}

void PrintCommands::print() {
  if (!paperFitsPrinter(m_ctx.state.CurrentPrinter, m_ctx.doc.PaperWidthMm,
                        m_ctx.doc.PaperHeightMm)) {
    // A paper mismatch stops the print before the copies dialog; the message carries no caption.
    m_ctx.messages.show({std::string(kPaperMismatchText), {}});
    return;
  }
  printJob();
}

bool PrintCommands::printJob() {
  PrinterInfo& printer = m_ctx.state.CurrentPrinter;
  // Cancel on the copies dialog ends here with nothing printed and no redraw.
  if (!m_services.surface.confirmCopies(printer)) return false;
  std::string pdfPath;
  // Only the built-in PDF printer asks for a file name; for any other printer pdfPath stays empty.
  if (printer.builtInPdf) {
    ui::FileDialogRequest request;
    request.mode = ui::FileDialogMode::Save;
    request.title = std::string(kPrintFileTitle);
    request.filter = std::string(kPrintFileFilter);
    request.defaultExtension = "pdf";
    request.fileName = pdfProposal(m_ctx.doc.GraphFileName);
    request.confirmOverwrite = true;
    const std::optional<std::string> chosen = m_services.files.choose(request);
    if (!chosen) return false;
    pdfPath = *chosen;
  }
  bool printed = false;
  bool outOfMemory = false;
  {
    const BusyCursor busy(m_ctx.window);
    try {
      printed = m_services.surface.printPage(printer, m_ctx.doc.GraphFileName, pdfPath);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;  // the job is over; a PDF file was not made
    }
  }
  // Running out of memory gets its own box; any other failure is reported as a printer that would
  // not open.
  if (outOfMemory) {
    showOutOfMemory(m_ctx.messages, kPrintErrorTitle);
  } else if (!printed) {
    m_ctx.messages.show({std::string(kPrinterOpenFailedText), {}});
  }
  // The page editor maps the pointer through the main view: bring it back at once.
  m_ctx.fullRedraw();
  return printed;
}

void PrintCommands::preview() {
  // The preview's print button runs the same printJob, with the copies dialog and the PDF chooser
  // but without the paper check, and the window is redrawn once more when the preview closes.
  m_services.surface.showPreview([this] { return printJob(); });
  m_ctx.fullRedraw();
}

void PrintCommands::printerSetup() {
  PrinterInfo& current = m_ctx.state.CurrentPrinter;
  if (const std::optional<PrinterSetupChoice> choice = m_services.setup.ask(current)) {
    // When no installed printer matches the chosen name, current is left as it was, settings
    // included.
    for (const PrinterInfo& installed : m_services.printers.printers()) {
      if (samePrinterName(installed.name, choice->printerName)) {
        // The copies are kept across the swap, because the set-up form's settings would otherwise
        // replace them.
        const int copies = current.settings.copies;
        current = installed;
        current.settings = choice->settings;
        current.settings.copies = copies;  // frmPrintGo sets the copies
        break;
      }
    }
    // The refused-paper warning appears whether or not a matching printer was found.
    if (choice->paperRefused) {
      m_ctx.messages.show({std::string(kBadPaperText), std::string(kPrinterSetupTitle)});
    }
  }
  // The paper is read again after Cancel too, so the graph always follows the printer.
  m_ctx.controller.applyPrinter(m_services.setup.describe(current));
  // The busy cursor is held from here until the method returns, so it covers the full redraw.
  m_ctx.window.clearWindow();
  const BusyCursor busy(m_ctx.window);
  m_ctx.fullRedraw();
}

}  // namespace lobirex::app
