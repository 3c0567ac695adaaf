// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/line_gestures.h"

#include "editing/page_objects.h"
#include "editing/paste_gesture.h"

namespace lobirex::editing {

namespace {

// A left press while a line is selected that still exists.
bool selectedLinePressed(GestureContext& ctx) {
  const PageState& p = ctx.page();
  // inTable rejects a SelectedLine outside the table of LineCount lines, so a stale selection
  // takes no press.
  return p.LineSelected == kT && p.PressLeft == kT && inTable(p.SelectedLine, ctx.doc().LineCount);
}

// The drag starts from the selected line as it is.
const core::LineObject& dragSelectedLine(GestureContext& ctx) {
  // Starting the drag shape at the line's own ends means a release with no move writes the line
  // back where it was.
  const core::LineObject& l = ctx.doc().lines[at(ctx.page().SelectedLine)];
  ctx.setDrag(l.LineX1, l.LineY1, l.LineX2, l.LineY2);
  return l;
}

void showDragged(GestureContext& ctx, int widthPx, gdi::ColorRef color) {
  const PageState& p = ctx.page();
  ctx.showLine(Feedback::linLine, p.DragX1, p.DragY1, p.DragX2, p.DragY2, widthPx, color,
               BorderStyle::Solid);
}

// The release of an end drag or a move: the selected line takes the dragged points.
void writeDragged(GestureContext& ctx) {
  const PageState& p = ctx.page();
  core::Document& d = ctx.doc();
  // A selection outside the table at release writes nothing and does not commit.
  if (!inTable(p.SelectedLine, d.LineCount)) return;
  core::LineObject& l = d.lines[at(p.SelectedLine)];
  l.LineX1 = p.DragX1;
  l.LineY1 = p.DragY1;
  l.LineX2 = p.DragX2;
  l.LineY2 = p.DragY2;
  // LineAxis is recomputed after the new ends are written, so it follows the dragged position.
  l.LineAxis = core::NearestAxisForLine(d, p.SelectedLine);
  ctx.commit();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Drawing a new line

bool LineDrawGesture::press(const PageMouseEvent& event) {
  // With PasteMode the press is the line paste's, which comes first.
  if (page().LineDrawMode != kT) return false;
  // The press only records the start of the rubber band; nothing is added to the document before
  // the release.
  m_ctx.startRubberBand(event);
  return true;
}

bool LineDrawGesture::move(float x, float y) {
  const PageState& p = page();
  if (p.LineDrawMode != kT) return false;
  const core::Document& d = doc();
  // The fixed end is the press point, converted from window units on each move; the other end is
  // the pointer.
  m_ctx.setDrag(m_ctx.pageX(p.PressScreenX), m_ctx.pageY(p.PressScreenY), x, y);
  showDragged(m_ctx, m_ctx.borderPixels(d.DefaultLineWidth), d.DefaultLineColor);
  return true;
}

bool LineDrawGesture::release(const PageMouseEvent&) {
  const PageState& p = page();
  if (p.LineDrawMode != kT) return false;
  core::Document& d = doc();
  // With the table full, the release is still taken so no other gesture handles it, but no line is
  // added and nothing is committed.
  if (d.LineCount >= core::kMaxObjects) return true;
  // LineCount is raised first and the new line takes that number, so NearestAxisForLine below is
  // given a number inside the table.
  const int n = ++d.LineCount;
  core::LineObject& l = d.lines[at(n)];
  // Resetting the slot keeps no field from whatever line was stored there before.
  l = core::LineObject{};
  l.LineX1 = p.DragX1;
  l.LineY1 = p.DragY1;
  l.LineX2 = p.DragX2;
  l.LineY2 = p.DragY2;
  l.LineArrowKind = p.NewLineArrowKind;
  l.LineColor = d.DefaultLineColor;
  l.LineWidth = d.DefaultLineWidth;
  l.LineArrowLength = d.DefaultArrowLength;
  l.LineArrowAngle = d.DefaultArrowAngle;
  l.LineAxis = core::NearestAxisForLine(d, n);
  m_ctx.commit();
  return true;
}

// ---------------------------------------------------------------------------------------
// Dragging an end of the selected line

bool LineEndGesture::press(const PageMouseEvent&) {
  if (!selectedLinePressed(m_ctx)) return false;
  // With Ctrl, a refused duplicate ends the press here; otherwise the end drag goes on.
  if (pressedCtrl() && duplicateRefused(m_ctx, kLine)) return true;
  // The drag shape is set even when no grip is hit; LineMoveGesture then sets it again.
  const core::LineObject& l = dragSelectedLine(m_ctx);
  const int grip = gripAt(page(), 2);
  if (grip == 0) return false;
  PageState& p = page();
  p.LineEndDrag = kT;
  // Grip 2 drags the second end, so the first end stays fixed, and the other way round for grip 1.
  p.LineEndIsEnd = grip == 2 ? kT : 0;
  p.FixedX = grip == 2 ? l.LineX1 : l.LineX2;
  p.FixedY = grip == 2 ? l.LineY1 : l.LineY2;
  p.DragActive = kT;
  return true;
}

bool LineEndGesture::move(float x, float y) {
  const PageState& p = page();
  if (p.LineEndDrag != kT || !inTable(p.SelectedLine, doc().LineCount)) return false;
  const core::LineObject& l = doc().lines[at(p.SelectedLine)];
  // Each end stays in its own slot, so the written line keeps which end is first.
  if (p.LineEndIsEnd == kT) {
    m_ctx.setDrag(p.FixedX, p.FixedY, x, y);
  } else {
    m_ctx.setDrag(x, y, p.FixedX, p.FixedY);
  }
  showDragged(m_ctx, m_ctx.borderPixels(l.LineWidth), l.LineColor);
  return true;
}

bool LineEndGesture::release(const PageMouseEvent&) {
  if (page().LineEndDrag != kT) return false;
  writeDragged(m_ctx);
  return true;
}

// ---------------------------------------------------------------------------------------
// Moving the selected line

bool LineMoveGesture::press(const PageMouseEvent&) {
  if (!selectedLinePressed(m_ctx)) return false;
  const core::LineObject& l = dragSelectedLine(m_ctx);
  PageState& p = page();
  p.PickBoxMinX = l.LineX1;
  p.PickBoxMaxX = l.LineX2;
  p.PickBoxMinY = l.LineY1;
  p.PickBoxMaxY = l.LineY2;
  // The distance must be strictly below PickTolerance; a press farther off returns false with the
  // drag shape and pick box already set.
  if (core::PointSegmentDistance(p.PressX, p.PressY, l.LineX1, l.LineY1, l.LineX2, l.LineY2) <
      p.PickTolerance) {
    p.LineMoveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

bool LineMoveGesture::move(float x, float y) {
  const PageState& p = page();
  if (p.LineMoveDrag != kT || !inTable(p.SelectedLine, doc().LineCount)) return false;
  m_ctx.setDisplacement(x, y);
  const core::LineObject& l = doc().lines[at(p.SelectedLine)];
  // Both ends shift by the same offset from the stored line: a press at (10, 10) and the pointer
  // at (12, 9) give DX 2 and DY -1.
  m_ctx.setDrag(l.LineX1 + p.DragDX, l.LineY1 + p.DragDY, l.LineX2 + p.DragDX, l.LineY2 + p.DragDY);
  showDragged(m_ctx, m_ctx.borderPixels(l.LineWidth), l.LineColor);
  return true;
}

bool LineMoveGesture::release(const PageMouseEvent&) {
  if (page().LineMoveDrag != kT) return false;
  writeDragged(m_ctx);
  return true;
}

}  // namespace lobirex::editing
