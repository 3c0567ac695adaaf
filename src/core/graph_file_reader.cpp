// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "core/graph_file.h"
#include "core/owner_axis.h"
#include "core/trace_table.h"
#include "platform/fs/binary_stream.h"
#include "platform/fs/file_errors.h"
#include "platform/fs/files.h"

namespace lobirex::core {

namespace {

// Thrown for a damaged or foreign file: a field past the end, a count outside its table,
// a negative text length, a float that is not finite, a trace outside the pool.
struct BadFile {};

class ImageReader {
 public:
  ImageReader(std::string_view bytes, Document& doc) : r(bytes), d(doc) {}

  void read() {
    V = r.readI16();
    const std::int16_t axisCount = r.readI16();
    check();
    if (axisCount < 0 || axisCount > kMaxAxes) throw BadFile{};
    d.AxisCount = axisCount;
    for (int a = 1; a <= d.AxisCount; ++a) {
      r.seek(4 + 1536 * static_cast<std::size_t>(a - 1));
      readAxis(axis(a));
    }
    r.seek(4 + 1536 * static_cast<std::size_t>(d.AxisCount));
    readSpecLines();
    readSpecSettings13();
    readSeriesLine();
    readPage();
    readTraces();
    readPool();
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
    if (V >= 242) readFullPaths();
    if (V >= 243) {
      readSpecSettings19();
      readSpecLineAxes();
    }
    readScaleLabels();
    readEllipses();
    if (V < 252) {
      d.DefaultFontBold = kFalse;
      d.DefaultFontItalic = kFalse;
    }
  }

 private:
  Axis& axis(int a) { return d.axes[static_cast<std::size_t>(a)]; }
  SeriesStyle& series(int j) { return d.series[static_cast<std::size_t>(j)]; }

  void check() const {
    if (r.failed()) throw BadFile{};
  }
  std::int16_t i16() {
    const std::int16_t v = r.readI16();
    check();
    return v;
  }
  std::int32_t i32() {
    const std::int32_t v = r.readI32();
    check();
    return v;
  }
  ColorRef color() {
    const ColorRef v = r.readU32();
    check();
    return v;
  }
  float f32() {
    const float v = r.readF32();
    check();
    if (!std::isfinite(v)) throw BadFile{};
    return v;
  }
  // A text and its stored character count.
  std::string str(int* chars = nullptr) {
    const std::int16_t n = i16();
    if (n < 0) throw BadFile{};
    std::string s = r.readCp932Chars(n);
    check();
    if (chars) *chars = n;
    return s;
  }
  // A count of at most `max`.
  std::int16_t count(int max) {
    const std::int16_t n = i16();
    if (n < 0 || n > max) throw BadFile{};
    return n;
  }
  // An object count: a count at or past the end of the file is 0 and leaves the position.
  std::int16_t objectCount(bool& present) {
    present = !r.atEnd();
    return present ? count(kMaxObjects) : std::int16_t{0};
  }

