// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/box_gesture.h"

#include "editing/paste_gesture.h"

namespace lobirex::editing {

bool BoxGesture::press(const PageMouseEvent& event) {
  PageState& p = page();
  const BoxKind& k = m_kind;
  // An armed drawing command takes any press to start its rubber band, ahead of the selection
  // test.
  if (p.*k.drawMode == kT) {
    // With PasteMode the press is the paste's, which comes first.
    m_ctx.startRubberBand(event);
    return true;
  }
  // Editing needs a selected object, a left press and an index within this kind's count.
  if (p.*k.selected != kT || !pressedLeft() || !inTable(p.*k.index, doc().*k.count)) {
    return false;
  }
  // With Ctrl, duplicateRefused is consulted. When it returns true, the press is claimed and no
  // drag starts.
  if (pressedCtrl() && duplicateRefused(m_ctx, k.kind)) return true;
  const BoxFields b = boxAt(doc(), k, p.*k.index);
  m_ctx.setDrag(b.X1, b.Y1, b.X2, b.Y2);
  // Corner grips are tested before the body, so a press on a grip resizes the object instead of
  // moving it.
  if (const int grip = gripAt(p, 4); grip != 0) {
    // The corner diagonally opposite the grip stays.
    static constexpr int kOpposite[] = {0, 3, 4, 1, 2};
    // Corners are numbered 1 (X1,Y1), 2 (X2,Y1), 3 (X2,Y2) and 4 (X1,Y2). kOpposite maps 1↔3 and
    // 2↔4. Example: grip 2 fixes (X1, Y2).
    const float xs[] = {0, b.X1, b.X2, b.X2, b.X1};
    const float ys[] = {0, b.Y1, b.Y1, b.Y2, b.Y2};
    p.*k.cornerDrag = kT;
    p.DragActive = kT;
    p.FixedX = xs[kOpposite[grip]];
    p.FixedY = ys[kOpposite[grip]];
    return true;
  }
  if (inBox(p.PressX, p.PressY, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY)) {
    p.*k.moveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

bool BoxGesture::move(float x, float y) {
  PageState& p = page();
  const BoxKind& k = m_kind;
  const bool moving = p.*k.moveDrag == kT;
  const bool corner = p.*k.cornerDrag == kT;
  // An edit drag of a selected object takes priority over the rubber band.
  if ((moving || corner) && inTable(p.*k.index, doc().*k.count)) {
    const BoxFields b = boxAt(doc(), k, p.*k.index);
    if (moving) {
      m_ctx.setDisplacement(x, y);
      m_ctx.setDrag(b.X1 + p.DragDX, b.Y1 + p.DragDY, b.X2 + p.DragDX, b.Y2 + p.DragDY);
    } else {
      // The rectangle spans the fixed corner and the pointer. Dragging past the fixed corner
      // inverts the order of the coordinates.
      m_ctx.setDrag(p.FixedX, p.FixedY, x, y);
    }
    m_ctx.showBox(k.feedback, p.DragX1, p.DragY1, p.DragX2, p.DragY2,
                  m_ctx.borderPixels(b.LineWidth), b.LineColor, BorderStyle::Solid);
    return true;
  }
  if (p.*k.drawMode == kT) {
    // The rubber band runs from the press point, converted from screen to page units, to the
    // pointer. Its outline uses the document's default line colour and width.
    m_ctx.setDrag(m_ctx.pageX(p.PressScreenX), m_ctx.pageY(p.PressScreenY), x, y);
    const core::Document& d = doc();
    m_ctx.showBox(k.feedback, p.DragX1, p.DragY1, p.DragX2, p.DragY2,
                  m_ctx.borderPixels(d.DefaultLineWidth), d.DefaultLineColor, BorderStyle::Solid);
    return true;
  }
  return false;
}

bool BoxGesture::release(const PageMouseEvent&) {
  const PageState& p = page();
  const BoxKind& k = m_kind;
  if (p.*k.cornerDrag == kT || p.*k.moveDrag == kT) {
    // A stale index ends the drag without a change, but the release is still claimed.
    if (inTable(p.*k.index, doc().*k.count)) writeDragged(p.*k.index);
    return true;
  }
  if (p.*k.drawMode == kT) {
    createDrawn();
    return true;
  }
  return false;
}

void BoxGesture::writeDragged(int index) {
  const PageState& p = page();
  core::Document& d = doc();
  const BoxFields b = boxAt(d, m_kind, index);
  b.X1 = p.DragX1;
  b.Y1 = p.DragY1;
  b.X2 = p.DragX2;
  b.Y2 = p.DragY2;
  // The object is reassigned to whichever axis nearestAxis picks for its new place.
  b.Axis = m_kind.nearestAxis(d, index);
  m_ctx.commit();
}

void BoxGesture::createDrawn() {
  const PageState& p = page();
  core::Document& d = doc();
  std::int16_t& count = d.*m_kind.count;
  // At kMaxObjects the drawn band is dropped and no object is created.
  if (count >= core::kMaxObjects) return;
  // The count is raised first, so the new object takes the new 1-based index. It is reset to
  // defaults before its fields are written.
  const int n = ++count;
  if (m_kind.kind == kRect) {
    d.rects[at(n)] = core::RectObject{};
  } else {
    d.ellipses[at(n)] = core::EllipseObject{};
  }
  const BoxFields b = boxAt(d, m_kind, n);
  b.X1 = p.DragX1;
  b.Y1 = p.DragY1;
  b.X2 = p.DragX2;
  b.Y2 = p.DragY2;
  b.LineColor = d.DefaultLineColor;
  b.LineWidth = d.DefaultLineWidth;
  b.FillOn = d.*m_kind.defaultFill;
  b.FillColor = d.DefaultFillColor;
  b.Axis = m_kind.nearestAxis(d, n);
  m_ctx.commit();
}

}  // namespace lobirex::editing
