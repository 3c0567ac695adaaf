// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/print_commands.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "app/controller_harness.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

// Prints into a list and answers the copies dialog from a script.
class FakeSurface final : public PrintSurface {
 public:
  // Counts every call; on Cancel it returns false and leaves the printer alone, otherwise it
  // writes the scripted copies into the printer's settings, so the recorded job shows them.
  bool confirmCopies(PrinterInfo& printer) override {
    ++confirms;
    if (!accept) return false;
    printer.settings.copies = copies;
    return true;
  }
  // When runsOutOfMemory is set it throws std::bad_alloc before recording anything; otherwise the
  // job is recorded first and jobSucceeds returned, so a failed job still appears in jobs.
  bool printPage(const PrinterInfo& printer, const std::string& name,
                 const std::string& pdf) override {
    if (runsOutOfMemory) throw std::bad_alloc();
    jobs.push_back({printer.name, name, pdf, printer.settings.copies});
    return jobSucceeds;
  }
  // The print callback is run only when printFromPreview is set, and its result is kept in
  // previewPrinted.
  void showPreview(const std::function<bool()>& print) override {
    ++previews;
    if (printFromPreview) previewPrinted = print();
  }
  // One recorded printPage call: printer name, document name, PDF path and the copies setting at
  // that moment.
  struct Job {
    std::string printer, document, pdf;
    int copies = 0;
  };
  bool accept = true, jobSucceeds = true, printFromPreview = false, previewPrinted = false;
  bool runsOutOfMemory = false;  // the page pass cannot get memory
  int copies = 1, confirms = 0, previews = 0;
  std::vector<Job> jobs;
};

// ask returns the scripted answer, where nullopt plays Cancel; describe counts its calls and turns
// the printable area for a landscape choice.
class FakeSetup final : public PrinterSetupService {
 public:
  std::optional<PrinterSetupChoice> ask(const PrinterInfo&) override { return answer; }
  PrinterInfo describe(const PrinterInfo& printer) override {
    ++described;
    PrinterInfo p = printer;
    // Swaps only a tall area: 11338 x 16270 twips with landscape becomes 16270 x 11338, while an
    // area that is already wide stays.
    if (p.settings.landscape.value_or(false) && p.printableWidthTwips < p.printableHeightTwips) {
      std::swap(p.printableWidthTwips, p.printableHeightTwips);
    }
    return p;
  }
  std::optional<PrinterSetupChoice> answer;
  int described = 0;
};

// Converts millimetres to twips at 56.69 per mm, so 200 mm gives about 11338 twips.
PrinterInfo printerOfMm(double w, double h) {
  PrinterInfo p = systemPrinter();
  p.printableWidthTwips = w * 56.69;
  p.printableHeightTwips = h * 56.69;
  return p;
}

struct PrintFixture : ::testing::Test {
  fs::testing::TempFolder dir;
  Harness h;
  FakeSurface surface;
  FakeSetup setup;
  ui::ScriptedFileDialogService files;
  // Declared last, so it is destroyed before the surface, setup and dialog services it was handed.
  std::unique_ptr<PrintCommands> commands;

  void SetUp() override {
    // A failed start ends the test here, before commands is built.
    ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
    commands = std::make_unique<PrintCommands>(
        CommandContext{*h.doc, h.view, h.flags, h.state, h.window, *h.controller, h.messages},
        PrintCommands::Services{surface, setup, h.printers, files});
  }
  void setPaper(float w, float hgt) {
    h.doc->PaperWidthMm = w;
    h.doc->PaperHeightMm = hgt;
  }
};

// Printer 203.2 x 266.7 mm against paper 199.82 x 286.86 mm differ by about 20 mm in height, so
// print refuses before the copies dialog, yet the preview's own print callback goes through.
TEST_F(PrintFixture, PaperFarFromThePrinterIsRefusedButThePreviewPrints) {
  h.state.CurrentPrinter = printerOfMm(203.2, 266.7);
  setPaper(199.82f, 286.86f);
  commands->print();
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].text, kPaperMismatchText);
  EXPECT_EQ(h.messages.shown()[0].title, "");
  EXPECT_EQ(surface.confirms, 0);
  EXPECT_TRUE(surface.jobs.empty());

  surface.printFromPreview = true;
  commands->preview();
  EXPECT_TRUE(surface.previewPrinted);
  ASSERT_EQ(surface.jobs.size(), 1u);
  // With no graph file name set, the job is named "noname.lxc".
  EXPECT_EQ(surface.jobs[0].document, "noname.lxc");
}

// Each case moves the printer dw x dh mm off a 200 x 280 mm paper: 6 x 8 is exactly 10 mm apart
// and prints, while 6 x 8.1 (about 10.08 mm) and 10.5 x 0 are refused.
TEST_F(PrintFixture, DistancesUpToTenMillimetresPrint) {
  struct Case {
    double dw, dh;
    bool prints;
  };
  for (const Case c : {Case{6, 8, true}, Case{-6, -8, true}, Case{0, 0, true}, Case{6, 8.1, false},
                       Case{10.5, 0, false}}) {
    h.state.CurrentPrinter = printerOfMm(200.0 + c.dw, 280.0 + c.dh);
    setPaper(200.0f, 280.0f);
    // Cleared each round so the count belongs to this case alone.
    surface.jobs.clear();
    commands->print();
    EXPECT_EQ(surface.jobs.size(), c.prints ? 1u : 0u) << c.dw << " x " << c.dh;
  }
}

