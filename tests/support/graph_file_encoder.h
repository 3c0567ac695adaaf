// SPDX-License-Identifier: GPL-3.0-or-later
// Test-side encoder of graph files of any version, written from the layout tables and kept
// apart from the program's writer, so the tests can build fixtures of older versions and
// cross-check the writer's image byte for byte.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/document.h"
#include "core/path_text.h"
#include "platform/text/cp932.h"

namespace lobirex::core::testing {

// Bytes go into m_out at the cursor m_pos. at() jumps to each record's fixed slot and pads with
// zeros, so a record occupies its whole slot however few bytes its fields wrote. all() derives
// every slot from the counts in the document.
class GraphFileEncoder {
 public:
  // Encodes `doc` as a file of `version`, holding only what that version stores.
  static std::string encode(const Document& doc, int version) {
    GraphFileEncoder e(doc, version);
    e.all();
    // The encoder lives only for this call, which keeps the reference to `doc` valid.
    return e.m_out;
  }

  // The byte offset of each section in the last encoding (index 1..17), for tests that cut
  // or patch a file at a section.
  struct Offsets {
    // section[0] is never set. Sections 8, 9, 13, 15 and 17 stay 0 for versions that do not write
    // them.
    std::size_t section[18] = {};
  };
  // Runs a full encoding and keeps only the offsets.
  static Offsets offsets(const Document& doc, int version) {
    GraphFileEncoder e(doc, version);
    e.all();
    return e.m_offsets;
  }

  // Little helpers for patching fixtures.
  static void put16(std::string& bytes, std::size_t at, std::int16_t v) {
    // Writes in place, low byte first, without growing the string, so `at + 1` must lie inside
    // `bytes`.
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  static void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
    // Four bytes in place, least significant first.
    for (int i = 0; i < 4; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }

 private:
  GraphFileEncoder(const Document& doc, int version) : d(doc), V(version) {}

  // --- primitive fields -------------------------------------------------------------------
  void at(std::size_t pos) {
    // The string grows with zeros but never shrinks. Jumping back to an earlier position makes the
    // next writes overwrite bytes already there.
    if (m_out.size() < pos) m_out.resize(pos, '\0');
    m_pos = pos;
  }
  void raw(const void* p, std::size_t n) {
    // Overwrites or extends from the cursor, zero-filling nothing in between, since the cursor
    // never lies past the end.
    if (m_out.size() < m_pos + n) m_out.resize(m_pos + n, '\0');
    std::memcpy(m_out.data() + m_pos, p, n);
    m_pos += n;
  }
  // Only the low 16 bits are kept. For example, 70000 (0x11170) is written as 0x1170.
  void h(std::int32_t v) {  // 16-bit
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xFF),
                                static_cast<unsigned char>((v >> 8) & 0xFF)};
    raw(b, 2);
  }
  void l(std::uint32_t v) {  // 32-bit
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    raw(b, 4);
  }
  void f(float v) {
    std::uint32_t u = 0;
    // The float's bit pattern is stored as a little-endian 32-bit value.
    std::memcpy(&u, &v, 4);
    l(u);
  }
  static int chars(const std::string& cp932) {
    int n = 0;
    // A lead byte takes its trail byte with it: "Aあ" is three CP932 bytes and two characters.
    for (std::size_t i = 0; i < cp932.size(); ++n) {
      i += text::isCp932LeadByte(static_cast<std::uint8_t>(cp932[i])) ? 2 : 1;
    }
    return n;
  }
  // Returns the character count written.
  int t(std::string_view utf8) {
    const std::string b = text::cp932FromUtf8(utf8);
    const int n = chars(b);
    h(n);
    raw(b.data(), b.size());
    return n;
  }

  // Axis and series numbers index the tables directly, starting at 1.
  const Axis& ax(int a) const { return d.axes[static_cast<std::size_t>(a)]; }
  const SeriesStyle& se(int j) const { return d.series[static_cast<std::size_t>(j)]; }

