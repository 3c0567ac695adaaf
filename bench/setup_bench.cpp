// SPDX-License-Identifier: GPL-3.0-or-later
// Expanding a 200 MB SZDD file (made by the test encoder from installer-like content:
// text, tables and random bytes) from one file to another. Throughput counts the
// expanded bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "setup/script/lz_expand.h"
#include "setup/script/szdd_encoder.h"

namespace {

// 200 << 20 is 209,715,200 bytes, the expanded size used for both the ratio and the throughput.
constexpr std::size_t kSize = 200u << 20;

std::string content() {
  std::string s;
  s.reserve(kSize);
  // The fixed seed 11 makes the content, and so the encoded file, the same on every run.
  std::mt19937 rng(11);
  while (s.size() < kSize) {
    switch (rng() % 3) {
      case 0:
        s += "FileVersion=" + std::to_string(rng() % 1000) + "\r\nCompanyName=Lobirex\r\n";
        break;
      case 1:
        for (int i = 0; i < 64; ++i) s.push_back(static_cast<char>(rng() % 8));
        break;
      default:
        for (int i = 0; i < 32; ++i) s.push_back(static_cast<char>(rng()));
    }
  }
  // The last block can pass kSize by up to one block, so the string is cut back to exactly kSize.
  s.resize(kSize);
  return s;
}

void BM_ExpandSzddFile(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lobirex-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path packed = dir / "DATA.BI_";
  const std::filesystem::path plain = dir / "DATA.BIN";
  {
    // Encoding happens in this block, so the 200 MB content and the encoded copy are freed before
    // timing starts.
    const std::string bytes = lobirex::setup::testing::szddEncode(content());
    std::ofstream(packed, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The encoded size over the expanded size; for example 52,428,800 encoded bytes gives 0.25.
    state.counters["ratio"] = static_cast<double>(bytes.size()) / kSize;
  }
  for (auto _ : state) {
    const int in = ::open(packed.c_str(), O_RDONLY | O_CLOEXEC);
    // O_TRUNC empties the output each time, so every iteration writes the whole expanded file from
    // the start.
    const int out = ::open(plain.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = lobirex::setup::expandLzFile(in, out);
    ::close(in);
    ::close(out);
    // A non-zero result marks the benchmark skipped, but the loop still runs its remaining
    // iterations.
    if (err != 0) state.SkipWithError("expansion failed");
  }
  // With three iterations this is 3 × 209,715,200 = 629,145,600 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExpandSzddFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
