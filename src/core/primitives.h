// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric primitives every figure of a page is drawn with, in page millimetres: lines,
// circles, arcs, rectangles, ellipses and the marker shapes on trace points. They map page
// points through the view transform to the device of the current output target and draw
// with the pen and brush selected there; in a measuring pass they draw nothing and only
// widen the extent. Also the three small math functions the drawing code uses.
#pragma once

#include <cstdint>
#include <optional>

#include "core/gdi_selection.h"
#include "core/page_view.h"
#include "core/records.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::core {

// What a primitive draws with, built once by a pass and handed to every drawer: the drawing
// state (target, measuring switch, selected tools), the window's own device (the screen
// target and the measuring font), the view transform and the document's line patterns.
// `printerText` measures text for the metafile targets, which measure as the printer would;
// without it they measure with the window's text facility at the same sizes.
struct Canvas {
  DrawingState& state;
  gdi::Device& form;
  const PageView& view;
  const LinePattern& pattern;
  const gdi::TextMeasurer* printerText = nullptr;

  // Device units per page millimetre of the view.
  float k() const { return viewUnitsPerMm(view); }
  // The device of the target, nullptr when nothing is drawn (a target outside 0..3).
  gdi::Device* device() const { return state.TargetDevice(form); }
  bool measuring() const { return state.measuring(); }
};

// A page point on the device, rounded to the nearest integer, halves to the even neighbour.
gdi::Point mapToDevice(const PageView& view, float x, float y);

// The smallest step the output of the pass can show, in page millimetres at the current
// view: one device pixel on the screen and the printer (at the current zoom), one logical
// unit (1/1440 inch as the picture is drawn) on a metafile. A measuring pass measures for a
// picture at full size, so its unit is the metafile's at 1:1. 0 where nothing is drawn.
float outputUnitMm(const Canvas& cv);
// The unit of the output a page point falls on: its device pixel on the screen and the
// printer, its logical point on a metafile; nullopt while measuring or where nothing is drawn.
std::optional<gdi::Point> outputUnitOf(const Canvas& cv, float x, float y);

// The part of the page the output shows, in page millimetres: the page window of the view on
// the screen (the main window's drawing area, the preview's paper) and on the printer (the
// paper), widened by a few units for the rounding to the device and the extra units a
// circle gets there. nullopt on a metafile and in a measuring pass, where everything drawn
// counts, and where nothing is drawn.
std::optional<PageBox> visibleArea(const Canvas& cv);
// The width of the pen selected on the target's device, in page millimetres as the device
// holds it (at least one unit, at most its widest pen); 0 where nothing is drawn.
float selectedPenWidthMm(const Canvas& cv);

// ---- Math (radians).
// Arc cosine, 0..pi; 0 above 0.9999 and pi below -0.9999.
float ArcCos(float x);
// Direction of (x, y) from just below -pi up to pi; a direction straight to the left gives
// -pi, and one a hair above it lies just below -pi. 0 for the null vector.
float ArcTan2(float y, float x);
// Decimal logarithm, -10 for x below 1e-10 (and for x that is not a number).
float Log10Floor(float x);

// ---- Arcs: the counter-clockwise sweep from a1 to a2 in degrees (a2 not above a1 passes
// 360, a1 = a2 is a full circle), and the number of points an arc of radius r is drawn with
// (chords of about 0.5 mm, 6 to 3601 points).
float arcSweep(float a1, float a2);
int arcPointCount(float sweepDeg, float r);

// ---- Drawing. The measuring pass widens the extent as each one says.
// Current pen, from the first point to the second; widens by both.
void DrawLine(const Canvas& cv, float x1, float y1, float x2, float y2);
// Current pen and brush; widens by the bounding box. On the screen and the enhanced
// metafile the figure is 10 device units wider and taller, as those targets always drew it.
void DrawCircle(const Canvas& cv, float cx, float cy, float r);
// Counter-clockwise from startDeg to endDeg as a styled polyline of its own pen, cut at the
// visible page window; widens by the end points and the extreme points passed. White or line
// type 0 draws nothing.
void DrawArc(const Canvas& cv, float cx, float cy, float r, float startDeg, float endDeg,
             gdi::ColorRef color, std::int16_t lineType, float widthMm);
// Current pen and brush, two opposite corners; widens by both.
void DrawRectangle(const Canvas& cv, float x1, float y1, float x2, float y2);
// Current pen and brush, corners of the bounding box; widens by both.
void DrawEllipse(const Canvas& cv, float x1, float y1, float x2, float y2);
// The marker style of the last SelectPenAndBrush centred on (x, y); widens by the centre.
// Triangles are outlines only, whatever the brush.
void DrawMarkerShape(const Canvas& cv, float x, float y);

}  // namespace lobirex::core
