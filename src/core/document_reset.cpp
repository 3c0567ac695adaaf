// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document_reset.h"

namespace lobirex::core {

void resetDocument(Document& doc) {
  doc.pageSettings() = PageSettings{};
  TraceTable& traces = doc.traceTable();
  traces.TraceCount = 0;
  traces.PoolNext = 1;
  traces.traces.fill(TraceRecord{});
  traces.PoolAngle.assign(1, 0.0f);
  traces.PoolAmp.assign(1, 0.0f);
  LimitLineTable& lines = doc.specLineTable();
  lines.SpecLineCount = 0;
  lines.specLines.fill(SpecLine{});
  // Every point row of every limit line is zeroed, not only the counted lines, so no stale
  // coordinates survive.
  for (auto& points : lines.SpecLinePointX) points.fill(0.0f);
  for (auto& points : lines.SpecLinePointY) points.fill(0.0f);
  lines.SpecLineSegments = LimitLineTable::kDefaultSegments;
  doc.specLineSet() = SpecLineSet{};
  doc.drawingObjects() = DrawingObjects{};
  doc.linePattern() = LinePattern{};
  doc.analysisSettings() = AnalysisSettings{};
  doc.newAxisDefaults() = NewAxisDefaults{};
  doc.defaultDrawSettings() = DefaultDrawSettings{};
  doc.AxisCount = 0;
  // All slots, including element 0 and those above the count, go back to Axis{}.
  for (Axis& axis : doc.axes) axis = Axis{};
  doc.series = Document::defaultSeries();
  doc.GraphFileName = kUnnamedGraph;
  doc.GraphModified = kFalse;
}

void resetGraph(Document& doc, const GraphReset& how) {
  doc.AxisCount = 1;
  doc.CurrentAxis = 1;
  doc.CurrentAxisOnly = kFalse;

  for (int s = 1; s <= kMaxSeries; ++s) {
    SeriesStyle& style = doc.series[static_cast<std::size_t>(s)];
    // The color is saved before defaultSeriesStyle overwrites the whole style, so keepLineColors
    // can put it back.
    const ColorRef color = style.SeriesLineColor;
    style = defaultSeriesStyle(s);
    // Solid and unmarked whatever the defaults hold; series 1 and 7..100 stay so, and 2..6 are set
    // next.
    style.SeriesLineType = kLineSolid;
    style.SeriesMarkerType = kMarkerNone;
    if (how.keepLineColors) style.SeriesLineColor = color;
  }
  for (int s = 2; s <= 6; ++s) {
    // Series s takes element s - 2: series 2 takes element 0, series 6 takes element 4.
    doc.series[static_cast<std::size_t>(s)].SeriesLineType =
        stored(how.lineTypesOf2To6[static_cast<std::size_t>(s - 2)]);
  }

  doc.SpecLineCount = 0;
  doc.SpecLineSymmetric = kFalse;
  // The axis records are otherwise left as they are, axis 1 included, though AxisCount is now 1.
  for (int a = 1; a <= kMaxAxes; ++a) doc.axes[static_cast<std::size_t>(a)].SpecLinesOnAxis = kTrue;
  for (int k = 1; k <= kMaxLimitLines; ++k) {
    auto& onAxis = doc.specLines[static_cast<std::size_t>(k)].SpecLineOnAxis;
    for (int a = 1; a <= kMaxAxes; ++a) onAxis[static_cast<std::size_t>(a)] = kTrue;
  }

  // Only the counts drop; the records past them keep their old members.
  doc.TraceCount = 0;
  doc.PoolNext = 1;
  doc.LineCount = 0;
  doc.RectCount = 0;
  doc.EllipseCount = 0;
  doc.TextCount = 0;
  doc.linePattern() = LinePattern{};
  doc.analysisSettings() = AnalysisSettings{};
}

}  // namespace lobirex::core
