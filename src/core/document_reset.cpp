// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document_reset.h"

namespace lobirex::core {

void resetGraph(Document& doc, const GraphReset& how) {
  doc.AxisCount = 1;
  doc.CurrentAxis = 1;
  doc.CurrentAxisOnly = kFalse;

  for (int s = 1; s <= kMaxSeries; ++s) {
    SeriesStyle& style = doc.series[static_cast<std::size_t>(s)];
    const Colorref color = style.SeriesLineColor;
    style = defaultSeriesStyle(s);
    style.SeriesLineType = kLineSolid;
    style.SeriesMarkerType = kMarkerNone;
    if (how.keepLineColors) style.SeriesLineColor = color;
  }
  for (int s = 2; s <= 6; ++s) {
    doc.series[static_cast<std::size_t>(s)].SeriesLineType =
        how.lineTypesOf2To6[static_cast<std::size_t>(s - 2)];
  }

  doc.SpecLineCount = 0;
  doc.SpecLineSymmetric = kFalse;
  for (int a = 1; a <= kMaxAxes; ++a) doc.axes[static_cast<std::size_t>(a)].SpecLinesOnAxis = kTrue;
  for (int k = 1; k <= kMaxSpecLines; ++k) {
    auto& onAxis = doc.specLines[static_cast<std::size_t>(k)].SpecLineOnAxis;
    for (int a = 1; a <= kMaxAxes; ++a) onAxis[static_cast<std::size_t>(a)] = kTrue;
  }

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
