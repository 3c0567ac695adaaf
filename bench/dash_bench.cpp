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

#include "platform/gdi/qt/qt_font_catalog.h"
#include "support/zig_zag_page.h"
#include "window_redraw.h"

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

// Arguments: the dot and gap length in micrometres, the number of trace points, the zoom.
void BM_ZigZagRedraw(benchmark::State& state) {
  env();
  auto doc = testing::zigZagDottedPage(static_cast<float>(state.range(0)) / 1000.0f,
                                       static_cast<std::size_t>(state.range(1)));
  bench::WindowRedraw window(*doc, static_cast<int>(state.range(2)), *env().catalog);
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
  bench::WindowRedraw window(*doc, 100, *env().catalog);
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
