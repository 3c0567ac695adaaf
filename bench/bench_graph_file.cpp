// SPDX-License-Identifier: GPL-3.0-or-later
// The graph file with every table full: building the image, parsing it, and the whole save
// and load through the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "support/maximal_document.h"

namespace {

using namespace lobirex;

// Answers Cancel to every message and never beeps, so save and load never wait on a user.
class SilentMessages final : public ui::MessageService {
 public:
  ui::MsgResult show(const ui::MessageRequest&) override { return ui::MsgResult::Cancel; }
  void beep() override {}
};

void BM_BuildImage(benchmark::State& state) {
  const auto doc = core::testing::MaximalDocumentBuilder().build();
  for (auto _ : state) {
    core::GraphImage image = core::graphFileImage(*doc);
    benchmark::DoNotOptimize(image.bytes.data());
    // Adding each image's size to bytes_processed sums the bytes over all iterations, so the
    // benchmark reports a throughput.
    state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(image.bytes.size()));
  }
}
BENCHMARK(BM_BuildImage)->Unit(benchmark::kMillisecond);

void BM_ParseImage(benchmark::State& state) {
  const auto doc = core::testing::MaximalDocumentBuilder().build();
  // The image is built once, outside the loop, so only parsing is timed.
  const std::string bytes = core::graphFileImage(*doc).bytes;
  auto target = std::make_unique<core::Document>();
  core::applyStartupDefaults(*target);
  for (auto _ : state) {
    // Each iteration copies the defaults-filled target into a fresh document, so every parse
    // starts from the same state and not from the previous parse's result; the copy is inside the
    // timed loop.
    auto staged = std::make_unique<core::Document>(*target);
    benchmark::DoNotOptimize(core::readGraphImage(bytes, *staged));
    state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
  }
}
BENCHMARK(BM_ParseImage)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoad(benchmark::State& state) {
  const auto doc = core::testing::MaximalDocumentBuilder().build();
  // Every save overwrites this one file in the temporary directory, and the file is removed after
  // the last run.
  const auto path = std::filesystem::temp_directory_path() / "lobirex_bench_graph.lxc";
  SilentMessages messages;
  auto loaded = std::make_unique<core::Document>();
  core::applyStartupDefaults(*loaded);
  for (auto _ : state) {
    if (!core::SaveGraphFile(*doc, path, messages).ok()) state.SkipWithError("save failed");
    // The loaded document is reused, so each load goes into the document that the previous load
    // filled.
    if (!core::LoadGraphFile(*loaded, path, messages).ok()) state.SkipWithError("load failed");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace
