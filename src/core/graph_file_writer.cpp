// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "core/file_error.h"
#include "core/graph_file.h"
#include "core/graph_file_slots.h"
#include "core/path_text.h"
#include "platform/fs/binary_stream.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace lobirex::core {

namespace {

// Each limit line gets a 64-byte slot holding two copies of its record: the older form takes
// 2+16+6 = 24 bytes and the full form 24+8 = 32, so 56 of the 64 are used.
constexpr std::size_t kLimitLineSlot = 64;
// One series takes a 32-byte slot in each of the three series sections: 20 bytes of line style, 18
// of marker style and 16 of scale factors.
constexpr std::size_t kSeriesSlot = 32;
// The page block uses 2+2+4+4 = 12 of its 128 bytes.
constexpr std::size_t kPageSlot = 128;
// A trace record takes 4+4 for start and count, 2+232 for the shortened path at its longest, 4+4
// for the offsets and 2+2 for the columns, which is 254 of the 256 bytes.
constexpr std::size_t kTraceSlot = 256;
// Lines write 36 bytes into this slot; rectangles and ellipses write 32.
constexpr std::size_t kObjectSlot = 64;
constexpr std::size_t kDefaultStyleSlot = 32;
// The analysis block writes 18 flags and 8 floats plus one more flag: 36+32+2 = 70 of 128 bytes.
constexpr std::size_t kAnalysisSlot = 128;
// The whole path: a 16-bit count and its CP932 bytes, so at most 1054 bytes of path.
constexpr std::size_t kFullPathSlot = 1056;
// A line setting writes color, type and width, 4+2+4 = 10 of its 20 bytes.
constexpr std::size_t kLimitSettingSlot = 20;
// One 16-bit flag for each axis 1..kMaxAxes.
constexpr std::size_t kLimitAxesSlot = 50;
constexpr int kShortPathBytes = 232;

// Thrown while the image is built; the message names what does not fit.
struct RecordTooLong {
  // Shown to the user as the save's error; graphFileImage copies it into GraphImage::error.
  std::string message;
};

// The helpers of every record, and the axis record, which the entry checks measure too.
class RecordWriter {
 public:
  // Fields go in file order, and the texts carry their own counts, so the record's length depends
  // on its texts. ImageWriter writes it into an axis slot, and axisRecordBytes runs it on an empty
  // writer only to measure it.
  void writeAxis(const Axis& ax) {
    i16(ax.AxisKind);
    i16(ax.AxisShown);
    str(ax.MainTitleText);
    str(ax.SubTitleText);
    str(ax.AngleTitleText);
    str(ax.AmpTitleText);
    f32(ax.FrameLineWidth);
    color(ax.FrameLineColor);
    for (const std::string* name :
         {&ax.ScaleNumberFontName, &ax.AngleTitleFontName, &ax.AmpTitleFontName,
          &ax.MainTitleFontName, &ax.SubTitleFontName, &ax.LegendFontName}) {
      str(*name);
    }
    for (float size : {ax.ScaleNumberFontSize, ax.AngleTitleFontSize, ax.AmpTitleFontSize,
                       ax.MainTitleFontSize, ax.SubTitleFontSize, ax.LegendFontSize}) {
      f32(size);
    }
    for (ColorRef c : {ax.ScaleNumberFontColor, ax.AngleTitleFontColor, ax.AmpTitleFontColor,
                       ax.MainTitleFontColor, ax.SubTitleFontColor, ax.LegendFontColor}) {
      color(c);
    }
    i16(ax.AngleDecimals);
    i16(ax.AmpDecimals);
    i16(ax.AxisGridStyle);
    i16(ax.LegendShown);
    i16(ax.LegendPosition);
    f32(ax.LegendOffsetX);
    f32(ax.LegendOffsetY);
    i16(ax.LegendFrameOn);
    f32(ax.LegendLineLength);
    f32(ax.LegendFrameWidth);
    color(ax.LegendFrameColor);
    i16(ax.LegendCount);
    // Entries are stored from index 1, as are every other table in this file.
    for (int k = 1; k <= ax.LegendCount; ++k) {
      const LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      str(e.LegendEntryText);
      i16(e.LegendEntryShown);
    }
    i16(ax.SpecLinesOnAxis);
    // A slot of no known kind writes no kind part.
    if (const std::optional<AxisKind> kind = axisKindOf(ax.AxisKind)) {
      // Polar and HalfPolar share one layout; Smith writes a shorter one with its VSWR circle.
      switch (*kind) {
        case AxisKind::Rect:
          for (float v : {ax.RectXLeft, ax.RectXRight, ax.RectFrameWidth, ax.RectFrameLeft,
                          ax.RectYTop, ax.RectYBottom, ax.RectFrameHeight, ax.RectFrameBottom,
                          ax.RectXStep, ax.RectYStep, ax.RectXMinorStep, ax.RectYMinorStep}) {
            f32(v);
          }
          break;
        case AxisKind::Polar:
        case AxisKind::HalfPolar:
          f32(ax.PolarAmpOuter);
          f32(ax.PolarAmpCenter);
          f32(ax.PolarAmpStep);
          f32(ax.PolarAmpMinorStep);
          i16(ax.PolarScaleNumberPos);
          f32(ax.PolarTopAngle);
          f32(ax.PolarAngleStep);
          f32(ax.PolarAngleMinorStep);
          i16(ax.PolarDirection);
          i16(ax.PolarAngleLabelMode);
          f32(ax.PolarRadius);
          f32(ax.PolarCenterX);
          f32(ax.PolarCenterY);
          i16(ax.PolarHalfFlag);
          i16(ax.PolarDirArrowShown);
          f32(ax.PolarDirArrowStartLen);
          f32(ax.PolarDirArrowArc);
          f32(ax.PolarDirArrowWidth);
          color(ax.PolarDirArrowColor);
          f32(ax.PolarDirArrowHeadLen);
          f32(ax.PolarDirArrowHeadAngle);
          break;
        case AxisKind::Smith:
          f32(ax.PolarAmpOuter);
          f32(ax.PolarAmpCenter);
          f32(ax.PolarRadius);
          f32(ax.PolarTopAngle);
          i16(ax.PolarDirection);
          f32(ax.PolarCenterX);
          f32(ax.PolarCenterY);
          i16(ax.SmithVswrCircleShown);
          f32(ax.SmithVswrValue);
          f32(ax.SmithVswrCircleWidth);
          color(ax.SmithVswrCircleColor);
          break;
      }
    }
    i16(ax.MainTitleShown);
    i16(ax.SubTitleShown);
    i16(ax.AngleTitleShown);
    i16(ax.AmpTitleShown);
    i16(ax.LegendFillOn);
    color(ax.LegendFillColor);
    for (float v :
         {ax.AngleTitleOffsetX, ax.AngleTitleOffsetY, ax.AmpTitleOffsetX, ax.AmpTitleOffsetY,
          ax.MainTitleOffsetX, ax.MainTitleOffsetY, ax.SubTitleOffsetX, ax.SubTitleOffsetY}) {
      f32(v);
    }
    f32(ax.GridLineWidth);
    color(ax.GridLineColor);
    i16(ax.AmpTitleRotated);
    // Rect and Smith axes end with flags of their own kind; other kinds add nothing here.
    if (axisKindOf(ax.AxisKind) == AxisKind::Rect) {
      i16(ax.RectFold180);
      i16(ax.RectFold360);
    } else if (axisKindOf(ax.AxisKind) == AxisKind::Smith) {
      i16(ax.SmithGridPreset);
      i16(ax.SmithGridLabelsShown);
      i16(ax.SmithVswrLabelShown);
    }
    // Angle title first, scale numbers last: not the order of the font names.
    for (std::int16_t v : {ax.AngleTitleFontBold, ax.AmpTitleFontBold, ax.MainTitleFontBold,
                           ax.SubTitleFontBold, ax.LegendFontBold, ax.ScaleNumberFontBold,
                           ax.AngleTitleFontItalic, ax.AmpTitleFontItalic, ax.MainTitleFontItalic,
                           ax.SubTitleFontItalic, ax.LegendFontItalic, ax.ScaleNumberFontItalic}) {
      i16(v);
    }
  }

