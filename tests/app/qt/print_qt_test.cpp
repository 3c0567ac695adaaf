// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the real window into the built-in PDF printer, measured on the PDF, and
// the copies and preview forms by control name.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "app/commands/print_commands.h"
#include "app/qt/printer_setup_form.h"
#include "app/qt/qt_page_port.h"
#include "app/qt/qt_print_job.h"
#include "core/page_view.h"
#include "platform/fs/files.h"
#include "support/run_program.h"
#include "support/sample_axis.h"
#include "tools/page_render.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;
using onscreen::saveScreenshot;
namespace stdfs = std::filesystem;

QString run(const QString& tool, const QStringList& args) {
  const QString exe = QStandardPaths::findExecutable(tool);
  if (exe.isEmpty()) return {};
  std::vector<std::string> words;
  for (const QString& a : args) words.push_back(a.toStdString());
  const lobirex::testing::ProgramRun r =
      lobirex::testing::runProgram(exe.toStdString(), words, lobirex::testing::StdErr::Drop);
  return QString::fromStdString(r.out);
}

// The first and last column of the red pixels in a page raster.
std::pair<int, int> redColumns(const QImage& page) {
  const QImage img = page.convertToFormat(QImage::Format_RGB32);
  int left = img.width(), right = -1;
  for (int row = 0; row < img.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(row));
    for (int col = 0; col < img.width(); ++col) {
      if (qRed(p[col]) > 200 && qGreen(p[col]) < 60 && qBlue(p[col]) < 60) {
        left = std::min(left, col);
        right = std::max(right, col);
      }
    }
  }
  return {left, right};
}

// The set-up form answered by the test; the printer is described as a real job sees it.
class ScriptedSetup final : public PrinterSetupService {
 public:
  std::optional<PrinterSetupChoice> ask(const PrinterInfo&) override { return answer; }
  PrinterInfo describe(const PrinterInfo& printer) override { return describePrinter(printer); }
  std::optional<PrinterSetupChoice> answer;
};

