// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstddef>
#include <string>

#include "core/graph_file.h"
#include "core/owner_axis.h"
#include "core/trace_table.h"
#include "platform/fs/checked_reader.h"

namespace lobirex::core {

namespace {

// A printer is given its paper in 16-bit tenths of a millimetre: no printer holds more.
constexpr float kMaxPaperMm = 3276.7f;

// A stored paper is taken only when a page can be laid out on it: a paper of 50 mm or less,
// one no printer can hold, or a value that is not a number counts as no paper stored.
bool isUsablePaper(float width, float height) {
  // Both bounds use ordered comparisons, so a NaN fails each and 50.0 itself fails the first; 210
  // passes, 3276.8 fails the second.
  auto usable = [](float mm) { return mm > 50.0f && mm <= kMaxPaperMm; };  // false for NaN
  // Both sides must pass: a good width with a bad height leaves neither stored, and readPage then
  // keeps the copy's paper.
  return usable(width) && usable(height);
}

// Walks the file image in file order through r and writes each field straight into d. Every
// section starts at r.pos() and ends with a seek to its fixed slot size, so a record read short
// still leaves the position at the next section. V decides which fields exist; a field the version
// lacks gets a fixed default, and a damaged value throws fs::BadFile, which readGraphImage
// catches.
class ImageReader {
 public:
  // Only keeps the reader and the document reference; nothing is read until read(), and doc must
  // outlive the reader.
  ImageReader(std::string_view bytes, Document& doc) : r(bytes), d(doc) {}

  // The call order is the file's section order, and later sections depend on earlier counts:
  // readFullPaths uses TraceCount, readSpecLineAxes uses SpecLineCount, readScaleLabels uses
  // AxisCount.
  void read() {
    // The size limit is tested before anything is parsed, so an oversized file fails without
    // reading its header.
    if (r.size() > kMaxGraphFileBytes) throw fs::BadFile{};
    V = r.i16();
    // Versions count up from the first program's; none ever wrote 0 or less.
    if (V <= 0) throw fs::BadFile{};
    // The count is rejected rather than clamped: it decides where every later section starts.
    const std::int16_t axisCount = r.i16();
    if (axisCount < 0 || axisCount > kMaxAxes) throw fs::BadFile{};
    d.AxisCount = axisCount;
    for (int a = 1; a <= d.AxisCount; ++a) {
      // Axis a starts at 4 + 1536 (a - 1); axis 3, for example, starts at 4 + 3072 = 3076.
      const std::size_t start = 4 + 1536 * static_cast<std::size_t>(a - 1);
      r.seek(start);
      readAxis(axis(a));
      // Checked after the read, since only then is the record's end known.
      withinSlot(start, 1536);
    }
    // With 2 axes the next section starts at 4 + 3072 = 3076, whatever the last axis record
    // actually used.
    r.seek(4 + 1536 * static_cast<std::size_t>(d.AxisCount));
    readSpecLines();
    readSpecSettings13();
    readSeriesLine();
    readPage();
    readTraces();
    readPool();
    // Before 210 the counts are zeroed, so the copy's own lines, rectangles and texts do not
    // survive into the loaded graph.
    if (V >= 210) {
      readLines();
      readRects();
      readTexts();
    } else {
      d.LineCount = 0;
      d.RectCount = 0;
      d.TextCount = 0;
    }
    readSeriesMarkers();
    readAnalysis();
    readSeriesFactors();
    // Before 242 each trace keeps the file name from its trace record.
    if (V >= 242) readFullPaths();
    if (V >= 243) {
      readSpecSettings19();
      readSpecLineAxes();
    }
    readScaleLabels();
    readEllipses();
    // Only readTexts sets these, and only from 252, so older files would otherwise keep the copy's
    // values.
    if (V < 252) {
      d.DefaultFontBold = kFalse;
      d.DefaultFontItalic = kFalse;
    }
  }

 private:
  Axis& axis(int a) { return d.axes[static_cast<std::size_t>(a)]; }
  SeriesStyle& series(int j) { return d.series[static_cast<std::size_t>(j)]; }

  // A record that ran past its slot overlaps the next one: the file is damaged (no writer
  // puts a record there, and saving it again would be refused).
  void withinSlot(std::size_t start, std::size_t slot) const {
    // pos is never before start, because every caller seeks to start and reads forward. A 256-byte
    // slot at 1000 that ends at 1260 gives 260 > 256 and fails.
    if (r.pos() - start > slot) throw fs::BadFile{};
  }

  // An object count: a count at or past the end of the file is 0 and leaves the position.
  std::int16_t objectCount(bool& present) {
    // Older files may end before an object section; then the count is 0 and the caller returns
    // without seeking.
    present = !r.atEnd();
    return present ? r.count(kMaxObjects) : std::int16_t{0};
  }