  // On a fresh writer, the position after writeAxis is the record's length in bytes, which
  // axisRecordBytes returns.
  std::size_t pos() const { return w.pos(); }

 protected:
  // Throws out of whatever section is being written. graphFileImage and axisRecordBytes catch it,
  // so a partly built image is never returned.
  [[noreturn]] static void fail(std::string message) { throw RecordTooLong{std::move(message)}; }

  void i16(std::int16_t v) { w.writeI16(v); }
  void i32(std::int32_t v) { w.writeI32(v); }
  // A color is written as 32 unsigned bits.
  void color(ColorRef v) { w.writeU32(v); }
  void f32(float v) {
    // The reader takes no value that is not a number: such a file would never open again.
    // Measuring a record for the entry checks only counts bytes and lets it through.
    if (m_refuseNonFinite && !std::isfinite(v)) fail("数値が不正なため、保存できません。");
    w.writeF32(v);
  }
  void str(std::string_view utf8) { str(fileText(utf8)); }
  // The 16-bit count is of characters, not bytes, so the record is 2 + bytes long. A text of three
  // kanji and one ASCII letter writes a count of 4 followed by 7 bytes.
  void str(const FileText& t) {
    // Refused when measuring as well; axisRecordBytes turns this into the largest size_t.
    if (t.chars > std::numeric_limits<std::int16_t>::max()) {
      fail("文字列が長すぎるため、保存できません。");
    }
    w.writeI16(static_cast<std::int16_t>(t.chars));
    w.writeBytes(t.bytes);
  }

