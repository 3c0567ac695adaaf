// SPDX-License-Identifier: GPL-3.0-or-later
// The graph document: every table a graph file stores, plus the defaults used to create
// axes and drawing objects. The members keep their given names and are reached directly
// (doc.AxisCount, doc.axes[a].AxisKind, doc.traces[t].TraceFile, doc.MarkerSpacing); each
// record is also reachable as a whole (doc.linePattern()) to pass or reset it.
// Owned by the application and passed by reference; a test builds as many independent
// documents as it needs. The object is a few hundred kilobytes: allocate it on the heap
// (std::make_unique<Document>()).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/axis.h"
#include "core/limits.h"
#include "core/records.h"

namespace lobirex::core {

// Page settings stored with the graph. The view transform itself is not document data.
struct PageSettings {
  std::int16_t CurrentAxis = 1;  // 1..10, 11 none
  std::int16_t CurrentAxisOnly = kFalse;
  float PaperWidthMm = 297.0f;  // replaced by the printer's page at start-up
  float PaperHeightMm = 210.0f;
};

// The name of a graph that has no file yet.
inline constexpr const char* kUnnamedGraph = "noname.lxc";

struct Document : PageSettings,
                  TraceTable,
                  LimitLineTable,
                  SpecLineSet,
                  DrawingObjects,
                  LinePattern,
                  AnalysisSettings,
                  NewAxisDefaults,
                  DefaultDrawSettings {
  // Axes 1..AxisCount; element 0 is no axis, slots above the count are stale.
  std::int16_t AxisCount = 0;
  std::array<Axis, kMaxAxes + 1> axes{};

  // Series 1..100 (element 0 unused).
  std::array<SeriesStyle, kMaxSeries + 1> series = defaultSeries();

  std::string GraphFileName = kUnnamedGraph;
  std::int16_t GraphModified = kFalse;

  PageSettings& pageSettings() { return *this; }
  TraceTable& traceTable() { return *this; }
  LimitLineTable& specLineTable() { return *this; }
  SpecLineSet& specLineSet() { return *this; }
  DrawingObjects& drawingObjects() { return *this; }
  LinePattern& linePattern() { return *this; }
  AnalysisSettings& analysisSettings() { return *this; }
  NewAxisDefaults& newAxisDefaults() { return *this; }
  DefaultDrawSettings& defaultDrawSettings() { return *this; }
  const PageSettings& pageSettings() const { return *this; }
  const TraceTable& traceTable() const { return *this; }
  const LimitLineTable& specLineTable() const { return *this; }
  const SpecLineSet& specLineSet() const { return *this; }
  const DrawingObjects& drawingObjects() const { return *this; }
  const LinePattern& linePattern() const { return *this; }
  const AnalysisSettings& analysisSettings() const { return *this; }
  const NewAxisDefaults& newAxisDefaults() const { return *this; }
  const DefaultDrawSettings& defaultDrawSettings() const { return *this; }

  static std::array<SeriesStyle, kMaxSeries + 1> defaultSeries() {
    std::array<SeriesStyle, kMaxSeries + 1> s{};
    for (int i = 0; i <= kMaxSeries; ++i) s[static_cast<std::size_t>(i)] = defaultSeriesStyle(i);
    return s;
  }
};

}  // namespace lobirex::core
