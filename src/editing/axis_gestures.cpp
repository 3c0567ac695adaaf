// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/axis_gestures.h"

#include <algorithm>
#include <optional>

#include "core/kinds.h"
#include "editing/page_marks.h"
#include "editing/page_objects.h"

namespace lobirex::editing {

namespace {

// Shifts a text object by (dx, dy): its four corner points and the right and bottom edges of its
// box all move by the same amount. moveAxisBy uses it to carry along the texts that belong to a
// moved axis.
void moveText(core::TextObject& t, float dx, float dy) {
  t.TextX1 += dx;
  t.TextY1 += dy;
  t.TextX2 += dx;
  t.TextY2 += dy;
  t.TextX3 += dx;
  t.TextY3 += dy;
  t.TextX4 += dx;
  t.TextY4 += dy;
  t.TextBoxRight += dx;
  t.TextBoxBottom += dy;
}

// True when the press point lies in the pick box held in the page state. Each drag in this file
// needs this test to pass before it starts.
bool inPickBox(const PageState& p) {
  return inBox(p.PressX, p.PressY, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY);
}

// Titles and the legend (elements 2..6) have offsets; the direction arrow (7) has none.
bool movableElement(int element) {
  return element >= 2 && element <= 6;
}

// The dragged box of an element or a label: dotted red, one pixel.
void showDraggedBox(GestureContext& ctx) {
  const PageState& p = ctx.page();
  ctx.showBox(Feedback::shpRect, p.DragX1, p.DragY1, p.DragX2, p.DragY2, 1, kMarkRed,
              BorderStyle::Dotted);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Axis titles and the legend

bool ElementMoveGesture::press(const PageMouseEvent&) {
  PageState& p = page();
  // Only a left press can start this drag, and only while an element is selected and the picked
  // element is one of the offset-bearing elements 2..6.
  if (p.ElementSelected != kT || !pressedLeft() || !movableElement(p.PickedElement)) {
    return false;
  }
  // The displacement is cleared before the pick-box test. It is therefore zero even when this
  // press is declined.
  p.DragDX = 0.0f;
  p.DragDY = 0.0f;
  if (!inPickBox(p)) return false;
  // ElementMoveDrag is the flag that move and release test before they act.
  p.ElementMoveDrag = kT;
  p.DragActive = kT;
  return true;
}

bool ElementMoveGesture::move(float x, float y) {
  const PageState& p = page();
  if (p.ElementMoveDrag != kT) return false;
  // Sets the displacement from the press point. It is read back just below as DragDX/DragDY.
  m_ctx.setDisplacement(x, y);
  // The box is taken from the hit boxes measured for the picked axis, not from the stored offsets,
  // so the outline follows the element as it was last drawn. The table guard comes first because
  // elementRect is dereferenced.
  if (inTable(p.PickAxis, doc().AxisCount) && movableElement(p.PickedElement)) {
    const core::HitRect& r = *elementRect(m_ctx.hits()[p.PickAxis], p.PickedElement);
    // Example: a measured box 10..40 by 5..15 with a displacement of (3, -2) is shown at 13..43 by
    // 3..13.
    m_ctx.setDrag(left(r) + p.DragDX, bottom(r) + p.DragDY, right(r) + p.DragDX, top(r) + p.DragDY);
  }
  // The box is shown even when the axis index fails the guard. It then appears at the drag
  // rectangle that was last set.
  showDraggedBox(m_ctx);
  return true;
}

bool ElementMoveGesture::release(const PageMouseEvent&) {
  const PageState& p = page();
  if (p.ElementMoveDrag != kT) return false;
  // If the axis index no longer fits the table, the drag ends without a change, but the release is
  // still claimed.
  if (!inTable(p.PickAxis, doc().AxisCount)) return true;
  core::Axis& axis = doc().axes[at(p.PickAxis)];
  // Rows are indexed by element number, so rows 0 and 1 stay null. movableElement below keeps
  // those null rows from ever being dereferenced. Example: element 4 with DragDX 3 and DragDY -2
  // adds 3 to MainTitleOffsetX and -2 to MainTitleOffsetY.
  float* offsets[][2] = {{nullptr, nullptr},
                         {nullptr, nullptr},
                         {&axis.AngleTitleOffsetX, &axis.AngleTitleOffsetY},
                         {&axis.AmpTitleOffsetX, &axis.AmpTitleOffsetY},
                         {&axis.MainTitleOffsetX, &axis.MainTitleOffsetY},
                         {&axis.SubTitleOffsetX, &axis.SubTitleOffsetY},
                         {&axis.LegendOffsetX, &axis.LegendOffsetY}};
  if (movableElement(p.PickedElement)) {
    *offsets[p.PickedElement][0] += p.DragDX;
    *offsets[p.PickedElement][1] += p.DragDY;
    // commit runs only after an offset has changed.
    m_ctx.commit();
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Scale labels

bool LabelMoveGesture::press(const PageMouseEvent&) {
  PageState& p = page();
  // Needs a selected label, a left press and an axis index within the table.
  if (p.LabelSelected != kT || !pressedLeft() || !inTable(p.LabelAxis, doc().AxisCount)) {
    return false;
  }
  const core::Axis& axis = doc().axes[at(p.LabelAxis)];
  // The label index is checked against the axis' ScaleLabelCount before labelBox is read.
  if (!inTable(p.LabelIndex, axis.ScaleLabelCount)) return false;
  const core::ScaleLabelBox& label = m_ctx.hits()[p.LabelAxis].labelBox(p.LabelIndex);
  // The drag rectangle starts as the label's measured box grown by 0.1 on each side. It is set
  // before the pick-box test. A release without any move writes back this grown box; for example,
  // left 10 and right 20 become 9.9 and 20.1.
  m_ctx.setDrag(label.ScaleLabelBoxLeft - 0.1f, label.ScaleLabelBoxBottom - 0.1f,
                label.ScaleLabelBoxRight + 0.1f, label.ScaleLabelBoxTop + 0.1f);
  if (!inPickBox(p)) return false;
  p.LabelMoveDrag = kT;
  p.DragActive = kT;
  return true;
}

bool LabelMoveGesture::move(float x, float y) {
  const PageState& p = page();
  // The drag rectangle is rebuilt each time from the measured box plus the displacement since the
  // press, not accumulated.
  if (p.LabelMoveDrag != kT) return false;
  m_ctx.setDisplacement(x, y);
  if (inTable(p.LabelAxis, doc().AxisCount)) {
    const core::Axis& axis = doc().axes[at(p.LabelAxis)];
    if (inTable(p.LabelIndex, axis.ScaleLabelCount)) {
      const core::ScaleLabelBox& l = m_ctx.hits()[p.LabelAxis].labelBox(p.LabelIndex);
      m_ctx.setDrag(l.ScaleLabelBoxLeft + p.DragDX, l.ScaleLabelBoxBottom + p.DragDY,
                    l.ScaleLabelBoxRight + p.DragDX, l.ScaleLabelBoxTop + p.DragDY);
    }
  }
  // Shown even when a guard failed. In that case it appears at the drag rectangle that was last
  // set.
  showDraggedBox(m_ctx);
  return true;
}

bool LabelMoveGesture::release(const PageMouseEvent&) {
  const PageState& p = page();
  if (p.LabelMoveDrag != kT) return false;
  // A stale axis or label index ends the drag without a change, but the release is still claimed.
  if (!inTable(p.LabelAxis, doc().AxisCount)) return true;
  core::Axis& axis = doc().axes[at(p.LabelAxis)];
  if (!inTable(p.LabelIndex, axis.ScaleLabelCount)) return true;
  core::ScaleLabel& l = axis.scaleLabels[at(p.LabelIndex)];
  // The box holds until the next redraw measures the label again.
  core::ScaleLabelBox& box = m_ctx.hits()[p.LabelAxis].labelBox(p.LabelIndex);
  box.ScaleLabelBoxLeft = p.DragX1;
  box.ScaleLabelBoxBottom = p.DragY1;
  box.ScaleLabelBoxRight = p.DragX2;
  box.ScaleLabelBoxTop = p.DragY2;
  // Each coordinate follows the box by its own alignment; a code outside 0..2 keeps that
  // coordinate where it was, and the other still follows.
  const float xs[] = {p.DragX1, (p.DragX1 + p.DragX2) / 2, p.DragX2};
  // The vertical order is reversed: code 0 takes the top (DragY2) and code 2 the bottom (DragY1).
  // Example: a box 5..9 with ScaleLabelAlignV 0 gives ScaleLabelY 9.
  const float ys[] = {p.DragY2, (p.DragY1 + p.DragY2) / 2, p.DragY1};
  if (l.ScaleLabelAlignH >= 0 && l.ScaleLabelAlignH <= 2) l.ScaleLabelX = xs[l.ScaleLabelAlignH];
  if (l.ScaleLabelAlignV >= 0 && l.ScaleLabelAlignV <= 2) l.ScaleLabelY = ys[l.ScaleLabelAlignV];
  m_ctx.commit();
  return true;
}

// ---------------------------------------------------------------------------------------
// The axis as a whole

bool AxisGesture::press(const PageMouseEvent&) {
  PageState& p = page();
  // While an added or copied axis waits for its place, any press places it. This check comes
  // before the test for a selected axis.
  if (p.AxisPlacePending == kT && p.PasteMode == kT) {
    placeAxis();
    return true;
  }
  if (p.AxisSelected == kT && pressedLeft() &&
      core::PointOnAxisOutline(doc(), p.PressX, p.PressY, 1.0f, p.PickAxis) == kT) {
    p.AxisMoveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

void AxisGesture::placeAxis() {
  PageState& p = page();
  // All placing state is cleared and the feedback hidden first. Placement therefore ends even when
  // the axis index or its kind turns out to be invalid.
  p.PasteMode = 0;
  p.AxisSelected = 0;
  p.AxisPlacePending = 0;
  p.DragActive = 0;
  m_ctx.hideAllFeedback();
  const int a = p.PickAxis;
  if (!inTable(a, doc().AxisCount)) return;
  const core::Axis& axis = doc().axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  if (!kind) return;
  switch (*kind) {
    case core::AxisKind::Rect:
      // DragDX/DragDY become the shift that brings the axis' reference point to the press point.
      // For Rect that point is the frame centre. Example: frame left 20, width 100 and press x 150
      // give DragDX = 150 - 70 = 80.
      p.DragDX = p.PressX - (axis.RectFrameLeft + axis.RectFrameWidth / 2);
      p.DragDY = p.PressY - (axis.RectFrameBottom + axis.RectFrameHeight / 2);
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::Smith:
      // Polar and Smith are centred on their polar centre, just as move() drew their outline
      // around the pointer.
      p.DragDX = p.PressX - axis.PolarCenterX;
      p.DragDY = p.PressY - axis.PolarCenterY;
      break;
    case core::AxisKind::HalfPolar:
      p.DragDX = p.PressX - axis.PolarCenterX;
      // A HalfPolar axis occupies its centre up to one radius above it. It is therefore centred on
      // PolarCenterY + r/2, which matches the outline move() draws from y - r/2 to y + r/2.
      p.DragDY = p.PressY - (axis.PolarCenterY + axis.PolarRadius / 2);
      break;
  }
  // Where the axis was is no place of its own objects: only the axis and its labels move.
  moveAxisBy(a, p.DragDX, p.DragDY, false);
  // commit runs even when the kind needed no shift. An unknown kind or index already returned
  // above.
  m_ctx.commit();
}

// Shifts the axis' reference point by its kind: the frame's left-bottom corner for Rect, the polar
// centre for the others. Every scale label moves too. With withObjects set, each line,
// rectangle/ellipse and text whose axis number is `a` also moves.
void AxisGesture::moveAxisBy(int a, float dx, float dy, bool withObjects) {
  core::Document& d = doc();
  core::Axis& axis = d.axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  // An unknown kind moves nothing: neither the axis, its labels nor its objects.
  if (!kind) return;
  switch (*kind) {
    case core::AxisKind::Rect:
      axis.RectFrameLeft += dx;
      axis.RectFrameBottom += dy;
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
    case core::AxisKind::Smith:
      axis.PolarCenterX += dx;
      axis.PolarCenterY += dy;
      break;
  }
  // The loop is capped at kMaxScaleLabels, so a stored count beyond the table cannot run past it.
  for (int k = 1; k <= std::min<int>(axis.ScaleLabelCount, core::kMaxScaleLabels); ++k) {
    axis.scaleLabels[at(k)].ScaleLabelX += dx;
    axis.scaleLabels[at(k)].ScaleLabelY += dy;
  }
  if (!withObjects) return;
  for (int i = 1; i <= d.LineCount; ++i) {
    core::LineObject& l = d.lines[at(i)];
    if (l.LineAxis != a) continue;
    l.LineX1 += dx;
    l.LineY1 += dy;
    l.LineX2 += dx;
    l.LineY2 += dy;
  }
  for (const BoxKind& k : kBoxKinds) {
    // Each kind's count is reached through a member pointer. boxAt yields fields that write
    // straight into the document's object.
    for (int i = 1; i <= d.*k.count; ++i) {
      const BoxFields b = boxAt(d, k, i);
      if (b.Axis != a) continue;
      b.X1 += dx;
      b.Y1 += dy;
      b.X2 += dx;
      b.Y2 += dy;
    }
  }
  for (int i = 1; i <= d.TextCount; ++i) {
    if (d.texts[at(i)].TextAxis == a) moveText(d.texts[at(i)], dx, dy);
  }
}

bool AxisGesture::move(float x, float y) {
  PageState& p = page();
  const core::Document& d = doc();
  const bool axisDrag = p.AxisMoveDrag == kT;
  // Runs only during a drag of the selected axis or a pending placement, and only for a picked
  // axis within the table.
  if ((!axisDrag && p.AxisPlacePending != kT) || !inTable(p.PickAxis, d.AxisCount)) return false;
  const core::Axis& axis = d.axes[at(p.PickAxis)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  // An unknown kind claims the move but draws nothing.
  if (!kind) return true;
  float cx = 0.0f;  // the outline's centre when it is placed, its offset when it is moved
  float cy = 0.0f;
  if (axisDrag) {
    m_ctx.setDisplacement(x, y);
  } else {
    // While placing, the pointer is stored as the press point. placeAxis later centres the axis on
    // PressX/PressY.
    p.PressX = x;
    p.PressY = y;
  }
  const float r = axis.PolarRadius;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  switch (*kind) {
    case core::AxisKind::Rect:
      // Dragging starts from the stored frame and shifts it by the displacement below. Placing
      // draws a frame of the same size centred on the pointer.
      if (axisDrag) {
        x1 = axis.RectFrameLeft;
        y1 = axis.RectFrameBottom;
        x2 = x1 + axis.RectFrameWidth;
        y2 = y1 + axis.RectFrameHeight;
      } else {
        x1 = x - axis.RectFrameWidth / 2;
        x2 = x + axis.RectFrameWidth / 2;
        y1 = y - axis.RectFrameHeight / 2;
        y2 = y + axis.RectFrameHeight / 2;
      }
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::Smith:
      cx = axisDrag ? axis.PolarCenterX : x;
      cy = axisDrag ? axis.PolarCenterY : y;
      x1 = cx - r;
      x2 = cx + r;
      y1 = cy - r;
      y2 = cy + r;
      break;
    case core::AxisKind::HalfPolar:
      // During a drag a half-polar outline spans from the centre up to one radius above it, the
      // same area placeAxis centres.
      if (axisDrag) {
        x1 = axis.PolarCenterX - r;
        x2 = axis.PolarCenterX + r;
        y1 = axis.PolarCenterY;
        y2 = axis.PolarCenterY + r;
      } else {
        x1 = x - r;
        x2 = x + r;
        y1 = y - r / 2;
        y2 = y + r / 2;
      }
      break;
  }
  // Only a drag adds the displacement. A placement outline already stands at the pointer.
  if (axisDrag) {
    x1 += p.DragDX;
    x2 += p.DragDX;
    y1 += p.DragDY;
    y2 += p.DragDY;
  }
  // Circle-outlined kinds show an ellipse. A dragged axis is dotted red, one pixel wide for Rect
  // and the document's default line width for round kinds. A placement outline is solid in the
  // axis' frame colour and one pixel wide.
  const bool round = core::kAxisKindTraits[*kind].outline == core::AxisOutline::Circle;
  int width = 1;
  gdi::ColorRef color = kMarkRed;
  BorderStyle style = BorderStyle::Dotted;
  if (!axisDrag) {
    color = axis.FrameLineColor;
    style = BorderStyle::Solid;
  } else if (round) {
    width = m_ctx.borderPixels(d.DefaultLineWidth);
  }
  m_ctx.showBox(round ? Feedback::shpEllip : Feedback::shpRect, x1, y1, x2, y2, width, color,
                style);
  return true;
}

bool AxisGesture::release(const PageMouseEvent& event) {
  PageState& p = page();
  if (p.AxisMoveDrag != kT) return false;
  if (!inTable(p.PickAxis, doc().AxisCount)) return true;
  // The displacement is recomputed from the release point, converted to page units, rather than
  // taken from the last move.
  p.DragDX = m_ctx.pageX(event.x) - p.PressX;
  p.DragDY = m_ctx.pageY(event.y) - p.PressY;
  // withObjects is true here: unlike a placement, a move also carries the lines, boxes and texts
  // that belong to the axis.
  moveAxisBy(p.PickAxis, p.DragDX, p.DragDY, true);
  m_ctx.commit();
  return true;
}

}  // namespace lobirex::editing