  fs::BinaryWriter w;
  // Measuring leaves this false; only ImageWriter turns it on.
  bool m_refuseNonFinite = false;
};

class ImageWriter : public RecordWriter {
 public:
  explicit ImageWriter(const Document& doc) : d(doc) { m_refuseNonFinite = true; }

  // Every section except the pool ends by seeking to its start plus its fixed size, so a section
  // begins at an offset that depends only on counts and the pool length, not on how much of each
  // slot was used. The series count n is computed once and shared by the three series sections,
  // which must agree on it.
  std::string build() {
    checkTables();
    // The 4-byte header of version and axis count is why the axis slots start at offset 4.
    w.writeI16(kProgramVersion);
    w.writeI16(d.AxisCount);
    for (int a = 1; a <= d.AxisCount; ++a) {
      // Axis 3 starts at 4 + 1536*2 = 3076.
      const std::size_t start = 4 + kAxisSlot * static_cast<std::size_t>(a - 1);
      w.seek(start);
      writeAxis(axis(a));
      // Checked after writing, so a long record may already have run into the next slot; the throw
      // discards the whole image.
      if (w.pos() - start > kAxisSlot) {
        fail("座標軸 " + std::to_string(a) +
             " のタイトル、フォント名または凡例の文字数が多すぎるため、保存できません。");
      }
    }
    // The end of the last slot, whatever the last record used; with no axes this is offset 4.
    w.seek(4 + kAxisSlot * static_cast<std::size_t>(d.AxisCount));
    writeSpecLines();
    writeSpecSettings13();
    const std::int16_t n = FindLastStyledTrace(d);
    writeSeriesLine(n);
    writePage();
    writeTraces();
    writePool();
    writeLines();
    writeRects();
    writeTexts();
    writeSeriesMarkers(n);
    writeAnalysis();
    writeSeriesFactors(n);
    writeFullPaths();
    writeSpecSettings19();
    writeSpecLineAxes();
    writeScaleLabels();
    writeEllipses();
    return w.bytes();
  }

 private:
  // Indexed from 1; checkTables has already bounded a against AxisCount.
  const Axis& axis(int a) const { return d.axes[static_cast<std::size_t>(a)]; }
  const SeriesStyle& series(int j) const { return d.series[static_cast<std::size_t>(j)]; }

