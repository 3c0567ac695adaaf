// SPDX-License-Identifier: GPL-3.0-or-later
// The page view: which rectangle of the paper (page millimetres, origin lower left, y up)
// is shown in which rectangle of the output device (logical units of 1/1440 inch, y down),
// and the zoom state of the main window. Every primitive maps its points with it:
//   device x = ViewScreenLeft + (x - ViewOriginX) * ViewScreenWidth / ViewWidthMm
//   device y = ViewScreenTop + (y - ViewOriginY) * ViewScreenHeight / ViewHeightMm
// The paper size and the current-axis switches are stored with the graph and live in the
// document (PageSettings). This file holds the arithmetic only; the device side of the
// page mapping (RedrawCanvas, SetupPageMapping) is in page_pass.h.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/gdi/gdi_types.h"

namespace lobirex::core {

struct GraphExtents;

// Logical units per millimetre: the screen at 100 % and the printer and metafiles.
inline constexpr float kScreenUnitsPerMm = 56.7f;
inline constexpr float kPrinterUnitsPerMm = 56.69f;

// Zoom modes of the main window (ZoomRequest, ZoomMode).
inline constexpr std::int16_t kZoomKeep = 0;  // 0 or below
inline constexpr std::int16_t kZoomWholeGraph = 1;
inline constexpr std::int16_t kZoomWholePaper = 2;
inline constexpr std::int16_t kZoomPercentN = 10;

struct PageView {
  float PageMarginMm = 20.0f;  // margin round the paper that the view may scroll into

  // The page window.
  float ViewOriginX = 0.0f;
  float ViewOriginY = 0.0f;
  float ViewWidthMm = 1.0f;
  float ViewHeightMm = 1.0f;

  // The view rectangle on the device, logical units; its top is the edge where page
  // y = ViewOriginY lies (the bottom edge), its height negative.
  float ViewScreenLeft = 0.0f;
  float ViewScreenTop = 0.0f;
  float ViewScreenWidth = 1.0f;
  float ViewScreenHeight = -1.0f;

  // Millimetres per logical unit of the main window's view, kept for the keep mode.
  float ViewScaleX = 0.0f;
  float ViewScaleY = 0.0f;  // negative

  // The main window's drawing area in 1/1440 inch and the toolbar above it.
  float DrawAreaWidth = 0.0f;
  float DrawAreaHeight = 0.0f;
  float ToolbarHeight = 0.0f;

  std::int16_t ZoomRequest = 0;  // 1..10 apply that mode once; 0 or below keep the scale
  std::int16_t ZoomMode = 1;     // the checked zoom entry
  std::int16_t ZoomPercent = 100;
};

// A rectangle of the page in millimetres, left <= right and bottom <= top.
struct PageBox {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;

  // The box between two corners in any order.
  static PageBox between(float x1, float y1, float x2, float y2);
  bool contains(float x, float y) const {
    return left <= x && x <= right && bottom <= y && y <= top;
  }
  // True when the box round the two points meets this one.
  bool meets(float x1, float y1, float x2, float y2) const;
  PageBox widened(float by) const { return {left - by, right + by, bottom - by, top + by}; }
  // The part both boxes cover; nullopt when they do not meet.
  std::optional<PageBox> intersected(const PageBox& other) const;
  // The part of the segment from a to b within the box, as the parameters t0 <= t1 of
  // a + t (b - a) in 0..1; nullopt when the segment misses the box.
  std::optional<std::pair<double, double>> passage(float ax, float ay, float bx, float by) const;
};

// The page window of the view.
PageBox pageWindowOf(const PageView& view);

// Sets the page window to the rectangle from (x1, y1) to (x2, y2).
void SetWorldWindow(PageView& view, float x1, float y1, float x2, float y2);

// Device units per page millimetre along x (|ViewScreenWidth / ViewWidthMm|).
float viewUnitsPerMm(const PageView& view);

// The page point's device position before rounding, and after (to nearest, halves even).
float toDeviceX(const PageView& view, float x);
float toDeviceY(const PageView& view, float y);
gdi::Point toDevicePoint(const PageView& view, float x, float y);
// The inverse, device units to page millimetres.
float toPageX(const PageView& view, float sx);
float toPageY(const PageView& view, float sy);

// True while the drawing area is big enough to compute a view in (at least one unit each
// way). A minimised window has none; computing a view there divides by zero.
bool hasDrawArea(const PageView& view);

// Whether a measured extent can give a view: something was met, and it is not one point.
bool isUsableExtent(const GraphExtents& box);

// The main window's view rectangle: the drawing area below the toolbar.
void setMainViewRect(PageView& view);

// The page window of the main view for a zoom mode (ZoomRequest), with the scale it
// keeps and the re-centring of a view wider or taller than the scrollable range.
// `measured` is the extent of the whole-graph measuring pass and is read only for mode 1;
// a mode 1 whose extent is unusable, and a keep mode with no scale yet, show the whole
// paper instead. Returns the mode actually applied (0 for the keep mode).
std::int16_t computeMainView(PageView& view, float paperWidthMm, float paperHeightMm,
                             std::int16_t zoomRequest, const GraphExtents& measured);

// Percentage of zoom modes 3..10 (0 for the others).
int zoomPercentOf(const PageView& view, std::int16_t mode);

// The view rectangles of the output targets.
// Screen: the whole paper at 90 % of the drawing area, centered in it (preview, measuring).
void setScreenPaperViewRect(PageView& view, float paperWidthMm, float paperHeightMm);
// Printer: its printable area in 1/1440 inch.
void setPrinterViewRect(PageView& view, float printableWidth, float printableHeight);
// Metafiles: the measured extent (dx by dy mm) plus 5 % on each side, at full size.
// `unitsPerMm` is kPrinterUnitsPerMm, or a whole fraction of it for a Windows metafile too
// large for its 16-bit coordinates.
void setMetafileViewRect(PageView& view, float extentWidthMm, float extentHeightMm,
                         float unitsPerMm = kPrinterUnitsPerMm);
// The metafile's window extent for that rectangle (150 x 100 mm gives 9354 x 6236).
gdi::Size metafileWindowExt(float extentWidthMm, float extentHeightMm,
                            float unitsPerMm = kPrinterUnitsPerMm);

}  // namespace lobirex::core