class PrintOnScreen : public onscreen::WindowOnScreen {
 protected:
  void SetUp() override {
    printerSetup = &setup;
    WindowOnScreen::SetUp();
    core::Document& doc = *session.doc;
    lobirex::testing::initAxis(doc, 1, core::AxisKind::Rect);
    doc.AxisCount = 1;
    doc.CurrentAxis = 1;
    // A red line 100 mm long, 50 mm from the paper's left edge.
    doc.LineCount = 1;
    doc.lines[1] = core::LineObject{50.0f, 20.0f, 150.0f, 20.0f, core::kRed, 0.1f};
    doc.lines[1].LineAxis = 1;
    // The PDF printer as the job sees it, so that the paper is its printable area exactly.
    root->controller().applyPrinter(describePrinter(builtInPdfPrinter()));
    session.view.ZoomRequest = 2;
    root->controller().formResize();
    session.view.ZoomRequest = 0;
  }
  // The menu items are enabled by opening a graph; this page was built in place.
  void command(const char* name) { root->controller().runCommand(name); }
  ScriptedSetup setup;
  // frmPrintGo answers with `button` after checking its printer line.
  void answerPrintGo(const char* button = "cmdOK") {
    shows.push([button](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmPrintGo");
      EXPECT_EQ(d.findChild<QLabel*>("lblPrname")->text(), QStringLiteral("出力ﾌﾟﾘﾝﾀ: PDF"));
      press(d, button);
    });
  }
  editing::PageEditor& editor() { return root->pagePort().editor(); }
  // The canvas pixel where the main view shows a page point.
  QPoint px(float x, float y) {
    const double tpp = session.state.ScreenTwipsPerPixel;
    return {static_cast<int>(editor().windowX(x) / tpp),
            static_cast<int>(editor().windowY(y) / tpp)};
  }
  // The page point the pointer maps to at a canvas pixel.
  QPointF pointerAt(QPoint pixel) {
    const double tpp = session.state.ScreenTwipsPerPixel;
    return {editor().pageX(static_cast<float>(pixel.x() * tpp)),
            editor().pageY(static_cast<float>(pixel.y() * tpp))};
  }
  // The red pixels of the window's page picture, as the bounding box.
  QRect redOnPage() {
    const QImage& image = window->pageImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor(255, 0, 0)) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }
  void expectScreenTargetAndNormalPointer() {
    EXPECT_EQ(session.drawing.OutputTarget, core::kTargetScreen);
    EXPECT_EQ(session.drawing.PrinterDC, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
};

TEST_F(PrintOnScreen, PdfHoldsOnePageAtFullSizeFromThePrintableCorner) {
  const stdfs::path pdf = dir.path() / "graph.pdf";
  answerPrintGo();
  files.pushAnswer(pdf.string());
  command("mnuPrint");
  EXPECT_TRUE(messages.shown().empty());
  expectScreenTargetAndNormalPointer();
  // The main view is back at once, centred on the paper: the pointer maps through it again.
  const core::PageView& v = session.view;
  EXPECT_EQ(v.ViewScreenWidth, v.DrawAreaWidth);
  EXPECT_NEAR(v.ViewOriginX + v.ViewWidthMm / 2, session.doc->PaperWidthMm / 2, 0.01);
  EXPECT_NEAR(v.ViewOriginY + v.ViewHeightMm / 2, session.doc->PaperHeightMm / 2, 0.01);
  ASSERT_TRUE(stdfs::exists(pdf));
  // Only the PDF is left in the folder: the temporary file was renamed.
  for (const auto& entry : stdfs::directory_iterator(dir.path()))
    EXPECT_TRUE(entry.path() == pdf || entry.path().extension() != ".pdf") << entry.path();

  const QString info = run("pdfinfo", {QString::fromStdString(pdf.string())});
  if (info.isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  const QString prefix = QString::fromStdString((dir.path() / "page").string());
  run("pdftoppm", {"-r", "300", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                   QString::fromStdString(pdf.string()), prefix});
  const QImage page(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  const auto [left, right] = redColumns(page);
  ASSERT_GE(right, left) << "the line is missing";
  const double mmPerPixel = 25.4 / 300.0;
  // Between the centres of the round ends, 0.1 mm wide.
  EXPECT_NEAR((right - left + 1) * mmPerPixel - 0.1, 100.0, 0.2);
  // The page's origin is the printable area's corner: 14 points in from the sheet's edge.
  EXPECT_NEAR(left * mmPerPixel + 0.05, 14.0 * 25.4 / 72.0 + 50.0, 0.2);
}

TEST_F(PrintOnScreen, FailedJobSaysSoAndWritesNothing) {
  // A folder that does not exist, and a name held by a folder: neither can take the file.
  const stdfs::path held = dir.path() / "held.pdf";
  stdfs::create_directory(held);
  for (const stdfs::path& target : {dir.path() / "missing" / "graph.pdf", held}) {
    SCOPED_TRACE(target.string());
    messages.clear();
    answerPrintGo();
    files.pushAnswer(target.string());
    command("mnuPrint");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kPrinterOpenFailedText);
    expectScreenTargetAndNormalPointer();
  }
  EXPECT_TRUE(stdfs::is_directory(held));
  for (const auto& entry : stdfs::directory_iterator(dir.path()))
    EXPECT_TRUE(entry.path() == held || entry.path().extension() != ".pdf") << entry.path();
  EXPECT_TRUE(stdfs::is_empty(held));
}

std::string fileBytes(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes past `bytes` fail in this process while it lives, as on a full disk or a used-up
// quota; root is held to it too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{bytes, m_old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldSignal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_oldSignal)(int) = nullptr;
};

TEST_F(PrintOnScreen, JobFailingOnAFullDiskKeepsTheExistingPdf) {
  const stdfs::path pdf = dir.path() / "graph.pdf";
  const std::string earlier = "%PDF-1.4\n% an earlier print of this graph\n%%EOF\n";
  std::ofstream(pdf, std::ios::binary) << earlier;
  answerPrintGo();
  files.pushAnswer(pdf.string());
  {
    const FileSizeLimit full(512);
    command("mnuPrint");
  }
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, kPrinterOpenFailedText);
  expectScreenTargetAndNormalPointer();
  EXPECT_EQ(fileBytes(pdf), earlier);
  // No partial file is left beside it.
  for (const auto& entry : stdfs::directory_iterator(dir.path()))
    EXPECT_TRUE(entry.path() == pdf || entry.path().extension() != ".pdf") << entry.path();
}

TEST_F(PrintOnScreen, PointerMapsThroughTheMainViewAfterAPreviewOrAPrint) {
  const stdfs::path pdf = dir.path() / "graph.pdf";
  const std::vector<std::pair<const char*, std::function<void()>>> runs = {
      {"preview",
       [&] {
         shows.push([](QDialog& d) { d.findChild<QAction*>("mnuEnd")->trigger(); });
         command("mnuPreview");
       }},
      {"print from the preview",
       [&] {
         shows.push([&](QDialog& d) {
           answerPrintGo();
           files.pushAnswer(pdf.string());
           d.findChild<QAction*>("mnuPrint")->trigger();
         });
         command("mnuPreview");
       }},
      {"print",
       [&] {
         answerPrintGo();
         files.pushAnswer(pdf.string());
         command("mnuPrint");
       }},
  };
  for (const auto& [name, job] : runs) {
    SCOPED_TRACE(name);
    // Moved without a redraw: only a fresh drawing shows the line at 40 mm.
    session.doc->lines[1].LineY1 = session.doc->lines[1].LineY2 = 40.0f;
    job();
    EXPECT_TRUE(messages.shown().empty());
    const QRect red = redOnPage();
    ASSERT_FALSE(red.isEmpty()) << "the page was not redrawn";
    // Where the line shows, the pointer is on the line.
    const QPointF left = pointerAt(QPoint(red.left(), red.center().y()));
    const QPointF right = pointerAt(QPoint(red.right(), red.center().y()));
    const double mmPerPixel =
        session.state.ScreenTwipsPerPixel / core::viewUnitsPerMm(session.view);
    EXPECT_NEAR(left.x(), 50.0, 2 * mmPerPixel);
    EXPECT_NEAR(right.x(), 150.0, 2 * mmPerPixel);
    EXPECT_NEAR(left.y(), 40.0, 2 * mmPerPixel);
    session.doc->lines[1].LineY1 = session.doc->lines[1].LineY2 = 20.0f;
  }
}

TEST_F(PrintOnScreen, SetupRedrawsTheTurnedPaperWithEverythingAtItsMillimetres) {
  const core::Axis before = session.doc->axes[1];
  session.doc->GraphModified = 0;
  PrinterSetupChoice landscape;
  landscape.printerName = "pdf";  // letter case aside
  landscape.settings.paperId = static_cast<int>(QPageSize::A4);
  landscape.settings.landscape = true;
  setup.answer = landscape;
  // Moved without a redraw: only the set-up's redraw shows the line at 40 mm.
  session.doc->lines[1].LineY1 = session.doc->lines[1].LineY2 = 40.0f;
  command("mnuPrintSetup");
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_GT(session.doc->PaperWidthMm, session.doc->PaperHeightMm);
  EXPECT_EQ(session.doc->GraphModified, 0);
  // The axis keeps its millimetres; the line is drawn where the main view puts them.
  const core::Axis& after = session.doc->axes[1];
  EXPECT_EQ(after.RectFrameLeft, before.RectFrameLeft);
  EXPECT_EQ(after.RectFrameBottom, before.RectFrameBottom);
  EXPECT_EQ(after.RectFrameWidth, before.RectFrameWidth);
  EXPECT_EQ(after.RectFrameHeight, before.RectFrameHeight);
  const QRect red = redOnPage();
  ASSERT_FALSE(red.isEmpty()) << "the page was not redrawn";
  EXPECT_NEAR(red.left(), px(50.0f, 40.0f).x(), 2);
  EXPECT_NEAR(red.right(), px(150.0f, 40.0f).x(), 2);
  EXPECT_NEAR(red.center().y(), px(50.0f, 40.0f).y(), 2);
  // The frame's left side is drawn at its millimetres too.
  const QImage& image = window->pageImage();
  const QPoint side = px(after.RectFrameLeft, after.RectFrameBottom + after.RectFrameHeight / 2);
  bool dark = false;
  for (int dx = -2; dx <= 2; ++dx) dark |= qGray(image.pixel(side + QPoint(dx, 0))) < 80;
  EXPECT_TRUE(dark) << "no frame at " << side.x() << "," << side.y();
}

// The set-up form itself, through the window: it chooses and never prints, the PDF printer
// is listed, and its paper and orientation become the graph's.
class PrinterSetupOnScreen : public onscreen::WindowOnScreen {
 protected:
  void SetUp() override {
    // A printer the print system does not know offers nothing: its lists stay empty.
    PrinterInfo unknown;
    unknown.name = "Office";
    printers = FixedPrinterService({builtInPdfPrinter(), unknown});
    WindowOnScreen::SetUp();
    root->controller().applyPrinter(describePrinter(builtInPdfPrinter()));
  }
};

TEST_F(PrinterSetupOnScreen, ChoosesPaperAndOrientationAndPrintsNothing) {
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("プリンタの設定"));
    EXPECT_EQ(d.findChild<QPushButton*>("cmdOK")->text(), "OK");
    EXPECT_EQ(d.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("キャンセル"));
    EXPECT_TRUE(d.findChildren<QLineEdit*>().isEmpty()) << "no file name to type";
    auto* printer = d.findChild<QComboBox*>("cmbPrinter");
    ASSERT_EQ(printer->count(), 2);
    EXPECT_EQ(printer->currentText(), "PDF");
    auto* paper = d.findChild<QComboBox*>("cmbPaperSize");
    EXPECT_EQ(paper->currentText(), "A4");
    EXPECT_FALSE(d.findChild<QComboBox*>("cmbPaperSource")->isEnabled());
    EXPECT_EQ(d.findChild<QComboBox*>("cmbQuality")->currentText(), "300 dpi");
    EXPECT_TRUE(d.findChild<QRadioButton*>("optPortrait")->isChecked());
    // The lists follow the printer chosen.
    printer->setCurrentIndex(1);
    EXPECT_FALSE(paper->isEnabled());
    printer->setCurrentIndex(0);
    EXPECT_EQ(paper->currentText(), "A4");
    paper->setCurrentIndex(paper->findText("A5"));
    d.findChild<QRadioButton*>("optLandscape")->click();
    d.findChild<QComboBox*>("cmbColor")->setCurrentIndex(1);
    press(d, "cmdOK");
  });
  session.doc->GraphModified = 0;
  root->controller().runCommand("mnuPrintSetup");
  const PrinterSettings chosen = session.state.CurrentPrinter.settings;
  EXPECT_EQ(chosen.paperId, static_cast<int>(QPageSize::A5));
  EXPECT_EQ(chosen.landscape, true);
  EXPECT_EQ(chosen.color, false);
  // A5 turned, less the PDF printer's margins.
  EXPECT_NEAR(session.doc->PaperWidthMm, 210.0 - 10.2, 0.5);
  EXPECT_NEAR(session.doc->PaperHeightMm, 148.0 - 10.2, 0.5);
  EXPECT_EQ(session.doc->GraphModified, 0);
  EXPECT_TRUE(messages.shown().empty());

  // It opens again on what was chosen; Cancel changes nothing.
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("cmbPaperSize")->currentText(), "A5");
    EXPECT_TRUE(d.findChild<QRadioButton*>("optLandscape")->isChecked());
    EXPECT_EQ(d.findChild<QComboBox*>("cmbColor")->currentIndex(), 1);
    saveScreenshot(d, "PrinterSetupForm.png");
    press(d, "cmdCancel");
  });
  root->controller().runCommand("mnuPrintSetup");
  EXPECT_EQ(session.state.CurrentPrinter.settings, chosen);
  EXPECT_GT(session.doc->PaperWidthMm, session.doc->PaperHeightMm);
}

