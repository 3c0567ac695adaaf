// SPDX-License-Identifier: GPL-3.0-or-later
// A polar page that makes the dash walk work hard: a circle of radius 100 mm and one dotted
// trace that zig-zags between 0 and 180 degrees at the outer level, so every segment is a
// diameter 200 mm long. The dot and gap lengths are the document's, given here; with 0.01 mm
// dots each segment holds 10,000 cycles. A page test and the dash benchmark draw it.
#pragma once

#include <memory>
#include <vector>

#include "core/document.h"
#include "core/kinds.h"
#include "support/reference_pages.h"

namespace lobirex::testing {

// `points` points; dots and gaps of `dotMm`; spaced markers every `markerSpacingMm` when
// that is above 0, else none.
inline std::unique_ptr<core::Document> zigZagDottedPage(float dotMm, std::size_t points,
                                                        float markerSpacingMm = 0.0f) {
  auto doc = engines::reference::polarPage(core::AxisKind::Polar, 297.0f, 260.0f);
  core::Axis& ax = doc->axes[1];
  ax.PolarRadius = 100.0f;
  ax.PolarCenterX = doc->PaperWidthMm / 2.0f;
  ax.PolarCenterY = doc->PaperHeightMm / 2.0f;
  ax.LegendShown = core::kFalse;
  doc->PatternDotL1 = dotMm;
  doc->PatternDotLs = dotMm;
  std::vector<float> angle, level;
  for (std::size_t i = 0; i < points; ++i) {
    angle.push_back(i % 2 == 0 ? 0.0f : 180.0f);
    level.push_back(ax.PolarAmpOuter);
  }
  engines::reference::plotting::addSeries(*doc, angle, level, gdi::rgb(0, 0, 200),
                                          core::kLineDotted, "Zig-zag");
  if (markerSpacingMm > 0.0f) {
    core::SeriesStyle& st = doc->series[1];
    st.SeriesMarkerType = core::kMarkerCircle;
    st.SeriesMarkerSize = 1.0f;
    st.SeriesSameInterval = core::kTrue;
    doc->MarkerSpacing = markerSpacingMm;
  }
  return doc;
}

}  // namespace lobirex::testing