  // The last series whose style differs from the one a reader gives an unstored series;
  // widths, marker sizes and factors count as equal within 0.001.
  static bool near(float v, float target) { return v >= target - 0.001f && v <= target + 0.001f; }
  int seriesCount() const {
    int n = 0;
    // Every slot up to kMaxSeries is checked, and N is the highest one that is not plain. Plain
    // slots below it are still written, and an all-plain table gives 0.
    for (int j = 1; j <= kMaxSeries; ++j) {
      const SeriesStyle& s = se(j);
      const bool plain =
          s.SeriesAxisNo == 1 && s.SeriesDataNo == j && s.SeriesLineType == 1 &&
          s.SeriesLineWidth >= 0.299f && s.SeriesLineWidth <= 0.301f && s.SeriesLineColor == 0 &&
          s.SeriesSymOut == 0 && s.SeriesSmoothing == 0 && s.SeriesSmoothNum == 5 &&
          s.SeriesMarkerType == 0 && near(s.SeriesMarkerSize, 1.0f) &&
          s.SeriesMarkerOutColor == 0 && s.SeriesMarkerFill == 0 &&
          s.SeriesMarkerInColor == 0xFFFFFF && s.SeriesSameInterval == 0 &&
          s.SeriesAngScaleOn == 0 && s.SeriesAmpScaleOn == 0 && near(s.SeriesAngScale, 1.0f) &&
          near(s.SeriesAmpScale, 1.0f) && s.SeriesDbToLinear == 0 && s.SeriesRadToDeg == 0;
      if (!plain) n = j;
    }
    return n;
  }

  // The trace slot keeps the path shortened by folder names to 232 bytes; a file name too
  // long even then is cut on a character boundary.
  static std::string slotPath(const std::string& path) {
    // A path of at most 232 CP932 bytes is kept as is; otherwise folder names are shortened first,
    // then the result is cut to fit.
    if (text::cp932ByteLength(path) <= 232) return path;
    return text::utf8PrefixWithinCp932Bytes(FitPathToBytes(path, 232), 232);
  }

