// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_print_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/qt/frm_preview.h"
#include "app/qt/frm_print_go.h"
#include "app/qt/printer_setup_form.h"
#include "core/page_pass.h"
#include "platform/gdi/qt/qt_painter_device.h"

namespace lobirex::app {

namespace {

// The built-in PDF printer's printable area on A4: 199.8236 x 286.8584 mm, centred. Qt keeps
// page margins in whole points, so the job's area is 567 x 814 points; describePrinter()
// reports that area, which the program's paper then follows.
constexpr double kPdfMarginX = (210.0 - 199.8236) / 2.0;
// Each margin is half the unprinted length: (210 − 199.8236) / 2 = 5.0882 mm across and (297 −
// 286.8584) / 2 = 5.0708 mm down.
constexpr double kPdfMarginY = (297.0 - 286.8584) / 2.0;
// The built-in PDF printer's single resolution. ApplyPrinterPageSettings sets it first, and a
// chosen resolution may replace it afterwards.
constexpr int kPdfResolution = 300;

// The screen target again, on every way out of a job.
class PrinterTargetScope {
 public:
  // Points the drawing state at the printer device while the scope lives. The device must outlive
  // the scope, which drawJob ensures by declaring the device first.
  PrinterTargetScope(core::DrawingState& state, gdi::Device& printer) : m_state(state) {
    m_state.PrinterDC = &printer;
    m_state.OutputTarget = core::kTargetPrinter;
  }
  // Runs on every exit from the scope, including an exception out of the drawing, so the screen
  // target is restored exactly once.
  ~PrinterTargetScope() {
    m_state.OutputTarget = core::kTargetScreen;
    m_state.PrinterDC = nullptr;
  }
  // Copying is deleted so that no second object can restore the screen target while the first
  // still draws to the printer.
  PrinterTargetScope(const PrinterTargetScope&) = delete;
  PrinterTargetScope& operator=(const PrinterTargetScope&) = delete;

 private:
  core::DrawingState& m_state;
};

// Qt's PDF writer does not report failed writes: a full disk or a used-up quota leaves a
// cut-off file behind a job that looks finished. A whole PDF ends with its end-of-file mark.
bool endsAsWholePdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kTail = 32;
  // Only the last 32 bytes are read, and trimmed() drops a trailing newline, so a file ending in
  // "%%EOF\n" passes. A file of 32 bytes or fewer is read whole.
  if (file.size() > kTail && !file.seek(file.size() - kTail)) return false;
  return file.readAll().trimmed().endsWith("%%EOF");
}

// The papers the built-in PDF printer offers.
constexpr QPageSize::PageSizeId kPdfPapers[] = {
    QPageSize::A3,    QPageSize::A4,     QPageSize::A5,   QPageSize::JisB4,
    QPageSize::JisB5, QPageSize::Letter, QPageSize::Legal};

// A custom size carries its millimetres in tenths, rounded: 148.04 x 210.0 mm gives 1480 x 2100. A
// standard size sets only Qt's page-size id.
PaperItem paperItem(const QPageSize& size) {
  PaperItem item;
  item.text = size.name().toStdString();
  if (size.id() == QPageSize::Custom) {
    const QSizeF mm = size.size(QPageSize::Millimeter);
    item.widthTenthMm = static_cast<int>(std::lround(mm.width() * 10.0));
    item.heightTenthMm = static_cast<int>(std::lround(mm.height() * 10.0));
  } else {
    item.paperId = static_cast<int>(size.id());
  }
  return item;
}

// Sources without a named case, CustomSource among them, fall back to a tray label with their enum
// number.
std::string sourceText(QPrinter::PaperSource source) {
  switch (source) {
    case QPrinter::OnlyOne:
      return "上段トレイ";
    case QPrinter::Lower:
      return "下段トレイ";
    case QPrinter::Middle:
      return "中段トレイ";
    case QPrinter::Manual:
      return "手差し";
    case QPrinter::Envelope:
      return "封筒";
    case QPrinter::EnvelopeManual:
      return "封筒 (手差し)";
    case QPrinter::Auto:
      return "自動選択";
    case QPrinter::Tractor:
      return "トラクタ";
    case QPrinter::SmallFormat:
      return "小型用紙";
    case QPrinter::LargeFormat:
      return "大型用紙";
    case QPrinter::LargeCapacity:
      return "大容量トレイ";
    case QPrinter::Cassette:
      return "カセット";
    case QPrinter::FormSource:
      return "用紙トレイ";
    case QPrinter::MaxPageSource:
    case QPrinter::CustomSource:
      break;
  }
  return "トレイ " + std::to_string(static_cast<int>(source));
}

// A duplex mode without a named case falls back to its number as text.
std::string duplexText(QPrinter::DuplexMode mode) {
  switch (mode) {
    case QPrinter::DuplexNone:
      return "なし";
    case QPrinter::DuplexAuto:
      return "自動";
    case QPrinter::DuplexLongSide:
      return "長辺綴じ";
    case QPrinter::DuplexShortSide:
      return "短辺綴じ";
  }
  return std::to_string(static_cast<int>(mode));
}

// The item value is 1 for colour and 0 for monochrome.
SetupItem colorItem(bool color) {
  return {color ? 1 : 0, color ? "カラー" : "モノクロ"};
}

// The item value is the resolution itself: 600 gives the value 600 and the label "600 dpi".
SetupItem qualityItem(int dotsPerInch) {
  return {dotsPerInch, std::to_string(dotsPerInch) + " dpi"};
}

}  // namespace