  // Tables the format has no slot for; the program never builds them, so this only guards
  // the file against a fault elsewhere.
  void checkTables() const {
    auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // PoolNext is one past the last pool point, so points 1..PoolNext-1 are written, and both
    // arrays must have at least PoolNext elements for index PoolNext-1.
    bool ok = inRange(d.AxisCount, 0, kMaxAxes) && inRange(d.SpecLineCount, 0, kMaxLimitLines) &&
              inRange(d.TraceCount, 0, kMaxTraces) && inRange(d.LineCount, 0, kMaxObjects) &&
              inRange(d.RectCount, 0, kMaxObjects) && inRange(d.TextCount, 0, kMaxObjects) &&
              inRange(d.EllipseCount, 0, kMaxObjects) && d.PoolNext >= 1 &&
              d.PoolNext - 1 <= kMaxPoolPoints &&
              d.PoolAngle.size() >= static_cast<std::size_t>(d.PoolNext) &&
              d.PoolAmp.size() >= static_cast<std::size_t>(d.PoolNext);
    for (int a = 1; ok && a <= d.AxisCount; ++a) {
      ok = inRange(axis(a).LegendCount, 0, kMaxLegendEntries) &&
           inRange(axis(a).ScaleLabelCount, 0, kMaxScaleLabels);
    }
    // Every trace lies inside the pool, as the reader requires.
    for (int i = 1; ok && i <= d.TraceCount; ++i) {
      const TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
      // Widened to 64 bits so that the sum cannot overflow. A trace starting at point 1 with 10
      // points needs PoolNext ≥ 11.
      ok = t.TracePoints >= 0 && t.TraceStart >= 1 &&
           static_cast<std::int64_t>(t.TraceStart) + t.TracePoints <= d.PoolNext;
    }
    // Runs only when every count is in range, so the point limit below gets a message of its own.
    if (!ok) fail("グラフの件数が不正なため、保存できません。");
    // A file with a longer trace would never open again.
    for (int i = 1; i <= d.TraceCount; ++i) {
      if (d.traces[static_cast<std::size_t>(i)].TracePoints > kMaxTracePoints) {
        fail(std::string(kTooManyPointsMessage));
      }
    }
  }

  // Each line first as the record older readers understand (a two-point line becomes the
  // linear line through its points), then in full.
  void writeSpecLines() {
    const std::size_t s1 = w.pos();
    i16(d.SpecLineCount);
    for (int k = 1; k <= d.SpecLineCount; ++k) {
      const SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      w.seek(s1 + 2 + kLimitLineSlot * static_cast<std::size_t>(k - 1));
      float a = l.SpecLineA;
      float b = l.SpecLineB;
      std::int16_t func = l.SpecLineFunc;
      if (func == kLimitTwoPoint) {
        func = kLimitLinear;
        const float dx = l.SpecLineX2 - l.SpecLineX1;
        if (std::fabs(dx) < 0.001f) {
          a = 0.0f;
          b = 0.0f;
        } else {
          a = (l.SpecLineB - l.SpecLineA) / dx;
          b = l.SpecLineA - l.SpecLineX1 * a;
        }
      }
      // The first copy carries the converted function and coefficients; the second, from
      // SpecLineFunc on, carries the line as it is stored.
      i16(func);
      f32(l.SpecLineX1);
      f32(l.SpecLineX2);
      f32(a);
      f32(b);
      i16(l.SpecLineCont);
      i16(l.SpecLineShown);
      i16(l.SpecLineSetNo);
      i16(l.SpecLineFunc);
      f32(l.SpecLineX1);
      f32(l.SpecLineX2);
      f32(l.SpecLineA);
      f32(l.SpecLineB);
      i16(l.SpecLineCont);
      i16(l.SpecLineShown);
      i16(l.SpecLineSetNo);
      f32(l.SpecLineDeltaA);
      f32(l.SpecLineDeltaR);
    }
    w.seek(s1 + 2 + kLimitLineSlot * static_cast<std::size_t>(d.SpecLineCount));
  }

  // Settings are indexed from 1 and take 10 bytes each.
  void setting(int s) {
    const LimitLineSetting& v = d.specLineSets[static_cast<std::size_t>(s)];
    color(v.SpecLineSetColor);
    i16(v.SpecLineSetType);
    f32(v.SpecLineSetWidth);
  }

  // Settings 1 to 3 and the symmetric flag take 10+2+10+10 = 32 of the 64 bytes;
  // writeSpecSettings19 writes the settings again.
  void writeSpecSettings13() {
    const std::size_t s2 = w.pos();
    setting(1);
    i16(d.SpecLineSymmetric);
    setting(2);
    setting(3);
    w.seek(s2 + 64);
  }

  // The series sections store N slots of 32 bytes behind a 16-bit N.
  template <typename Fn>
  void seriesSection(std::int16_t n, Fn&& slot) {
    // With n = 0 only the count is written, and the section is 2 bytes long.
    const std::size_t s = w.pos();
    i16(n);
    for (int j = 1; j <= n; ++j) {
      w.seek(s + 2 + kSeriesSlot * static_cast<std::size_t>(j - 1));
      slot(series(j));
    }
    w.seek(s + 2 + kSeriesSlot * static_cast<std::size_t>(n));
  }

  void writeSeriesLine(std::int16_t n) {
    seriesSection(n, [this](const SeriesStyle& s) {
      i16(s.SeriesAxisNo);
      i16(s.SeriesDataNo);
      i16(s.SeriesLineType);
      f32(s.SeriesLineWidth);
      color(s.SeriesLineColor);
      i16(s.SeriesSymOut);
      i16(s.SeriesSmoothing);
      i16(s.SeriesSmoothNum);
    });
  }

  void writePage() {
    const std::size_t s4 = w.pos();
    i16(d.CurrentAxis);
    i16(d.CurrentAxisOnly);
    f32(d.PaperWidthMm);
    f32(d.PaperHeightMm);
    w.seek(s4 + kPageSlot);
  }

  void writeTraces() {
    // The trace section's header is the 16-bit count and the 32-bit PoolNext, which is why the
    // slots start 6 bytes in.
    const std::size_t s5 = w.pos();
    i16(d.TraceCount);
    i32(d.PoolNext);
    for (int i = 1; i <= d.TraceCount; ++i) {
      const TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
      w.seek(s5 + 6 + kTraceSlot * static_cast<std::size_t>(i - 1));
      i32(t.TraceStart);
      i32(t.TracePoints);
      // The slot keeps a shortened path; the whole one has a section of its own. A file
      // name too long for the slot is cut on a character boundary.
      std::string shortPath = t.TraceFile;
      // Only a path longer than 232 CP932 bytes is shortened; the whole path is written later, in
      // writeFullPaths.
      if (TextByteLength(shortPath) > kShortPathBytes) {
        shortPath = text::utf8PrefixWithinCp932Bytes(FitPathToBytes(shortPath, kShortPathBytes),
                                                     kShortPathBytes);
      }
      str(shortPath);
      f32(t.TraceAngleOffset);
      f32(t.TraceAmpOffset);
      i16(t.TraceAngleCol);
      i16(t.TraceAmpCol);
    }
    w.seek(s5 + 6 + kTraceSlot * static_cast<std::size_t>(d.TraceCount));
  }

  void writePool() {
    // The pool has no slot and no count of its own: its length follows from PoolNext in the trace
    // header. PoolNext = 4 writes 3 pairs, or 24 bytes, and every section behind it moves by that
    // much.
    for (std::int32_t j = 1; j < d.PoolNext; ++j) {
      f32(d.PoolAngle[static_cast<std::size_t>(j)]);
      f32(d.PoolAmp[static_cast<std::size_t>(j)]);
    }
  }

  template <typename Fn>
  void objectSection(int count, Fn&& slot) {
    // The count is narrowed to 16 bits; checkTables keeps it within kMaxObjects.
    const std::size_t s = w.pos();
    i16(static_cast<std::int16_t>(count));
    for (int k = 1; k <= count; ++k) {
      w.seek(s + 2 + kObjectSlot * static_cast<std::size_t>(k - 1));
      slot(static_cast<std::size_t>(k));
    }
    w.seek(s + 2 + kObjectSlot * static_cast<std::size_t>(count));
  }

  void writeLines() {
    objectSection(d.LineCount, [this](std::size_t k) {
      const LineObject& o = d.lines[k];
      f32(o.LineX1);
      f32(o.LineY1);
      f32(o.LineX2);
      f32(o.LineY2);
      color(o.LineColor);
      f32(o.LineWidth);
      i16(o.LineArrowKind);
      f32(o.LineArrowLength);
      f32(o.LineArrowAngle);
      i16(o.LineAxis);
    });
    // Default pen for new lines: 16 bytes in a 32-byte block.
    const std::size_t pen = w.pos();
    color(d.DefaultLineColor);
    f32(d.DefaultLineWidth);
    f32(d.DefaultArrowLength);
    f32(d.DefaultArrowAngle);
    w.seek(pen + kDefaultStyleSlot);
  }