  // --- the file --------------------------------------------------------------------------
  void all() {
    at(0);
    // The 4-byte header: the version, then the number of axes.
    h(V);
    h(d.AxisCount);
    for (int a = 1; a <= d.AxisCount; ++a) {
      // Axis blocks are 1536 bytes each after the header: axis 2 starts at 4 + 1536 = 1540.
      at(4 + 1536 * static_cast<std::size_t>(a - 1));
      axisBlock(ax(a));
    }
    // `s` is the start of the current section; each section moves it by its full fixed size, not
    // by the bytes written.
    std::size_t s = 4 + 1536 * static_cast<std::size_t>(d.AxisCount);
    const int L = d.SpecLineCount;
    // N is computed once, so sections 3, 10 and 12 agree on the series count.
    const int N = seriesCount();
    const int T = d.TraceCount;
    const int A = d.AxisCount;

    m_offsets.section[1] = s;
    at(s);
    h(L);
    for (int k = 1; k <= L; ++k) {
      at(s + 2 + 64 * static_cast<std::size_t>(k - 1));
      specLine(d.specLines[static_cast<std::size_t>(k)]);
    }
    s += 2 + 64 * static_cast<std::size_t>(L);

    m_offsets.section[2] = s;
    at(s);
    // Each limit-line setting takes 10 bytes. The 64-byte section holds setting 1 and the
    // symmetric flag, and from version 210 also settings 2 and 3.
    setting(1);
    h(d.SpecLineSymmetric);
    if (V >= 210) {
      setting(2);
      setting(3);
    }
    s += 64;

    m_offsets.section[3] = s;
    at(s);
    h(N);
    for (int j = 1; j <= N; ++j) {
      at(s + 2 + 32 * static_cast<std::size_t>(j - 1));
      h(se(j).SeriesAxisNo);
      h(se(j).SeriesDataNo);
      h(se(j).SeriesLineType);
      f(se(j).SeriesLineWidth);
      l(se(j).SeriesLineColor);
      if (V >= 234) h(se(j).SeriesSymOut);
      if (V >= 240) {
        h(se(j).SeriesSmoothing);
        h(se(j).SeriesSmoothNum);
      }
    }
    s += 2 + 32 * static_cast<std::size_t>(N);

    m_offsets.section[4] = s;
    at(s);
    h(d.CurrentAxis);
    h(d.CurrentAxisOnly);
    if (V >= 230) {
      f(d.PaperWidthMm);
      f(d.PaperHeightMm);
    }
    // Section 4 keeps 128 bytes whatever the version writes into it.
    s += 128;

    m_offsets.section[5] = s;
    at(s);
    h(T);
    // The section header is 6 bytes, a 2-byte count and the 4-byte pool index, so trace i's
    // 256-byte slot starts at s + 6 + 256(i - 1).
    l(static_cast<std::uint32_t>(d.PoolNext));
    for (int i = 1; i <= T; ++i) {
      const TraceRecord& tr = d.traces[static_cast<std::size_t>(i)];
      at(s + 6 + 256 * static_cast<std::size_t>(i - 1));
      l(static_cast<std::uint32_t>(tr.TraceStart));
      l(static_cast<std::uint32_t>(tr.TracePoints));
      t(slotPath(tr.TraceFile));
      f(tr.TraceAngleOffset);
      f(tr.TraceAmpOffset);
      h(tr.TraceAngleCol);
      h(tr.TraceAmpCol);
    }
    s += 6 + 256 * static_cast<std::size_t>(T);

    m_offsets.section[6] = s;
    at(s);
    // Pool entries run from 1 to PoolNext - 1, 8 bytes each, so PoolNext 1 leaves this section
    // empty.
    for (std::int32_t p = 1; p < d.PoolNext; ++p) {
      f(d.PoolAngle[static_cast<std::size_t>(p)]);
      f(d.PoolAmp[static_cast<std::size_t>(p)]);
    }
    s += 8 * static_cast<std::size_t>(d.PoolNext - 1);
    at(s);

    // Before version 210, sections 7 to 9 are absent and section 7's offset equals section 10's.
    m_offsets.section[7] = s;
    if (V >= 210) {
      h(d.LineCount);
      for (int k = 1; k <= d.LineCount; ++k) {
        const LineObject& o = d.lines[static_cast<std::size_t>(k)];
        at(s + 2 + 64 * static_cast<std::size_t>(k - 1));
        f(o.LineX1), f(o.LineY1), f(o.LineX2), f(o.LineY2);
        l(o.LineColor);
        f(o.LineWidth);
        h(o.LineArrowKind);
        if (V >= 213) f(o.LineArrowLength), f(o.LineArrowAngle);
        if (V >= 252) h(o.LineAxis);
      }
      // A 32-byte block of line defaults follows the line records.
      s += 2 + 64 * static_cast<std::size_t>(d.LineCount);
      at(s);
      l(d.DefaultLineColor);
      f(d.DefaultLineWidth);
      if (V >= 213) f(d.DefaultArrowLength), f(d.DefaultArrowAngle);
      s += 32;

      m_offsets.section[8] = s;
      at(s);
      h(d.RectCount);
      for (int k = 1; k <= d.RectCount; ++k) {
        const RectObject& o = d.rects[static_cast<std::size_t>(k)];
        at(s + 2 + 64 * static_cast<std::size_t>(k - 1));
        f(o.RectX1), f(o.RectY1), f(o.RectX2), f(o.RectY2);
        l(o.RectLineColor);
        f(o.RectLineWidth);
        h(o.RectFillOn);
        l(o.RectFillColor);
        if (V >= 252) h(o.RectAxis);
      }
      s += 2 + 64 * static_cast<std::size_t>(d.RectCount);
      at(s);
      l(d.DefaultFillColor);
      h(d.DefaultRectFill);
      s += 32;

      m_offsets.section[9] = s;
      at(s);
      h(d.TextCount);
      s += 2;
      // Text records have no fixed slot: each starts where the last ended and takes 130 bytes plus
      // the character counts of its two strings.
      for (int k = 1; k <= d.TextCount; ++k) {
        const TextObject& o = d.texts[static_cast<std::size_t>(k)];
        at(s);
        const int m = t(o.TextString);
        f(o.TextX1), f(o.TextY1), f(o.TextBoxRight), f(o.TextBoxBottom);
        const int fn = t(o.TextFontName);
        l(o.TextColor);
        f(o.TextFontSize);
        if (V >= 252) {
          h(o.TextAxis), h(o.TextBold), h(o.TextItalic), h(o.TextDirection);
          f(o.TextX2), f(o.TextY2), f(o.TextX3), f(o.TextY3), f(o.TextX4), f(o.TextY4);
        }
        s += static_cast<std::size_t>(m + fn) + 130;
      }
      at(s);
      const int fd = t(d.DefaultFontName);
      l(d.DefaultFontColor);
      f(d.DefaultFontSize);
      if (V >= 252) h(d.DefaultFontBold), h(d.DefaultFontItalic);
      // The default font block takes 32 bytes plus its name's character count.
      s += static_cast<std::size_t>(fd) + 32;
    }
    at(s);

    m_offsets.section[10] = s;
    if (V >= 211) {
      h(N);
      // A second per-series table with the marker fields, again of N 32-byte records.
      for (int j = 1; j <= N; ++j) {
        at(s + 2 + 32 * static_cast<std::size_t>(j - 1));
        h(se(j).SeriesMarkerType);
        f(se(j).SeriesMarkerSize);
        l(se(j).SeriesMarkerOutColor);
        h(se(j).SeriesMarkerFill);
        l(se(j).SeriesMarkerInColor);
        h(se(j).SeriesSameInterval);
      }
      s += 2 + 32 * static_cast<std::size_t>(N);
      at(s);
      // The order of the file, not of the pattern table.
      for (float v :
           {d.MarkerSpacing, d.MarkerOutlineWidth, d.PatternDotL1, d.PatternDotLs, d.PatternSbrL1,
            d.PatternSbrLs, d.PatternLbrL1, d.PatternLbrLs, d.PatternDbr1L1, d.PatternDbr1L2,
            d.PatternDbr1Ls, d.PatternDbr2L1, d.PatternDbr2L2, d.PatternDbr2Ls}) {
        f(v);
      }
      // The 14 floats (56 bytes) sit in a 64-byte block.
      s += 64;
    }
    at(s);

    m_offsets.section[11] = s;
    if (V >= 235) {
      // Eighteen 16-bit and eight float values (68 bytes), plus one more from version 240, in a
      // 128-byte block.
      for (std::int16_t v :
           {d.AnaOutPeak, d.AnaOutSideLobe1, d.AnaOut1dB, d.AnaOut3dB, d.AnaOut10dB, d.AnaOutMin,
            d.AnaOutRange1, d.AnaOutRange2, d.AnaOutRange3, d.AnaOutRange4, d.AnaNormRange1,
            d.AnaNormRange2, d.AnaNormRange3, d.AnaNormRange4, d.AnaPlusMinusRange1,
            d.AnaPlusMinusRange2, d.AnaPlusMinusRange3, d.AnaPlusMinusRange4}) {
        h(v);
      }
      for (float v : {d.AnaRange1Start, d.AnaRange1End, d.AnaRange2Start, d.AnaRange2End,
                      d.AnaRange3Start, d.AnaRange3End, d.AnaRange4Start, d.AnaRange4End}) {
        f(v);
      }
      if (V >= 240) h(d.AnaOutSideLobe2);
      s += 128;
    }
    at(s);

    m_offsets.section[12] = s;
    if (V >= 242) {
      h(N);
      for (int j = 1; j <= N; ++j) {
        at(s + 2 + 32 * static_cast<std::size_t>(j - 1));
        h(se(j).SeriesAngScaleOn);
        h(se(j).SeriesAmpScaleOn);
        f(se(j).SeriesAngScale);
        f(se(j).SeriesAmpScale);
        if (V >= 250) h(se(j).SeriesDbToLinear), h(se(j).SeriesRadToDeg);
      }
      s += 2 + 32 * static_cast<std::size_t>(N);

      // The full trace path, unshortened, in a 1056-byte slot per trace, next to the shortened one
      // kept in section 5.
      m_offsets.section[13] = s;
      for (int i = 1; i <= T; ++i) {
        at(s + 1056 * static_cast<std::size_t>(i - 1));
        t(d.traces[static_cast<std::size_t>(i)].TraceFile);
      }
      s += 1056 * static_cast<std::size_t>(T);
    }
    at(s);

    m_offsets.section[14] = s;
    if (V >= 243) {
      // Every setting up to kLimitLineSettings gets a 20-byte slot in the 180-byte block.
      for (int k = 1; k <= kLimitLineSettings; ++k) {
        at(s + 20 * static_cast<std::size_t>(k - 1));
        setting(k);
      }
      s += 180;
      m_offsets.section[15] = s;
      // Per spec line, a 50-byte slot with one 16-bit flag per axis up to kMaxAxes.
      for (int k = 1; k <= L; ++k) {
        at(s + 50 * static_cast<std::size_t>(k - 1));
        for (int a = 1; a <= kMaxAxes; ++a) {
          h(d.specLines[static_cast<std::size_t>(k)].SpecLineOnAxis[static_cast<std::size_t>(a)]);
        }
      }
      s += 50 * static_cast<std::size_t>(L);
    }
    at(s);

    m_offsets.section[16] = s;
    if (V >= 251) {
      // Each axis has a 5000-byte slot with its scale labels packed one after another. From
      // version 252, the bold and italic flags of all labels follow the labels themselves.
      for (int a = 1; a <= A; ++a) {
        at(s + 5000 * static_cast<std::size_t>(a - 1));
        const Axis& x = ax(a);
        h(x.ScaleLabelCount);
        for (int k = 1; k <= x.ScaleLabelCount; ++k) {
          const ScaleLabel& sl = x.scaleLabels[static_cast<std::size_t>(k)];
          t(sl.ScaleLabelText);
          h(sl.ScaleLabelAlignH), h(sl.ScaleLabelAlignV);
          f(sl.ScaleLabelX), f(sl.ScaleLabelY);
          t(sl.ScaleLabelFontName);
          l(sl.ScaleLabelFontColor);
          f(sl.ScaleLabelFontSize);
        }
        if (V >= 252) {
          for (int k = 1; k <= x.ScaleLabelCount; ++k) {
            h(x.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelFontBold);
            h(x.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelFontItalic);
          }
        }
      }
      s += 5000 * static_cast<std::size_t>(A);
      at(s);

      m_offsets.section[17] = s;
      h(d.EllipseCount);
      for (int k = 1; k <= d.EllipseCount; ++k) {
        const EllipseObject& o = d.ellipses[static_cast<std::size_t>(k)];
        at(s + 2 + 64 * static_cast<std::size_t>(k - 1));
        f(o.EllipseX1), f(o.EllipseY1), f(o.EllipseX2), f(o.EllipseY2);
        l(o.EllipseLineColor);
        f(o.EllipseLineWidth);
        h(o.EllipseFillOn);
        l(o.EllipseFillColor);
        if (V >= 252) h(o.EllipseAxis);
      }
      s += 2 + 64 * static_cast<std::size_t>(d.EllipseCount);
      at(s);
      // The default fill colour is written again here, as it was after the rectangles.
      l(d.DefaultFillColor);
      h(d.DefaultEllipseFill);
    }
  }

