// SPDX-License-Identifier: GPL-3.0-or-later
// Print, print preview and printer set-up of the File menu. The widget side (the copies
// dialog, the job on the printer, the preview window, the set-up form) stays behind
// PrintSurface and PrinterSetupService so that every path runs in tests without a printer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command_context.h"
#include "app/printer_service.h"
#include "platform/ui/command_table.h"
#include "platform/ui/file_dialog_service.h"

namespace lobirex::app {

inline constexpr std::string_view kPaperMismatchText =
    "用紙が、プリンタ設定と異なります。\n\rプリンタ設定を行ってください。";
inline constexpr std::string_view kPrinterOpenFailedText = "プリンタをオープンできません。";
inline constexpr std::string_view kBadPaperText = "指定された用紙サイズが不正です";
inline constexpr std::string_view kPrinterSetupTitle = "プリンタの設定";
inline constexpr std::string_view kPrintFileTitle = "印刷";
// The caption of a print that ran out of memory: the command's name, as the other error
// boxes name theirs.
inline constexpr std::string_view kPrintErrorTitle = "印刷ｴﾗｰ";
inline constexpr std::string_view kPrintFileFilter = "PDF (*.pdf)|*.pdf|";
// The largest distance in millimetres between the printer's page and the graph's paper that
// the main window still prints.
inline constexpr double kPaperTolerance = 10.0;

// Whether the printer's printable page and the graph's paper lie within kPaperTolerance of
// each other (the distance of the two sizes).
bool paperFitsPrinter(const PrinterInfo& printer, float paperWidthMm, float paperHeightMm);

// Printer names compared as the print system lists them, letter case aside.
bool samePrinterName(std::string_view a, std::string_view b);

// The copies typed into the copies field: a whole number after rounding (a half to the even
// one); anything else, or less than one, gives 1. Values above the list are passed on.
int copiesFromText(std::string_view text);

// The PDF name proposed for a graph: its file title with ".pdf".
std::string pdfProposal(std::string_view graphFileName);

// The widgets and the printer.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  // frmPrintGo for `printer`: true after OK, with the copies stored in printer.settings.
  virtual bool confirmCopies(PrinterInfo& printer) = 0;
  // One page drawn by the page pass on `printer`, or into the PDF file `pdfPath` for the
  // built-in PDF printer; false when the job could not begin or ended in error. The
  // drawing state's output target is the screen again afterwards. A pass that runs out of
  // memory ends with std::bad_alloc, leaving no PDF file.
  virtual bool printPage(const PrinterInfo& printer, const std::string& documentName,
                         const std::string& pdfPath) = 0;
  // frmPreview, modal; `print` runs its print command and tells whether it printed.
  virtual void showPreview(const std::function<bool()>& print) = 0;
};

// What the printer set-up answered.
struct PrinterSetupChoice {
  std::string printerName;
  PrinterSettings settings;
  bool paperRefused = false;  // the printer would not take the chosen paper
};

class PrinterSetupService {
 public:
  virtual ~PrinterSetupService() = default;
  // The printer set-up form, starting from `current`; nullopt after Cancel.
  virtual std::optional<PrinterSetupChoice> ask(const PrinterInfo& current) = 0;
  // The printer named `name` with `settings` applied: its printable page and pixel size.
  virtual PrinterInfo describe(const PrinterInfo& printer) = 0;
};

class PrintCommands {
 public:
  struct Services {
    PrintSurface& surface;
    PrinterSetupService& setup;
    PrinterService& printers;
    ui::FileDialogService& files;
  };

  PrintCommands(CommandContext context, Services services);

  // Attaches mnuPrint, mnuPreview and mnuPrintSetup.
  void attach(ui::CommandTable& commands);

  void print();         // from the main window: the paper check first
  void preview();       // the preview window, which can print too
  void printerSetup();  // the set-up form; the paper follows the printer

  // The print without the paper check: copies, the PDF file, the job. True when printed.
  bool printJob();

 private:
  CommandContext m_ctx;
  Services m_services;
};

}  // namespace lobirex::app