  void writeRects() {
    objectSection(d.RectCount, [this](std::size_t k) {
      const RectObject& o = d.rects[k];
      f32(o.RectX1);
      f32(o.RectY1);
      f32(o.RectX2);
      f32(o.RectY2);
      color(o.RectLineColor);
      f32(o.RectLineWidth);
      i16(o.RectFillOn);
      color(o.RectFillColor);
      i16(o.RectAxis);
    });
    const std::size_t fill = w.pos();
    color(d.DefaultFillColor);
    i16(d.DefaultRectFill);
    w.seek(fill + kDefaultStyleSlot);
  }

  // Text records and the default font behind them have slots of their own length
  // (graph_file_slots.h), which the dialogs check on entry.
  void writeTexts() {
    i16(d.TextCount);
    for (int k = 1; k <= d.TextCount; ++k) {
      const TextObject& o = d.texts[static_cast<std::size_t>(k)];
      const std::size_t start = w.pos();
      const FileText s = fileText(o.TextString);
      const FileText font = fileText(o.TextFontName);
      const std::size_t slot = textObjectSlot(s, font);
      str(s);
      f32(o.TextX1);
      f32(o.TextY1);
      f32(o.TextBoxRight);
      f32(o.TextBoxBottom);
      str(font);
      color(o.TextColor);
      f32(o.TextFontSize);
      i16(o.TextAxis);
      i16(o.TextBold);
      i16(o.TextItalic);
      i16(o.TextDirection);
      for (float v : {o.TextX2, o.TextY2, o.TextX3, o.TextY3, o.TextX4, o.TextY4}) f32(v);
      // textObjectFits is the same test the dialogs apply on entry; the position check measures
      // what was actually written.
      if (!textObjectFits(s, font) || w.pos() - start > slot) {
        fail("文字 " + std::to_string(k) +
             " の文字列とフォント名の文字数が多すぎるため、保存できません。");
      }
      // The next text starts at the end of this slot, whose length follows from the two counts at
      // its start.
      w.seek(start + slot);
    }
    const std::size_t start = w.pos();
    const FileText font = fileText(d.DefaultFontName);
    // The record is 14 bytes plus the name's bytes, in a slot of 32 plus its characters, so an
    // ASCII name of 10 writes 24 bytes into 42.
    const std::size_t slot = defaultFontSlot(font);
    str(font);
    color(d.DefaultFontColor);
    f32(d.DefaultFontSize);
    i16(d.DefaultFontBold);
    i16(d.DefaultFontItalic);
    if (!defaultFontFits(font) || w.pos() - start > slot) {
      fail("既定のフォント名が長すぎるため、保存できません。");
    }
    w.seek(start + slot);
  }

  void writeSeriesMarkers(std::int16_t n) {
    seriesSection(n, [this](const SeriesStyle& s) {
      i16(s.SeriesMarkerType);
      f32(s.SeriesMarkerSize);
      color(s.SeriesMarkerOutColor);
      i16(s.SeriesMarkerFill);
      color(s.SeriesMarkerInColor);
      i16(s.SeriesSameInterval);
    });
    // Fourteen floats, 56 bytes, in a 64-byte block.
    const std::size_t patterns = w.pos();
    for (float v :
         {d.MarkerSpacing, d.MarkerOutlineWidth, d.PatternDotL1, d.PatternDotLs, d.PatternSbrL1,
          d.PatternSbrLs, d.PatternLbrL1, d.PatternLbrLs, d.PatternDbr1L1, d.PatternDbr1L2,
          d.PatternDbr1Ls, d.PatternDbr2L1, d.PatternDbr2L2, d.PatternDbr2Ls}) {
      f32(v);
    }
    w.seek(patterns + 64);
  }