  void readAxis(Axis& ax) {
    ax.AxisKind = i16();
    ax.AxisShown = i16();
    ax.MainTitleText = str();
    ax.SubTitleText = str();
    ax.AngleTitleText = str();
    ax.AmpTitleText = str();
    ax.FrameLineWidth = f32();
    ax.FrameLineColor = color();
    for (std::string* name : {&ax.ScaleNumberFontName, &ax.AngleTitleFontName, &ax.AmpTitleFontName,
                              &ax.MainTitleFontName, &ax.SubTitleFontName, &ax.LegendFontName}) {
      *name = str();
    }
    for (float* size : {&ax.ScaleNumberFontSize, &ax.AngleTitleFontSize, &ax.AmpTitleFontSize,
                        &ax.MainTitleFontSize, &ax.SubTitleFontSize, &ax.LegendFontSize}) {
      *size = f32();
    }
    for (ColorRef* c : {&ax.ScaleNumberFontColor, &ax.AngleTitleFontColor, &ax.AmpTitleFontColor,
                        &ax.MainTitleFontColor, &ax.SubTitleFontColor, &ax.LegendFontColor}) {
      *c = color();
    }
    ax.AngleDecimals = i16();
    ax.AmpDecimals = i16();
    ax.AxisGridStyle = i16();
    ax.LegendShown = i16();
    ax.LegendPosition = i16();
    ax.LegendOffsetX = f32();
    ax.LegendOffsetY = f32();
    ax.LegendFrameOn = i16();
    ax.LegendLineLength = f32();
    ax.LegendFrameWidth = f32();
    ax.LegendFrameColor = color();
    ax.LegendCount = count(kMaxLegendEntries);
    for (int k = 1; k <= ax.LegendCount; ++k) {
      LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      e.LegendEntryText = str();
      e.LegendEntryShown = i16();
    }
    ax.SpecLinesOnAxis = i16();
    readKindPart(ax);
    if (V >= 210) {
      ax.MainTitleShown = i16();
      ax.SubTitleShown = i16();
      ax.AngleTitleShown = i16();
      ax.AmpTitleShown = i16();
      ax.LegendFillOn = i16();
      ax.LegendFillColor = color();
      // These versions stored an unset fill color.
      if (V <= 213) ax.LegendFillColor = kWhite;
      for (float* v :
           {&ax.AngleTitleOffsetX, &ax.AngleTitleOffsetY, &ax.AmpTitleOffsetX, &ax.AmpTitleOffsetY,
            &ax.MainTitleOffsetX, &ax.MainTitleOffsetY, &ax.SubTitleOffsetX, &ax.SubTitleOffsetY}) {
        *v = f32();
      }
    } else {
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
      ax.GridLineWidth = f32();
      ax.GridLineColor = color();
    } else {
      ax.GridLineWidth = ax.FrameLineWidth;
      ax.GridLineColor = ax.FrameLineColor;
    }
    ax.AmpTitleRotated = V >= 230 ? i16() : kFalse;
    if (axisKindOf(ax.AxisKind) == AxisKind::Rect) {
      if (V >= 251) {
        ax.RectFold180 = i16();
        ax.RectFold360 = i16();
      } else {
        ax.RectFold180 = kFalse;
        ax.RectFold360 = kFalse;
      }
    } else if (axisKindOf(ax.AxisKind) == AxisKind::Smith) {
      if (V >= 251) {
        ax.SmithGridPreset = i16();
        ax.SmithGridLabelsShown = i16();
        ax.SmithVswrLabelShown = i16();
      } else if (V == 250) {
        ax.SmithGridPreset = 1;
        ax.SmithGridLabelsShown = kTrue;
        ax.SmithVswrLabelShown = kTrue;
      }
    }
    std::int16_t* styles[] = {
        &ax.AngleTitleFontBold,   &ax.AmpTitleFontBold,   &ax.MainTitleFontBold,
        &ax.SubTitleFontBold,     &ax.LegendFontBold,     &ax.ScaleNumberFontBold,
        &ax.AngleTitleFontItalic, &ax.AmpTitleFontItalic, &ax.MainTitleFontItalic,
        &ax.SubTitleFontItalic,   &ax.LegendFontItalic,   &ax.ScaleNumberFontItalic};
    for (std::int16_t* v : styles) *v = V >= 252 ? i16() : kFalse;
  }

