// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's redraw (a 1600 x 1000 back buffer at 96 dpi, 100 %, the view kept) of a
// polar page whose one dotted trace zig-zags between 0 and 180 degrees at the outer level of
// a 100 mm circle: with dots and gaps of 0.01 mm against the same page with 0.75 mm, as
// "dot_um" 10 and 750. Each case reports its time and "peak_MB", the most memory allocated
// through operator new at any moment of one redraw beyond what was held before it. A fine
// page should stay within a small multiple of the plain one in both.
//
// BM_Bounded draws pages whose numbers ask for far more than any output can show, each
// against the same page with ordinary settings ("fine" 1 and 0), on every output: the
// redraw at 100 % and at 1000 % (centred on the paper), the clipboard's enhanced metafile
// and the exported Windows metafile, with their "bytes". The pages:
//   0 the polar zig-zag of 1,000 points in dots of 0.01 mm (0.75 mm)
//   1 a rectangular zig-zag of 7,000 points in dots of 0.01 mm (0.75 mm)
//   2 a rectangular grid of x step 1 and minor step 0.001, y minor step 0.0005, dotted
//     (grid style 2) in dots of 0.01 mm (0.75 mm)
//   3 the polar zig-zag with circles every 0.01 mm (every 0.75 mm)
//   4 a plot area 10 km wide with a zig-zag of 10,000 points in 0.75 mm dots (solid)
//   5 a Smith chart of radius 1e7 mm with its default dotted grid (solid)
//   6 a dotted grid at the cap of 200,000 lines (solid)
//   7 100 points with filled circles of 1e6 mm (1 mm)
//   8 the polar zig-zag in 0.75 mm dots 1,000 mm wide (solid)
//   9 one diameter of that circle (200 mm) with circles every 0.01 mm (every 0.75 mm): the
//     metafiles hold the whole run
// Each case runs once: the fine pages took minutes and gigabytes before their work was
// bounded.
// LOBIREX_BENCH_PICTURES=DIR saves what each case drew there.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/startup_defaults.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "support/reference_pages.h"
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

// ---- Pages that ask for more than an output holds.

namespace rs = engines::reference::rect_smith;

// A rectangular axis centred on the paper (A4 landscape), its frame `width` by 150 mm with
// values 0..100 both ways, no legend.
std::unique_ptr<core::Document> rectAxisPage(float width) {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 297.0f, 210.0f);
  doc->CurrentAxis = 1;
  core::Axis& a = doc->axes[1];
  a.RectXLeft = 0.0f;
  a.RectXRight = 100.0f;
  a.RectXStep = 10.0f;
  a.RectXMinorStep = 5.0f;
  a.RectYBottom = 0.0f;
  a.RectYTop = 100.0f;
  a.RectYStep = 10.0f;
  a.RectYMinorStep = 5.0f;
  a.RectFrameWidth = width;
  a.RectFrameHeight = 150.0f;
  a.AxisGridStyle = 1;
  rs::finishAxis(*doc, core::AxisKind::Rect);
  a.LegendShown = core::kFalse;
  return doc;
}

// A trace of `points` points from x 0 to 100 that zig-zags between y 0 and 100.
void addZigZag(core::Document& doc, std::size_t points, std::int16_t lineType) {
  std::vector<float> x, y;
  for (std::size_t i = 0; i < points; ++i) {
    x.push_back(100.0f * static_cast<float>(i) / static_cast<float>(points - 1));
    y.push_back(i % 2 == 0 ? 0.0f : 100.0f);
  }
  rs::addTrace(doc, 1, x, y, gdi::rgb(0, 0, 200), lineType, core::kMarkerNone);
}