  void writeAnalysis() {
    const std::size_t s11 = w.pos();
    for (std::int16_t v :
         {d.AnaOutPeak, d.AnaOutSideLobe1, d.AnaOut1dB, d.AnaOut3dB, d.AnaOut10dB, d.AnaOutMin,
          d.AnaOutRange1, d.AnaOutRange2, d.AnaOutRange3, d.AnaOutRange4, d.AnaNormRange1,
          d.AnaNormRange2, d.AnaNormRange3, d.AnaNormRange4, d.AnaPlusMinusRange1,
          d.AnaPlusMinusRange2, d.AnaPlusMinusRange3, d.AnaPlusMinusRange4}) {
      i16(v);
    }
    for (float v : {d.AnaRange1Start, d.AnaRange1End, d.AnaRange2Start, d.AnaRange2End,
                    d.AnaRange3Start, d.AnaRange3End, d.AnaRange4Start, d.AnaRange4End}) {
      f32(v);
    }
    i16(d.AnaOutSideLobe2);
    w.seek(s11 + kAnalysisSlot);
  }

  // The last series section; all three write exactly n slots, so series above n keep their default
  // style.
  void writeSeriesFactors(std::int16_t n) {
    seriesSection(n, [this](const SeriesStyle& s) {
      i16(s.SeriesAngScaleOn);
      i16(s.SeriesAmpScaleOn);
      f32(s.SeriesAngScale);
      f32(s.SeriesAmpScale);
      i16(s.SeriesDbToLinear);
      i16(s.SeriesRadToDeg);
    });
  }

  void writeFullPaths() {
    // Sits behind the pool and the variable-length text slots, so its offset varies from file to
    // file, but each path slot is fixed.
    const std::size_t s13 = w.pos();
    for (int i = 1; i <= d.TraceCount; ++i) {
      const std::size_t start = s13 + kFullPathSlot * static_cast<std::size_t>(i - 1);
      w.seek(start);
      str(d.traces[static_cast<std::size_t>(i)].TraceFile);
      if (w.pos() - start > kFullPathSlot) {
        fail("データ " + std::to_string(i) + " のファイル名が長すぎるため、保存できません。");
      }
    }
    w.seek(s13 + kFullPathSlot * static_cast<std::size_t>(d.TraceCount));
  }

  void writeSpecSettings19() {
    const std::size_t s14 = w.pos();
    // Settings 1 to kLimitLineSettings, so 1 to 3 appear here a second time.
    for (int s = 1; s <= kLimitLineSettings; ++s) {
      w.seek(s14 + kLimitSettingSlot * static_cast<std::size_t>(s - 1));
      setting(s);
    }
    w.seek(s14 + kLimitSettingSlot * kLimitLineSettings);
  }

  void writeSpecLineAxes() {
    const std::size_t s15 = w.pos();
    for (int k = 1; k <= d.SpecLineCount; ++k) {
      w.seek(s15 + kLimitAxesSlot * static_cast<std::size_t>(k - 1));
      const SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      for (int a = 1; a <= kMaxAxes; ++a) i16(l.SpecLineOnAxis[static_cast<std::size_t>(a)]);
    }
    w.seek(s15 + kLimitAxesSlot * static_cast<std::size_t>(d.SpecLineCount));
  }

  // Per axis: the count, each label's record, then all bold and italic flags behind the labels.
  // That is 24 bytes per label plus 4 for the flags, which makes up kScaleLabelFixed = 28.
  void writeScaleLabels() {
    const std::size_t s16 = w.pos();
    for (int a = 1; a <= d.AxisCount; ++a) {
      const std::size_t start = s16 + kScaleLabelSlot * static_cast<std::size_t>(a - 1);
      w.seek(start);
      const Axis& ax = axis(a);
      i16(ax.ScaleLabelCount);
      for (int k = 1; k <= ax.ScaleLabelCount; ++k) {
        const ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(k)];
        str(l.ScaleLabelText);
        i16(l.ScaleLabelAlignH);
        i16(l.ScaleLabelAlignV);
        f32(l.ScaleLabelX);
        f32(l.ScaleLabelY);
        str(l.ScaleLabelFontName);
        color(l.ScaleLabelFontColor);
        f32(l.ScaleLabelFontSize);
      }
      for (int k = 1; k <= ax.ScaleLabelCount; ++k) {
        const ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(k)];
        i16(l.ScaleLabelFontBold);
        i16(l.ScaleLabelFontItalic);
      }
      // scaleLabelSlotBytes is the measure the entry checks use; the position check covers what
      // was actually written.
      if (scaleLabelSlotBytes(ax) > kScaleLabelSlot || w.pos() - start > kScaleLabelSlot) {
        fail("座標軸 " + std::to_string(a) +
             " の目盛文字の数または文字数が多すぎるため、保存できません。");
      }
    }
    w.seek(s16 + kScaleLabelSlot * static_cast<std::size_t>(d.AxisCount));
  }

  // The last section: the default fill color and ellipse flag follow with no padding, and the
  // image ends there.
  void writeEllipses() {
    objectSection(d.EllipseCount, [this](std::size_t k) {
      const EllipseObject& o = d.ellipses[k];
      f32(o.EllipseX1);
      f32(o.EllipseY1);
      f32(o.EllipseX2);
      f32(o.EllipseY2);
      color(o.EllipseLineColor);
      f32(o.EllipseLineWidth);
      i16(o.EllipseFillOn);
      color(o.EllipseFillColor);
      i16(o.EllipseAxis);
    });
    color(d.DefaultFillColor);
    i16(d.DefaultEllipseFill);
  }

  const Document& d;
};