PrinterOffer printerOffer(const PrinterInfo& printer) {
  PrinterOffer offer;
  offer.name = printer.name;
  PrinterSettings& d = offer.defaults;
  d.landscape = false;
  // The PDF printer's offer is fixed: seven papers with A4 by default, one 300 dpi quality, and
  // both colour modes with colour chosen. It has no tray or duplex entries.
  if (printer.builtInPdf) {
    for (const QPageSize::PageSizeId id : kPdfPapers)
      offer.papers.push_back(paperItem(QPageSize(id)));
    d.paperId = static_cast<int>(QPageSize::A4);
    offer.qualities.push_back(qualityItem(kPdfResolution));
    d.resolution = kPdfResolution;
    offer.colors = {colorItem(true), colorItem(false)};
    d.color = true;
    return offer;
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer.name));
  for (const QPageSize& size : info.supportedPageSizes()) offer.papers.push_back(paperItem(size));
  // A standard default paper fills paperId, and a custom one fills the two custom dimensions
  // instead, since paperItem sets only one of the two.
  if (const QPageSize byDefault = info.defaultPageSize(); byDefault.isValid()) {
    const PaperItem paper = paperItem(byDefault);
    d.paperId = paper.paperId;
    d.customWidthTenthMm = paper.widthTenthMm;
    d.customHeightTenthMm = paper.heightTenthMm;
  }
  // A probe job on the named printer supplies the current source and resolution, which
  // QPrinterInfo does not give.
  QPrinter job(QPrinter::HighResolution);
  job.setPrinterName(QString::fromStdString(printer.name));
  // Qt lists a printer's trays on Windows only; here the printer feeds from the source it
  // reports as its own, which is the one offered.
  const QPrinter::PaperSource source = job.paperSource();
  offer.sources.push_back({static_cast<int>(source), sourceText(source)});
  d.paperSource = static_cast<int>(source);
  for (const int dpi : info.supportedResolutions()) offer.qualities.push_back(qualityItem(dpi));
  d.resolution = job.resolution();
  for (const QPrinter::ColorMode mode : info.supportedColorModes())
    offer.colors.push_back(colorItem(mode == QPrinter::Color));
  // Colour is the default only when the printer's default colour mode is Color.
  d.color = info.defaultColorMode() == QPrinter::Color;
  for (const QPrinter::DuplexMode mode : info.supportedDuplexModes())
    offer.duplexModes.push_back({static_cast<int>(mode), duplexText(mode)});
  d.duplex = static_cast<int>(info.defaultDuplexMode());
  return offer;
}