  void readKindPart(Axis& ax) {
    // A slot of no known kind has no kind part.
    const std::optional<AxisKind> kind = axisKindOf(ax.AxisKind);
    if (!kind) return;
    switch (*kind) {
      case AxisKind::Rect:
        for (float* v : {&ax.RectXLeft, &ax.RectXRight, &ax.RectFrameWidth, &ax.RectFrameLeft,
                         &ax.RectYTop, &ax.RectYBottom, &ax.RectFrameHeight, &ax.RectFrameBottom,
                         &ax.RectXStep, &ax.RectYStep, &ax.RectXMinorStep, &ax.RectYMinorStep}) {
          *v = f32();
        }
        break;
      case AxisKind::Polar:
      case AxisKind::HalfPolar:
        ax.PolarAmpOuter = f32();
        ax.PolarAmpCenter = f32();
        ax.PolarAmpStep = f32();
        ax.PolarAmpMinorStep = f32();
        ax.PolarScaleNumberPos = i16();
        ax.PolarTopAngle = f32();
        ax.PolarAngleStep = f32();
        ax.PolarAngleMinorStep = f32();
        ax.PolarDirection = i16();
        ax.PolarAngleLabelMode = i16();
        ax.PolarRadius = f32();
        ax.PolarCenterX = f32();
        ax.PolarCenterY = f32();
        ax.PolarHalfFlag = i16();
        ax.PolarDirArrowShown = i16();
        if (V >= 212) {
          ax.PolarDirArrowStartLen = f32();
          ax.PolarDirArrowArc = f32();
          ax.PolarDirArrowWidth = f32();
          ax.PolarDirArrowColor = color();
          ax.PolarDirArrowHeadLen = f32();
          ax.PolarDirArrowHeadAngle = f32();
        } else {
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
        if (V < 250) break;
        ax.PolarAmpOuter = f32();
        ax.PolarAmpCenter = f32();
        ax.PolarRadius = f32();
        ax.PolarTopAngle = f32();
        ax.PolarDirection = i16();
        ax.PolarCenterX = f32();
        ax.PolarCenterY = f32();
        ax.SmithVswrCircleShown = i16();
        ax.SmithVswrValue = f32();
        ax.SmithVswrCircleWidth = f32();
        ax.SmithVswrCircleColor = color();
        if (V == 250) {
          // The first Smith charts sized their scale numbers from the radius.
          const float third = static_cast<float>(static_cast<double>(ax.PolarRadius) / 3.0);
          ax.ScaleNumberFontSize = static_cast<float>(static_cast<double>(third) / 2.0 / 3.0);
          ax.ScaleNumberFontName = "ＭＳ ゴシック";
        }
        break;
    }
  }

  void readSpecLines() {
    const std::size_t s1 = r.pos();
    d.SpecLineCount = count(kMaxSpecLines);
    for (int k = 1; k <= d.SpecLineCount; ++k) {
      SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      r.seek(s1 + 2 + 64 * static_cast<std::size_t>(k - 1));
      // The leading record is the one every version understands; from 235 on the full
      // record behind it wins.
      l.SpecLineFunc = i16();
      l.SpecLineX1 = f32();
      l.SpecLineX2 = f32();
      l.SpecLineA = f32();
      l.SpecLineB = f32();
      l.SpecLineCont = i16();
      l.SpecLineShown = i16();
      l.SpecLineSetNo = V >= 210 ? i16() : std::int16_t{1};
      if (V >= 235) {
        l.SpecLineFunc = i16();
        l.SpecLineX1 = f32();
        l.SpecLineX2 = f32();
        l.SpecLineA = f32();
        l.SpecLineB = f32();
        l.SpecLineCont = i16();
        l.SpecLineShown = i16();
        l.SpecLineSetNo = i16();
      }
      if (V >= 251) {
        l.SpecLineDeltaA = f32();
        l.SpecLineDeltaR = f32();
      } else {
        l.SpecLineDeltaA = 0.0f;
        l.SpecLineDeltaR = 0.0f;
      }
      if (l.SpecLineSetNo < 1 || l.SpecLineSetNo > kSpecLineSettings) l.SpecLineSetNo = 1;
    }
    r.seek(s1 + 2 + 64 * static_cast<std::size_t>(d.SpecLineCount));
  }

  void setting(int s) {
    SpecLineSetting& v = d.specLineSets[static_cast<std::size_t>(s)];
    v.SpecLineSetColor = color();
    v.SpecLineSetType = i16();
    v.SpecLineSetWidth = f32();
  }

  void readSpecSettings13() {
    const std::size_t s2 = r.pos();
    setting(1);
    d.SpecLineSymmetric = i16();
    if (V >= 210) {
      setting(2);
      setting(3);
    } else {
      d.specLineSets[2] = {kBlack, kLineShortDash, 0.3f};
      d.specLineSets[3] = {kBlack, kLineDotted, 0.3f};
    }
    r.seek(s2 + 64);
  }

  // Reads N and the N series slots; returns N.
  template <typename Fn>
  int seriesSection(Fn&& slot) {
    const std::size_t s = r.pos();
    const int n = count(kMaxSeries);
    for (int j = 1; j <= n; ++j) {
      r.seek(s + 2 + 32 * static_cast<std::size_t>(j - 1));
      slot(series(j));
    }
    r.seek(s + 2 + 32 * static_cast<std::size_t>(n));
    return n;
  }

  void readSeriesLine() {
    const int n = seriesSection([this](SeriesStyle& s) {
      s.SeriesAxisNo = i16();
      s.SeriesDataNo = i16();
      s.SeriesLineType = i16();
      s.SeriesLineWidth = f32();
      s.SeriesLineColor = color();
      s.SeriesSymOut = V >= 234 ? i16() : kFalse;
      if (V >= 240) {
        s.SeriesSmoothing = i16();
        s.SeriesSmoothNum = i16();
      } else {
        s.SeriesSmoothing = kFalse;
        s.SeriesSmoothNum = 5;
      }
      if (s.SeriesAxisNo < 0 || s.SeriesAxisNo > kMaxAxes) s.SeriesAxisNo = 0;
    });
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

  void readPage() {
    const std::size_t s4 = r.pos();
    d.CurrentAxis = i16();
    d.CurrentAxisOnly = i16();
    if (d.CurrentAxis < 1 || d.CurrentAxis > kNoCurrentAxis) {
      d.CurrentAxis = 1;
      d.CurrentAxisOnly = kFalse;
    }
    if (V >= 230) {
      const float width = f32();
      const float height = f32();
      if (width > 50.0f && height > 50.0f) {
        d.PaperWidthMm = width;
        d.PaperHeightMm = height;
      }
    }
    r.seek(s4 + 128);
  }

  void readTraces() {
    const std::size_t s5 = r.pos();
    d.TraceCount = count(kMaxTraces);
    d.PoolNext = i32();
    if (d.PoolNext < 1 || d.PoolNext - 1 > kMaxPoolPoints) throw BadFile{};
    for (std::size_t i = 0; i < d.traces.size(); ++i) d.traces[i] = TraceRecord{};
    for (int i = 1; i <= d.TraceCount; ++i) {
      TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
      r.seek(s5 + 6 + 256 * static_cast<std::size_t>(i - 1));
      t.TraceStart = i32();
      t.TracePoints = i32();
      t.TraceFile = str();
      t.TraceAngleOffset = f32();
      t.TraceAmpOffset = f32();
      t.TraceAngleCol = i16();
      t.TraceAmpCol = i16();
      const std::int64_t end = static_cast<std::int64_t>(t.TraceStart) + t.TracePoints;
      if (t.TracePoints < 0 || t.TracePoints > kMaxTracePoints || t.TraceStart < 1 ||
          end > d.PoolNext) {
        throw BadFile{};
      }
    }
    r.seek(s5 + 6 + 256 * static_cast<std::size_t>(d.TraceCount));
  }

  void readPool() {
    const std::size_t points = static_cast<std::size_t>(d.PoolNext - 1);
    if (r.pos() > r.size() || (r.size() - r.pos()) / 8 < points) throw BadFile{};
    d.PoolAngle.assign(points + 1, 0.0f);
    d.PoolAmp.assign(points + 1, 0.0f);
    for (std::size_t j = 1; j <= points; ++j) {
      d.PoolAngle[j] = f32();
      d.PoolAmp[j] = f32();
    }
  }

  // An owner axis the file gives outside 0..10 is worked out again from the object's place.
  static std::int16_t ownerOrNearest(std::int16_t stored, std::int16_t nearest) {
    return stored < 0 || stored > kMaxAxes ? nearest : stored;
  }

  void readLines() {
    bool present = false;
    const std::size_t s7 = r.pos();
    d.LineCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.LineCount; ++k) {
      LineObject& o = d.lines[static_cast<std::size_t>(k)];
      r.seek(s7 + 2 + 64 * static_cast<std::size_t>(k - 1));
      o.LineX1 = f32();
      o.LineY1 = f32();
      o.LineX2 = f32();
      o.LineY2 = f32();
      o.LineColor = color();
      o.LineWidth = f32();
      o.LineArrowKind = i16();
      if (V >= 213) {
        o.LineArrowLength = f32();
        o.LineArrowAngle = f32();
      } else {
        o.LineArrowLength = 3.0f;
        o.LineArrowAngle = 40.0f;
      }
      const std::int16_t nearest = NearestAxisForLine(d, k);
      o.LineAxis = V >= 252 ? ownerOrNearest(i16(), nearest) : nearest;
    }
    // The default pen stored behind the lines is not applied: the user's defaults stay.
    r.seek(s7 + 2 + 64 * static_cast<std::size_t>(d.LineCount) + 32);
  }

  void readRects() {
    bool present = false;
    const std::size_t s8 = r.pos();
    d.RectCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.RectCount; ++k) {
      RectObject& o = d.rects[static_cast<std::size_t>(k)];
      r.seek(s8 + 2 + 64 * static_cast<std::size_t>(k - 1));
      o.RectX1 = f32();
      o.RectY1 = f32();
      o.RectX2 = f32();
      o.RectY2 = f32();
      o.RectLineColor = color();
      o.RectLineWidth = f32();
      o.RectFillOn = i16();
      o.RectFillColor = color();
      const std::int16_t nearest = NearestAxisForRect(d, k);
      o.RectAxis = V >= 252 ? ownerOrNearest(i16(), nearest) : nearest;
    }
    r.seek(s8 + 2 + 64 * static_cast<std::size_t>(d.RectCount) + 32);
  }

