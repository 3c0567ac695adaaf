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
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/commands/print_commands.h"
#include "app/qt/qt_print_job.h"
#include "core/axis_init.h"
#include "platform/fs/files.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;
namespace stdfs = std::filesystem;

QString run(const QString& tool, const QStringList& args) {
  const QString exe = QStandardPaths::findExecutable(tool);
  if (exe.isEmpty()) return {};
  QProcess proc;
  proc.start(exe, args);
  proc.waitForFinished(60000);
  return QString::fromUtf8(proc.readAllStandardOutput());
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

class PrintOnScreen : public onscreen::WindowOnScreen {
 protected:
  void SetUp() override {
    WindowOnScreen::SetUp();
    core::Document& doc = *session.doc;
    doc.axes[1].AxisKind = core::kAxisRect;
    core::InitNewAxis(doc, 1);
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
  // frmPrintGo answers with `button` after checking its printer line.
  void answerPrintGo(const char* button = "cmdOK") {
    shows.push([button](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmPrintGo");
      EXPECT_EQ(d.findChild<QLabel*>("lblPrname")->text(), QStringLiteral("出力ﾌﾟﾘﾝﾀ: PDF"));
      press(d, button);
    });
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

}  // namespace
}  // namespace lobirex::app
