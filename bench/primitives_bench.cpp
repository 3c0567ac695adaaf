// SPDX-License-Identifier: GPL-3.0-or-later
// A trace of 36001 points (0..360 degrees) drawn as a styled polyline in each line type with
// spaced markers, on the Qt image back-end and through the walkers alone; and the same trace
// with a marker at every point.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "core/gdi_selection.h"
#include "core/primitives.h"
#include "core/styled_polyline.h"
#include "platform/gdi/qt/qt_painter_device.h"

namespace {

using namespace lobirex;
using namespace lobirex::core;

// Builds 36001 samples once: x runs from 0 to 360 in steps of 0.01, and y is a dip of period 90
// that falls from 0 to -20 (at x = 45), plus a sine of amplitude 3, so y stays between about -23
// and 3.
struct Trace {
  std::vector<float> x, y;
  Trace() {
    for (int i = 0; i <= 36000; ++i) {
      const double deg = i * 0.01;
      x.push_back(static_cast<float>(deg));
      y.push_back(static_cast<float>(-20.0 * (1.0 - std::cos(deg * 3.14159265 / 45.0)) / 2.0 -
                                     3.0 * std::sin(deg * 0.7)));
    }
  }
};

// The static is built on first use, so constructing the trace never falls inside a timed loop.
const Trace& trace() {
  static const Trace t;
  return t;
}

PolylineGeometry frame() {
  PolylineGeometry g;
  g.frame = {20.0f, 180.0f, 20.0f, 120.0f, 0.0f, 360.0f, -25.0f, 0.0f};
  return g;
}

PolylineStyle styleOf(std::int16_t lineType, std::int16_t spaced) {
  PolylineStyle s;
  s.color = gdi::rgb(0, 0, 200);
  s.lineType = lineType;
  s.widthMm = 0.3f;
  // Cycles the marker type with the line type: 1 gives 2, 4 gives 5, 5 gives 1 and 6 gives 2
  // again.
  s.markerType = static_cast<std::int16_t>(lineType % 5 + 1);
  s.markerSize = 1.5f;
  s.spacedMarkers = spaced;
  s.markerOutlineColor = gdi::rgb(0, 0, 200);
  s.markerFill = -1;
  s.markerFillColor = gdi::rgb(255, 255, 0);
  return s;
}

// The static argc and argv outlive the application object, as QGuiApplication requires, and the
// app is created once per process.
QGuiApplication& app() {
  static int argc = 1;
  static char name[] = "bench_primitives";
  static char* argv[] = {name, nullptr};
  static QGuiApplication a(argc, argv);
  return a;
}

// On a 1200 x 800 image at 96 dpi, mapped as the page mapping maps the screen.
void drawOnImage(benchmark::State& state, std::int16_t spaced) {
  // Creates the Qt application before the font catalog and the image device need it.
  app();
  static const gdi::QtFontCatalog catalog;
  QImage image(1200, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  gdi::QtImageDevice dev(image, catalog, 96);
  // The 18000 x 12000 window on the 1200 x 800 viewport gives 15 logical units per pixel on both
  // axes.
  dev.setMapMode(gdi::MapMode::Anisotropic);
  dev.setWindowExt({18000, 12000});
  dev.setViewportExt({1200, 800});
  PageView view;
  view.ViewScreenTop = 12000.0f;
  view.ViewScreenWidth = 18000.0f;
  view.ViewScreenHeight = -12000.0f;
  // At 56.7 screen units per mm, the world window is about 317.5 x 211.6.
  SetWorldWindow(view, 0.0f, 0.0f, 18000.0f / 56.7f, 12000.0f / 56.7f);
  const OfferedFonts fonts;
  DrawingState st(fonts);
  const LinePattern pattern;
  const Canvas cv{st, dev, view, pattern};
  const auto lineType = static_cast<std::int16_t>(state.range(0));
  const PolylineGeometry g = frame();
  const PolylineStyle style = styleOf(lineType, spaced);
  for (auto _ : state) {
    DrawStyledPolyline(cv, g, trace().x, trace().y, style);
    // Flushing inside the loop counts any batched drawing in each iteration's time.
    dev.flush();
  }
  // Counted as a rate of iterations, this is styled polylines drawn per second.
  state.counters["calls_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trace().x.size()));
}

void StyledPolylineOnImage(benchmark::State& state) {
  drawOnImage(state, -1);
}
void MarkersAtEveryPointOnImage(benchmark::State& state) {
  drawOnImage(state, 0);
}

// The walkers alone: pieces and markers counted, nothing drawn.
class CountingSink final : public PolylineSink {
 public:
  // The counts add up over all iterations, so "pieces" below divides by the iteration count.
  long long pieces = 0;
  long long markers = 0;
  void piece(float, float, float, float) override { ++pieces; }
  void marker(float, float) override { ++markers; }
};

void Walkers(benchmark::State& state) {
  const auto lineType = static_cast<std::int16_t>(state.range(0));
  // The cycle is built outside the loop, so only the walks are timed.
  const LineCycle cycle = lineCycleOf(LinePattern{}, lineType);
  const PolylineGeometry g = frame();
  CountingSink sink;
  for (auto _ : state) {
    walkPattern(g, trace().x, trace().y, cycle, sink);
    walkMarkersSpaced(g, trace().x, trace().y, 3.0f, sink);
    benchmark::DoNotOptimize(sink.pieces);
  }
  state.counters["calls_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pieces"] =
      static_cast<double>(sink.pieces) / static_cast<double>(state.iterations());
}

// Line types 1 to 6 are run, but the every-point markers are run only for type 1.
BENCHMARK(StyledPolylineOnImage)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(MarkersAtEveryPointOnImage)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Walkers)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