  void readTexts() {
    bool present = false;
    d.TextCount = objectCount(present);
    if (!present) return;
    for (int k = 1; k <= d.TextCount; ++k) {
      TextObject& o = d.texts[static_cast<std::size_t>(k)];
      const std::size_t start = r.pos();
      int m = 0;
      int f = 0;
      o.TextString = str(&m);
      o.TextX1 = f32();
      o.TextY1 = f32();
      o.TextBoxRight = f32();
      o.TextBoxBottom = f32();
      o.TextFontName = str(&f);
      o.TextColor = color();
      o.TextFontSize = f32();
      if (V >= 252) {
        o.TextAxis = i16();
        o.TextBold = i16();
        o.TextItalic = i16();
        o.TextDirection = i16();
        for (float* v : {&o.TextX2, &o.TextY2, &o.TextX3, &o.TextY3, &o.TextX4, &o.TextY4}) {
          *v = f32();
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
      r.seek(start + static_cast<std::size_t>(m + f) + 130);
    }
    // The default font: only its bold and italic switches are taken.
    const std::size_t start = r.pos();
    int fd = 0;
    str(&fd);
    color();
    f32();
    if (V >= 252) {
      d.DefaultFontBold = i16();
      d.DefaultFontItalic = i16();
    }
    r.seek(start + static_cast<std::size_t>(fd) + 32);
  }

  void readSeriesMarkers() {
    int n = 0;
    if (V >= 211) {
      n = seriesSection([this](SeriesStyle& s) {
        s.SeriesMarkerType = i16();
        s.SeriesMarkerSize = f32();
        s.SeriesMarkerOutColor = color();
        s.SeriesMarkerFill = i16();
        s.SeriesMarkerInColor = color();
        s.SeriesSameInterval = i16();
      });
      const std::size_t patterns = r.pos();
      for (float* v : {&d.MarkerSpacing, &d.MarkerOutlineWidth, &d.PatternDotL1, &d.PatternDotLs,
                       &d.PatternSbrL1, &d.PatternSbrLs, &d.PatternLbrL1, &d.PatternLbrLs,
                       &d.PatternDbr1L1, &d.PatternDbr1L2, &d.PatternDbr1Ls, &d.PatternDbr2L1,
                       &d.PatternDbr2L2, &d.PatternDbr2Ls}) {
        *v = f32();
      }
      r.seek(patterns + 64);
    } else {
      d.linePattern() = LinePattern{};
    }
    for (int j = n + 1; j <= kMaxSeries; ++j) {
      SeriesStyle& s = series(j);
      const SeriesStyle def;
      s.SeriesMarkerType = def.SeriesMarkerType;
      s.SeriesMarkerSize = def.SeriesMarkerSize;
      s.SeriesMarkerOutColor = def.SeriesMarkerOutColor;
      s.SeriesMarkerFill = def.SeriesMarkerFill;
      s.SeriesMarkerInColor = def.SeriesMarkerInColor;
      s.SeriesSameInterval = def.SeriesSameInterval;
    }
  }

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
      *v = i16();
    }
    for (float* v : {&d.AnaRange1Start, &d.AnaRange1End, &d.AnaRange2Start, &d.AnaRange2End,
                     &d.AnaRange3Start, &d.AnaRange3End, &d.AnaRange4Start, &d.AnaRange4End}) {
      *v = f32();
    }
    d.AnaOutSideLobe2 = V >= 240 ? i16() : kFalse;
    r.seek(s11 + 128);
  }

