// SPDX-License-Identifier: GPL-3.0-or-later
// A trace of 36001 points drawn segment by segment (move-to, line-to), as the drawing code
// draws traces, with and without batching of the line-to calls.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "platform/gdi/qt/qt_painter_device.h"

namespace {

using namespace lobirex::gdi;

void drawTrace(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench_gdi_lines";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  static const QtFontCatalog catalog;
  QImage image(1200, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtImageDevice dev(image, catalog, 96);
  dev.setLineBatching(state.range(0) != 0);
  dev.setMapMode(MapMode::Anisotropic);
  dev.setWindowExt({18000, 12000});
  dev.setViewportExt({1200, 800});
  Handle pen = dev.createPen({PenStyle::Solid, 0, rgb(0, 0, 200)});
  dev.selectObject(pen);
  for (auto _ : state) {
    Point prev{0, 6000};
    for (int i = 1; i <= 36000; ++i) {
      Point p{i / 2, 6000 + static_cast<int>(4000 * std::sin(i * 0.01))};
      dev.moveTo(prev);
      dev.lineTo(p);
      prev = p;
    }
    dev.flush();
  }
  state.SetItemsProcessed(state.iterations() * 36000);
}
BENCHMARK(drawTrace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
