// SPDX-License-Identifier: GPL-3.0-or-later
// One print job of the stress document into a PDF file through the built-in PDF printer, as
// the File menu's print runs it; the file's size is reported beside the time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/qt/qt_print_job.h"
#include "engines/graph_passes.h"
#include "platform/ui/message_service.h"
#include "support/stress_document.h"

namespace {

using namespace lobirex;

// Answers every modal show by returning at once, so no dialog the print job opens can hold up the
// timed loop.
class NoShows final : public ui::ModalShowService {
 public:
  void showModal(QDialog&) override {}
};

class NoMessages final : public ui::MessageService {
 public:
  // Every message request is answered with Ok and beep does nothing, so each question the job asks
  // takes its first answer and nothing waits for a user.
  ui::MsgResult show(const ui::MessageRequest&) override { return ui::MsgResult::Ok; }
  void beep() override {}
};

void BM_PrintStressToPdf(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps argc and argv for its whole life, so both are static like the application,
  // which is built once and shared by every run of this benchmark.
  static int argc = 1;
  static char name[] = "bench_print";
  static char* argv[] = {name, nullptr};
  static QApplication qapp(argc, argv);
  const gdi::QtFontCatalog catalog;
  const core::AxisGraphPasses graphs = engines::makeAxisGraphPasses();
  app::MainSession session;
  session.doc = testing::makeStressDocument();
  const app::PrinterInfo pdf = app::describePrinter(app::builtInPdfPrinter());
  NoShows shows;
  NoMessages messages;
  app::QtPrintSurface surface(
      session, catalog, [&graphs] { return &graphs; }, shows, messages, nullptr);
  const std::filesystem::path out =
      std::filesystem::path(QDir::tempPath().toStdString()) / "lobirex_bench_print.pdf";
  for (auto _ : state) {
    // Every iteration prints to the same output path; a false return marks the benchmark skipped
    // and ends the loop.
    if (!surface.printPage(pdf, "stress.lxc", out.string())) {
      state.SkipWithError("the job failed");
      break;
    }
  }
  std::error_code error;
  // The size is that of the file the last iteration left. With the error_code overloads, a missing
  // file gives static_cast<uintmax_t>(-1) instead of throwing, and a failed remove is ignored.
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(out, error));
  std::filesystem::remove(out, error);
}
BENCHMARK(BM_PrintStressToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
