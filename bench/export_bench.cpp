// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy's pictures of the stress document: the placeable Windows metafile, the
// enhanced metafile and the PNG copy, each with its measuring pass, and the bytes each makes;
// and the Windows metafile export, streamed into its file.
//
// BM_FarPngCopy: the PNG copy of pages whose picture reaches far off the paper, each against
// its near twin ("far" 1 and 0), with the image's size and "peak_MB", the growth of the
// process's resident memory at its peak during the copy (the high-water mark is reset
// before each case through /proc/self/clear_refs; -1 where that cannot be done). The pages:
//   0 the rectangular pattern page with one 0.3 mm line object from the paper to 4 m beyond
//     its upper right corner (ending on the paper)
//   1 the same page with four texts in 600 mm fonts, one in each direction (5 mm); Qt measures
//     fonts of more than about 40,000 pixels wrongly, so texts in 1 m fonts are not drawn
//   2 a polar page whose direction arrow has start length 1000 (0.1)
// Each case runs once. LOBIREX_BENCH_PICTURES=DIR saves each PNG there.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/metafile_export.h"
#include "platform/fs/files.h"
#include "platform/gdi/qt/picture_image.h"
#include "stress_page_env.h"
#include "support/reference_pages.h"
#include "support/stress_document.h"
#include "tools/page_render.h"
#include "tools/picture_image.h"

namespace {

using namespace lobirex;

using bench::env;
using BenchEnv = bench::StressPageEnv;

// Runs `make` on a page pass of the main window (1920 x 1080) and reports its bytes.
template <class Make>
void picture(benchmark::State& state, Make make) {
  BenchEnv& e = env();
  QImage window(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(window, *e.catalog);
  const core::PageContext ctx = renderer.context(*e.doc);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = make(ctx);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PlaceableWmf(benchmark::State& state) {
  picture(state, [](const core::PageContext& ctx) {
    const std::optional<std::vector<std::uint8_t>> wmf = core::placeableWmfOf(ctx);
    return wmf ? wmf->size() : 0;
  });
}

void BM_Emf(benchmark::State& state) {
  picture(state, [](const core::PageContext& ctx) { return core::emfOf(ctx).size(); });
}

void BM_PngCopy(benchmark::State& state) {
  picture(state, [](const core::PageContext& ctx) {
    return gdi::pngBytes(testing::pictureImage(ctx, *env().catalog, testing::PageRenderer::kDpi))
        .size();
  });
}

void BM_WmfExport(benchmark::State& state) {
  const QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("page.wmf")).toStdString();
  picture(state, [&](const core::PageContext& ctx) {
    const core::MeasuredPicture measured(ctx);
    fs::replaceFileAtomically(path, [&](int fd) { return measured.writePlaceableWmf(fd); });
    return static_cast<std::size_t>(std::filesystem::file_size(path));
  });
}

// ---- Pictures that reach far off the paper.

std::unique_ptr<core::Document> farPage(std::int64_t page, bool far) {
  namespace ref = engines::reference;
  switch (page) {
    case 0: {
      auto doc = ref::rect_smith::rectPage();
      doc->LineCount = 1;
      core::LineObject& l = doc->lines[1];
      l.LineX1 = 150.0f;
      l.LineY1 = 100.0f;
      l.LineX2 = far ? doc->PaperWidthMm + 4000.0f : doc->PaperWidthMm - 10.0f;
      l.LineY2 = far ? doc->PaperHeightMm + 4000.0f : doc->PaperHeightMm - 10.0f;
      l.LineWidth = 0.3f;
      l.LineAxis = 1;
      return doc;
    }
    case 1: {
      auto doc = ref::rect_smith::rectPage();
      doc->TextCount = 4;
      for (std::size_t i = 1; i <= 4; ++i) {
        core::TextObject& t = doc->texts[i];
        t.TextString = "Far text";
        t.TextX1 = doc->PaperWidthMm / 2.0f;
        t.TextY1 = doc->PaperHeightMm / 2.0f;
        t.TextFontName = doc->DefaultFontName;
        t.TextFontSize = far ? 600.0f : 5.0f;
        t.TextDirection = static_cast<std::int16_t>((i - 1) * 90);
        t.TextAxis = 1;
      }
      return doc;
    }
    case 2: {
      auto doc = ref::polar::polarPage(core::AxisKind::Polar, 297.0f, 210.0f);
      doc->axes[1].PolarDirArrowStartLen = far ? 1000.0f : 0.1f;
      return doc;
    }
    default:
      return nullptr;
  }
}

// A value of /proc/self/status in kB; -1 when it cannot be read.
long long procStatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::atoll(line.c_str() + key.size() + 1);
  }
  return -1;
}

// Resets the process's resident high-water mark to what it holds now; false when it cannot.
bool resetPeakResident() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.close();
  return static_cast<bool>(out);
}

// Arguments: the page, far (1) or its near twin (0).
void BM_FarPngCopy(benchmark::State& state) {
  BenchEnv& e = env();
  auto doc = farPage(state.range(0), state.range(1) != 0);
  QImage window(1920, 1080, QImage::Format_RGB32);
  testing::PageRenderer renderer(window, *e.catalog);
  const core::PageContext ctx = renderer.context(*doc);
  double peakMb = -1.0;
  QImage image;
  std::vector<std::uint8_t> png;
  for (auto _ : state) {
    image = QImage();
    png = {};
    const bool reset = resetPeakResident();
    const long long before = procStatusKb("VmRSS");
    image = testing::pictureImage(ctx, *e.catalog, testing::PageRenderer::kDpi);
    png = gdi::pngBytes(image);
    const long long peak = procStatusKb("VmHWM");
    if (reset && before >= 0 && peak >= 0) peakMb = static_cast<double>(peak - before) / 1024.0;
    benchmark::ClobberMemory();
  }
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
  state.counters["peak_MB"] = peakMb;
  state.counters["bytes"] = static_cast<double>(png.size());
  if (const char* dir = std::getenv("LOBIREX_BENCH_PICTURES"))
    image.save(QString::fromUtf8(dir) + "/far_" + QString::number(state.range(0)) + "_" +
               QString::number(state.range(1)) + ".png");
}

BENCHMARK(BM_PlaceableWmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Emf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FarPngCopy)
    ->ArgNames({"page", "far"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