  // Fields are read in the exact file order; the caller seeks to the slot start before and checks
  // the slot end after.
  void readAxis(Axis& ax) {
    ax.AxisKind = r.i16();
    ax.AxisShown = r.i16();
    ax.MainTitleText = r.charText();
    ax.SubTitleText = r.charText();
    ax.AngleTitleText = r.charText();
    ax.AmpTitleText = r.charText();
    ax.FrameLineWidth = r.f32();
    ax.FrameLineColor = r.u32();
    // Names, then sizes, then colors, each group in the same order: scale numbers, angle title,
    // amplitude title, main title, subtitle, legend.
    for (std::string* name : {&ax.ScaleNumberFontName, &ax.AngleTitleFontName, &ax.AmpTitleFontName,
                              &ax.MainTitleFontName, &ax.SubTitleFontName, &ax.LegendFontName}) {
      *name = r.charText();
    }
    for (float* size : {&ax.ScaleNumberFontSize, &ax.AngleTitleFontSize, &ax.AmpTitleFontSize,
                        &ax.MainTitleFontSize, &ax.SubTitleFontSize, &ax.LegendFontSize}) {
      *size = r.f32();
    }
    for (ColorRef* c : {&ax.ScaleNumberFontColor, &ax.AngleTitleFontColor, &ax.AmpTitleFontColor,
                        &ax.MainTitleFontColor, &ax.SubTitleFontColor, &ax.LegendFontColor}) {
      *c = r.u32();
    }
    ax.AngleDecimals = r.i16();
    ax.AmpDecimals = r.i16();
    ax.AxisGridStyle = r.i16();
    ax.LegendShown = r.i16();
    ax.LegendPosition = r.i16();
    ax.LegendOffsetX = r.f32();
    ax.LegendOffsetY = r.f32();
    ax.LegendFrameOn = r.i16();
    ax.LegendLineLength = r.f32();
    ax.LegendFrameWidth = r.f32();
    ax.LegendFrameColor = r.u32();
    // Entries past the count are not read and keep the copy's values.
    ax.LegendCount = r.count(kMaxLegendEntries);
    for (int k = 1; k <= ax.LegendCount; ++k) {
      LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      e.LegendEntryText = r.charText();
      e.LegendEntryShown = r.i16();
    }
    ax.SpecLinesOnAxis = r.i16();
    // The kind part sits between SpecLinesOnAxis and the version-dependent fields, so it must be
    // read here to keep the position right.
    readKindPart(ax);
    if (V >= 210) {
      ax.MainTitleShown = r.i16();
      ax.SubTitleShown = r.i16();
      ax.AngleTitleShown = r.i16();
      ax.AmpTitleShown = r.i16();
      ax.LegendFillOn = r.i16();
      ax.LegendFillColor = r.u32();
      // These versions stored an unset fill color.
      if (V <= 213) ax.LegendFillColor = kWhite;
      for (float* v :
           {&ax.AngleTitleOffsetX, &ax.AngleTitleOffsetY, &ax.AmpTitleOffsetX, &ax.AmpTitleOffsetY,
            &ax.MainTitleOffsetX, &ax.MainTitleOffsetY, &ax.SubTitleOffsetX, &ax.SubTitleOffsetY}) {
        *v = r.f32();
      }
    } else {
      // Before 210 every title is shown, the legend has no fill and every title offset is zero.
      ax.MainTitleShown = ax.SubTitleShown = ax.AngleTitleShown = ax.AmpTitleShown = kTrue;
      ax.LegendFillOn = kFalse;
      ax.LegendFillColor = kWhite;
      for (float* v :
           {&ax.AngleTitleOffsetX, &ax.AngleTitleOffsetY, &ax.AmpTitleOffsetX, &ax.AmpTitleOffsetY,
            &ax.MainTitleOffsetX, &ax.MainTitleOffsetY, &ax.SubTitleOffsetX, &ax.SubTitleOffsetY}) {
        *v = 0.0f;
      }
    }
    if (V >= 214) {
      ax.GridLineWidth = r.f32();
      ax.GridLineColor = r.u32();
    } else {
      // Older files get a grid that looks like the frame, as they drew it.
      ax.GridLineWidth = ax.FrameLineWidth;
      ax.GridLineColor = ax.FrameLineColor;
    }
    ax.AmpTitleRotated = V >= 230 ? r.i16() : kFalse;
    // Fold flags exist only for rectangular axes and the grid preset fields only for Smith charts;
    // a 250 file gets preset 1 with both label kinds shown.
    if (axisKindOf(ax.AxisKind) == AxisKind::Rect) {
      if (V >= 251) {
        ax.RectFold180 = r.i16();
        ax.RectFold360 = r.i16();
      } else {
        ax.RectFold180 = kFalse;
        ax.RectFold360 = kFalse;
      }
    } else if (axisKindOf(ax.AxisKind) == AxisKind::Smith) {
      if (V >= 251) {
        ax.SmithGridPreset = r.i16();
        ax.SmithGridLabelsShown = r.i16();
        ax.SmithVswrLabelShown = r.i16();
      } else if (V == 250) {
        ax.SmithGridPreset = 1;
        ax.SmithGridLabelsShown = kTrue;
        ax.SmithVswrLabelShown = kTrue;
      }
    }
    // Unlike the font names, this order groups six bolds then six italics, with the scale-number
    // field last in each group.
    std::int16_t* styles[] = {
        &ax.AngleTitleFontBold,   &ax.AmpTitleFontBold,   &ax.MainTitleFontBold,
        &ax.SubTitleFontBold,     &ax.LegendFontBold,     &ax.ScaleNumberFontBold,
        &ax.AngleTitleFontItalic, &ax.AmpTitleFontItalic, &ax.MainTitleFontItalic,
        &ax.SubTitleFontItalic,   &ax.LegendFontItalic,   &ax.ScaleNumberFontItalic};
    // Before 252 every one of these twelve is regular.
    for (std::int16_t* v : styles) *v = V >= 252 ? r.i16() : kFalse;
  }

