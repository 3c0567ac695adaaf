// SPDX-License-Identifier: GPL-3.0-or-later
// Test-side builder of the older single-axis graph files (*.lxr, *.lxp, *.lxh): a header
// area at 0, a limit-line area at 3072 and a trace area at 4096, strings as a
// 16-bit byte count and CP932 bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932.h"

namespace lobirex::engines::testing {

class Area {
 public:
  Area& h(int v) {
    m_bytes.push_back(static_cast<char>(v & 0xFF));
    m_bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    return *this;
  }
  Area& l(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Area& f(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return l(u);
  }
  Area& s(std::string_view utf8) {
    const std::string b = text::cp932FromUtf8(utf8);
    h(static_cast<int>(b.size()));
    m_bytes += b;
    return *this;
  }
  const std::string& bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

// One trace of the trace area.
struct OlderTrace {
  std::uint32_t color = 0x0000FF;
  int lineType = 1;
  float width = 0.5f;
  int start = 1;
  int points = 0;
  std::string legend = "系列";
  int legendShown = -1;
  std::string path = "C:\\data\\a.pdt";
  float angleOffset = 0.0f;
  float ampOffset = 0.0f;
  int angleCol = 1;
  int ampCol = 2;
};

// The limit-line and trace areas behind a header area.
struct OlderTail {
  int specLineCount = 0;
  std::vector<OlderTrace> traces;
  std::vector<std::pair<float, float>> points;
  int poolNext = -1;                                       // -1: 1 + number of points
  std::vector<std::pair<std::string, int>> legendEntries;  // written after the marker 10002
  bool writeLegendEntries = false;
};

inline std::string olderFile(const Area& header, const OlderTail& tail) {
  std::string file = header.bytes();
  file.resize(3072, '\0');
  Area limits;
  limits.h(tail.specLineCount);
  if (tail.specLineCount >= 1 && tail.specLineCount <= 30) {
    for (int k = 1; k <= tail.specLineCount; ++k) {
      limits.h(1).f(0.0f).f(90.0f).f(-0.5f).f(static_cast<float>(-k)).h(1).h(1);
    }
    limits.l(0x00FF00).h(3).f(0.7f).h(0);
  }
  file += limits.bytes();
  file.resize(4096, '\0');
  Area tr;
  tr.h(static_cast<int>(tail.traces.size()));
  tr.h(tail.poolNext >= 0 ? tail.poolNext : static_cast<int>(tail.points.size()) + 1);
  for (const OlderTrace& t : tail.traces) {
    tr.l(t.color).h(t.lineType).f(t.width).h(t.start).h(t.points).s(t.legend).h(t.legendShown);
    tr.s(t.path).f(t.angleOffset).f(t.ampOffset).h(t.angleCol).h(t.ampCol);
  }
  for (const auto& [angle, amp] : tail.points) tr.f(angle).f(amp);
  if (tail.writeLegendEntries) {
    tr.h(static_cast<int>(tail.legendEntries.size()));
    for (const auto& [text, shown] : tail.legendEntries) tr.s(text).h(shown);
  }
  return file + tr.bytes();
}

// Fields 7 to 21 shared by the three headers.
inline void commonHeader(Area& a, int gridStyle, int legendFrame, std::string_view font = "Arial") {
  a.f(0.6f).l(0x112233);
  a.s(font).s("ＭＳ ゴシック").s("ＭＳ Ｐゴシック").s("Arial").s("Arial").s("Arial");
  for (int i = 0; i < 6; ++i) a.f(3.0f + static_cast<float>(i));
  for (int i = 0; i < 6; ++i) a.l(static_cast<std::uint32_t>(0x10 * i));
  a.h(1).h(2).h(gridStyle);
  a.l(0xDEADBEEF);  // not used
  a.h(-1).h(3).h(legendFrame).f(8.0f).f(0.25f).l(0x445566);
}

}  // namespace lobirex::engines::testing
