// SPDX-License-Identifier: GPL-3.0-or-later
// Click to selection on the stress document (10 axes, 1,000,000 points, 400 objects): a click
// on the ring of axis 10, the last thing the pick pass tests, with the full redraw that every
// click runs first into a 1920 x 1080 image, and the pick pass alone over the hit rectangles
// of one earlier redraw.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "editing/page_editor.h"
#include "editing/page_window.h"
#include "platform/gdi/recording_device.h"
#include "stress_page_env.h"
#include "tools/page_render.h"

namespace {

using namespace lobirex;

class BenchPort final : public editing::PagePort {
 public:
  BenchPort(testing::PageRenderer& renderer, core::Document& doc, bool redraws)
      : m_renderer(renderer), m_doc(doc), m_redraws(redraws) {}
  void fullRedraw() override {
    if (m_redraws) m_renderer.render(m_doc, 100);
  }
  void showFeedback(editing::Feedback, const editing::FeedbackShape&) override {}
  void hideFeedback(editing::Feedback) override {}
  gdi::Device& markDevice() override { return m_marks; }
  void marksDrawn() override {}
  void setStatusText(const std::string&) override {}
  void setMenuVisible(std::string_view, bool) override {}
  void checkCurrentAxis(int) override {}
  void menusChanged() override {}
  ui::MsgResult showMessage(const ui::MessageRequest&) override { return ui::MsgResult::Ok; }
  std::optional<editing::TextInpValues> askText(std::string_view, std::string_view,
                                                std::string_view,
                                                editing::AcceptanceCheck) override {
    return std::nullopt;
  }
  void popup(std::string_view) override {}
  void axisSettings(int) override {}
  void legendWindow(int) override {}
  const gdi::TextMeasurer& textMeasurer() const override { return m_measurer; }

 private:
  testing::PageRenderer& m_renderer;
  core::Document& m_doc;
  bool m_redraws;
  gdi::RecordingDevice m_marks;
  gdi::FixedPitchMeasurer m_measurer;
};

void clickOnLastAxis(benchmark::State& state, bool redraws) {
  bench::StressPageEnv& e = bench::env();
  QImage image(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(image, *e.catalog);
  editing::PageWindowState window;
  renderer.setHits(&window.hits);
  renderer.render(*e.doc, 100);  // the hit rectangles of the screen
  BenchPort port(renderer, *e.doc, redraws);
  editing::PageEditor editor(*e.doc, renderer.view(), window, port);
  const core::Axis& axis = e.doc->axes[core::kMaxAxes];
  editing::PageMouseEvent click;
  click.x = editor.windowX(axis.PolarCenterX + axis.PolarRadius);
  click.y = editor.windowY(axis.PolarCenterY);
  for (auto _ : state) {
    editor.press(click);
    editor.release(click);
    editor.click();
    if (state.iterations() == 0 && editor.page().AxisSelected != core::kTrue) {
      state.SkipWithError("the click did not select the axis");
    }
  }
}

void BM_ClickToSelection(benchmark::State& state) {
  clickOnLastAxis(state, true);
}
void BM_PickPassOnly(benchmark::State& state) {
  clickOnLastAxis(state, false);
}

BENCHMARK(BM_ClickToSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickPassOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
