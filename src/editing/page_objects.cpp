// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/page_objects.h"

namespace lobirex::editing {

// Maps element numbers 2 to 7, as stored in PickedElement, onto the axis's hit rectangles: angle
// title, amplitude title, main title, subtitle, legend and direction arrow.
const core::HitRect* elementRect(const core::AxisHitRects& axis, int element) {
  switch (element) {
    case 2:
      return &axis.AngleTitleHitRect;
    case 3:
      return &axis.AmpTitleHitRect;
    case 4:
      return &axis.MainTitleHitRect;
    case 5:
      return &axis.SubTitleHitRect;
    case 6:
      return &axis.LegendHitRect;
    case 7:
      return &axis.DirArrowHitRect;
    default:
      return nullptr;
  }
}

BoxFields boxAt(core::Document& d, const BoxKind& k, int i) {
  // Any kind other than kRect is read from the ellipse table. The fields are references, so
  // writing through them changes the document.
  if (k.kind == kRect) {
    core::RectObject& r = d.rects[at(i)];
    return {r.RectX1,        r.RectY1,     r.RectX2,        r.RectY2,  r.RectLineColor,
            r.RectLineWidth, r.RectFillOn, r.RectFillColor, r.RectAxis};
  }
  core::EllipseObject& e = d.ellipses[at(i)];
  return {e.EllipseX1,        e.EllipseY1,     e.EllipseX2,        e.EllipseY2,  e.EllipseLineColor,
          e.EllipseLineWidth, e.EllipseFillOn, e.EllipseFillColor, e.EllipseAxis};
}

int gripAt(const PageState& p, int count) {
  const auto grips = gripFields(p);
  // Grips are tested from 1 upward with inclusive bounds, so where two overlap the lower number
  // wins. A count of 2 looks only at grips 1 and 2.
  for (int k = 0; k < count; ++k) {
    const auto& g = grips[static_cast<std::size_t>(k)];
    if (inBox(p.PressX, p.PressY, *g[0], *g[1], *g[2], *g[3])) return k + 1;
  }
  return 0;
}

}  // namespace lobirex::editing