  // Only the fields of the axis's kind are read, so the bytes after the kind part start right
  // after it.
  void readKindPart(Axis& ax) {
    // A slot of no known kind has no kind part.
    const std::optional<AxisKind> kind = axisKindOf(ax.AxisKind);
    if (!kind) return;
    switch (*kind) {
      case AxisKind::Rect:
        for (float* v : {&ax.RectXLeft, &ax.RectXRight, &ax.RectFrameWidth, &ax.RectFrameLeft,
                         &ax.RectYTop, &ax.RectYBottom, &ax.RectFrameHeight, &ax.RectFrameBottom,
                         &ax.RectXStep, &ax.RectYStep, &ax.RectXMinorStep, &ax.RectYMinorStep}) {
          *v = r.f32();
        }
        break;
      // Both polar kinds share one layout.
      case AxisKind::Polar:
      case AxisKind::HalfPolar:
        ax.PolarAmpOuter = r.f32();
        ax.PolarAmpCenter = r.f32();
        ax.PolarAmpStep = r.f32();
        ax.PolarAmpMinorStep = r.f32();
        ax.PolarScaleNumberPos = r.i16();
        ax.PolarTopAngle = r.f32();
        ax.PolarAngleStep = r.f32();
        ax.PolarAngleMinorStep = r.f32();
        ax.PolarDirection = r.i16();
        ax.PolarAngleLabelMode = r.i16();
        ax.PolarRadius = r.f32();
        ax.PolarCenterX = r.f32();
        ax.PolarCenterY = r.f32();
        ax.PolarHalfFlag = r.i16();
        ax.PolarDirArrowShown = r.i16();
        if (V >= 212) {
          ax.PolarDirArrowStartLen = r.f32();
          ax.PolarDirArrowArc = r.f32();
          ax.PolarDirArrowWidth = r.f32();
          ax.PolarDirArrowColor = r.u32();
          ax.PolarDirArrowHeadLen = r.f32();
          ax.PolarDirArrowHeadAngle = r.f32();
        } else {
          // Defaults for files before 212; the head length is two degrees of arc, so a radius of
          // 50 gives 50 * 2 * 3.141593 / 180, about 1.745.
          ax.PolarDirArrowStartLen = 0.1f;
          ax.PolarDirArrowArc = 5.0f;
          ax.PolarDirArrowWidth = 0.3f;
          ax.PolarDirArrowColor = kBlack;
          // Two degrees of the outer circle.
          ax.PolarDirArrowHeadLen =
              static_cast<float>(static_cast<double>(ax.PolarRadius) * 2.0 * 3.141593 / 180.0);
          ax.PolarDirArrowHeadAngle = 40.0f;
        }
        break;
      case AxisKind::Smith:
        // Smith charts before 250 have no kind part, and these fields keep the copy's values.
        if (V < 250) break;
        ax.PolarAmpOuter = r.f32();
        ax.PolarAmpCenter = r.f32();
        ax.PolarRadius = r.f32();
        ax.PolarTopAngle = r.f32();
        ax.PolarDirection = r.i16();
        ax.PolarCenterX = r.f32();
        ax.PolarCenterY = r.f32();
        ax.SmithVswrCircleShown = r.i16();
        ax.SmithVswrValue = r.f32();
        ax.SmithVswrCircleWidth = r.f32();
        ax.SmithVswrCircleColor = r.u32();
        if (V == 250) {
          // The first Smith charts sized their scale numbers from the radius.
          const float third = static_cast<float>(static_cast<double>(ax.PolarRadius) / 3.0);
          // A radius of 60 gives a third of 20, then 20 / 2 / 3, about 3.333.
          ax.ScaleNumberFontSize = static_cast<float>(static_cast<double>(third) / 2.0 / 3.0);
          ax.ScaleNumberFontName = "ＭＳ ゴシック";
        }
        break;
    }
  }