  void setting(int k) {
    // 10 bytes: colour, type, width.
    const LimitLineSetting& st = d.specLineSets[static_cast<std::size_t>(k)];
    l(st.SpecLineSetColor);
    h(st.SpecLineSetType);
    f(st.SpecLineSetWidth);
  }

  void specLine(const SpecLine& sl) {
    float a = sl.SpecLineA;
    float b = sl.SpecLineB;
    int func = sl.SpecLineFunc;
    // Function 4 is stored as function 1, the straight line through (X1, A) and (X2, B). For
    // example, X1 0, X2 10, A 1, B 21 give a = 2 and b = 1. A span under 0.001 gives a = b = 0.
    if (func == 4) {
      func = 1;
      if (std::abs(sl.SpecLineX2 - sl.SpecLineX1) < 0.001f) {
        a = b = 0.0f;
      } else {
        a = (sl.SpecLineB - sl.SpecLineA) / (sl.SpecLineX2 - sl.SpecLineX1);
        b = sl.SpecLineA - sl.SpecLineX1 * a;
      }
    }
    h(func), f(sl.SpecLineX1), f(sl.SpecLineX2), f(a), f(b), h(sl.SpecLineCont),
        h(sl.SpecLineShown);
    if (V >= 210) h(sl.SpecLineSetNo);
    // From version 235 the record repeats the fields unconverted, so readers of these versions get
    // function 4 back.
    if (V >= 235) {
      h(sl.SpecLineFunc), f(sl.SpecLineX1), f(sl.SpecLineX2), f(sl.SpecLineA), f(sl.SpecLineB);
      h(sl.SpecLineCont), h(sl.SpecLineShown), h(sl.SpecLineSetNo);
    }
    if (V >= 251) f(sl.SpecLineDeltaA), f(sl.SpecLineDeltaR);
  }