// Matches within ±0.001, so values that went through float arithmetic still count as equal.
bool near(float v, float target) {
  return v >= target - 0.001f && v <= target + 0.001f;
}

// Series j has its default style when it draws data j on axis 1 with every listed value at its
// default; the line width accepts 0.3 within 0.001.
bool hasDefaultStyle(const SeriesStyle& s, int j) {
  return s.SeriesAxisNo == 1 && s.SeriesDataNo == j && s.SeriesLineType == kLineSolid &&
         s.SeriesLineWidth >= 0.299f && s.SeriesLineWidth <= 0.301f &&
         s.SeriesLineColor == kBlack && s.SeriesSymOut == 0 && s.SeriesSmoothing == 0 &&
         s.SeriesSmoothNum == 5 && s.SeriesMarkerType == kMarkerNone &&
         near(s.SeriesMarkerSize, 1.0f) && s.SeriesMarkerOutColor == kBlack &&
         s.SeriesMarkerFill == 0 && s.SeriesMarkerInColor == kWhite && s.SeriesSameInterval == 0 &&
         s.SeriesAngScaleOn == 0 && s.SeriesAmpScaleOn == 0 && near(s.SeriesAngScale, 1.0f) &&
         near(s.SeriesAmpScale, 1.0f) && s.SeriesDbToLinear == 0 && s.SeriesRadToDeg == 0;
}

}  // namespace

// Scans every series up to kMaxSeries and returns the highest index whose style differs from the
// default, or 0 when none do. If only series 5 is styled, series 1 to 5 are written and the rest
// are left out.
std::int16_t FindLastStyledTrace(const Document& doc) {
  std::int16_t last = 0;
  for (int j = 1; j <= kMaxSeries; ++j) {
    if (!hasDefaultStyle(doc.series[static_cast<std::size_t>(j)], j)) {
      last = static_cast<std::int16_t>(j);
    }
  }
  return last;
}

// Non-finite floats are let through, because only the bytes are counted here.
std::size_t axisRecordBytes(const Axis& axis) {
  RecordWriter w;
  try {
    w.writeAxis(axis);
  } catch (const RecordTooLong&) {
    return std::numeric_limits<std::size_t>::max();  // a text beyond its 16-bit count
  }
  return w.pos();
}

// Only a record that does not fit is caught; it leaves bytes empty and sets error.
GraphImage graphFileImage(const Document& doc) {
  GraphImage image;
  try {
    image.bytes = ImageWriter(doc).build();
  } catch (const RecordTooLong& e) {
    image.error = e.message;
  }
  return image;
}

// The whole image is built before the file is touched, so a refused save leaves the existing file
// as it was. retryOnFileError repeats the atomic replace for as long as the user chooses to retry;
// a non-zero result gives the generic save-failed message.
FileStatus SaveGraphFile(const Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages) {
  FileStatus result;
  const GraphImage image = graphFileImage(doc);
  if (!image.ok()) {
    result.message = image.error;
    return result;
  }
  if (retryOnFileError(messages, path,
                       [&] { return fs::replaceFileAtomically(path, image.bytes); }) != 0) {
    result.message = std::string(kSaveFailedMessage);
    return result;
  }
  // Set only on success; every early return leaves the status at its default.
  result.status = 0;
  return result;
}

}  // namespace lobirex::core