// A print whose pass cannot get memory says so and the program goes on: the next print works.
TEST_F(PrintFixture, APrintOutOfMemorySaysSoAndTheNextOneWorks) {
  // Paper and printer match exactly, so only the memory failure can stop the job.
  setPaper(200.0f, 287.0f);
  h.state.CurrentPrinter = printerOfMm(200.0, 287.0);
  surface.runsOutOfMemory = true;
  const int redraws = h.window.clears;
  // The thrown bad_alloc becomes a false result and one message, with the busy pointer off and the
  // window redrawn.
  EXPECT_FALSE(commands->printJob());
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].text, "メモリが不足しています。");
  EXPECT_EQ(h.messages.shown()[0].title, "印刷ｴﾗｰ");
  EXPECT_FALSE(h.window.busy);
  EXPECT_GT(h.window.clears, redraws);

  surface.runsOutOfMemory = false;
  // The next run succeeds and adds no message, so nothing from the failed pass is left behind.
  EXPECT_TRUE(commands->printJob());
  EXPECT_EQ(h.messages.shown().size(), 1u);
}

// Halves round to even (2.5 to 2, 3.5 to 4); zero, negative, non-numeric, empty and too large text
// (40000) fall back to 1, while 32767 is kept.
TEST(CopiesText, RoundsHalvesToEvenAndFallsBackToOne) {
  struct Case {
    const char* text;
    int copies;
  };
  for (const Case c :
       {Case{"1", 1}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"25", 25}, Case{"0", 1}, Case{"-3", 1},
        Case{"x", 1}, Case{"", 1}, Case{"40000", 1}, Case{"32767", 32767}}) {
    EXPECT_EQ(copiesFromText(c.text), c.copies) << '"' << c.text << '"';
  }
}

// printPage returning false gives kPrinterOpenFailedText; the busy pointer is cleared and the view
// redrawn.
TEST_F(PrintFixture, FailedJobSaysSoAndEveryPathEndsWithTheNormalPointer) {
  setPaper(200.0f, 287.0f);
  h.state.CurrentPrinter = printerOfMm(200.0, 287.0);
  surface.jobSucceeds = false;
  const int redraws = h.window.clears;
  commands->print();
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].text, kPrinterOpenFailedText);
  EXPECT_FALSE(h.window.busy);
  EXPECT_GT(h.window.clears, redraws);  // the main view is redrawn at once

  surface.accept = false;  // Cancel in the copies dialog: nothing at all
  h.messages.clear();
  commands->print();
  EXPECT_TRUE(h.messages.shown().empty());
  // The job from the failed run is the only one: Cancel stops before printPage.
  EXPECT_EQ(surface.jobs.size(), 1u);
}

// With no scripted answer the save dialog acts as Cancel, so the first print records nothing.
TEST_F(PrintFixture, BuiltInPdfPrinterAsksForTheFileAndCancelPrintsNothing) {
  h.state.CurrentPrinter = builtInPdfPrinter();
  h.doc->GraphFileName = "/data/ant/pattern.lxc";
  // These are the fallback page sizes the built-in PDF printer gets at start, so the paper check
  // passes.
  setPaper(199.8236f, 286.8584f);
  commands->print();
  ASSERT_EQ(files.requests().size(), 1u);
  const ui::FileDialogRequest& r = files.requests()[0];
  EXPECT_EQ(r.mode, ui::FileDialogMode::Save);
  EXPECT_EQ(r.title, "印刷");
  EXPECT_EQ(r.filter, "PDF (*.pdf)|*.pdf|");
  // The suggested name is the graph's base name with .pdf, while the job below carries the full
  // graph path.
  EXPECT_EQ(r.fileName, "pattern.pdf");
  EXPECT_TRUE(r.confirmOverwrite);
  EXPECT_TRUE(surface.jobs.empty());

  files.pushAnswer("/tmp/out.pdf");
  surface.copies = 3;
  commands->print();
  ASSERT_EQ(surface.jobs.size(), 1u);
  EXPECT_EQ(surface.jobs[0].pdf, "/tmp/out.pdf");
  EXPECT_EQ(surface.jobs[0].document, "/data/ant/pattern.lxc");
}

// A landscape answer turns the paper wide, keeps the earlier copies setting and does not mark the
// graph modified.
TEST_F(PrintFixture, SetupTurnsThePaperAndCancelStillRereadsIt) {
  h.doc->GraphModified = 0;
  PrinterSetupChoice landscape;
  // The name differs only in letter case, and the printer stays "office" as checked at the end.
  landscape.printerName = "OFFICE";  // letter case aside
  landscape.settings.landscape = true;
  h.state.CurrentPrinter.settings.copies = 4;
  setup.answer = landscape;
  commands->printerSetup();
  EXPECT_GT(h.doc->PaperWidthMm, h.doc->PaperHeightMm);
  EXPECT_EQ(h.state.CurrentPrinter.settings.copies, 4);
  EXPECT_EQ(h.doc->GraphModified, 0);
  EXPECT_FALSE(h.window.busy);

  setup.answer.reset();
  setPaper(100.0f, 100.0f);  // a graph read with another paper
  // Cancel still calls describe and rereads the paper from the printer, replacing the 100 x 100 mm
  // with the wide landscape page.
  commands->printerSetup();
  EXPECT_EQ(setup.described, 2);
  EXPECT_GT(h.doc->PaperWidthMm, 280.0f);

  PrinterSetupChoice refused;
  refused.printerName = "nowhere";  // no such printer: the current one stays
  refused.paperRefused = true;
  setup.answer = refused;
  // An unknown printer name together with a refused paper keeps the current printer and shows
  // kBadPaperText under the setup title.
  commands->printerSetup();
  EXPECT_EQ(h.state.CurrentPrinter.name, "office");
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].text, kBadPaperText);
  EXPECT_EQ(h.messages.shown()[0].title, kPrinterSetupTitle);
}

}  // namespace
}  // namespace lobirex::app
