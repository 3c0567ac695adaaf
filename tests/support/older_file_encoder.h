// SPDX-License-Identifier: GPL-3.0-or-later
// Test-side builder of the older single-axis graph files (*.lxr, *.lxp, *.lxh): a header
// area at 0, a limit-line area at 3072 and a trace area at 4096, strings as a
// 16-bit byte count and CP932 bytes.
#pragma once

#include <array>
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

// One line of the limit-line area.
struct OlderSpecLine {
  int func = 1;
  float x1 = 0.0f;
  float x2 = 90.0f;
  float a = -0.5f;
  float b = -1.0f;
  int cont = 1;
  int shown = 1;
};

// The limit-line and trace areas behind a header area.
struct OlderTail {
  int specLineCount = 0;
  // Lines 1..specLineCount: these when given, else lines that differ only in b (-k).
  std::vector<OlderSpecLine> specLines;
  std::uint32_t setting1Color = 0x00FF00;  // line setting 1 and the axis switch behind it
  int setting1Type = 3;
  float setting1Width = 0.7f;
  int specLinesOnAxis = 0;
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
      OlderSpecLine l;
      l.b = static_cast<float>(-k);
      if (tail.specLines.size() >= static_cast<std::size_t>(k)) {
        l = tail.specLines[static_cast<std::size_t>(k - 1)];
      }
      limits.h(l.func).f(l.x1).f(l.x2).f(l.a).f(l.b).h(l.cont).h(l.shown);
    }
    limits.l(tail.setting1Color).h(tail.setting1Type).f(tail.setting1Width);
    limits.h(tail.specLinesOnAxis);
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
struct OlderCommonHeader {
  float frameWidth = 0.6f;
  std::uint32_t frameColor = 0x112233;
  // Scale numbers, horizontal (angle) title, vertical (amplitude) title, main title,
  // subtitle, legend: the order of the names, the sizes and the colours.
  std::array<std::string, 6> fontNames{"Arial", "ＭＳ ゴシック", "ＭＳ Ｐゴシック",
                                       "Arial", "Arial",         "Arial"};
  std::array<float, 6> fontSizes{3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
  std::array<std::uint32_t, 6> fontColors{0x00, 0x10, 0x20, 0x30, 0x40, 0x50};
  int angleDecimals = 1;
  int ampDecimals = 2;
  int gridStyle = 0;
  std::uint32_t unused = 0xDEADBEEF;
  int legendShown = -1;
  int legendPosition = 3;
  int legendFrame = 0;
  float legendLineLength = 8.0f;
  float legendFrameWidth = 0.25f;
  std::uint32_t legendFrameColor = 0x445566;
};

inline void writeCommonHeader(Area& a, const OlderCommonHeader& c) {
  a.f(c.frameWidth).l(c.frameColor);
  for (const std::string& name : c.fontNames) a.s(name);
  for (float size : c.fontSizes) a.f(size);
  for (std::uint32_t color : c.fontColors) a.l(color);
  a.h(c.angleDecimals).h(c.ampDecimals).h(c.gridStyle);
  a.l(c.unused);
  a.h(c.legendShown).h(c.legendPosition).h(c.legendFrame);
  a.f(c.legendLineLength).f(c.legendFrameWidth).l(c.legendFrameColor);
}

inline void commonHeader(Area& a, int gridStyle, int legendFrame, std::string_view font = "Arial") {
  OlderCommonHeader c;
  c.gridStyle = gridStyle;
  c.legendFrame = legendFrame;
  c.fontNames[0] = std::string(font);
  writeCommonHeader(a, c);
}

// The four titles that open every header: main title, subtitle, angle (horizontal) title,
// amplitude (vertical) title.
using OlderTitles = std::array<std::string, 4>;

// A whole rectangular header (fields 1 to 23) with the step block written as floats.
struct OlderRectHeader {
  OlderTitles titles{"主題", "副題", "周波数(MHz)", "レベル(dB)"};
  // x left, x right, frame width, frame left, y top, y bottom, frame height, frame bottom.
  std::array<float, 8> scale{0.0f, 180.0f, 150.0f, 30.0f, 0.0f, -40.0f, 100.0f, 40.0f};
  // x step, y step, x minor step, y minor step.
  std::array<float, 4> steps{30.0f, 10.0f, 15.0f, 5.0f};
  OlderCommonHeader common;
  int marker = 10001;
  float legendOffsetX = 12.5f;  // written after the marker 10001 or 10002
  float legendOffsetY = -3.0f;
};

inline Area writeRectHeader(const OlderRectHeader& r) {
  Area a;
  for (const std::string& t : r.titles) a.s(t);
  for (float v : r.scale) a.f(v);
  for (float v : r.steps) a.f(v);
  writeCommonHeader(a, r.common);
  a.h(r.marker);
  if (r.marker == 10001 || r.marker == 10002) a.f(r.legendOffsetX).f(r.legendOffsetY);
  return a;
}

// A whole polar or half-polar header (fields 1 to 23a). The half circle has no scale-number
// position, knows only the marker 10002, and without it carries the legend offsets where the
// marker would stand.
struct OlderPolarHeader {
  bool halfCircle = false;
  OlderTitles titles{"極", "", "角度", "(dBi)"};
  float ampOuter = 0.0f;
  float ampCenter = -40.0f;
  float ampStep = 10.0f;
  float ampMinorStep = 5.0f;
  int scaleNumberPos = 3;  // full circle only
  float topAngle = 0.0f;
  float angleStep = 30.0f;
  float angleMinorStep = 10.0f;
  int direction = 1;
  int angleLabelMode = 2;
  float radius = 50.0f;
  float centerX = 100.0f;
  float centerY = 120.0f;
  OlderCommonHeader common;
  int marker = 10002;
  float legendOffsetX = 2.0f;
  float legendOffsetY = 3.0f;
  int arrowShown = 0;  // written after the marker 10002
};

inline Area writePolarHeader(const OlderPolarHeader& p) {
  Area a;
  for (const std::string& t : p.titles) a.s(t);
  a.f(p.ampOuter).f(p.ampCenter).f(p.ampStep).f(p.ampMinorStep);
  if (!p.halfCircle) a.h(p.scaleNumberPos);
  a.f(p.topAngle).f(p.angleStep).f(p.angleMinorStep).h(p.direction).h(p.angleLabelMode);
  a.f(p.radius).f(p.centerX).f(p.centerY);
  writeCommonHeader(a, p.common);
  const bool offsets = p.marker == 10002 || (!p.halfCircle && p.marker == 10001);
  if (offsets || !p.halfCircle) a.h(p.marker);
  if (offsets || p.halfCircle) a.f(p.legendOffsetX).f(p.legendOffsetY);
  if (p.marker == 10002) a.h(p.arrowShown);
  return a;
}

}  // namespace lobirex::engines::testing