  void readSeriesFactors() {
    int n = 0;
    if (V >= 242) {
      n = seriesSection([this](SeriesStyle& s) {
        s.SeriesAngScaleOn = i16();
        s.SeriesAmpScaleOn = i16();
        s.SeriesAngScale = f32();
        s.SeriesAmpScale = f32();
        if (V >= 250) {
          s.SeriesDbToLinear = i16();
          s.SeriesRadToDeg = i16();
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

  void readFullPaths() {
    const std::size_t s13 = r.pos();
    for (int i = 1; i <= d.TraceCount; ++i) {
      r.seek(s13 + 1056 * static_cast<std::size_t>(i - 1));
      int chars = 0;
      std::string path = str(&chars);
      if (chars > 0) d.traces[static_cast<std::size_t>(i)].TraceFile = std::move(path);
    }
    r.seek(s13 + 1056 * static_cast<std::size_t>(d.TraceCount));
  }

  void readSpecSettings19() {
    const std::size_t s14 = r.pos();
    for (int s = 1; s <= kSpecLineSettings; ++s) {
      r.seek(s14 + 20 * static_cast<std::size_t>(s - 1));
      setting(s);
    }
    r.seek(s14 + 20 * kSpecLineSettings);
  }

  void readSpecLineAxes() {
    const std::size_t s15 = r.pos();
    for (int k = 1; k <= d.SpecLineCount; ++k) {
      r.seek(s15 + 50 * static_cast<std::size_t>(k - 1));
      SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      for (int a = 1; a <= kMaxAxes; ++a) l.SpecLineOnAxis[static_cast<std::size_t>(a)] = i16();
    }
    r.seek(s15 + 50 * static_cast<std::size_t>(d.SpecLineCount));
  }

  void readScaleLabels() {
    if (V < 251) {
      for (int a = 1; a <= d.AxisCount; ++a) axis(a).RebuildScaleLabels = kTrue;
      return;
    }
    const std::size_t s16 = r.pos();
    for (int a = 1; a <= d.AxisCount; ++a) {
      r.seek(s16 + 5000 * static_cast<std::size_t>(a - 1));
      Axis& ax = axis(a);
      ax.ScaleLabelCount = count(kMaxScaleLabels);
      for (int k = 1; k <= ax.ScaleLabelCount; ++k) {
        ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(k)];
        l.ScaleLabelText = str();
        l.ScaleLabelAlignH = i16();
        l.ScaleLabelAlignV = i16();
        l.ScaleLabelX = f32();
        l.ScaleLabelY = f32();
        l.ScaleLabelFontName = str();
        l.ScaleLabelFontColor = color();
        l.ScaleLabelFontSize = f32();
      }
      for (int k = 1; k <= ax.ScaleLabelCount; ++k) {
        ScaleLabel& l = ax.scaleLabels[static_cast<std::size_t>(k)];
        if (V >= 252) {
          l.ScaleLabelFontBold = i16();
          l.ScaleLabelFontItalic = i16();
        } else {
          l.ScaleLabelFontBold = kFalse;
          l.ScaleLabelFontItalic = kFalse;
        }
      }
      ax.RebuildScaleLabels = kFalse;
    }
    r.seek(s16 + 5000 * static_cast<std::size_t>(d.AxisCount));
  }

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
      o.EllipseX1 = f32();
      o.EllipseY1 = f32();
      o.EllipseX2 = f32();
      o.EllipseY2 = f32();
      o.EllipseLineColor = color();
      o.EllipseLineWidth = f32();
      o.EllipseFillOn = i16();
      o.EllipseFillColor = color();
      const std::int16_t nearest = NearestAxisForEllipse(d, k);
      o.EllipseAxis = V >= 252 ? ownerOrNearest(i16(), nearest) : nearest;
    }
  }

  fs::BinaryReader r;
  Document& d;
  int V = 0;
};

}  // namespace

bool readGraphImage(std::string_view bytes, Document& doc) {
  try {
    ImageReader(bytes, doc).read();
    return validTraceTable(doc);
  } catch (const BadFile&) {
    return false;
  }
}

FileStatus LoadGraphFile(Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages) {
  FileStatus result;
  for (;;) {
    fs::FileBytes file = fs::readFile(path);
    if (file.error != 0) {
      if (askRetryAfterFileError(messages, fs::classicFileError(file.error, path))) continue;
      result.message = std::string(kBadDataFileMessage);
      return result;
    }
    auto staged = std::make_unique<Document>(doc);
    if (!readGraphImage(file.bytes, *staged)) {
      // A damaged file has no disk-error message: the beeps, then the caller's message.
      messages.beep();
      messages.beep();
      result.message = std::string(kBadDataFileMessage);
      return result;
    }
    doc = std::move(*staged);
    result.status = 0;
    return result;
  }
}

}  // namespace lobirex::core