void ApplyPrinterPageSettings(const PrinterInfo& printer, QPrinter& job) {
  const PrinterSettings& s = printer.settings;
  if (printer.builtInPdf) {
    // PDF output starts as A4 portrait at 300 dpi, with the margins that give the 567 x 814 point
    // area. The chosen paper and orientation below may still replace the size and orientation.
    job.setOutputFormat(QPrinter::PdfFormat);
    job.setResolution(kPdfResolution);
    job.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(kPdfMarginX, kPdfMarginY, kPdfMarginX, kPdfMarginY),
                                  QPageLayout::Millimeter));
  } else {
    job.setPrinterName(QString::fromStdString(printer.name));
  }
  // Built from the job after its printer name is set, so its lists are those of the chosen
  // printer.
  const QPrinterInfo offers(job);
  // A custom size wins over a paper id when both dimensions are present. For example, 1480 and
  // 2100 tenths give a 148 x 210 mm page.
  if (s.customWidthTenthMm && s.customHeightTenthMm) {
    job.setPageSize(QPageSize(QSizeF(*s.customWidthTenthMm / 10.0, *s.customHeightTenthMm / 10.0),
                              QPageSize::Millimeter));
  } else if (s.paperId) {
    job.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(*s.paperId)));
  }
  // An unset orientation leaves the job's current one.
  if (s.landscape) {
    job.setPageOrientation(*s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  // A resolution the printer does not list is skipped and the job keeps its own. The PDF printer
  // accepts any value.
  if (s.resolution &&
      (printer.builtInPdf || offers.supportedResolutions().contains(*s.resolution))) {
    job.setResolution(*s.resolution);
  }
  if (s.color) job.setColorMode(*s.color ? QPrinter::Color : QPrinter::GrayScale);
  if (!printer.builtInPdf) {
    // The tray is set without a check, since printerOffer offers only the printer's own reported
    // source.
    if (s.paperSource) job.setPaperSource(static_cast<QPrinter::PaperSource>(*s.paperSource));
    // A duplex mode outside the printer's list is dropped.
    if (s.duplex &&
        offers.supportedDuplexModes().contains(static_cast<QPrinter::DuplexMode>(*s.duplex))) {
      job.setDuplex(static_cast<QPrinter::DuplexMode>(*s.duplex));
    }
    job.setCopyCount(s.copies);  // a file holds its one page once
  }
}

PrinterInfo describePrinter(const PrinterInfo& printer) {
  // A throwaway job resolves the settings exactly as a print would.
  QPrinter job(QPrinter::HighResolution);
  ApplyPrinterPageSettings(printer, job);
  PrinterInfo info = printer;
  const int dpi = job.resolution();
  // At 300 dpi a pixel is 1440 / 300 = 4.8 twips. A zero resolution leaves the twips copied from
  // the input.
  if (dpi > 0) {
    info.twipsPerPixelX = 1440.0 / dpi;
    info.twipsPerPixelY = 1440.0 / dpi;
  }
  // Points are 1/72 inch: twenty twips each.
  const QRectF printable = job.pageLayout().paintRect(QPageLayout::Point);
  // The PDF printer's 567 x 814 point area becomes 11340 x 16280 twips.
  info.printableWidthTwips = printable.width() * 20.0;
  info.printableHeightTwips = printable.height() * 20.0;
  return info;
}

// The referenced objects must outlive the surface. The main window is held through a QPointer, so
// it reads as null once that window is destroyed.
QtPrintSurface::QtPrintSurface(MainSession& session, const gdi::QtFontCatalog& fonts,
                               std::function<const core::AxisGraphPasses*()> graphs,
                               ui::ModalShowService& shows, ui::MessageService& messages,
                               QWidget* mainWindow)
    : m_session(session),
      m_fonts(fonts),
      m_graphs(std::move(graphs)),
      m_shows(shows),
      m_messages(messages),
      m_mainWindow(mainWindow) {}

QtPrintSurface::~QtPrintSurface() = default;

bool QtPrintSurface::confirmCopies(PrinterInfo& printer) {
  // The confirmation form is built on first use and kept for later jobs, and its answer is the
  // result.
  if (!m_printGo) {
    m_printGo = std::make_unique<frmPrintGo>(m_session.flags.DialogAccepted, m_shows, m_messages,
                                             m_mainWindow.data());
  }
  return m_printGo->ask(printer.name, printer.settings.copies);
}

bool QtPrintSurface::drawJob(QPrinter& job, const std::string& documentName) {
  gdi::QtPrinterDevice device(job, m_fonts);
  // A failed start prints nothing and leaves the drawing state untouched.
  if (!device.startDoc(documentName)) return false;
  {
    // The inner block ends the printer target before endDoc, and the device, declared first,
    // outlives it.
    const PrinterTargetScope target(m_session.drawing, device);
    gdi::QtTextMeasurer printerText(m_fonts);
    // The axis passes are fetched now, so the job draws with the engines in use at this moment.
    const core::PageContext ctx{*m_session.doc, m_session.work, m_session.drawing, device,
                                m_session.view, m_graphs(),     &printerText};
    // If the page mapping cannot be set up, nothing is drawn, but the document is still ended.
    if (core::SetupPageMapping(ctx)) {
      // The world window spans the whole paper in millimetres from the origin: for A4 paper, 0 to
      // 210 by 0 to 297.
      core::SetWorldWindow(m_session.view, 0.0f, 0.0f, m_session.doc->PaperWidthMm,
                           m_session.doc->PaperHeightMm);
      core::DrawPage(ctx);
    }
  }
  // Success needs endDoc to succeed and the printer to be neither in error nor aborted.
  return device.endDoc() && job.printerState() != QPrinter::Error &&
         job.printerState() != QPrinter::Aborted;
}

bool QtPrintSurface::printPage(const PrinterInfo& printer, const std::string& documentName,
                               const std::string& pdfPath) {
  QPrinter job(QPrinter::HighResolution);
  ApplyPrinterPageSettings(printer, job);
  // A real printer is drawn to directly; only the PDF printer goes through a file.
  if (!printer.builtInPdf) return drawJob(job, documentName);

  // The page goes into a new file beside the chosen one, which it replaces only when done:
  // a failed job leaves no partial file and an existing one untouched.
  const QFileInfo target(QString::fromStdString(pdfPath));
  // Creating the temporary file in the target's own folder keeps the final rename within one file
  // system.
  QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".print-XXXXXX.pdf")));
  if (!partial.open()) return false;
  // Closing releases the handle so QPrinter can write the file by name, while QTemporaryFile still
  // owns it and removes it on any early return.
  partial.close();
  job.setOutputFileName(partial.fileName());
  // A failed job, or a file without its end mark, returns false, and the partial file is removed
  // on return.
  if (!drawJob(job, documentName) || !endsAsWholePdf(partial.fileName())) return false;
  // The temporary file is private to its owner; the PDF gets the usual rights, or keeps
  // those of the file it replaces.
  partial.setPermissions(target.exists() ? QFile(target.filePath()).permissions()
                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther);
  std::error_code error;
  // The rename replaces an existing target in one step. On error the function returns false and
  // the temporary file is removed.
  std::filesystem::rename(partial.fileName().toStdString(), pdfPath, error);
  if (error) return false;
  // After the rename the temporary name no longer exists, so auto-removal is turned off to keep
  // the destructor from acting on it.
  partial.setAutoRemove(false);
  return true;
}

