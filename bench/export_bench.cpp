// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy's pictures of the stress document: the placeable Windows metafile, the
// enhanced metafile and the PNG copy, each with its measuring pass, and the bytes each makes;
// and the Windows metafile export, streamed into its file.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/metafile_export.h"
#include "platform/fs/files.h"
#include "stress_page_env.h"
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
    const QImage image = testing::pictureImage(ctx, *env().catalog, testing::PageRenderer::kDpi);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return static_cast<std::size_t>(png.size());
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

BENCHMARK(BM_PlaceableWmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WmfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Emf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngCopy)->Unit(benchmark::kMillisecond);

}  // namespace
