// SPDX-License-Identifier: GPL-3.0-or-later
// The data cursor: a click on the page that picks nothing asks which plotted value lies under
// the pointer. The search finds the nearest trace point, else the nearest sampled point of a
// limit line, else of its mirrored copy, each only within the catch radius on the screen;
// else it names the axis whose body was hit. The arrow keys then step the cursor along its
// trace or line (data_cursor_keys.h). Everything here is a pure function of the document and
// the view; the window draws the mark and shows the text it is given.
#pragma once

#include <cstdint>
#include <string>

#include "core/document.h"
#include "core/page_hits.h"
#include "core/page_view.h"
#include "editing/page_marks.h"
#include "editing/page_state.h"

namespace lobirex::editing {

// The catch radius of the search, in window units (1/1440 inch), and the radius of the
// circle a polar mark draws round its point.
inline constexpr double kCursorCatchUnits = 100.0;
inline constexpr std::int32_t kCursorCircleUnits = 50;

// The mark of a point, in page mm: on a rectangular axis a cross-hair through the point that
// spans the frame; on a polar kind the radius line from the centre to the outer circle in the
// point's direction and a circle round the point.
struct CursorMark {
  enum class Shape : std::uint8_t { None, CrossHair, Radius };
  Shape shape = Shape::None;
  double x = 0.0;  // the point
  double y = 0.0;
  // Cross-hair: the frame.
  double left = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double top = 0.0;
  // Radius: the centre and the outer end of the radius line.
  double centerX = 0.0;
  double centerY = 0.0;
  double outerX = 0.0;
  double outerY = 0.0;
};

enum class CursorStage : std::uint8_t {
  TracePoint,       // a trace point was found
  LimitLinePoint,   // a sampled point of a limit line
  MirrorLinePoint,  // a point of a line's mirrored copy
  AxisBody,         // no point: the click lies in the body of axis `axis`
  Nothing,          // no point and no axis body
};

// What one click found.
struct CursorSearch {
  CursorStage stage = CursorStage::Nothing;
  std::string status;  // the status bar's text, empty when nothing was found
  int axis = 0;        // the point's axis, or the body's in AxisBody
  int series = 0;      // TracePoint
  int trace = 0;       // TracePoint
  int line = 0;        // LimitLinePoint, MirrorLinePoint
  int point = 0;
  double angle = 0.0;  // the values as shown (a mirrored angle on a mirrored copy)
  double amp = 0.0;
  CursorMark mark;
  std::int16_t rightIsNext = 0;
  // The axis of the last candidate that became the best in any stage that ran, 0 when none
  // did: the cursor's axis follows it even when that stage failed in the end.
  int lastBestAxis = 0;
  // What the axis loops leave in the page editor's PickAxis: AxisCount + 1, or the axis
  // whose body was hit.
  int pickAxis = 0;
};

// The four stages for a click at page point (pressX, pressY) mm; the axis bodies are where
// the screen last drew them (`hits`).
CursorSearch searchDataCursor(const core::Document& doc, const core::PageHits& hits,
                              const core::PageView& view, float pressX, float pressY);

// The cursor state after a search.
void applyCursorSearch(const CursorSearch& found, DataCursor& cursor);

// The readout and the mark of the cursor at its point, as a key shows it: the mark is held
// inside the axis, the readout keeps the true values. No mark for values that are not
// finite or an axis that cannot map them.
struct CursorReadout {
  std::string status;
  CursorMark mark;
};
CursorReadout showDataCursor(const core::Document& doc, const DataCursor& cursor);

// Whether everything the cursor names is still there: its axis, trace, series and point, or
// its line and sample. The keys drop a cursor that fails this before reading anything.
bool isCursorCurrent(const core::Document& doc, const DataCursor& cursor);

// The status texts.
std::string traceReadout(int trace, int point, double angle, double amp);
std::string limitLineReadout(int line, int point, double angle, double amp, bool mirrored);
std::string axisReadout(int axis);

// The mark in window units (1/1440 inch from the drawing area's top-left corner, y down).
struct WindowMark {
  CursorMark::Shape shape = CursorMark::Shape::None;
  WindowPoint from1;  // first line: the vertical line of a cross-hair, or the radius line
  WindowPoint to1;
  WindowPoint from2;  // cross-hair: the horizontal line
  WindowPoint to2;
  WindowPoint center;  // radius mark: the circle round the point
  float radius = static_cast<float>(kCursorCircleUnits);
};
WindowMark markInWindow(const CursorMark& mark, const core::PageView& view);

// Draws the mark: solid red lines one pixel wide, and the circle of a polar mark.
void drawCursorMark(MarkPainter& marks, const WindowMark& mark);

}  // namespace lobirex::editing