  // The section is a 2-byte count followed by one 64-byte record per limit line.
  void readSpecLines() {
    const std::size_t s1 = r.pos();
    d.SpecLineCount = r.count(kMaxLimitLines);
    for (int k = 1; k <= d.SpecLineCount; ++k) {
      SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      r.seek(s1 + 2 + 64 * static_cast<std::size_t>(k - 1));
      // The leading record is the one every version understands; from 235 on the full
      // record behind it, of the same layout, wins.
      for (int copy = 0; copy < (V >= 235 ? 2 : 1); ++copy) {
        l.SpecLineFunc = r.i16();
        l.SpecLineX1 = r.f32();
        l.SpecLineX2 = r.f32();
        l.SpecLineA = r.f32();
        l.SpecLineB = r.f32();
        l.SpecLineCont = r.i16();
        l.SpecLineShown = r.i16();
        l.SpecLineSetNo = V >= 210 ? r.i16() : std::int16_t{1};
      }
      // These offsets are added to every sampled point by BuildSpecLinePoints; older lines get
      // none.
      if (V >= 251) {
        l.SpecLineDeltaA = r.f32();
        l.SpecLineDeltaR = r.f32();
      } else {
        l.SpecLineDeltaA = 0.0f;
        l.SpecLineDeltaR = 0.0f;
      }
      // Keeps the later index into specLineSets in range: 0 or a negative number becomes 1.
      if (l.SpecLineSetNo < 1 || l.SpecLineSetNo > kLimitLineSettings) l.SpecLineSetNo = 1;
    }
    // Seeks past every record slot, however many bytes the last record used.
    r.seek(s1 + 2 + 64 * static_cast<std::size_t>(d.SpecLineCount));
  }

  // One setting record: color, then line type, then width.
  void setting(int s) {
    LimitLineSetting& v = d.specLineSets[static_cast<std::size_t>(s)];
    v.SpecLineSetColor = r.u32();
    v.SpecLineSetType = r.i16();
    v.SpecLineSetWidth = r.f32();
  }

  // A 64-byte block: setting 1, the symmetric flag, then settings 2 and 3 from version 210.
  void readSpecSettings13() {
    const std::size_t s2 = r.pos();
    setting(1);
    d.SpecLineSymmetric = r.i16();
    if (V >= 210) {
      setting(2);
      setting(3);
    } else {
      // Files before 210 stored only setting 1; the other two become black short-dash and dotted
      // lines of width 0.3.
      d.specLineSets[2] = {kBlack, kLineShortDash, 0.3f};
      d.specLineSets[3] = {kBlack, kLineDotted, 0.3f};
    }
    r.seek(s2 + 64);
  }

  // Reads N and the N series slots; returns N.
  template <typename Fn>
  int seriesSection(Fn&& slot) {
    const std::size_t s = r.pos();
    const int n = r.count(kMaxSeries);
    for (int j = 1; j <= n; ++j) {
      r.seek(s + 2 + 32 * static_cast<std::size_t>(j - 1));
      slot(series(j));
    }
    r.seek(s + 2 + 32 * static_cast<std::size_t>(n));
    return n;
  }

  void readSeriesLine() {
    const int n = seriesSection([this](SeriesStyle& s) {
      s.SeriesAxisNo = r.i16();
      s.SeriesDataNo = r.i16();
      s.SeriesLineType = r.i16();
      s.SeriesLineWidth = r.f32();
      s.SeriesLineColor = r.u32();
      s.SeriesSymOut = V >= 234 ? r.i16() : kFalse;
      if (V >= 240) {
        s.SeriesSmoothing = r.i16();
        s.SeriesSmoothNum = r.i16();
      } else {
        s.SeriesSmoothing = kFalse;
        s.SeriesSmoothNum = 5;
      }
      // An axis number outside 0..kMaxAxes becomes 0.
      if (s.SeriesAxisNo < 0 || s.SeriesAxisNo > kMaxAxes) s.SeriesAxisNo = 0;
    });
    // Only the line fields take defaultSeriesStyle(j) here; the marker and factor fields of these
    // series are set by their own sections.
    for (int j = n + 1; j <= kMaxSeries; ++j) {
      const SeriesStyle def = defaultSeriesStyle(j);
      SeriesStyle& s = series(j);
      s.SeriesAxisNo = def.SeriesAxisNo;
      s.SeriesDataNo = def.SeriesDataNo;
      s.SeriesLineType = def.SeriesLineType;
      s.SeriesLineWidth = def.SeriesLineWidth;
      s.SeriesLineColor = def.SeriesLineColor;
      s.SeriesSymOut = def.SeriesSymOut;
      s.SeriesSmoothing = def.SeriesSmoothing;
      s.SeriesSmoothNum = def.SeriesSmoothNum;
    }
  }