// Each list of the set-up form against its own setting, on a printer that offers several
// entries in every list: the form opens on positions that differ from list to list and leaves
// on others, each entry standing for a value no other list has, so two lists read into each
// other's setting, or a list not read, hand back a wrong setting.
TEST(PrinterSetupForm, EveryListChoosesItsOwnSetting) {
  lobirex::testing::application();
  PrinterOffer other;
  other.name = "Other";
  other.papers = {{"A4", 1, {}, {}}};
  PrinterOffer lab;
  lab.name = "Lab";
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    lab.papers.push_back({"P" + n, 100 + i, {}, {}});
    lab.sources.push_back({10 + i, "S" + n});
    lab.qualities.push_back({75 << i, "Q" + n});
  }
  lab.colors = {{1, "Color"}, {0, "Mono"}};
  lab.duplexModes = {{0, "D0"}, {1, "D1"}, {2, "D2"}, {3, "D3"}};
  PrinterSetupValues start;
  start.printers = {other, lab};
  start.cmbPrinter = 1;
  start.cmbPaperSize = 5;
  start.cmbPaperSource = 1;
  start.cmbQuality = 2;
  start.cmbColor = 0;
  start.cmbDuplex = 3;
  start.optLandscape = false;

  std::int16_t accepted = 0;
  ui::ScriptedModalShowService shows;
  ui::ScriptedMessageService messages;
  PrinterSetupForm form(accepted, shows, messages);
  const std::pair<const char*, int> opened[] = {{"cmbPrinter", 1},     {"cmbPaperSize", 5},
                                                {"cmbPaperSource", 1}, {"cmbQuality", 2},
                                                {"cmbColor", 0},       {"cmbDuplex", 3}};
  const std::pair<const char*, int> chosen[] = {{"cmbPaperSize", 3},
                                                {"cmbPaperSource", 4},
                                                {"cmbQuality", 5},
                                                {"cmbColor", 1},
                                                {"cmbDuplex", 2}};
  shows.push([&](QDialog& d) {
    for (const auto& [name, position] : opened) {
      auto* list = d.findChild<QComboBox*>(name);
      ASSERT_NE(list, nullptr) << name;
      EXPECT_EQ(list->currentIndex(), position) << name;
    }
    EXPECT_TRUE(d.findChild<QRadioButton*>("optPortrait")->isChecked());
    for (const auto& [name, position] : chosen) {
      d.findChild<QComboBox*>(name)->setCurrentIndex(position);
    }
    d.findChild<QRadioButton*>("optLandscape")->click();
    press(d, "cmdOK");
  });
  const std::optional<PrinterSetupValues> answer = form.ask(start);
  ASSERT_TRUE(answer.has_value());
  const PrinterSetupChoice choice = answer->apply();
  EXPECT_EQ(choice.printerName, "Lab");
  EXPECT_EQ(choice.settings.paperId, 103) << "cmbPaperSize";
  EXPECT_EQ(choice.settings.paperSource, 14) << "cmbPaperSource";
  EXPECT_EQ(choice.settings.resolution, 2400) << "cmbQuality";
  EXPECT_EQ(choice.settings.color, false) << "cmbColor";
  EXPECT_EQ(choice.settings.duplex, 2) << "cmbDuplex";
  EXPECT_EQ(choice.settings.landscape, true) << "optLandscape";
}

