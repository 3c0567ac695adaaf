// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/page_pick.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/kinds.h"
#include "editing/page_marks.h"

namespace lobirex::editing {

// The status text for a picked axis is the word Axis and its number, followed by a fixed note.
std::string axisPickedStatus(int axis) {
  return "Axis " + std::to_string(axis) + "（ドラッグで座標軸全体を移動）";
}

// ---------------------------------------------------------------------------------------
// Pick pass

void PagePicker::setGrip(int k, float x, float y) {
  // Grip k (1 to 4) becomes a square of half-width PickTolerance centred on (x, y). With a
  // tolerance of 1 and the point (10, 20) it spans 9..11 by 19..21.
  PageState& p = page();
  const float t = p.PickTolerance;
  const auto g = gripFields(p)[static_cast<std::size_t>(k - 1)];
  *g[0] = x - t;
  *g[1] = x + t;
  *g[2] = y - t;
  *g[3] = y + t;
}

void PagePicker::markGrips(MarkPainter& marks, int count) {
  // The grip bounds are in page mm, and each square is converted to window units corner by corner,
  // min corner first.
  const auto grips = gripFields(std::as_const(page()));
  for (int k = 0; k < count; ++k) {
    const auto& g = grips[static_cast<std::size_t>(k)];
    marks.filledBox({m_ctx.windowX(*g[0]), m_ctx.windowY(*g[2])},
                    {m_ctx.windowX(*g[1]), m_ctx.windowY(*g[3])});
  }
}

void PagePicker::markPickBox(MarkPainter& marks) {
  const PageState& p = page();
  marks.box({m_ctx.windowX(p.PickBoxMinX), m_ctx.windowY(p.PickBoxMinY)},
            {m_ctx.windowX(p.PickBoxMaxX), m_ctx.windowY(p.PickBoxMaxY)}, BorderStyle::Dotted);
}

void PagePicker::objectPopupItems(ObjectKind kind, bool arrowheads) {
  // Delete and copy are offered for every kind. The line setting is offered for lines and boxes,
  // fill only for boxes, arrowheads only for a line that has them, and font and text editing only
  // for text. menusChanged runs once after all items are set.
  const bool boxKind = kind == kRect || kind == kEllipse;
  port().setMenuVisible("mnuFigDel", true);
  port().setMenuVisible("mnuFigCopy", true);
  port().setMenuVisible("mnuSetLine", kind == kLine || boxKind);
  port().setMenuVisible("mnuSetFill", boxKind);
  port().setMenuVisible("mnuSetArhead", kind == kLine && arrowheads);
  port().setMenuVisible("mnuSetFont", kind == kText);
  port().setMenuVisible("mnuTextEdit", kind == kText);
  port().menusChanged();
}

void PagePicker::pickPass() {
  PageState& p = page();
  core::Document& d = doc();
  // The redraw wipes the marks of the last selection, and every selection flag is lowered; each
  // kind below raises only its own.
  port().fullRedraw();
  p.TextSelected = p.RectSelected = p.EllipseSelected = p.LineSelected = 0;
  p.ElementSelected = p.LabelSelected = p.AxisSelected = 0;
  const float x = p.PressX;
  const float y = p.PressY;

  // Kinds are tried in a fixed order (texts, rectangles, ellipses, lines, then axes), and within a
  // kind from index 1 up. The first hit ends the pass, so an earlier object wins where several lie
  // under the press point.
  for (int i = 1; i <= d.TextCount; ++i) {
    const core::TextObject& t = d.texts[at(i)];
    // The corners go into the shared polygon table, which popupOnSelection tests again for a
    // selected text. After a miss the table holds the last text tried.
    core::PolygonTable& poly = p.polygon;
    const float xs[] = {t.TextX1, t.TextX3, t.TextX2, t.TextX4};
    const float ys[] = {t.TextY1, t.TextY3, t.TextY2, t.TextY4};
    for (int k = 0; k < 4; ++k) {
      poly.PolygonX[at(k + 1)] = xs[k];
      poly.PolygonY[at(k + 1)] = ys[k];
    }
    if (core::PointInPolygon(poly, x, y, 4) >= 0) {
      p.TextSelected = kT;
      objectPopupItems(kText, false);
      p.SelectedText = static_cast<std::int16_t>(i);
      // PickedElement codes objects by kind: 1000 + i for a line, 2000 + i for a rectangle, 3000 +
      // i for a text and 4000 + i for an ellipse. For example, text 2 gives 3002.
      p.PickedElement = static_cast<std::int16_t>(3000 + i);
      p.ModeAxis = 0;
      std::vector<WindowPoint> outline;
      // Five points, the fifth repeating vertex 1, close the dotted outline.
      for (int k = 1; k <= 5; ++k) {
        const int v = k == 5 ? 1 : k;
        outline.push_back(
            {m_ctx.windowX(poly.PolygonX[at(v)]), m_ctx.windowY(poly.PolygonY[at(v)])});
      }
      drawMarks([&](MarkPainter& marks) { marks.polyline(outline, BorderStyle::Dotted); });
      return;
    }
  }

  const core::PageView& view = m_ctx.view();
  // The tolerance is 50 screen units expressed in page mm: a view 200 mm wide over 10000 units
  // gives 1.0. Texts are tried before it is set because their test does not use it.
  p.PickTolerance = view.ViewWidthMm * 50.0f / view.ViewScreenWidth;

  // Pads the box 0.1 mm on every side whatever the corner order, and stores it as the pick box
  // even on a miss. Corners (30, 5) and (10, 20) give 9.9..30.1 by 4.9..20.1.
  auto pickBox = [&](float x1, float y1, float x2, float y2) {
    p.PickBoxMinX = std::min(x1, x2) - 0.1f;
    p.PickBoxMaxX = std::max(x1, x2) + 0.1f;
    p.PickBoxMinY = std::min(y1, y2) - 0.1f;
    p.PickBoxMaxY = std::max(y1, y2) + 0.1f;
    return inBox(x, y, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY);
  };
  // The grips go on the corners (x1, y1), (x2, y1), (x2, y2), (x1, y2) in that order, so grip 1
  // sits on the object's first stored corner.
  auto selectBox = [&](ObjectKind kind, float x1, float y1, float x2, float y2) {
    setGrip(1, x1, y1);
    setGrip(2, x2, y1);
    setGrip(3, x2, y2);
    setGrip(4, x1, y2);
    objectPopupItems(kind, false);
    p.ModeAxis = 0;
    drawMarks([&](MarkPainter& marks) {
      markGrips(marks, 4);
      markPickBox(marks);
    });
  };
  // kBoxKinds lists rectangles before ellipses, so a rectangle wins over an ellipse at the same
  // point. The member pointers in k select each kind's own count, flag and index.
  for (const BoxKind& k : kBoxKinds) {
    for (int i = 1; i <= d.*k.count; ++i) {
      const BoxFields b = boxAt(d, k, i);
      if (!pickBox(b.X1, b.Y1, b.X2, b.Y2)) continue;
      p.*k.selected = kT;
      p.*k.index = static_cast<std::int16_t>(i);
      p.PickedElement = static_cast<std::int16_t>(k.pickedBase + i);
      selectBox(k.kind, b.X1, b.Y1, b.X2, b.Y2);
      return;
    }
  }
  for (int i = 1; i <= d.LineCount; ++i) {
    const core::LineObject& l = d.lines[at(i)];
    // For a line the pick box fields hold its two endpoints rather than a min and a max.
    // popupOnSelection later measures the press point's distance to the segment from them.
    p.PickBoxMinX = l.LineX1;
    p.PickBoxMaxX = l.LineX2;
    p.PickBoxMinY = l.LineY1;
    p.PickBoxMaxY = l.LineY2;
    // A line is hit only when the press point lies closer than the tolerance; a distance equal to
    // it misses.
    if (core::PointSegmentDistance(x, y, l.LineX1, l.LineY1, l.LineX2, l.LineY2) >=
        p.PickTolerance) {
      continue;
    }
    setGrip(1, l.LineX1, l.LineY1);
    setGrip(2, l.LineX2, l.LineY2);
    p.LineSelected = kT;
    objectPopupItems(kLine, l.LineArrowKind > 0);
    p.SelectedLine = static_cast<std::int16_t>(i);
    p.PickedElement = static_cast<std::int16_t>(1000 + i);
    p.ModeAxis = 0;
    drawMarks([&](MarkPainter& marks) {
      markGrips(marks, 2);
      marks.line({m_ctx.windowX(l.LineX1), m_ctx.windowY(l.LineY1)},
                 {m_ctx.windowX(l.LineX2), m_ctx.windowY(l.LineY2)}, BorderStyle::Dotted);
    });
    return;
  }

  // An axis element hit writes its element number here; a scale label or the axis body leaves this
  // 0.
  p.PickedElement = 0;
  for (int a = 1; a <= d.AxisCount; ++a) {
    // Hidden axes are skipped, and the first axis that reports a hit ends the pass.
    if (d.axes[at(a)].AxisShown == 0) continue;
    if (pickAxis(a)) return;
  }
  // A pass that hits nothing ends in the handler, if one was set, with PickedElement at 0.
  if (m_nothingPicked) m_nothingPicked();
}

void PagePicker::drawMarks(const std::function<void(MarkPainter&)>& draw) {
  {
    MarkPainter marks(port().markDevice());
    draw(marks);
  }
  port().marksDrawn();
}

bool PagePicker::pickAxis(int a) {
  PageState& p = page();
  const core::Axis& axis = doc().axes[at(a)];
  // An AxisKind value that axisKindOf does not recognise gives no layout, so neither the polar nor
  // the Smith title rules apply to it.
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  const std::optional<core::TitleLayout> layout =
      kind ? std::optional(core::kAxisKindTraits[*kind].titleLayout) : std::nullopt;
  const bool polar = layout == core::TitleLayout::Polar;  // the one with a direction arrow
  // A Smith chart has no angle or amplitude axis to title.
  const bool smith = layout == core::TitleLayout::Smith;
  const float x = p.PressX;
  const float y = p.PressY;
  // Tests the press point, inclusively, against the element's hit rectangle on this axis. On a hit
  // that rectangle becomes the pick box, and PickAxis, PickedElement and ElementSelected are set.
  auto pickElement = [&](int element) {
    const core::HitRect& r = *elementRect(m_ctx.hits()[a], element);
    if (!inHitRect(x, y, r)) return false;
    p.PickAxis = static_cast<std::int16_t>(a);
    p.PickBoxMinX = left(r);
    p.PickBoxMaxX = right(r);
    p.PickBoxMinY = bottom(r);
    p.PickBoxMaxY = top(r);
    p.PickedElement = static_cast<std::int16_t>(element);
    p.ElementSelected = kT;
    drawMarks([&](MarkPainter& marks) { markPickBox(marks); });
    return true;
  };
  // Elements are tried from 7 down to 2. The direction arrow counts only on a polar layout when
  // shown, and the legend and subtitle only when shown. The main title always counts, and the
  // amplitude and angle titles except on a Smith layout.
  if (polar && axis.PolarDirArrowShown == kT && pickElement(7)) return true;
  if (axis.LegendShown == kT && pickElement(6)) return true;
  if (axis.SubTitleShown == kT && pickElement(5)) return true;
  if (pickElement(4)) return true;
  if (!smith && pickElement(3)) return true;
  if (!smith && pickElement(2)) return true;

  // Scale labels are tried from 1, up to the smaller of ScaleLabelCount and kMaxScaleLabels. Each
  // label box is padded by 0.1 mm and stored as the pick box on a hit.
  for (int k = 1; k <= std::min<int>(axis.ScaleLabelCount, core::kMaxScaleLabels); ++k) {
    const core::ScaleLabelBox& l = m_ctx.hits()[a].labelBox(k);
    const float l0 = l.ScaleLabelBoxLeft - 0.1f;
    const float r0 = l.ScaleLabelBoxRight + 0.1f;
    const float b0 = l.ScaleLabelBoxBottom - 0.1f;
    const float t0 = l.ScaleLabelBoxTop + 0.1f;
    if (!inBox(x, y, l0, r0, b0, t0)) continue;
    p.PickBoxMinX = l0;
    p.PickBoxMaxX = r0;
    p.PickBoxMinY = b0;
    p.PickBoxMaxY = t0;
    p.PickAxis = static_cast<std::int16_t>(a);
    p.LabelSelected = kT;
    p.LabelAxis = static_cast<std::int16_t>(a);
    p.LabelIndex = static_cast<std::int16_t>(k);
    drawMarks([&](MarkPainter& marks) { markPickBox(marks); });
    return true;
  }
  // The axis body is tried only when no element or label was hit.
  return pickAxisBody(a);
}

bool PagePicker::pickAxisBody(int a) {
  PageState& p = page();
  const core::Axis& axis = doc().axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  // A kind that axisKindOf does not recognise is never hit as a body.
  if (!kind) return false;
  const float x = p.PressX;
  const float y = p.PressY;
  const float cx = axis.PolarCenterX;
  const float cy = axis.PolarCenterY;
  const float r = axis.PolarRadius;
  const float dist = std::hypot(x - cx, y - cy);
  bool hit = false;
  switch (*kind) {
    case core::AxisKind::Rect: {
      const float l = axis.RectFrameLeft;
      const float b = axis.RectFrameBottom;
      const float w = axis.RectFrameWidth;
      const float h = axis.RectFrameHeight;
      // A rectangular frame is hit only on bands 2 mm wide centred on its four edges, not inside
      // it. With left 10, bottom 20, width 100 and height 50, the left band is x 9..11 by y
      // 19..71.
      hit = inBox(x, y, l - 1, l + 1, b - 1, b + h + 1) ||
            inBox(x, y, l + w - 1, l + w + 1, b - 1, b + h + 1) ||
            inBox(x, y, l - 1, l + w + 1, b + h - 1, b + h + 1) ||
            inBox(x, y, l - 1, l + w + 1, b - 1, b + 1);
      if (hit) {
        // The pick box marked for it is the frame padded by 0.5 mm.
        p.PickBoxMinX = l - 0.5f;
        p.PickBoxMaxX = l + w + 0.5f;
        p.PickBoxMinY = b - 0.5f;
        p.PickBoxMaxY = b + h + 0.5f;
      }
      break;
    }
    case core::AxisKind::Polar:
    case core::AxisKind::Smith:
      // Polar and Smith axes are hit on a ring 2 mm wide around the radius: with r 40 the distance
      // must lie in 39..41. They set no pick box, as popupOnSelection tests an axis with
      // PointOnAxisOutline.
      hit = r - 1 <= dist && dist <= r + 1;
      break;
    case core::AxisKind::HalfPolar:
      // A half polar axis is hit on the ring where y is at or above the centre. It is also hit on
      // a band 2 mm high along the base line, reaching r + 1 each side of the centre.
      hit = (y >= cy && r - 1 <= dist && dist <= r + 1) ||
            (cx - (r + 1) <= x && x <= cx + (r + 1) && cy - 1 <= y && y <= cy + 1);
      if (hit) {
        p.PickBoxMinX = cx - r;
        p.PickBoxMaxX = cx + r;
        p.PickBoxMinY = cy - 1;
        p.PickBoxMaxY = cy - 1;
      }
      break;
  }
  if (!hit) return false;
  // A body hit makes this the document's current axis, checks it in the window's menu and shows
  // the axis status text.
  p.PickAxis = static_cast<std::int16_t>(a);
  p.AxisSelected = kT;
  port().checkCurrentAxis(a);
  port().menusChanged();
  doc().CurrentAxis = static_cast<std::int16_t>(a);
  port().setStatusText(axisPickedStatus(a));
  {
    MarkPainter marks(port().markDevice());
    // The mark runs 1.2 mm outside the radius.
    const float mr = r + 1.2f;
    switch (*kind) {
      case core::AxisKind::Rect:
        markPickBox(marks);
        break;
      case core::AxisKind::Polar:
      case core::AxisKind::Smith: {
        const core::PageView& view = m_ctx.view();
        // The radius in window units is the mm radius times the screen units per mm, taken as
        // positive.
        const float wr = std::abs(view.ViewScreenWidth / view.ViewWidthMm) * mr;
        const float wx = m_ctx.windowX(cx);
        const float wy = m_ctx.windowY(cy);
        marks.ellipse({wx - wr, wy - wr}, {wx + wr, wy + wr}, BorderStyle::Dotted);
        break;
      }
      case core::AxisKind::HalfPolar: {
        std::vector<WindowPoint> arc;
        constexpr int kSteps = 90;
        for (int k = 0; k <= kSteps; ++k) {
          const double t = 3.14159265358979 * k / kSteps;
          arc.push_back({m_ctx.windowX(cx + mr * static_cast<float>(std::cos(t))),
                         m_ctx.windowY(cy + mr * static_cast<float>(std::sin(t)))});
        }
        marks.polyline(arc, BorderStyle::Dotted);
        marks.line({m_ctx.windowX(cx - r), m_ctx.windowY(cy - 1)},
                   {m_ctx.windowX(cx + r), m_ctx.windowY(cy - 1)}, BorderStyle::Dotted);
        break;
      }
    }
  }
  port().marksDrawn();
  return true;
}

// ---------------------------------------------------------------------------------------
// Popups of the selection

bool PagePicker::popupOnSelection() {
  PageState& p = page();
  const core::Document& d = doc();
  const float x = p.PressX;
  const float y = p.PressY;
  auto inPickBox = [&] {
    return inBox(x, y, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY);
  };
  // A selection left from a document or axis that has changed is no selection.
  const bool line = p.LineSelected == kT && inTable(p.SelectedLine, d.LineCount);
  const bool rect = p.RectSelected == kT && inTable(p.SelectedRect, d.RectCount);
  const bool ellipse = p.EllipseSelected == kT && inTable(p.SelectedEllipse, d.EllipseCount);
  const bool text = p.TextSelected == kT && inTable(p.SelectedText, d.TextCount);
  const bool element = p.ElementSelected == kT && inTable(p.PickAxis, d.AxisCount);
  const bool label = p.LabelSelected == kT && inTable(p.LabelAxis, d.AxisCount) &&
                     inTable(p.LabelIndex, d.axes[at(p.LabelAxis)].ScaleLabelCount);
  const bool axis = p.AxisSelected == kT && inTable(p.PickAxis, d.AxisCount);

  // Only the first raised flag, in the order line, axis, text, rectangle, ellipse, element, label,
  // decides whether the press lies on the selection. The selection must also still pass its index
  // check above.
  bool onSelection = false;
  if (p.LineSelected == kT) {
    // The segment is rebuilt from the endpoints the pick pass left in the pick box fields.
    onSelection =
        line && core::PointSegmentDistance(x, y, p.PickBoxMinX, p.PickBoxMinY, p.PickBoxMaxX,
                                           p.PickBoxMaxY) < p.PickTolerance;
  } else if (p.AxisSelected == kT) {
    // The axis outline is tested with a 1 mm width.
    onSelection = axis && core::PointOnAxisOutline(d, x, y, 1.0f, p.PickAxis) == kT;
  } else if (p.TextSelected == kT) {
    onSelection = text && core::PointInPolygon(p.polygon, x, y, 4) >= 0;
  } else if (p.RectSelected == kT) {
    onSelection = rect && inPickBox();
  } else if (p.EllipseSelected == kT) {
    onSelection = ellipse && inPickBox();
  } else if (p.ElementSelected == kT) {
    onSelection = element && inPickBox();
  } else if (p.LabelSelected == kT) {
    onSelection = label && inPickBox();
  }

  if (onSelection) {
    // Shows the object popup. If the done flag is raised when the popup returns, it is lowered and
    // the click ends there; otherwise the click goes on to the pick pass.
    auto objectPopup = [&](std::int16_t PageState::*done) {
      port().popup("mnuFigm");
      if (p.*done == kT) {
        p.*done = 0;
        return true;
      }
      return false;
    };
    if (line) return objectPopup(&PageState::LinePopupDone);
    if (rect) return objectPopup(&PageState::RectPopupDone);
    if (ellipse) return objectPopup(&PageState::EllipsePopupDone);
    if (text) return objectPopup(&PageState::TextPopupDone);
    if (element) {
      // The legend element opens the legend window with the axis as a 0-based index; any other
      // element shows the axis element popup. In both cases the element selection ends, and so
      // does the click.
      if (p.PickedElement == kElementLegend) {
        port().legendWindow(p.PickAxis - 1);
      } else {
        port().popup("mnuAxpm");
      }
      p.ElementSelected = 0;
      return true;
    }
    if (label) {
      port().popup("mnuAxnumch");
      if (p.LabelPopupDone == kT) {
        p.LabelPopupDone = 0;
        return true;
      }
      return false;
    }
    // The axis popup ends the axis selection and the click.
    if (axis) {
      port().popup("mnuAxisSetP");
      p.AxisSelected = 0;
      return true;
    }
  }

  using S = PageState;
  // A press off the selection only lowers the first raised flag in this list and returns false, so
  // the pick pass then runs. For example, a press beside a selected rectangle unselects it and
  // picks whatever lies there.
  static constexpr std::int16_t S::*kFlags[] = {
      &S::LineSelected,    &S::RectSelected,  &S::EllipseSelected, &S::TextSelected,
      &S::ElementSelected, &S::LabelSelected, &S::AxisSelected};
  for (auto flag : kFlags) {
    if (p.*flag == kT) {
      p.*flag = 0;
      return false;
    }
  }
  // With nothing selected, the display popup shows with two extra items made visible just for it
  // and hidden again afterwards. The pick pass still follows.
  port().setMenuVisible("mnuDisplayBar", true);
  port().setMenuVisible("mnuAtitlDisp", true);
  port().menusChanged();
  port().popup("mnuDisplay");
  port().setMenuVisible("mnuDisplayBar", false);
  port().setMenuVisible("mnuAtitlDisp", false);
  port().menusChanged();
  return false;
}

// ---------------------------------------------------------------------------------------
// Double click

void PagePicker::doubleClick() {
  PageState& p = page();
  // A double click does nothing while an object, element or label is selected; an axis selection
  // does not block it.
  if (p.LineSelected == kT || p.RectSelected == kT || p.EllipseSelected == kT ||
      p.TextSelected == kT || p.ElementSelected == kT || p.LabelSelected == kT) {
    return;
  }
  const float x = p.PressX;
  const float y = p.PressY;
  for (int a = 1; a <= doc().AxisCount; ++a) {
    const core::Axis& axis = doc().axes[at(a)];
    if (axis.AxisShown == 0) continue;
    // The body hit rectangle stands in for each kind's shape. For a rectangle it is the rectangle
    // itself, and for a polar or Smith axis a circle centred in it with half its width as radius.
    // For a half polar axis it is the half circle above the middle of its bottom edge.
    const core::HitRect& r = m_ctx.hits()[a].AxisBodyHitRect;
    const float cx = (left(r) + right(r)) / 2;
    const float radius = std::abs(right(r) - left(r)) / 2;
    const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
    if (!kind) continue;
    bool hit = false;
    switch (*kind) {
      case core::AxisKind::Rect:
        hit = inHitRect(x, y, r);
        break;
      case core::AxisKind::Polar:
      case core::AxisKind::Smith:
        hit = std::hypot(x - cx, y - (bottom(r) + top(r)) / 2) <= radius;
        break;
      case core::AxisKind::HalfPolar:
        hit = y >= bottom(r) && std::hypot(x - cx, y - bottom(r)) <= radius;
        break;
    }
    if (!hit) continue;
    p.PickAxis = static_cast<std::int16_t>(a);
    // The settings take a 0-based axis index. Only the first axis hit is opened, and then the
    // element selection and the pick box are cleared.
    port().axisSettings(a - 1);
    p.ElementSelected = 0;
    p.PickBoxMinX = p.PickBoxMaxX = p.PickBoxMinY = p.PickBoxMaxY = 0.0f;
    return;
  }
}

}  // namespace lobirex::editing
