// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/older_file_frame.h"

#include <cmath>
#include <filesystem>

#include "core/document_reset.h"
#include "core/graph_file.h"
#include "core/trace_table.h"
#include "engines/older_graph_files.h"

namespace lobirex::engines {

using namespace core;

namespace older {

// Resets the document through resetGraph with the older-file patterns for series 2 to 6, then sets
// up axis 1 for `kind`. The axis is shown, all four titles are on with zero offsets, the legend
// has a white background with its fill off, and the amplitude title is unrotated.
void resetForOlderFile(Document& d, AxisKind kind) {
  GraphReset how;
  how.lineTypesOf2To6 = {LineType::Dotted, LineType::LongDash, LineType::ShortDash,
                         LineType::DashDot, LineType::DashDotDot};
  // The colors of the series are not reset: the file gives those of its traces.
  how.keepLineColors = true;
  resetGraph(d, how);
  Axis& ax = d.axes[1];
  ax.AxisKind = stored(kind);
  ax.AxisShown = kTrue;
  ax.MainTitleShown = ax.SubTitleShown = ax.AngleTitleShown = ax.AmpTitleShown = kTrue;
  for (float* v :
       {&ax.MainTitleOffsetX, &ax.MainTitleOffsetY, &ax.SubTitleOffsetX, &ax.SubTitleOffsetY,
        &ax.AngleTitleOffsetX, &ax.AngleTitleOffsetY, &ax.AmpTitleOffsetX, &ax.AmpTitleOffsetY}) {
    *v = 0.0f;
  }
  ax.LegendFillOn = kFalse;
  ax.LegendFillColor = kWhite;
  ax.AmpTitleRotated = kFalse;
  // Only the fields of the chosen kind are written. A rectangular axis gets both fold flags
  // cleared. Of the polar kinds, only HalfPolar sets the half flag, so Polar clears it.
  if (kind == AxisKind::Rect) {
    ax.RectFold360 = kFalse;
    ax.RectFold180 = kFalse;
  } else {
    ax.PolarHalfFlag = kind == AxisKind::HalfPolar ? kTrue : kFalse;
  }
}

// The order is fixed: main, sub, angle and amplitude title, each read as a counted byte text.
void readTitles(fs::CheckedReader& in, Axis& ax) {
  ax.MainTitleText = in.byteText();
  ax.SubTitleText = in.byteText();
  ax.AngleTitleText = in.byteText();
  ax.AmpTitleText = in.byteText();
}

// One width and one color serve both the frame pen and the grid pen. The six text roles then come
// three times in the same order: names, sizes and colors. A name for which IsUnknownFont reports 1
// gets the fallback font.
void readCommonHeader(fs::CheckedReader& in, Axis& ax, const OfferedFonts& fonts, int gridShift) {
  ax.FrameLineWidth = ax.GridLineWidth = in.f32();
  ax.FrameLineColor = ax.GridLineColor = in.u32();
  for (std::string* name : {&ax.ScaleNumberFontName, &ax.AngleTitleFontName, &ax.AmpTitleFontName,
                            &ax.MainTitleFontName, &ax.SubTitleFontName, &ax.LegendFontName}) {
    *name = in.byteText();
    if (IsUnknownFont(fonts, *name) == 1) *name = "ＭＳ 明朝";
  }
  for (float* size : {&ax.ScaleNumberFontSize, &ax.AngleTitleFontSize, &ax.AmpTitleFontSize,
                      &ax.MainTitleFontSize, &ax.SubTitleFontSize, &ax.LegendFontSize}) {
    *size = in.f32();
  }
  for (ColorRef* c : {&ax.ScaleNumberFontColor, &ax.AngleTitleFontColor, &ax.AmpTitleFontColor,
                      &ax.MainTitleFontColor, &ax.SubTitleFontColor, &ax.LegendFontColor}) {
    *c = in.u32();
  }
  ax.AngleDecimals = in.i16();
  ax.AmpDecimals = in.i16();
  // The shift is added in int, so it cannot wrap. For example, a stored 32765 with shift 4 gives
  // 32769, which is over the 16-bit range, and the file is refused. The polar formats pass 4 and
  // the rectangular one passes 0.
  const int grid = in.i16() + gridShift;
  if (grid > 32767) throw fs::BadFile{};
  ax.AxisGridStyle = static_cast<std::int16_t>(grid);
  // Four bytes between the grid style and the legend block are passed over unread.
  in.skip(4);
  ax.LegendShown = in.i16();
  ax.LegendPosition = in.i16();
  const std::int16_t frame = in.i16();
  // Both 1 and -1 turn into kTrue. Any other stored value is kept as it stands.
  ax.LegendFrameOn = frame == 1 || frame == -1 ? kTrue : frame;
  ax.LegendLineLength = in.f32();
  ax.LegendFrameWidth = in.f32();
  ax.LegendFrameColor = in.u32();
}

// Reads from fixed offsets, not from where the header stopped. readOlderGraphImage has already
// refused a header that ran past the limit-line area.
void readSpecLinesAndTraces(fs::CheckedReader& in, Document& d, std::int16_t marker) {
  Axis& ax = d.axes[1];
  in.seek(kLimitLineArea);
  const std::int16_t lines = in.i16();
  // Only a count of 1 to 30 is read as a block. Any other count, including 0 or a negative one,
  // reads nothing more here. It gives no limit lines, a black solid 0.3 style for set 1, and limit
  // lines drawn on the axis.
  if (lines >= 1 && lines <= 30) {
    d.SpecLineCount = lines;
    // Lines are numbered from 1. The file has no set or delta fields, so each line joins set 1
    // with zero deltas.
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
    LimitLineSetting& s1 = d.specLineSets[1];
    s1.SpecLineSetColor = in.u32();
    s1.SpecLineSetType = in.i16();
    s1.SpecLineSetWidth = in.f32();
    ax.SpecLinesOnAxis = in.i16();
    // Only set 1 comes from the file; sets 2 and 3 get fixed short-dash and dotted black styles.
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
  // poolNext is the next free pool slot, and slot 0 goes unused. A poolNext of 1 therefore means
  // an empty pool, and anything below 1 is refused.
  if (traces < 0 || traces > kMaxTraces || poolNext < 1) throw fs::BadFile{};
  d.TraceCount = traces;
  d.PoolNext = poolNext;
  // Every record is cleared, so records past `traces` keep nothing of the earlier document.
  for (auto& t : d.traces) t = TraceRecord{};
  for (int i = 1; i <= traces; ++i) {
    SeriesStyle& s = d.series[static_cast<std::size_t>(i)];
    TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
    s.SeriesLineColor = in.u32();
    s.SeriesLineType = in.i16();
    s.SeriesLineWidth = in.f32();
    t.TraceStart = in.i16();
    t.TracePoints = in.i16();
    // A trace must stay inside slots 1 to poolNext-1. With poolNext 11, start 5 and 6 points end
    // at slot 10 and pass (5+6=11). With 7 points the trace is refused.
    if (t.TracePoints < 0 || t.TraceStart < 1 || t.TraceStart + t.TracePoints > poolNext) {
      throw fs::BadFile{};
    }
    // The legend entry of trace i is stored with the trace. The entries marker below may overwrite
    // it.
    LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(i)];
    e.LegendEntryText = in.byteText();
    e.LegendEntryShown = in.i16();
    t.TraceFile = in.byteText();
    t.TraceAngleOffset = in.f32();
    t.TraceAmpOffset = in.f32();
    t.TraceAngleCol = in.i16();
    t.TraceAmpCol = in.i16();
  }
  // Slot 0 stays zero. Points follow as angle/amplitude float pairs for slots 1 to poolNext-1.
  d.PoolAngle.assign(static_cast<std::size_t>(poolNext), 0.0f);
  d.PoolAmp.assign(static_cast<std::size_t>(poolNext), 0.0f);
  for (std::size_t p = 1; p < static_cast<std::size_t>(poolNext); ++p) {
    d.PoolAngle[p] = in.f32();
    d.PoolAmp[p] = in.f32();
  }
  // Without the entries marker, the legend count follows the trace count. With kMarkerEntries, a
  // count and list after the points replace the count and the first entries.
  ax.LegendCount = traces;
  if (marker == kMarkerEntries) {
    const std::int16_t entries = in.i16();
    if (entries < 0 || entries > kMaxLegendEntries) throw fs::BadFile{};
    ax.LegendCount = entries;
    for (int k = 1; k <= entries; ++k) {
      LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      e.LegendEntryText = in.byteText();
      e.LegendEntryShown = in.i16();
    }
  }
  ax.RebuildScaleLabels = kTrue;
}

// Most values are fixed. The head length is the arc of 2 degrees on the circle, so the radius must
// already be read. For example, radius 45 gives 45·2·π/180 ≈ 1.571.
void setDefaultDirArrow(Axis& ax) {
  ax.PolarDirArrowStartLen = 0.1f;
  ax.PolarDirArrowArc = 5.0f;
  ax.PolarDirArrowColor = kBlack;
  ax.PolarDirArrowWidth = 0.3f;
  ax.PolarDirArrowHeadLen =
      static_cast<float>(static_cast<double>(ax.PolarRadius) * 2.0 * 3.141593 / 180.0);
  ax.PolarDirArrowHeadAngle = 40.0f;
}

// The steps are checked only after the whole block is read. A bad one throws BadFile, and
// readOlderGraphImage turns that into false.
void readPolarScale(fs::CheckedReader& in, Axis& ax, bool withScaleNumberPos) {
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

// Rejects NaN, both infinities and both signed zeros.
void requireStep(float step) {
  if (!std::isfinite(step) || step == 0.0f) throw fs::BadFile{};
}

}  // namespace older

// Files longer than the largest possible older file are refused before any reading. Each kind
// resets `doc` and reads its header, which yields the marker that decides the legend-entry tail. A
// BadFile thrown anywhere returns false with `doc` half written, which is why only a staged copy
// is passed in.
bool readOlderGraphImage(OlderFileKind kind, std::string_view bytes, Document& doc,
                         const OfferedFonts& fonts) {
  try {
    if (bytes.size() > older::kMaxOlderFileBytes) return false;
    fs::CheckedReader in(bytes);
    std::int16_t marker = 0;
    switch (kind) {
      case OlderFileKind::Rect:
        older::resetForOlderFile(doc, AxisKind::Rect);
        marker = older::readRectHeader(in, doc.axes[1], fonts);
        break;
      case OlderFileKind::Polar:
        older::resetForOlderFile(doc, AxisKind::Polar);
        marker = older::readPolarHeader(in, doc.axes[1], fonts);
        break;
      case OlderFileKind::HalfPolar:
        older::resetForOlderFile(doc, AxisKind::HalfPolar);
        marker = older::readHalfPolarHeader(in, doc.axes[1], fonts);
        break;
    }
    // A header running into the limit-line area overlaps it: the file is damaged.
    if (in.pos() > older::kLimitLineArea) return false;
    older::readSpecLinesAndTraces(in, doc, marker);
    // A complete read still fails unless the trace table checks out.
    return validTraceTable(doc);
  } catch (const fs::BadFile&) {
    return false;
  }
}

namespace older {

// The result starts with the bad-data-file message. That result is returned when the path is not
// found, after two beeps and a message box. Otherwise loadStaged is given the size limit and a
// parser that fills its staged document.
FileStatus loadOlderFile(OlderFileKind kind, Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages, const OfferedFonts& fonts) {
  FileStatus result;
  result.message = std::string(kBadDataFileMessage);
  std::error_code ec;
  // With an error_code, exists reports failure as false instead of throwing, so a path that cannot
  // be checked also shows the not-found box.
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
  return loadStaged(doc, path, messages, older::kMaxOlderFileBytes,
                    [&](std::string_view bytes, Document& staged) {
                      return readOlderGraphImage(kind, bytes, staged, fonts);
                    });
}

}  // namespace older
}  // namespace lobirex::engines