TEST_F(PrintOnScreen, PrintGoTakesEnterAndEscapeAndKeepsItsCopies) {
  shows.push([](QDialog& d) {
    auto* copies = d.findChild<QComboBox*>("cmbPrintNum");
    ASSERT_EQ(copies->count(), 20);
    EXPECT_EQ(copies->currentText(), "1");
    copies->setEditText("3.5");
    copies->setFocus();
    QTest::keyClick(copies, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  command("mnuPrint");
  EXPECT_EQ(session.flags.DialogAccepted, 0);

  files.pushAnswer(std::nullopt);  // the PDF chooser cancelled: nothing printed
  shows.push([](QDialog& d) {
    auto* copies = d.findChild<QComboBox*>("cmbPrintNum");
    copies->setEditText("3.5");
    copies->setFocus();
    QTest::keyClick(copies, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  command("mnuPrint");
  EXPECT_EQ(session.state.CurrentPrinter.settings.copies, 4);
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("cmbPrintNum")->currentText(), "3.5");
    press(d, "cmdCancel");
  });
  command("mnuPrint");
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PrintOnScreen, PreviewEndsByItsMenuAndPrintsThenCloses) {
  // mnuEnd closes it; the sheet is white on black.
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmPreview");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("印刷ﾌﾟﾚﾋﾞｩｰ"));
    QAction* end = d.findChild<QAction*>("mnuEnd");
    ASSERT_NE(end, nullptr);
    end->trigger();
    EXPECT_FALSE(d.isVisible());
  });
  command("mnuPreview");
  expectScreenTargetAndNormalPointer();

  // Cancel in frmPrintGo leaves it open; a finished print closes it.
  const stdfs::path pdf = dir.path() / "preview.pdf";
  shows.push([this, pdf](QDialog& d) {
    QAction* print = d.findChild<QAction*>("mnuPrint");
    answerPrintGo("cmdCancel");
    print->trigger();
    EXPECT_TRUE(d.isVisible());
    answerPrintGo();
    files.pushAnswer(pdf.string());
    print->trigger();
    EXPECT_FALSE(d.isVisible());
  });
  command("mnuPreview");
  EXPECT_TRUE(stdfs::exists(pdf));
  expectScreenTargetAndNormalPointer();
}

// With LOBIREX_SCREENSHOT_DIR set: the preview, and the printed PDF rasterised beside the
// picture render_page draws of the same page, to be looked at.
TEST_F(PrintOnScreen, Screenshots) {
  const char* shots = std::getenv("LOBIREX_SCREENSHOT_DIR");
  if (!shots) GTEST_SKIP() << "LOBIREX_SCREENSHOT_DIR is not set";
  const QString folder = QString::fromUtf8(shots);
  core::Document& doc = *session.doc;
  core::Axis& ax = doc.axes[1];
  ax.RectXLeft = -180;
  ax.RectXRight = 180;
  ax.RectFrameWidth = 150;
  ax.RectYTop = 0;
  ax.RectYBottom = -40;
  ax.RectFrameHeight = 100;
  ax.RectXStep = ax.RectXMinorStep = 30;
  ax.RectYStep = ax.RectYMinorStep = 10;  // the sign of top - bottom
  ax.AmpTitleRotated = core::kTrue;
  lobirex::testing::initAxis(doc, 1, core::AxisKind::Rect);
  ax.RebuildScaleLabels = core::kTrue;
  doc.axes[1].MainTitleText = "放射パターン";
  doc.axes[1].SubTitleText = "周波数 10 GHz";
  doc.axes[1].AngleTitleText = "角度 (度)";
  doc.axes[1].AmpTitleText = "相対電力 (dB)";
  window->resize(900, 640);
  QApplication::processEvents();

  shows.push([&](QDialog& d) {
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(folder + "/frmPreview.png"));
    d.findChild<QAction*>("mnuEnd")->trigger();
  });
  command("mnuPreview");

  const QString pdf = folder + "/print.pdf";
  answerPrintGo();
  files.pushAnswer(pdf.toStdString());
  command("mnuPrint");
  ASSERT_TRUE(messages.shown().empty());
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "no pdftoppm";
  // 96 dots per inch, as render_page draws at 100 %.
  run("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, folder + "/print_pdf"});
  const QImage printed(folder + "/print_pdf.png");
  ASSERT_FALSE(printed.isNull());

  QImage rendered(testing::PageRenderer::imageSizeFor(doc, 100), QImage::Format_RGB32);
  {
    const gdi::QtFontCatalog catalog;
    testing::PageRenderer renderer(rendered, catalog);
    renderer.render(doc, 100);
  }
  EXPECT_TRUE(rendered.save(folder + "/render_page.png"));

  QImage beside(printed.width() + rendered.width() + 16,
                std::max(printed.height(), rendered.height()), QImage::Format_RGB32);
  beside.fill(Qt::darkGray);
  QPainter painter(&beside);
  painter.drawImage(0, 0, printed);
  painter.drawImage(printed.width() + 16, 0, rendered);
  painter.end();
  EXPECT_TRUE(beside.save(folder + "/print_beside_render_page.png"));
}

}  // namespace
}  // namespace lobirex::app