  // A 128-byte slot: current axis, the current-only flag, and from 230 the paper size.
  void readPage() {
    const std::size_t s4 = r.pos();
    d.CurrentAxis = r.i16();
    d.CurrentAxisOnly = r.i16();
    // An out-of-range axis falls back to axis 1 with the current-only flag off.
    if (d.CurrentAxis < 1 || d.CurrentAxis > kNoCurrentAxis) {
      d.CurrentAxis = 1;
      d.CurrentAxisOnly = kFalse;
    }
    if (V >= 230) {
      const float width = r.rawF32();
      const float height = r.rawF32();
      // An unusable stored paper leaves the copy's paper as it was.
      if (isUsablePaper(width, height)) {
        d.PaperWidthMm = width;
        d.PaperHeightMm = height;
      }
    }
    r.seek(s4 + 128);
  }

  // A 6-byte header (2-byte count, 4-byte PoolNext) followed by one 256-byte record per trace.
  void readTraces() {
    const std::size_t s5 = r.pos();
    d.TraceCount = r.count(kMaxTraces);
    d.PoolNext = r.i32();
    // PoolNext is the next free 1-based pool index: 1 means an empty pool, and the largest allowed
    // is kMaxPoolPoints + 1.
    if (d.PoolNext < 1 || d.PoolNext - 1 > kMaxPoolPoints) throw fs::BadFile{};
    // Every trace record is cleared, so traces past the count never carry over from the open
    // document.
    for (std::size_t i = 0; i < d.traces.size(); ++i) d.traces[i] = TraceRecord{};
    for (int i = 1; i <= d.TraceCount; ++i) {
      TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
      const std::size_t start = s5 + 6 + 256 * static_cast<std::size_t>(i - 1);
      r.seek(start);
      t.TraceStart = r.i32();
      t.TracePoints = r.i32();
      t.TraceFile = r.charText();
      t.TraceAngleOffset = r.f32();
      t.TraceAmpOffset = r.f32();
      t.TraceAngleCol = r.i16();
      t.TraceAmpCol = r.i16();
      withinSlot(start, 256);
      // Summed in 64 bits so that start plus points cannot overflow; a trace starting at 1 with
      // 100 points ends at 101 and needs PoolNext of at least 101.
      const std::int64_t end = static_cast<std::int64_t>(t.TraceStart) + t.TracePoints;
      if (t.TracePoints < 0 || t.TracePoints > kMaxTracePoints || t.TraceStart < 1 ||
          end > d.PoolNext) {
        throw fs::BadFile{};
      }
    }
    r.seek(s5 + 6 + 256 * static_cast<std::size_t>(d.TraceCount));
  }

  // The pool follows the last trace slot directly: PoolNext - 1 points of 8 bytes each, an angle
  // then an amplitude.
  void readPool() {
    const std::size_t points = static_cast<std::size_t>(d.PoolNext - 1);
    // The remaining bytes are checked before the vectors are sized, so a short file with a huge
    // PoolNext fails without allocating for it.
    if (r.pos() > r.size() || (r.size() - r.pos()) / 8 < points) throw fs::BadFile{};
    // Index 0 is unused; points run from 1, so each vector holds points + 1 values.
    d.PoolAngle.assign(points + 1, 0.0f);
    d.PoolAmp.assign(points + 1, 0.0f);
    for (std::size_t j = 1; j <= points; ++j) {
      d.PoolAngle[j] = r.f32();
      d.PoolAmp[j] = r.f32();
    }
  }

  // An owner axis the file gives outside 0..10 is worked out again from the object's place.
  static std::int16_t ownerOrNearest(std::int16_t stored, std::int16_t nearest) {
    return stored < 0 || stored > kMaxAxes ? nearest : stored;
  }

