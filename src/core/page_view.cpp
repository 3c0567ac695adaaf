// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/gdi_selection.h"
#include "platform/text/numbers.h"

namespace lobirex::core {

// Width and height keep their sign, so corners given right to left or top to bottom give a
// negative size, which mirrors the mapping in toDeviceX and toDeviceY.
void SetWorldWindow(PageView& view, float x1, float y1, float x2, float y2) {
  view.ViewOriginX = x1;
  view.ViewOriginY = y1;
  view.ViewWidthMm = x2 - x1;
  view.ViewHeightMm = y2 - y1;
}

PageBox PageBox::between(float x1, float y1, float x2, float y2) {
  return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

// Compares the bounding box of the two points with this box, edges included, so a segment that
// only touches an edge counts as meeting.
bool PageBox::meets(float x1, float y1, float x2, float y2) const {
  return std::max(x1, x2) >= left && std::min(x1, x2) <= right && std::max(y1, y2) >= bottom &&
         std::min(y1, y2) <= top;
}

std::optional<PageBox> PageBox::intersected(const PageBox& other) const {
  const PageBox box{std::max(left, other.left), std::min(right, other.right),
                    std::max(bottom, other.bottom), std::min(top, other.top)};
  // The negated comparisons also reject a NaN side; boxes that only touch give a box of zero
  // width, e.g. 0..10 and 10..20 give 10..10.
  if (!(box.left <= box.right) || !(box.bottom <= box.top)) return std::nullopt;
  return box;
}

std::optional<std::pair<double, double>> PageBox::passage(float ax, float ay, float bx,
                                                          float by) const {
  const double dx = static_cast<double>(bx) - ax;
  const double dy = static_cast<double>(by) - ay;
  double t0 = 0.0;
  double t1 = 1.0;
  auto edge = [&](double q, double r) {  // q * t <= r keeps the point on the inner side
    // A segment parallel to this edge lies wholly inside or wholly outside it.
    if (q == 0.0) return r >= 0.0;
    const double t = r / q;
    if (q < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    return t0 <= t1;
  };
  // The chain stops at the first edge that empties the range.
  if (edge(-dx, ax - static_cast<double>(left)) && edge(dx, static_cast<double>(right) - ax) &&
      edge(-dy, ay - static_cast<double>(bottom)) && edge(dy, static_cast<double>(top) - ay)) {
    return std::pair{t0, t1};
  }
  return std::nullopt;
}

// Goes through between, so the negative heights of a mirrored window still give bottom <= top.
PageBox pageWindowOf(const PageView& view) {
  return PageBox::between(view.ViewOriginX, view.ViewOriginY, view.ViewOriginX + view.ViewWidthMm,
                          view.ViewOriginY + view.ViewHeightMm);
}

float viewUnitsPerMm(const PageView& view) {
  return std::fabs(view.ViewScreenWidth) / std::fabs(view.ViewWidthMm);
}

float toDeviceX(const PageView& view, float x) {
  return view.ViewScreenLeft + (x - view.ViewOriginX) * view.ViewScreenWidth / view.ViewWidthMm;
}

float toDeviceY(const PageView& view, float y) {
  return view.ViewScreenTop + (y - view.ViewOriginY) * view.ViewScreenHeight / view.ViewHeightMm;
}

gdi::Point toDevicePoint(const PageView& view, float x, float y) {
  return {text::roundToDevice(toDeviceX(view, x)), text::roundToDevice(toDeviceY(view, y))};
}

// This divides by the view rectangle's size, so a zero width or height gives an infinite or NaN
// position.
float toPageX(const PageView& view, float sx) {
  return view.ViewOriginX + (sx - view.ViewScreenLeft) * view.ViewWidthMm / view.ViewScreenWidth;
}

float toPageY(const PageView& view, float sy) {
  return view.ViewOriginY + (sy - view.ViewScreenTop) * view.ViewHeightMm / view.ViewScreenHeight;
}

bool hasDrawArea(const PageView& view) {
  return view.DrawAreaWidth >= 1.0f && view.DrawAreaHeight >= 1.0f;
}

bool isUsableExtent(const GraphExtents& box) {
  const float dx = box.ExtentMaxX - box.ExtentMinX;
  const float dy = box.ExtentMaxY - box.ExtentMinY;
  // Infinite or NaN sides from overflowing extents are rejected here.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  // Nothing met leaves the start values (a negative size); a single point has no size.
  return dx >= 0.0f && dy >= 0.0f && (dx > 0.0f || dy > 0.0f);
}

// The page bottom maps to the drawing area's lower edge. With a toolbar of 500 and an area 8000
// high, ViewScreenTop is 8500 and the page top lands at 500.
void setMainViewRect(PageView& view) {
  view.ViewScreenLeft = 0.0f;
  view.ViewScreenTop = view.ToolbarHeight + view.DrawAreaHeight;
  view.ViewScreenWidth = view.DrawAreaWidth;
  view.ViewScreenHeight = -view.DrawAreaHeight;
}

// Modes 3..9 index the table, so 3 gives 25 and 9 gives 400. Mode 10 reads the stored percent;
// every other mode gives 0.
int zoomPercentOf(const PageView& view, std::int16_t mode) {
  static constexpr int kFixed[] = {25, 50, 75, 100, 150, 200, 400};
  if (mode >= 3 && mode <= 9) return kFixed[mode - 3];
  if (mode == kZoomPercentN) return view.ZoomPercent;
  return 0;
}

namespace {

// Works per axis, once the view exceeds the paper plus both margins less 1 mm. A paper 210 mm wide
// with 20 mm margins is centred once the view is wider than 249 mm.
void centerWideViewOnPaper(PageView& view, float paperW, float paperH) {
  if (2.0f * view.PageMarginMm + paperW - view.ViewWidthMm < 1.0f)
    view.ViewOriginX = paperW / 2.0f - view.ViewWidthMm / 2.0f;
  if (2.0f * view.PageMarginMm + paperH - view.ViewHeightMm < 1.0f)
    view.ViewOriginY = paperH / 2.0f - view.ViewHeightMm / 2.0f;
}

// Y divides by the negative ViewScreenHeight, so a positive page height stores a negative
// ViewScaleY, the sign hasUsableScale requires.
void storeScale(PageView& view) {
  view.ViewScaleX = view.ViewWidthMm / view.DrawAreaWidth;
  view.ViewScaleY = view.ViewHeightMm / view.ViewScreenHeight;
}

// The zero defaults fail this test, so the first keep request falls back to the whole paper.
bool hasUsableScale(const PageView& view) {
  return std::isfinite(view.ViewScaleX) && std::isfinite(view.ViewScaleY) &&
         view.ViewScaleX > 0.0f && view.ViewScaleY < 0.0f;
}

void wholeGraph(PageView& view, const GraphExtents& e) {
  const float dx = e.ExtentMaxX - e.ExtentMinX;
  const float dy = e.ExtentMaxY - e.ExtentMinY;
  const float w = view.DrawAreaWidth;
  const float h = view.DrawAreaHeight;
  float x0, x1, y0, y1;
  // Pads the axis that fills more of the area by 5 % on each side, and gives the other axis the
  // same millimetres per unit around its centre. For example, an extent of 100 x 20 mm in 10000 x
  // 5000 units pads x to 110 mm, and y becomes 55 mm.
  if (std::fabs(dx / w) > std::fabs(dy / h)) {
    x0 = e.ExtentMinX - 0.05f * dx;
    x1 = e.ExtentMaxX + 0.05f * dx;
    const float half = (x1 - x0) / 2.0f * h / w;
    const float cy = (e.ExtentMinY + e.ExtentMaxY) / 2.0f;
    y0 = cy - half;
    y1 = cy + half;
  } else {
    y0 = e.ExtentMinY - 0.05f * dy;
    y1 = e.ExtentMaxY + 0.05f * dy;
    const float half = (y1 - y0) / 2.0f * w / h;
    const float cx = (e.ExtentMinX + e.ExtentMaxX) / 2.0f;
    x0 = cx - half;
    x1 = cx + half;
  }
  view.ViewOriginX = x0;
  view.ViewOriginY = y0;
  view.ViewWidthMm = x1 - x0;
  view.ViewHeightMm = y1 - y0;
}

void wholePaper(PageView& view, float paperW, float paperH) {
  // The tighter axis decides, and the division by 0.9 leaves the paper 90 % of it. For example, A4
  // (210 x 297) in 10000 x 8000 units gives s = 0.04125 and a window of 412.5 x 330 mm.
  const float s = std::max(paperW / view.DrawAreaWidth, paperH / view.DrawAreaHeight) / 0.9f;
  view.ViewWidthMm = s * view.DrawAreaWidth;
  view.ViewHeightMm = s * view.DrawAreaHeight;
  view.ViewOriginX = paperW / 2.0f - view.ViewWidthMm / 2.0f;
  view.ViewOriginY = paperH / 2.0f - view.ViewHeightMm / 2.0f;
}

}  // namespace

std::int16_t computeMainView(PageView& view, float paperW, float paperH, std::int16_t zoomRequest,
                             const GraphExtents& measured) {
  std::int16_t mode = zoomRequest <= 0 ? kZoomKeep : zoomRequest;
  if (mode > kZoomPercentN) mode = kZoomKeep;
  // Nothing drawn (or a single point) gives no window to fit; a keep mode before any
  // scale was set has none to keep. Both show the whole paper instead.
  if (mode == kZoomWholeGraph && !isUsableExtent(measured)) mode = kZoomWholePaper;
  if (mode == kZoomKeep && !hasUsableScale(view)) mode = kZoomWholePaper;

  // The centre comes from the window before it is replaced, so the percent and keep modes zoom
  // about the current centre.
  const float cx = view.ViewOriginX + view.ViewWidthMm / 2.0f;
  const float cy = view.ViewOriginY + view.ViewHeightMm / 2.0f;
  // This must come first: the keep branch reads the ViewScreenHeight set here.
  setMainViewRect(view);

  if (mode == kZoomWholeGraph) {
    wholeGraph(view, measured);
  } else if (mode == kZoomWholePaper) {
    wholePaper(view, paperW, paperH);
  } else if (mode >= 3) {
    const float p = static_cast<float>(zoomPercentOf(view, mode));
    // At 100 %, an area 11340 units wide shows 200 mm; at 200 %, it shows 100 mm.
    view.ViewWidthMm = view.DrawAreaWidth / kScreenUnitsPerMm * 100.0f / p;
    view.ViewHeightMm = view.DrawAreaHeight / kScreenUnitsPerMm * 100.0f / p;
    view.ViewOriginX = cx - view.ViewWidthMm / 2.0f;
    view.ViewOriginY = cy - view.ViewHeightMm / 2.0f;
  } else {
    // Reuses the stored millimetres per unit, so resizing the window shows more or less paper at
    // the same scale.
    view.ViewWidthMm = view.ViewScaleX * view.DrawAreaWidth;
    view.ViewHeightMm = view.ViewScaleY * view.ViewScreenHeight;
    view.ViewOriginX = cx - view.ViewWidthMm / 2.0f;
    view.ViewOriginY = cy - view.ViewHeightMm / 2.0f;
  }

  // Keep mode leaves the stored scale as it was.
  if (mode != kZoomKeep) storeScale(view);
  if (mode != kZoomWholeGraph && mode != kZoomWholePaper)
    centerWideViewOnPaper(view, paperW, paperH);
  return mode;
}

void setScreenPaperViewRect(PageView& view, float paperW, float paperH) {
  const float w = view.DrawAreaWidth;
  const float h = view.DrawAreaHeight;
  // For example, A4 in 10000 x 8000 takes the else branch: the height is -7200, the width about
  // 5091, the left edge about 2455 and the top 7600.
  if (paperW / w > paperH / h) {
    view.ViewScreenWidth = 0.9f * w;
    view.ViewScreenHeight = -paperH * view.ViewScreenWidth / paperW;
  } else {
    view.ViewScreenHeight = -0.9f * h;
    view.ViewScreenWidth = -view.ViewScreenHeight * paperW / paperH;
  }
  view.ViewScreenLeft = (w - view.ViewScreenWidth) / 2.0f;
  view.ViewScreenTop = (h - view.ViewScreenHeight) / 2.0f;
}

// The origin is the lower left of the printable area, with y turned upward by the negative height.
void setPrinterViewRect(PageView& view, float printableWidth, float printableHeight) {
  view.ViewScreenLeft = 0.0f;
  view.ViewScreenWidth = printableWidth;
  view.ViewScreenTop = printableHeight;
  view.ViewScreenHeight = -printableHeight;
}

void setMetafileViewRect(PageView& view, float dx, float dy, float unitsPerMm) {
  view.ViewScreenLeft = 0.0f;
  // The factor 1.1 is the extent plus 5 % on each side; the caller sets the page window to match.
  view.ViewScreenTop = dy * 1.1f * unitsPerMm;
  view.ViewScreenWidth = dx * 1.1f * unitsPerMm;
  view.ViewScreenHeight = -dy * 1.1f * unitsPerMm;
}

gdi::Size metafileWindowExt(float dx, float dy, float unitsPerMm) {
  // Rounds the same products as setMetafileViewRect, so the extent matches its rectangle.
  return {text::roundToDevice(dx * 1.1f * unitsPerMm), text::roundToDevice(dy * 1.1f * unitsPerMm)};
}

}  // namespace lobirex::core
