// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's redraw (a 1600 x 1000 back buffer at 96 dpi, 100 %, the view kept) of a
// polar page whose one dotted trace zig-zags between 0 and 180 degrees at the outer level of
// a 100 mm circle: with dots and gaps of 0.01 mm against the same page with 0.75 mm, as
// "dot_um" 10 and 750. Each case reports its time and "peak_MB", the most memory allocated
// through operator new at any moment of one redraw beyond what was held before it. A fine
// page should stay within a small multiple of the plain one in both.
// LOBIREX_BENCH_PICTURES=DIR saves what each case drew there.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/page_pass.h"
#include "engines/graph_passes.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "support/zig_zag_page.h"

namespace {

// Bytes allocated through operator new and not yet freed, and the most since the last reset.
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void noteAllocated(void* p) {
  const long long now = g_live.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                        static_cast<long long>(malloc_usable_size(p));
  long long peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}

void* allocate(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (!p) throw std::bad_alloc();
  noteAllocated(p);
  return p;
}

void release(void* p) noexcept {
  if (!p) return;
  g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
  return allocate(n);
}
void* operator new[](std::size_t n) {
  return allocate(n);
}
void operator delete(void* p) noexcept {
  release(p);
}
void operator delete[](void* p) noexcept {
  release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  release(p);
}

namespace {

using namespace lobirex;

struct Env {
  Env() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_dash";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
    catalog = std::make_unique<gdi::QtFontCatalog>();
  }
  std::unique_ptr<QGuiApplication> app;
  std::unique_ptr<gdi::QtFontCatalog> catalog;
};

Env& env() {
  static Env e;
  return e;
}

// The main window: its back buffer, view and drawing state, zoomed once and then redrawn
// with the view kept, as a scroll step or a repaint does.
class Window {
 public:
  Window(core::Document& doc, int zoomPercent)
      : m_doc(doc),
        m_fonts(core::BuildFontList(*env().catalog)),
        m_state(m_fonts),
        m_device(QSize(1600, 1000), 96.0, *env().catalog),
        m_printerText(*env().catalog),
        m_graphs(engines::makeAxisGraphPasses()) {
    m_view.DrawAreaWidth = 1600.0f * 15.0f;
    m_view.DrawAreaHeight = 1000.0f * 15.0f;
    core::SetWorldWindow(m_view, 0, 0, doc.PaperWidthMm, doc.PaperHeightMm);
    m_view.ZoomPercent = static_cast<std::int16_t>(zoomPercent);
    m_view.ZoomRequest = core::kZoomPercentN;
    redraw();
    m_view.ZoomRequest = core::kZoomKeep;
  }

  const QImage& image() { return m_device.image(); }

  core::GraphExtents measure() {
    m_state.Extents.Reset();
    m_state.MeasureOnly = core::kTrue;
    const core::PageContext ctx{m_doc,  *m_work,   m_state,       m_device,
                                m_view, &m_graphs, &m_printerText};
    core::SetupPageMapping(ctx);
    core::SetWorldWindow(m_view, 0, 0, m_doc.PaperWidthMm, m_doc.PaperHeightMm);
    core::DrawPage(ctx);
    m_state.MeasureOnly = core::kFalse;
    return m_state.Extents;
  }

  void redraw() {
    m_device.clear();
    m_device.flush();
    m_state.PrinterTextMeasurer = &m_printerText;
    core::redrawMainPage(
        core::PageContext{m_doc, *m_work, m_state, m_device, m_view, &m_graphs, &m_printerText});
    m_device.flush();
  }

 private:
  core::Document& m_doc;
  core::OfferedFonts m_fonts;
  core::DrawingState m_state;
  gdi::QtBackBufferDevice m_device;
  gdi::QtTextMeasurer m_printerText;
  core::AxisGraphPasses m_graphs;
  core::PageView m_view;
  std::unique_ptr<core::WorkBuffers> m_work = std::make_unique<core::WorkBuffers>();
};

// Arguments: the dot and gap length in micrometres, the number of trace points, the zoom.
void BM_ZigZagRedraw(benchmark::State& state) {
  env();
  auto doc = testing::zigZagDottedPage(static_cast<float>(state.range(0)) / 1000.0f,
                                       static_cast<std::size_t>(state.range(1)));
  Window window(*doc, static_cast<int>(state.range(2)));
  long long peak = 0;
  for (auto _ : state) {
    const long long before = g_live.load();
    g_peak.store(before);
    window.redraw();
    peak = std::max(peak, g_peak.load() - before);
    benchmark::ClobberMemory();
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  if (const char* dir = std::getenv("LOBIREX_BENCH_PICTURES"))
    window.image().save(QString::fromUtf8(dir) + "/zigzag_" + QString::number(state.range(0)) +
                        "_" + QString::number(state.range(1)) + "_" +
                        QString::number(state.range(2)) + ".png");
}

// The measuring pass of the whole-graph zoom (and of the picture export) on the same pages.
void BM_ZigZagMeasure(benchmark::State& state) {
  env();
  auto doc = testing::zigZagDottedPage(static_cast<float>(state.range(0)) / 1000.0f,
                                       static_cast<std::size_t>(state.range(1)));
  Window window(*doc, 100);
  for (auto _ : state) {
    const core::GraphExtents box = window.measure();
    benchmark::DoNotOptimize(box);
  }
}

BENCHMARK(BM_ZigZagRedraw)
    ->ArgNames({"dot_um", "points", "zoom"})
    ->ArgsProduct({{10, 750}, {1000}, {100}})
    ->Args({10, 1000, 1000})
    ->Args({750, 1000, 1000})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ZigZagMeasure)
    ->ArgNames({"dot_um", "points"})
    ->ArgsProduct({{10, 750}, {1000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
