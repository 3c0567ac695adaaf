// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/older_file_frame.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "core/graph_file.h"
#include "core/trace_table.h"
#include "engines/older_graph_files.h"
#include "platform/fs/file_errors.h"
#include "platform/fs/files.h"

namespace lobirex::engines {

using namespace core;

namespace older {

void FieldReader::check() const {
  if (r.failed()) throw BadFile{};
}

std::int16_t FieldReader::i16() {
  const std::int16_t v = r.readI16();
  check();
  return v;
}

ColorRef FieldReader::color() {
  const ColorRef v = r.readU32();
  check();
  return v;
}

float FieldReader::rawF32() {
  const float v = r.readF32();
  check();
  return v;
}

float FieldReader::f32() {
  const float v = rawF32();
  if (!std::isfinite(v)) throw BadFile{};
  return v;
}

std::string FieldReader::str() {
  const std::int16_t n = i16();
  if (n < 0) throw BadFile{};
  std::string s = r.readCp932Bytes(n);
  check();
  return s;
}

void FieldReader::skip(std::size_t n) {
  r.readBytes(n);
  check();
}

void resetForOlderFile(Document& d, std::int16_t kind) {
  d.AxisCount = 1;
  Axis& ax = d.axes[1];
  ax.AxisKind = kind;
  ax.AxisShown = kTrue;
  d.CurrentAxis = 1;
  d.CurrentAxisOnly = kFalse;
  d.SpecLineSymmetric = kFalse;
  for (std::size_t k = 1; k <= kMaxSpecLines; ++k) {
    for (std::size_t a = 1; a <= kMaxAxes; ++a) d.specLines[k].SpecLineOnAxis[a] = kTrue;
  }
  ax.MainTitleShown = ax.SubTitleShown = ax.AngleTitleShown = ax.AmpTitleShown = kTrue;
  for (float* v :
       {&ax.MainTitleOffsetX, &ax.MainTitleOffsetY, &ax.SubTitleOffsetX, &ax.SubTitleOffsetY,
        &ax.AngleTitleOffsetX, &ax.AngleTitleOffsetY, &ax.AmpTitleOffsetX, &ax.AmpTitleOffsetY}) {
    *v = 0.0f;
  }
  ax.LegendFillOn = kFalse;
  ax.LegendFillColor = kWhite;
  ax.AmpTitleRotated = kFalse;
  if (kind == kAxisRect) {
    ax.RectFold360 = kFalse;
    ax.RectFold180 = kFalse;
  } else {
    ax.PolarHalfFlag = kind == kAxisHalfPolar ? kTrue : kFalse;
  }
  d.LineCount = d.RectCount = d.EllipseCount = d.TextCount = 0;
  for (int j = 1; j <= kMaxSeries; ++j) {
    SeriesStyle& s = d.series[static_cast<std::size_t>(j)];
    const ColorRef keep = s.SeriesLineColor;  // the color is not reset
    s = defaultSeriesStyle(j);
    s.SeriesLineType = kLineSolid;
    s.SeriesMarkerType = kMarkerNone;
    s.SeriesLineColor = keep;
  }
  const std::int16_t types[] = {kLineDotted, kLineLongDash, kLineShortDash, kLineDashDot,
                                kLineDashDotDot};
  for (int j = 2; j <= 6; ++j) {
    d.series[static_cast<std::size_t>(j)].SeriesLineType = types[j - 2];
  }
  d.linePattern() = LinePattern{};
  d.analysisSettings() = AnalysisSettings{};
}

void readTitles(FieldReader& in, Axis& ax) {
  ax.MainTitleText = in.str();
  ax.SubTitleText = in.str();
  ax.AngleTitleText = in.str();
  ax.AmpTitleText = in.str();
}

void readCommonHeader(FieldReader& in, Axis& ax, const OfferedFonts& fonts, int gridShift) {
  ax.FrameLineWidth = ax.GridLineWidth = in.f32();
  ax.FrameLineColor = ax.GridLineColor = in.color();
  for (std::string* name : {&ax.ScaleNumberFontName, &ax.AngleTitleFontName, &ax.AmpTitleFontName,
                            &ax.MainTitleFontName, &ax.SubTitleFontName, &ax.LegendFontName}) {
    *name = in.str();
    if (IsUnknownFont(fonts, *name) == 1) *name = "ＭＳ 明朝";
  }
  for (float* size : {&ax.ScaleNumberFontSize, &ax.AngleTitleFontSize, &ax.AmpTitleFontSize,
                      &ax.MainTitleFontSize, &ax.SubTitleFontSize, &ax.LegendFontSize}) {
    *size = in.f32();
  }
  for (ColorRef* c : {&ax.ScaleNumberFontColor, &ax.AngleTitleFontColor, &ax.AmpTitleFontColor,
                      &ax.MainTitleFontColor, &ax.SubTitleFontColor, &ax.LegendFontColor}) {
    *c = in.color();
  }
  ax.AngleDecimals = in.i16();
  ax.AmpDecimals = in.i16();
  const int grid = in.i16() + gridShift;
  if (grid > 32767) throw BadFile{};
  ax.AxisGridStyle = static_cast<std::int16_t>(grid);
  in.skip(4);
  ax.LegendShown = in.i16();
  ax.LegendPosition = in.i16();
  const std::int16_t frame = in.i16();
  ax.LegendFrameOn = frame == 1 || frame == -1 ? kTrue : frame;
  ax.LegendLineLength = in.f32();
  ax.LegendFrameWidth = in.f32();
  ax.LegendFrameColor = in.color();
}

void readSpecLinesAndTraces(FieldReader& in, Document& d, std::int16_t marker) {
  Axis& ax = d.axes[1];
  in.seek(kSpecLineArea);
  const std::int16_t lines = in.i16();
  if (lines >= 1 && lines <= 30) {
    d.SpecLineCount = lines;
    for (int k = 1; k <= lines; ++k) {
      SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      l.SpecLineFunc = in.i16();
      l.SpecLineX1 = in.f32();
      l.SpecLineX2 = in.f32();
      l.SpecLineA = in.f32();
      l.SpecLineB = in.f32();
      l.SpecLineCont = in.i16();
      l.SpecLineShown = in.i16();
      l.SpecLineSetNo = 1;
      l.SpecLineDeltaA = 0.0f;
      l.SpecLineDeltaR = 0.0f;
    }
    SpecLineSetting& s1 = d.specLineSets[1];
    s1.SpecLineSetColor = in.color();
    s1.SpecLineSetType = in.i16();
    s1.SpecLineSetWidth = in.f32();
    ax.SpecLinesOnAxis = in.i16();
    d.specLineSets[2] = {kBlack, kLineShortDash, 0.3f};
    d.specLineSets[3] = {kBlack, kLineDotted, 0.3f};
  } else {
    d.SpecLineCount = 0;
    d.specLineSets[1] = {kBlack, kLineSolid, 0.3f};
    ax.SpecLinesOnAxis = kTrue;
  }

  in.seek(kTraceArea);
  const std::int16_t traces = in.i16();
  const std::int16_t poolNext = in.i16();
  if (traces < 0 || traces > kMaxTraces || poolNext < 1) throw BadFile{};
  d.TraceCount = traces;
  d.PoolNext = poolNext;
  for (auto& t : d.traces) t = TraceRecord{};
  for (int i = 1; i <= traces; ++i) {
    SeriesStyle& s = d.series[static_cast<std::size_t>(i)];
    TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
    s.SeriesLineColor = in.color();
    s.SeriesLineType = in.i16();
    s.SeriesLineWidth = in.f32();
    t.TraceStart = in.i16();
    t.TracePoints = in.i16();
    if (t.TracePoints < 0 || t.TraceStart < 1 || t.TraceStart + t.TracePoints > poolNext) {
      throw BadFile{};
    }
    LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(i)];
    e.LegendEntryText = in.str();
    e.LegendEntryShown = in.i16();
    t.TraceFile = in.str();
    t.TraceAngleOffset = in.f32();
    t.TraceAmpOffset = in.f32();
    t.TraceAngleCol = in.i16();
    t.TraceAmpCol = in.i16();
  }
  d.PoolAngle.assign(static_cast<std::size_t>(poolNext), 0.0f);
  d.PoolAmp.assign(static_cast<std::size_t>(poolNext), 0.0f);
  for (std::size_t p = 1; p < static_cast<std::size_t>(poolNext); ++p) {
    d.PoolAngle[p] = in.f32();
    d.PoolAmp[p] = in.f32();
  }
  ax.LegendCount = traces;
  if (marker == kMarkerEntries) {
    const std::int16_t entries = in.i16();
    if (entries < 0 || entries > kMaxLegendEntries) throw BadFile{};
    ax.LegendCount = entries;
    for (int k = 1; k <= entries; ++k) {
      LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      e.LegendEntryText = in.str();
      e.LegendEntryShown = in.i16();
    }
  }
  ax.RebuildScaleLabels = kTrue;
}

void setDefaultDirArrow(Axis& ax) {
  ax.PolarDirArrowStartLen = 0.1f;
  ax.PolarDirArrowArc = 5.0f;
  ax.PolarDirArrowColor = kBlack;
  ax.PolarDirArrowWidth = 0.3f;
  ax.PolarDirArrowHeadLen =
      static_cast<float>(static_cast<double>(ax.PolarRadius) * 2.0 * 3.141593 / 180.0);
  ax.PolarDirArrowHeadAngle = 40.0f;
}

void readPolarScale(FieldReader& in, Axis& ax, bool withScaleNumberPos) {
  ax.PolarAmpOuter = in.f32();
  ax.PolarAmpCenter = in.f32();
  ax.PolarAmpStep = in.f32();
  ax.PolarAmpMinorStep = in.f32();
  if (withScaleNumberPos) ax.PolarScaleNumberPos = in.i16();
  ax.PolarTopAngle = in.f32();
  ax.PolarAngleStep = in.f32();
  ax.PolarAngleMinorStep = in.f32();
  ax.PolarDirection = in.i16();
  ax.PolarAngleLabelMode = in.i16();
  ax.PolarRadius = in.f32();
  ax.PolarCenterX = in.f32();
  ax.PolarCenterY = in.f32();
  for (float step :
       {ax.PolarAmpStep, ax.PolarAmpMinorStep, ax.PolarAngleStep, ax.PolarAngleMinorStep}) {
    requireStep(step);
  }
}

void requireStep(float step) {
  if (!std::isfinite(step) || step == 0.0f) throw BadFile{};
}

}  // namespace older

