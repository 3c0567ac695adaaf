// SPDX-License-Identifier: GPL-3.0-or-later
// A trace of 36001 points drawn segment by segment (move-to, line-to), as the drawing code
// draws traces, with and without batching of the line-to calls, and as one polyline; each
// with a one-pixel and a three-pixel pen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "platform/gdi/qt/qt_painter_device.h"

namespace {

using namespace lobirex::gdi;

constexpr int kSegments = 36000;

const QtFontCatalog& catalog() {
  static int argc = 1;
  static char name[] = "bench_gdi_lines";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  static const QtFontCatalog fonts;
  return fonts;
}

Point tracePoint(int i) {
  return {i / 2, 6000 + static_cast<int>(4000 * std::sin(i * 0.01))};
}

// 15 logical units a pixel; the pen is `penPx` pixels wide.
void prepare(QtImageDevice& dev, int penPx) {
  dev.setMapMode(MapMode::Anisotropic);
  dev.setWindowExt({18000, 12000});
  dev.setViewportExt({1200, 800});
  const Handle pen = dev.createPen({PenStyle::Solid, penPx > 1 ? penPx * 15 : 0, rgb(0, 0, 200)});
  dev.selectObject(pen);
}

// Arguments: batching on (1) or off (0), pen width in pixels.
void drawTrace(benchmark::State& state) {
  const QtFontCatalog& fonts = catalog();
  QImage image(1200, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtImageDevice dev(image, fonts, 96);
  dev.setLineBatching(state.range(0) != 0);
  prepare(dev, static_cast<int>(state.range(1)));
  for (auto _ : state) {
    Point prev = tracePoint(0);
    for (int i = 1; i <= kSegments; ++i) {
      const Point p = tracePoint(i);
      dev.moveTo(prev);
      dev.lineTo(p);
      prev = p;
    }
    dev.flush();
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(drawTrace)
    ->ArgNames({"batch", "px"})
    ->ArgsProduct({{0, 1}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

// The same trace as one polyline call. Argument: pen width in pixels.
void drawPolylineTrace(benchmark::State& state) {
  const QtFontCatalog& fonts = catalog();
  QImage image(1200, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtImageDevice dev(image, fonts, 96);
  prepare(dev, static_cast<int>(state.range(0)));
  std::vector<Point> points;
  for (int i = 0; i <= kSegments; ++i) points.push_back(tracePoint(i));
  for (auto _ : state) {
    dev.polyline(points);
    dev.flush();
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(drawPolylineTrace)->ArgName("px")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
