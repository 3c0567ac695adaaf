// SPDX-License-Identifier: GPL-3.0-or-later
// The page pass on the stress document, against a baseline that draws the same traces with
// one bare QPainter::drawPolyline each. BM_PageVsBaseline reports both times and their ratio
// from one run, so the ratio compares like with like on the same machine.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/page_pass.h"
#include "engines/graph_passes.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "stress_page_env.h"
#include "support/reference_pages.h"
#include "support/stress_document.h"
#include "tools/page_render.h"
#include "window_redraw.h"

namespace {

using namespace lobirex;

using bench::env;
using BenchEnv = bench::StressPageEnv;

// The traces of every series in device pixels of the renderer's current view, as a
// trivial drawer would place them: the rectangular mapping into the frame, the polar
// mapping round the centre.
std::vector<QPolygonF> baselinePolylines(const core::Document& doc, const core::PageView& view,
                                         double twipsPerPixel) {
  std::vector<QPolygonF> out;
  for (int s = 1; s <= core::kMaxSeries; ++s) {
    const core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
    if (st.SeriesAxisNo < 1 || st.SeriesDataNo < 1 || st.SeriesDataNo > doc.TraceCount) continue;
    const core::Axis& ax = doc.axes[static_cast<std::size_t>(st.SeriesAxisNo)];
    const core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(st.SeriesDataNo)];
    QPolygonF poly;
    poly.reserve(tr.TracePoints);
    for (int i = 0; i < tr.TracePoints; ++i) {
      const float a = doc.PoolAngle[static_cast<std::size_t>(tr.TraceStart + i)];
      const float l = doc.PoolAmp[static_cast<std::size_t>(tr.TraceStart + i)];
      float x, y;
      if (ax.AxisKind == core::stored(core::AxisKind::Rect)) {
        x = ax.RectFrameLeft +
            (a - ax.RectXLeft) * ax.RectFrameWidth / (ax.RectXRight - ax.RectXLeft);
        y = ax.RectFrameBottom +
            (l - ax.RectYBottom) * ax.RectFrameHeight / (ax.RectYTop - ax.RectYBottom);
      } else {
        const float r = std::max(0.0f, (l - ax.PolarAmpCenter) * ax.PolarRadius /
                                           (ax.PolarAmpOuter - ax.PolarAmpCenter));
        const float dir =
            ((ax.PolarTopAngle - a) * ax.PolarDirection + 90.0f) * 3.1415927f / 180.0f;
        x = ax.PolarCenterX + r * std::cos(dir);
        y = ax.PolarCenterY + r * std::sin(dir);
      }
      poly.append(QPointF(core::toDeviceX(view, x) / twipsPerPixel,
                          core::toDeviceY(view, y) / twipsPerPixel));
    }
    out.push_back(std::move(poly));
  }
  return out;
}

void drawBaseline(QImage& image, const core::Document& doc, const std::vector<QPolygonF>& polys) {
  image.fill(Qt::white);
  QPainter p(&image);
  std::size_t k = 0;
  for (int s = 1; s <= core::kMaxSeries && k < polys.size(); ++s) {
    const core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
    if (st.SeriesAxisNo < 1 || st.SeriesDataNo < 1 || st.SeriesDataNo > doc.TraceCount) continue;
    const gdi::ColorRef c = st.SeriesLineColor;
    p.setPen(QPen(QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)),
                  std::max(1.0, st.SeriesLineWidth * 3.78)));
    p.drawPolyline(polys[k++]);
  }
}

void pagePass(benchmark::State& state, int zoom) {
  BenchEnv& e = env();
  QImage image(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(image, *e.catalog);
  for (auto _ : state) {
    renderer.render(*e.doc, zoom);
    benchmark::ClobberMemory();
  }
}

void BM_PagePass100(benchmark::State& state) {
  pagePass(state, 100);
}
void BM_PagePass1000(benchmark::State& state) {
  pagePass(state, 1000);
}

void BM_MeasuringPass(benchmark::State& state) {
  BenchEnv& e = env();
  QImage image(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(image, *e.catalog);
  core::GraphExtents ext;
  for (auto _ : state) {
    ext = renderer.measure(*e.doc);
    benchmark::DoNotOptimize(ext);
  }
}

void BM_BaselinePolylines(benchmark::State& state) {
  BenchEnv& e = env();
  QImage image(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(image, *e.catalog);
  renderer.render(*e.doc, 100);  // sets the view the baseline maps with
  const auto polys = baselinePolylines(*e.doc, renderer.view(), 15.0);
  for (auto _ : state) {
    drawBaseline(image, *e.doc, polys);
    benchmark::ClobberMemory();
  }
}

// Both in one run, alternating, at 100 %: page pass time, baseline time and their ratio.
void BM_PageVsBaseline(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchEnv& e = env();
  QImage page(1920, 1080, QImage::Format_RGB32);
  QImage base(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(page, *e.catalog);
  renderer.render(*e.doc, 100);
  const auto polys = baselinePolylines(*e.doc, renderer.view(), 15.0);
  double pageSec = 0, baseSec = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    renderer.render(*e.doc, 100);
    const auto t1 = Clock::now();
    drawBaseline(base, *e.doc, polys);
    const auto t2 = Clock::now();
    pageSec += std::chrono::duration<double>(t1 - t0).count();
    baseSec += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["page_ms"] = pageSec / n * 1e3;
  state.counters["baseline_ms"] = baseSec / n * 1e3;
  state.counters["ratio"] = baseSec > 0 ? pageSec / baseSec : 0.0;
}

// doc 0..4: one axis of each kind (the reference pages: rectangular, polar circle, polar half
// circle, Smith chart) and the stress document.
std::unique_ptr<core::Document> redrawDocument(int which) {
  namespace ref = engines::reference;
  switch (which) {
    case 0:
      return ref::rect_smith::rectPage();
    case 1:
      return ref::polarPage(core::AxisKind::Polar, 160, 150);
    case 2:
      return ref::polarPage(core::AxisKind::HalfPolar, 160, 110);
    case 3:
      return ref::rect_smith::smithPage();
    default:
      return testing::makeStressDocument();
  }
}

void BM_WindowRedraw(benchmark::State& state) {
  env();
  auto doc = redrawDocument(static_cast<int>(state.range(0)));
  bench::WindowRedraw window(*doc, static_cast<int>(state.range(1)), *env().catalog);
  for (auto _ : state) {
    window.redraw();
    benchmark::ClobberMemory();
  }
  if (const char* dir = std::getenv("LOBIREX_BENCH_PICTURES"))
    window.image().save(QString::fromUtf8(dir) + "/redraw_" + QString::number(state.range(0)) +
                        "_" + QString::number(state.range(1)) + ".png");
}

// The stress document with every trace drawn in one pen width (in pixels at 100 %), all line
// types kept: the cost of wide pens against the one-pixel pen.
void BM_TracePenWidth(benchmark::State& state) {
  BenchEnv& e = env();
  auto doc = testing::makeStressDocument();
  const double pixels = static_cast<double>(state.range(0));
  for (int s = 1; s <= core::kMaxSeries; ++s) {
    // 56.7 units per mm at 100 %, 15 units per pixel.
    doc->series[static_cast<std::size_t>(s)].SeriesLineWidth =
        static_cast<float>(pixels * 15.0 / core::kScreenUnitsPerMm);
  }
  QImage image(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(image, *e.catalog);
  for (auto _ : state) {
    renderer.render(*doc, 100);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_WindowRedraw)
    ->ArgNames({"doc", "zoom"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100, 1000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TracePenWidth)->ArgName("px")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePass100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePass1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasuringPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselinePolylines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageVsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