  // Each line has a 64-byte record, and 32 bytes for the default pen follow the last one.
  void readLines() {
    bool present = false;
    const std::size_t s7 = r.pos();
    d.LineCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.LineCount; ++k) {
      LineObject& o = d.lines[static_cast<std::size_t>(k)];
      r.seek(s7 + 2 + 64 * static_cast<std::size_t>(k - 1));
      o.LineX1 = r.f32();
      o.LineY1 = r.f32();
      o.LineX2 = r.f32();
      o.LineY2 = r.f32();
      o.LineColor = r.u32();
      o.LineWidth = r.f32();
      o.LineArrowKind = r.i16();
      if (V >= 213) {
        o.LineArrowLength = r.f32();
        o.LineArrowAngle = r.f32();
      } else {
        o.LineArrowLength = 3.0f;
        o.LineArrowAngle = 40.0f;
      }
      // Computed only after line k's own fields are in d, and computed even when a stored owner is
      // used.
      const std::int16_t nearest = NearestAxisForLine(d, k);
      o.LineAxis = V >= 252 ? ownerOrNearest(r.i16(), nearest) : nearest;
    }
    // The default pen stored behind the lines is not applied: the user's defaults stay.
    r.seek(s7 + 2 + 64 * static_cast<std::size_t>(d.LineCount) + 32);
  }

  // The same layout as the lines: 64-byte records and a 32-byte tail.
  void readRects() {
    bool present = false;
    const std::size_t s8 = r.pos();
    d.RectCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.RectCount; ++k) {
      RectObject& o = d.rects[static_cast<std::size_t>(k)];
      r.seek(s8 + 2 + 64 * static_cast<std::size_t>(k - 1));
      o.RectX1 = r.f32();
      o.RectY1 = r.f32();
      o.RectX2 = r.f32();
      o.RectY2 = r.f32();
      o.RectLineColor = r.u32();
      o.RectLineWidth = r.f32();
      o.RectFillOn = r.i16();
      o.RectFillColor = r.u32();
      const std::int16_t nearest = NearestAxisForRect(d, k);
      o.RectAxis = V >= 252 ? ownerOrNearest(r.i16(), nearest) : nearest;
    }
    r.seek(s8 + 2 + 64 * static_cast<std::size_t>(d.RectCount) + 32);
  }

