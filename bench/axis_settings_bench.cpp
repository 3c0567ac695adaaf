// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "axes/qt/frm_parrow_det.h"
#include "axes/qt/frm_title_set.h"
#include "support/scripted_popup_menu.h"
#include "support/scripted_services.h"

namespace {

using namespace lobirex;

// Shows the form, lets it lay itself out and hides it again, as a user's quick Cancel.
class QuickShow final : public ui::ModalShowService {
 public:
  // Calling show and then processEvents lets the dialog lay itself out and paint before hide, so
  // the timed call covers the form's first display without waiting for input.
  void showModal(QDialog& dialog) override {
    dialog.show();
    QApplication::processEvents();
    dialog.hide();
  }
};

class SilentMessages final : public ui::MessageService {
 public:
  // Answers Ok to every request, and beep does nothing, so no message box can hold up a timed run.
  ui::MsgResult show(const ui::MessageRequest&) override { return ui::MsgResult::Ok; }
  void beep() override {}
};

class NoColors final : public ui::ColorDialogService {
 public:
  // Returns no colour, as a cancelled colour dialog would.
  std::optional<std::uint32_t> chooseColor(std::uint32_t) override { return std::nullopt; }
};

struct BenchEnv {
  BenchEnv() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The argc and argv are static because QApplication keeps references to them for its whole
    // life.
    static int argc = 1;
    static char name[] = "bench_axis_settings";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    // With 2000 faces named "Face 1" to "Face 2000" and the title font set to "Face 1500", the
    // dialog has a long list to fill and a selection far down it.
    fonts.FontCount = 2000;
    for (int i = 1; i <= fonts.FontCount; ++i)
      fonts.FontList.push_back("Face " + std::to_string(i));
    doc->AxisCount = 1;
    doc->axes[1].AxisKind = core::stored(core::AxisKind::Polar);
    doc->axes[1].MainTitleFontName = "Face 1500";
  }
  core::FormEnvironment context() {
    return {*doc,  flags,  transfer, work,  fonts,     {},   messages,
            shows, colors, popups,   files, clipboard, busy, nullptr};
  }

  std::unique_ptr<QApplication> app;
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::DialogFlags flags;
  core::DialogTransfer transfer;
  core::WorkBuffers work;
  core::OfferedFonts fonts;
  SilentMessages messages;
  QuickShow shows;
  NoColors colors;
  // Services the title dialog never calls on.
  ui::ScriptedPopupMenuService popups;
  ui::ScriptedFileDialogService files;
  ui::ScriptedClipboardService clipboard;
  ui::CountingBusyService busy;
};

BenchEnv& env() {
  // A static local builds one QApplication and one environment on first use; both benchmarks share
  // them, so the document and flags carry over from one to the other.
  static BenchEnv e;
  return e;
}

void BM_TitleSetFirstOpening(benchmark::State& state) {
  BenchEnv& e = env();
  for (auto _ : state) {
    // Each iteration builds a new arrow form and title form, so its time includes construction as
    // well as the first showModal.
    axes::frmParrowDet arrow(e.context());
    axes::frmTitleSet form(e.context(), arrow);
    form.showModal();
    benchmark::DoNotOptimize(&form);
  }
}
BENCHMARK(BM_TitleSetFirstOpening)->Unit(benchmark::kMillisecond);

void BM_TitleSetLaterOpening(benchmark::State& state) {
  BenchEnv& e = env();
  axes::frmParrowDet arrow(e.context());
  axes::frmTitleSet form(e.context(), arrow);
  // The form is built and shown once before the loop, so the loop times only the reopening of an
  // already built form.
  form.showModal();
  for (auto _ : state) form.showModal();
}
BENCHMARK(BM_TitleSetLaterOpening)->Unit(benchmark::kMillisecond);

}  // namespace