  // Fields follow one another from the block's start, and strings vary in length. The
  // kind-specific part covers kind 1, kinds 2 and 3, and kind 4 only from version 250; any other
  // kind writes none.
  void axisBlock(const Axis& x) {
    h(x.AxisKind), h(x.AxisShown);
    t(x.MainTitleText), t(x.SubTitleText), t(x.AngleTitleText), t(x.AmpTitleText);
    f(x.FrameLineWidth), l(x.FrameLineColor);
    t(x.ScaleNumberFontName), t(x.AngleTitleFontName), t(x.AmpTitleFontName);
    t(x.MainTitleFontName), t(x.SubTitleFontName), t(x.LegendFontName);
    f(x.ScaleNumberFontSize), f(x.AngleTitleFontSize), f(x.AmpTitleFontSize);
    f(x.MainTitleFontSize), f(x.SubTitleFontSize), f(x.LegendFontSize);
    l(x.ScaleNumberFontColor), l(x.AngleTitleFontColor), l(x.AmpTitleFontColor);
    l(x.MainTitleFontColor), l(x.SubTitleFontColor), l(x.LegendFontColor);
    h(x.AngleDecimals), h(x.AmpDecimals), h(x.AxisGridStyle);
    h(x.LegendShown), h(x.LegendPosition), f(x.LegendOffsetX), f(x.LegendOffsetY);
    h(x.LegendFrameOn), f(x.LegendLineLength), f(x.LegendFrameWidth), l(x.LegendFrameColor);
    h(x.LegendCount);
    for (int k = 1; k <= x.LegendCount; ++k) {
      t(x.legendEntries[static_cast<std::size_t>(k)].LegendEntryText);
      h(x.legendEntries[static_cast<std::size_t>(k)].LegendEntryShown);
    }
    h(x.SpecLinesOnAxis);
    if (x.AxisKind == 1) {
      f(x.RectXLeft), f(x.RectXRight), f(x.RectFrameWidth), f(x.RectFrameLeft);
      f(x.RectYTop), f(x.RectYBottom), f(x.RectFrameHeight), f(x.RectFrameBottom);
      f(x.RectXStep), f(x.RectYStep), f(x.RectXMinorStep), f(x.RectYMinorStep);
    } else if (x.AxisKind == 2 || x.AxisKind == 3) {
      f(x.PolarAmpOuter), f(x.PolarAmpCenter), f(x.PolarAmpStep), f(x.PolarAmpMinorStep);
      h(x.PolarScaleNumberPos);
      f(x.PolarTopAngle), f(x.PolarAngleStep), f(x.PolarAngleMinorStep);
      h(x.PolarDirection), h(x.PolarAngleLabelMode);
      f(x.PolarRadius), f(x.PolarCenterX), f(x.PolarCenterY);
      h(x.PolarHalfFlag), h(x.PolarDirArrowShown);
      if (V >= 212) {
        f(x.PolarDirArrowStartLen), f(x.PolarDirArrowArc), f(x.PolarDirArrowWidth);
        l(x.PolarDirArrowColor), f(x.PolarDirArrowHeadLen), f(x.PolarDirArrowHeadAngle);
      }
    } else if (x.AxisKind == 4 && V >= 250) {
      f(x.PolarAmpOuter), f(x.PolarAmpCenter), f(x.PolarRadius), f(x.PolarTopAngle);
      h(x.PolarDirection), f(x.PolarCenterX), f(x.PolarCenterY);
      h(x.SmithVswrCircleShown), f(x.SmithVswrValue), f(x.SmithVswrCircleWidth);
      l(x.SmithVswrCircleColor);
    }
    if (V >= 210) {
      h(x.MainTitleShown), h(x.SubTitleShown), h(x.AngleTitleShown), h(x.AmpTitleShown);
      h(x.LegendFillOn), l(x.LegendFillColor);
      f(x.AngleTitleOffsetX), f(x.AngleTitleOffsetY), f(x.AmpTitleOffsetX), f(x.AmpTitleOffsetY);
      f(x.MainTitleOffsetX), f(x.MainTitleOffsetY), f(x.SubTitleOffsetX), f(x.SubTitleOffsetY);
    }
    if (V >= 214) f(x.GridLineWidth), l(x.GridLineColor);
    if (V >= 230) h(x.AmpTitleRotated);
    if (V >= 251) {
      // The fold flags belong to kind 1 and the Smith grid fields to kind 4; other kinds write
      // neither.
      if (x.AxisKind == 1) h(x.RectFold180), h(x.RectFold360);
      if (x.AxisKind == 4)
        h(x.SmithGridPreset), h(x.SmithGridLabelsShown), h(x.SmithVswrLabelShown);
    }
    if (V >= 252) {
      h(x.AngleTitleFontBold), h(x.AmpTitleFontBold), h(x.MainTitleFontBold);
      h(x.SubTitleFontBold), h(x.LegendFontBold), h(x.ScaleNumberFontBold);
      h(x.AngleTitleFontItalic), h(x.AmpTitleFontItalic), h(x.MainTitleFontItalic);
      h(x.SubTitleFontItalic), h(x.LegendFontItalic), h(x.ScaleNumberFontItalic);
    }
  }

  // Held by reference: the document must outlive the encoder.
  const Document& d;
  // The file version being encoded; each field is written only from the version that stores it.
  int V;
  std::string m_out;
  // The write cursor, which at() moves and raw() advances.
  std::size_t m_pos = 0;
  Offsets m_offsets;
};

}  // namespace lobirex::core::testing