void QtPrintSurface::showPreview(const std::function<bool()>& print) {
  // The preview is modal and receives the current axis passes and the print callback.
  frmPreview preview(m_session, m_fonts, m_graphs(), print, m_shows, m_messages,
                     m_mainWindow.data());
  preview.showModal();
}

QtPrinterSetupService::QtPrinterSetupService(PrinterService& printers, ui::ModalShowService& shows,
                                             ui::MessageService& messages, QWidget* parent)
    : m_printers(printers), m_shows(shows), m_messages(messages), m_parent(parent) {}

QtPrinterSetupService::~QtPrinterSetupService() = default;

std::optional<PrinterSetupChoice> QtPrinterSetupService::ask(const PrinterInfo& current) {
  std::vector<PrinterOffer> offers;
  // Offers are rebuilt from the printer list on each call. The form is built on first use and
  // kept, with m_accepted passed to it.
  for (const PrinterInfo& printer : m_printers.printers()) offers.push_back(printerOffer(printer));
  if (!m_form) {
    m_form = std::make_unique<PrinterSetupForm>(m_accepted, m_shows, m_messages, m_parent.data());
  }
  const std::optional<PrinterSetupValues> values =
      m_form->ask(PrinterSetupValues::shown(current, std::move(offers)));
  // A cancelled form yields no choice; otherwise apply() turns the form's values into the choice.
  if (!values) return std::nullopt;
  return values->apply();
}

}  // namespace lobirex::app