  // Text records vary in length: the two text lengths charText reports plus 130 bytes, so texts of
  // 10 and 8 give a 148-byte record. There is no section start to seek from; each record begins
  // where the last one ended.
  void readTexts() {
    bool present = false;
    d.TextCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.TextCount; ++k) {
      TextObject& o = d.texts[static_cast<std::size_t>(k)];
      const std::size_t start = r.pos();
      int m = 0;
      int f = 0;
      o.TextString = r.charText(&m);
      o.TextX1 = r.f32();
      o.TextY1 = r.f32();
      o.TextBoxRight = r.f32();
      o.TextBoxBottom = r.f32();
      o.TextFontName = r.charText(&f);
      o.TextColor = r.u32();
      o.TextFontSize = r.f32();
      if (V >= 252) {
        o.TextAxis = r.i16();
        o.TextBold = r.i16();
        o.TextItalic = r.i16();
        o.TextDirection = r.i16();
        for (float* v : {&o.TextX2, &o.TextY2, &o.TextX3, &o.TextY3, &o.TextX4, &o.TextY4}) {
          *v = r.f32();
        }
        o.TextAxis = ownerOrNearest(o.TextAxis, NearestAxisForText(d, k));
      } else {
        o.TextBold = kFalse;
        o.TextItalic = kFalse;
        o.TextDirection = 0;
        o.TextX2 = o.TextBoxRight;
        o.TextY2 = o.TextBoxBottom;
        o.TextX3 = o.TextX1;
        o.TextY3 = o.TextBoxBottom;
        o.TextX4 = o.TextBoxRight;
        o.TextY4 = o.TextY1;
        o.TextAxis = NearestAxisForText(d, k);
      }
      // Checks the fields stayed within the record, then jumps to its end.
      withinSlot(start, static_cast<std::size_t>(m + f) + 130);
      r.seek(start + static_cast<std::size_t>(m + f) + 130);
    }
    // The default font: only its bold and italic switches are taken.
    const std::size_t start = r.pos();
    int fd = 0;
    r.charText(&fd);
    r.u32();
    r.f32();
    if (V >= 252) {
      d.DefaultFontBold = r.i16();
      d.DefaultFontItalic = r.i16();
    }
    // The default-font record is sized the same way: its name length plus 32 bytes.
    withinSlot(start, static_cast<std::size_t>(fd) + 32);
    r.seek(start + static_cast<std::size_t>(fd) + 32);
  }

  // From 211, marker slots come first, then a 64-byte block of fourteen spacing and pattern
  // values; older files reset the patterns to LinePattern defaults.
  void readSeriesMarkers() {
    int n = 0;
    if (V >= 211) {
      n = seriesSection([this](SeriesStyle& s) {
        s.SeriesMarkerType = r.i16();
        s.SeriesMarkerSize = r.f32();
        s.SeriesMarkerOutColor = r.u32();
        s.SeriesMarkerFill = r.i16();
        s.SeriesMarkerInColor = r.u32();
        s.SeriesSameInterval = r.i16();
      });
      const std::size_t patterns = r.pos();
      for (float* v : {&d.MarkerSpacing, &d.MarkerOutlineWidth, &d.PatternDotL1, &d.PatternDotLs,
                       &d.PatternSbrL1, &d.PatternSbrLs, &d.PatternLbrL1, &d.PatternLbrLs,
                       &d.PatternDbr1L1, &d.PatternDbr1L2, &d.PatternDbr1Ls, &d.PatternDbr2L1,
                       &d.PatternDbr2L2, &d.PatternDbr2Ls}) {
        *v = r.f32();
      }
      r.seek(patterns + 64);
    } else {
      d.linePattern() = LinePattern{};
    }
    for (int j = n + 1; j <= kMaxSeries; ++j) {
      SeriesStyle& s = series(j);
      // Series past the section take the defaults of a default-constructed style, not
      // defaultSeriesStyle(j) as in readSeriesLine.
      const SeriesStyle def;
      s.SeriesMarkerType = def.SeriesMarkerType;
      s.SeriesMarkerSize = def.SeriesMarkerSize;
      s.SeriesMarkerOutColor = def.SeriesMarkerOutColor;
      s.SeriesMarkerFill = def.SeriesMarkerFill;
      s.SeriesMarkerInColor = def.SeriesMarkerInColor;
      s.SeriesSameInterval = def.SeriesSameInterval;
    }
  }

  // A 128-byte block: eighteen flags, then eight range bounds, then the second side-lobe flag from
  // 240. Files before 235 reset every setting to its default.
  void readAnalysis() {
    if (V < 235) {
      d.analysisSettings() = AnalysisSettings{};
      return;
    }
    const std::size_t s11 = r.pos();
    for (std::int16_t* v : {&d.AnaOutPeak, &d.AnaOutSideLobe1, &d.AnaOut1dB, &d.AnaOut3dB,
                            &d.AnaOut10dB, &d.AnaOutMin, &d.AnaOutRange1, &d.AnaOutRange2,
                            &d.AnaOutRange3, &d.AnaOutRange4, &d.AnaNormRange1, &d.AnaNormRange2,
                            &d.AnaNormRange3, &d.AnaNormRange4, &d.AnaPlusMinusRange1,
                            &d.AnaPlusMinusRange2, &d.AnaPlusMinusRange3, &d.AnaPlusMinusRange4}) {
      *v = r.i16();
    }
    for (float* v : {&d.AnaRange1Start, &d.AnaRange1End, &d.AnaRange2Start, &d.AnaRange2End,
                     &d.AnaRange3Start, &d.AnaRange3End, &d.AnaRange4Start, &d.AnaRange4End}) {
      *v = r.f32();
    }
    d.AnaOutSideLobe2 = V >= 240 ? r.i16() : kFalse;
    r.seek(s11 + 128);
  }

  // Angle and amplitude factors from 242, the dB and radian conversions from 250; series past the
  // section get factors of 1 with everything off.
  void readSeriesFactors() {
    int n = 0;
    if (V >= 242) {
      n = seriesSection([this](SeriesStyle& s) {
        s.SeriesAngScaleOn = r.i16();
        s.SeriesAmpScaleOn = r.i16();
        s.SeriesAngScale = r.f32();
        s.SeriesAmpScale = r.f32();
        if (V >= 250) {
          s.SeriesDbToLinear = r.i16();
          s.SeriesRadToDeg = r.i16();
        } else {
          s.SeriesDbToLinear = kFalse;
          s.SeriesRadToDeg = kFalse;
        }
      });
    }
    for (int j = n + 1; j <= kMaxSeries; ++j) {
      SeriesStyle& s = series(j);
      s.SeriesAngScaleOn = kFalse;
      s.SeriesAmpScaleOn = kFalse;
      s.SeriesAngScale = 1.0f;
      s.SeriesAmpScale = 1.0f;
      s.SeriesDbToLinear = kFalse;
      s.SeriesRadToDeg = kFalse;
    }
  }

  // One 1056-byte slot per trace; an empty path keeps the name read from the trace record.
  void readFullPaths() {
    const std::size_t s13 = r.pos();
    for (int i = 1; i <= d.TraceCount; ++i) {
      const std::size_t start = s13 + 1056 * static_cast<std::size_t>(i - 1);
      r.seek(start);
      int chars = 0;
      std::string path = r.charText(&chars);
      withinSlot(start, 1056);
      if (chars > 0) d.traces[static_cast<std::size_t>(i)].TraceFile = std::move(path);
    }
    r.seek(s13 + 1056 * static_cast<std::size_t>(d.TraceCount));
  }

  // Every setting is read again from its own 20-byte slot, replacing what readSpecSettings13
  // stored.
  void readSpecSettings19() {
    const std::size_t s14 = r.pos();
    for (int s = 1; s <= kLimitLineSettings; ++s) {
      r.seek(s14 + 20 * static_cast<std::size_t>(s - 1));
      setting(s);
    }
    r.seek(s14 + 20 * kLimitLineSettings);
  }

  // One 50-byte slot per limit line, holding its on-axis flags for axes 1..kMaxAxes.
  void readSpecLineAxes() {
    const std::size_t s15 = r.pos();
    for (int k = 1; k <= d.SpecLineCount; ++k) {
      r.seek(s15 + 50 * static_cast<std::size_t>(k - 1));
      SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      for (int a = 1; a <= kMaxAxes; ++a) l.SpecLineOnAxis[static_cast<std::size_t>(a)] = r.i16();
    }
    r.seek(s15 + 50 * static_cast<std::size_t>(d.SpecLineCount));
  }

  // Before 251 no labels are stored, and each axis is marked for a rebuild. From 251 each axis has
  // a 5000-byte slot: the count, every label, then the bold and italic pairs of all labels.
  void readScaleLabels() {
    if (V < 251) {
      for (int a = 1; a <= d.AxisCount; ++a) axis(a).RebuildScaleLabels = kTrue;
      return;
    }
    const std::size_t s16 = r.pos();
    for (int a = 1; a <= d.AxisCount; ++a) {
      const std::size_t start = s16 + 5000 * static_cast<std::size_t>(a - 1);
      r.seek(start);
      Axis& ax = axis(a);
      ax.ScaleLabelCount = r.count(kMaxScaleLabels);
      for (int k = 1; k <= ax.ScaleLabelCount; ++k) {
        ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(k)];
        l.ScaleLabelText = r.charText();
        l.ScaleLabelAlignH = r.i16();
        l.ScaleLabelAlignV = r.i16();
        l.ScaleLabelX = r.f32();
        l.ScaleLabelY = r.f32();
        l.ScaleLabelFontName = r.charText();
        l.ScaleLabelFontColor = r.u32();
        l.ScaleLabelFontSize = r.f32();
      }
      // A second pass because the styles are stored after all the label records, not inside each
      // one.
      for (int k = 1; k <= ax.ScaleLabelCount; ++k) {
        ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(k)];
        if (V >= 252) {
          l.ScaleLabelFontBold = r.i16();
          l.ScaleLabelFontItalic = r.i16();
        } else {
          l.ScaleLabelFontBold = kFalse;
          l.ScaleLabelFontItalic = kFalse;
        }
      }
      withinSlot(start, 5000);
      // Labels taken from the file are used as stored, not rebuilt.
      ax.RebuildScaleLabels = kFalse;
    }
    r.seek(s16 + 5000 * static_cast<std::size_t>(d.AxisCount));
  }

  // Ellipses exist from 251; older files have none. The section is the last one, so nothing seeks
  // past it.
  void readEllipses() {
    if (V < 251) {
      d.EllipseCount = 0;
      return;
    }
    bool present = false;
    const std::size_t s17 = r.pos();
    d.EllipseCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.EllipseCount; ++k) {
      EllipseObject& o = d.ellipses[static_cast<std::size_t>(k)];
      r.seek(s17 + 2 + 64 * static_cast<std::size_t>(k - 1));
      o.EllipseX1 = r.f32();
      o.EllipseY1 = r.f32();
      o.EllipseX2 = r.f32();
      o.EllipseY2 = r.f32();
      o.EllipseLineColor = r.u32();
      o.EllipseLineWidth = r.f32();
      o.EllipseFillOn = r.i16();
      o.EllipseFillColor = r.u32();
      const std::int16_t nearest = NearestAxisForEllipse(d, k);
      o.EllipseAxis = V >= 252 ? ownerOrNearest(r.i16(), nearest) : nearest;
    }
  }

  fs::CheckedReader r;
  Document& d;
  int V = 0;
};

}  // namespace

bool readGraphImage(std::string_view bytes, Document& doc) {
  try {
    // The trace table is checked as a whole only after every section has been read.
    ImageReader(bytes, doc).read();
    return validTraceTable(doc);
  } catch (const fs::BadFile&) {
    // doc is then partly written, and the caller must discard it.
    return false;
  }
}

FileStatus LoadGraphFile(Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages) {
  // readGraphImage is the parser handed to loadStaged, with kMaxGraphFileBytes as the size limit.
  return loadStaged(doc, path, messages, kMaxGraphFileBytes, readGraphImage);
}

}  // namespace lobirex::core
