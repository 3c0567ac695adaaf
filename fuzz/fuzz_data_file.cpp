// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file reader on any bytes. The first four bytes choose the angle and amplitude
// columns, the start line (or the automatic start) and how often the rest is repeated, so
// that lines past the reader's length limit and its buffer are reached; the source hands out
// the bytes in small, varying blocks. A read ends with 0..36001 finite points or fails.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/work_buffers.h"
#include "data/data_file_reader.h"

namespace {

class ChunkedSource final : public lobirex::data::ByteSource {
 public:
  ChunkedSource(const std::string& bytes, std::size_t chunk) : m_bytes(bytes), m_chunk(chunk) {}
  std::ptrdiff_t read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, m_chunk + (m_pos % 7), m_bytes.size() - m_pos});
    std::memcpy(buffer, m_bytes.data() + m_pos, n);
    m_pos += n;
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  const std::string& m_bytes;
  std::size_t m_chunk;
  std::size_t m_pos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex;
  if (size < 4) return 0;
  const int angleCol = data[0] % 100 + 1;
  const int ampCol = data[1] % 100 + 1;
  const bool autoStart = (data[2] & 0x80) != 0;
  const int startLine = (data[2] & 0x7F) - 8;
  const int repeats = data[3] % 8 + 1;
  const std::string body(reinterpret_cast<const char*>(data) + 4, size - 4);
  std::string bytes;
  for (int i = 0; i < repeats; ++i) bytes += body;

  static core::WorkBuffers work;  // large: built once, not per input
  work.WorkCount = -1;
  ChunkedSource source(bytes, 1 + data[3] * 64u);
  const data::DataReadResult r =
      data::ReadDataFile(source, angleCol, ampCol, autoStart ? -1 : 0, startLine, work);
  if (r.status == 0) {
    if (work.WorkCount < 0 || work.WorkCount > 36001) std::abort();
    if (r.pointLimitPassed && work.WorkCount != 36001) std::abort();
    for (int i = 1; i <= work.WorkCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!std::isfinite(work.WorkAngle[k]) || !std::isfinite(work.WorkAmp[k])) std::abort();
    }
  } else if (r.status != 1) {
    std::abort();
  }

  data::MemoryByteSource whole(bytes);
  std::vector<std::string> lines;
  if (data::readPreviewLines(whole, lines)) {
    if (lines.size() > 1001) std::abort();
  }
  return 0;
}
