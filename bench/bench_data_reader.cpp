// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file reader on 27 generated files of 36001 points (a header line, then angle and
// level in two columns, blank, tab or comma separated), against a bare std::from_chars loop
// over the same bytes: the reader's share of the time goes to lines, fields and checks.
// Compare the bytes per second of BM_ReadFiles / BM_ReadMemory with BM_BareFromChars.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/work_buffers.h"
#include "data/data_file_reader.h"
#include "platform/text/numbers.h"

namespace {

using namespace lobirex;

constexpr int kFiles = 27;

struct Corpus {
  std::vector<std::string> bytes;
  std::vector<std::filesystem::path> paths;
  std::int64_t total = 0;

  Corpus() {
    const auto dir = std::filesystem::temp_directory_path() / "lobirex_bench_data";
    std::filesystem::create_directories(dir);
    const char* separators[] = {" ", "\t", ", "};
    for (int f = 0; f < kFiles; ++f) {
      std::string b = "Angle(deg) Level(dB)\r\n";
      for (int i = 0; i < 36001; ++i) {
        const float angle = -180.0f + static_cast<float>(i) * 0.01f;
        const float level = -40.0f * static_cast<float>(std::fabs(std::sin(0.001 * i + f)));
        b += text::formatSingle(angle) + separators[f % 3] + text::formatSingle(level) + "\r\n";
      }
      const auto path = dir / ("trace" + std::to_string(f) + ".pdt");
      std::ofstream(path, std::ios::binary) << b;
      total += static_cast<std::int64_t>(b.size());
      bytes.push_back(std::move(b));
      paths.push_back(path);
    }
  }
};

const Corpus& corpus() {
  static const Corpus c;
  return c;
}

void BM_ReadFiles(benchmark::State& state) {
  const Corpus& c = corpus();
  core::WorkBuffers work;
  for (auto _ : state) {
    for (const auto& path : c.paths) {
      const data::DataReadResult r = data::ReadDataFile(path, 1, 2, -1, 1, work);
      if (r.status != 0 || work.WorkCount != 36001) state.SkipWithError("read failed");
      benchmark::DoNotOptimize(work.WorkAmp[36001]);
    }
  }
  state.SetBytesProcessed(state.iterations() * c.total);
}
BENCHMARK(BM_ReadFiles)->Unit(benchmark::kMillisecond);

void BM_ReadMemory(benchmark::State& state) {
  const Corpus& c = corpus();
  core::WorkBuffers work;
  for (auto _ : state) {
    for (const std::string& b : c.bytes) {
      data::MemoryByteSource source(b);
      const data::DataReadResult r = data::ReadDataFile(source, 1, 2, -1, 1, work);
      if (r.status != 0 || work.WorkCount != 36001) state.SkipWithError("read failed");
      benchmark::DoNotOptimize(work.WorkAmp[36001]);
    }
  }
  state.SetBytesProcessed(state.iterations() * c.total);
}
BENCHMARK(BM_ReadMemory)->Unit(benchmark::kMillisecond);

// Every number of the same bytes through std::from_chars, skipping whatever is not one.
void BM_BareFromChars(benchmark::State& state) {
  const Corpus& c = corpus();
  std::vector<float> values(2 * 36001 + 8);
  for (auto _ : state) {
    for (const std::string& b : c.bytes) {
      const char* p = b.data();
      const char* end = p + b.size();
      std::size_t n = 0;
      while (p < end) {
        float v = 0.0f;
        const auto r = std::from_chars(p, end, v);
        if (r.ec == std::errc()) {
          if (n < values.size()) values[n++] = v;
          p = r.ptr;
        } else {
          ++p;
        }
      }
      benchmark::DoNotOptimize(values.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * c.total);
}
BENCHMARK(BM_BareFromChars)->Unit(benchmark::kMillisecond);

}  // namespace