bool readOlderGraphImage(OlderFileKind kind, std::string_view bytes, Document& doc,
                         const OfferedFonts& fonts) {
  try {
    older::FieldReader in(bytes);
    switch (kind) {
      case OlderFileKind::Rect:
        older::resetForOlderFile(doc, kAxisRect);
        older::readSpecLinesAndTraces(in, doc, older::readRectHeader(in, doc.axes[1], fonts));
        break;
      case OlderFileKind::Polar:
        older::resetForOlderFile(doc, kAxisPolar);
        older::readSpecLinesAndTraces(in, doc, older::readPolarHeader(in, doc.axes[1], fonts));
        break;
      case OlderFileKind::HalfPolar:
        older::resetForOlderFile(doc, kAxisHalfPolar);
        older::readSpecLinesAndTraces(in, doc, older::readHalfPolarHeader(in, doc.axes[1], fonts));
        break;
    }
    return validTraceTable(doc);
  } catch (const older::BadFile&) {
    return false;
  }
}

namespace older {

FileStatus loadOlderFile(OlderFileKind kind, Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages, const OfferedFonts& fonts) {
  FileStatus result;
  result.message = std::string(kBadDataFileMessage);
  for (;;) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      messages.beep();
      messages.beep();
      ui::MessageRequest box;
      box.text = "ﾌｧｲﾙが見つかりません。";
      box.title = "FILE NOT FOUND";
      box.icon = ui::MsgIcon::Question;
      box.buttons = ui::MsgButtons::Ok;
      messages.show(box);
      return result;
    }
    fs::FileBytes file = fs::readFile(path);
    if (file.error != 0) {
      if (askRetryAfterFileError(messages, fs::classicFileError(file.error, path))) continue;
      return result;
    }
    auto staged = std::make_unique<Document>(doc);
    if (!readOlderGraphImage(kind, file.bytes, *staged, fonts)) {
      messages.beep();
      messages.beep();
      return result;
    }
    doc = std::move(*staged);
    result.status = 0;
    result.message.clear();
    return result;
  }
}

}  // namespace older
}  // namespace lobirex::engines
