// SPDX-License-Identifier: GPL-3.0-or-later
// The data cursor: the search of a click over 100 series of one 36001-point trace, the search
// over the whole stress document, and key steps on the stress document, with and without the
// full redraw that every step of the window runs first.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "core/formula_line_points.h"
#include "editing/data_cursor.h"
#include "editing/data_cursor_keys.h"
#include "editing/page_marks.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "stress_page_env.h"
#include "tools/page_render.h"

namespace {

using namespace lobirex;

// A view of 56.7 window units to the millimetre (100 %) over the paper.
core::PageView hundredPercent() {
  core::PageView view;
  view.ViewWidthMm = 300.0f;
  view.ViewHeightMm = 200.0f;
  view.ViewScreenWidth = 300.0f * core::kScreenUnitsPerMm;
  view.ViewScreenHeight = -200.0f * core::kScreenUnitsPerMm;
  view.ViewScreenTop = 200.0f * core::kScreenUnitsPerMm;
  return view;
}

void BM_CursorSearch100Series(benchmark::State& state) {
  auto doc = std::make_unique<core::Document>();
  core::Axis& ax = doc->axes[1];
  ax.AxisKind = core::stored(core::AxisKind::Rect);
  ax.RectFrameLeft = 20;
  ax.RectFrameBottom = 20;
  ax.RectFrameWidth = 250;
  ax.RectFrameHeight = 150;
  ax.RectXLeft = -180;
  ax.RectXRight = 180;
  ax.RectYBottom = -40;
  ax.RectYTop = 0;
  doc->AxisCount = 1;
  doc->TraceCount = 1;
  doc->traces[1].TraceStart = 1;
  doc->traces[1].TracePoints = core::kMaxTracePoints;
  for (int i = 0; i < core::kMaxTracePoints; ++i) {
    doc->PoolAngle.push_back(-180.0f + 0.01f * static_cast<float>(i));
    doc->PoolAmp.push_back(-20.0f);
  }
  doc->PoolNext = core::kMaxTracePoints + 1;
  for (int s = 1; s <= core::kMaxSeries; ++s) {
    doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 1;
    doc->series[static_cast<std::size_t>(s)].SeriesDataNo = 1;
  }
  const core::PageView view = hundredPercent();
  const auto hits = std::make_unique<core::PageHits>();  // no page drawn: no axis body to hit
  for (auto _ : state) {
    const editing::CursorSearch found = editing::searchDataCursor(*doc, *hits, view, 145.0f, 95.0f);
    benchmark::DoNotOptimize(found.point);
  }
  state.counters["points"] =
      benchmark::Counter(100.0 * core::kMaxTracePoints * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

// A click on empty paper: every stage runs over every trace and line of the stress page.
void BM_CursorSearchStress(benchmark::State& state) {
  bench::StressPageEnv& e = bench::env();
  core::BuildSpecLinePoints(*e.doc);
  e.doc->SpecLineSymmetric = core::kTrue;
  const core::PageView view = hundredPercent();
  const auto hits = std::make_unique<core::PageHits>();
  for (auto _ : state) {
    const editing::CursorSearch found =
        editing::searchDataCursor(*e.doc, *hits, view, 395.0f, 275.0f);
    benchmark::DoNotOptimize(found.stage);
  }
  e.doc->SpecLineSymmetric = core::kFalse;
}

// Right steps along trace 1 of the stress page: the step, the readout and the mark.
void BM_KeyStepReadout(benchmark::State& state) {
  bench::StressPageEnv& e = bench::env();
  const core::PageView view = hundredPercent();
  editing::DataCursor cursor{core::kTrue, 0, 0, 1, 1, 1, 0, 1, core::kTrue};
  const editing::VerticalBar bar;
  for (auto _ : state) {
    const editing::KeyStep step = editing::stepPageKey(editing::kKeyRight, *e.doc, bar, cursor);
    const editing::CursorReadout shown = editing::showDataCursor(*e.doc, cursor);
    const editing::WindowMark mark = editing::markInWindow(shown.mark, view);
    benchmark::DoNotOptimize(step.showCursor);
    benchmark::DoNotOptimize(mark.from1.x);
  }
}

// The same with what the window does around it: the full redraw of the page at 100 % into a
// 1920 x 1080 image, then the mark drawn onto it.
void BM_KeyStepWithRedraw(benchmark::State& state) {
  bench::StressPageEnv& e = bench::env();
  QImage image(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(image, *e.catalog);
  editing::DataCursor cursor{core::kTrue, 0, 0, 1, 1, 1, 0, 1, core::kTrue};
  const editing::VerticalBar bar;
  for (auto _ : state) {
    editing::stepPageKey(editing::kKeyRight, *e.doc, bar, cursor);
    renderer.render(*e.doc, 100);
    const editing::CursorReadout shown = editing::showDataCursor(*e.doc, cursor);
    gdi::QtImageDevice device(image, *e.catalog, testing::PageRenderer::kDpi);
    {
      editing::MarkPainter marks(device);
      editing::drawCursorMark(marks, editing::markInWindow(shown.mark, renderer.view()));
    }
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_CursorSearch100Series)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorSearchStress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyStepReadout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyStepWithRedraw)->Unit(benchmark::kMillisecond);