std::unique_ptr<core::Document> boundedPage(std::int64_t page, bool fine) {
  const float dot = fine ? 0.01f : 0.75f;
  switch (page) {
    case 0:
      return testing::zigZagDottedPage(dot, 1000);
    case 1: {
      auto doc = rectAxisPage(250.0f);
      addZigZag(*doc, 7000, core::kLineDotted);
      doc->PatternDotL1 = doc->PatternDotLs = dot;
      return doc;
    }
    case 2: {
      auto doc = rectAxisPage(250.0f);
      core::Axis& a = doc->axes[1];
      a.RectXRight = 10.0f;
      a.RectXStep = 1.0f;
      a.RectXMinorStep = 0.001f;
      a.RectYTop = 1.0f;
      a.RectYStep = 0.1f;
      a.RectYMinorStep = 0.0005f;
      a.AxisGridStyle = 2;
      doc->PatternDotL1 = doc->PatternDotLs = dot;
      return doc;
    }
    case 3:
      return testing::zigZagDottedPage(0.75f, 1000, fine ? 0.01f : 0.75f);
    case 4: {
      auto doc = rectAxisPage(1e7f);
      addZigZag(*doc, 10'000, fine ? core::kLineDotted : core::kLineSolid);
      return doc;
    }
    case 5: {
      auto doc = std::make_unique<core::Document>();
      core::applyStartupDefaults(*doc, 297.0f, 210.0f);
      doc->CurrentAxis = 1;
      core::Axis& a = doc->axes[1];
      a.PolarRadius = 1e7f;
      a.PolarAmpOuter = 1.0f;
      a.SmithGridPreset = 2;
      rs::finishAxis(*doc, core::AxisKind::Smith);
      a.AxisGridStyle = fine ? core::kLineDotted : core::kLineSolid;
      a.LegendShown = core::kFalse;
      return doc;
    }
    case 6: {
      auto doc = rectAxisPage(250.0f);
      core::Axis& a = doc->axes[1];
      a.RectXStep = a.RectYStep = 1.0f;
      a.RectXMinorStep = a.RectYMinorStep = 0.001f;
      a.RectYTop = 90.0f;
      a.AxisGridStyle = fine ? 2 : 1;
      return doc;
    }
    case 7: {
      auto doc = rectAxisPage(250.0f);
      std::vector<float> x, y;
      for (int i = 0; i < 100; ++i) {
        x.push_back(static_cast<float>(i));
        y.push_back(50.0f + 40.0f * std::sin(static_cast<float>(i) / 10.0f));
      }
      rs::addTrace(*doc, 1, x, y, gdi::rgb(0, 0, 200), core::kLineNone, core::kMarkerCircle);
      core::SeriesStyle& st = doc->series[1];
      st.SeriesSameInterval = core::kFalse;
      st.SeriesMarkerSize = fine ? 1e6f : 1.0f;
      st.SeriesMarkerFill = core::kTrue;
      st.SeriesMarkerInColor = gdi::rgb(200, 220, 255);
      return doc;
    }
    case 8: {
      auto doc = testing::zigZagDottedPage(0.75f, 1000);
      doc->series[1].SeriesLineType = fine ? core::kLineDotted : core::kLineSolid;
      doc->series[1].SeriesLineWidth = 1000.0f;
      return doc;
    }
    case 9:
      return testing::zigZagDottedPage(0.75f, 2, fine ? 0.01f : 0.75f);
    default:
      return nullptr;
  }
}

// Outputs of BM_Bounded.
enum Output : std::int64_t { kRedraw100, kRedraw1000, kEmf, kWmf };

// Arguments: the page, fine (1) or ordinary (0), the output.
void BM_Bounded(benchmark::State& state) {
  env();
  auto doc = boundedPage(state.range(0), state.range(1) != 0);
  const std::int64_t output = state.range(2);
  bench::WindowRedraw window(*doc, output == kRedraw1000 ? 1000 : 100, *env().catalog);
  long long peak = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const long long before = g_live.load();
    g_peak.store(before);
    switch (output) {
      case kRedraw100:
      case kRedraw1000:
        window.redraw();
        break;
      case kEmf:
        bytes = window.emfBytes();
        break;
      case kWmf:
        bytes = window.wmfBytes();
        break;
      default:
        break;
    }
    peak = std::max(peak, g_peak.load() - before);
    benchmark::ClobberMemory();
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  if (output == kEmf || output == kWmf) state.counters["bytes"] = static_cast<double>(bytes);
  if (const char* dir = std::getenv("LOBIREX_BENCH_PICTURES"); dir && output < kEmf)
    window.image().save(QString::fromUtf8(dir) + "/bounded_" + QString::number(state.range(0)) +
                        "_" + QString::number(state.range(1)) + "_" +
                        QString::number(output == kRedraw1000 ? 1000 : 100) + ".png");
}

BENCHMARK(BM_Bounded)
    ->ArgNames({"page", "fine", "output"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1}, {kRedraw100, kRedraw1000, kEmf, kWmf}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
