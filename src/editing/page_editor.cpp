// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor's dispatcher: each mouse handler records what it must, then asks the
// gestures in its own order until one takes the event; the click finishes the press and
// hands over to the pick pass.
#include "editing/page_editor.h"

#include <array>
#include <utility>

#include "editing/axis_gestures.h"
#include "editing/box_gesture.h"
#include "editing/gesture.h"
#include "editing/line_gestures.h"
#include "editing/page_objects.h"
#include "editing/page_pick.h"
#include "editing/paste_gesture.h"
#include "editing/text_gestures.h"

namespace lobirex::editing {

struct PageEditor::Gestures {
  Gestures(core::Document& doc, const core::PageView& view, PageWindowState& state, PagePort& port)
      : ctx(doc, view, state, port) {}

  GestureContext ctx;
  PasteGesture pasteText{ctx, kText};
  PasteGesture pasteRect{ctx, kRect};
  PasteGesture pasteEllipse{ctx, kEllipse};
  PasteGesture pasteLine{ctx, kLine};
  TextPlaceGesture textPlace{ctx};
  TextMoveGesture textMove{ctx};
  BoxGesture rect{ctx, kRectBox};
  BoxGesture ellipse{ctx, kEllipseBox};
  LineDrawGesture lineDraw{ctx};
  LineEndGesture lineEnd{ctx};
  LineMoveGesture lineMove{ctx};
  ElementMoveGesture element{ctx};
  LabelMoveGesture label{ctx};
  AxisGesture axis{ctx};
  PagePicker picker{ctx};

  // Each handler asks the gestures in its own order, and the first that takes the event ends
  // it. On a press a kind's paste comes just before its drawing, and a selected line's end
  // drag before its move, as the end drag makes the Ctrl copy for both. The move and release
  // orders differ from it only where two drag flags could stand at once; they are the ones
  // those handlers have always had.
  const std::array<Gesture*, 14> pressOrder{
      &pasteText, &textPlace, &textMove, &pasteRect, &rect,    &pasteEllipse, &ellipse,
      &pasteLine, &lineDraw,  &lineEnd,  &lineMove,  &element, &label,        &axis};
  const std::array<Gesture*, 9> moveOrder{&textMove, &rect,    &ellipse, &lineMove, &lineEnd,
                                          &lineDraw, &element, &label,   &axis};
  const std::array<Gesture*, 10> releaseOrder{&textMove, &textPlace, &lineEnd, &lineMove, &lineDraw,
                                              &rect,     &ellipse,   &element, &label,    &axis};
};

PageEditor::PageEditor(core::Document& doc, const core::PageView& view, PageWindowState& state,
                       PagePort& port)
    : m_doc(doc), m_state(state), m_gestures(std::make_unique<Gestures>(doc, view, state, port)) {}

PageEditor::~PageEditor() = default;

void PageEditor::setNothingPicked(std::function<void()> handler) {
  m_gestures->picker.setNothingPicked(std::move(handler));
}

float PageEditor::pageX(float x) const {
  return m_gestures->ctx.pageX(x);
}
float PageEditor::pageY(float y) const {
  return m_gestures->ctx.pageY(y);
}
float PageEditor::windowX(float x) const {
  return m_gestures->ctx.windowX(x);
}
float PageEditor::windowY(float y) const {
  return m_gestures->ctx.windowY(y);
}
int PageEditor::borderPixels(float widthMm) const {
  return m_gestures->ctx.borderPixels(widthMm);
}

void PageEditor::press(const PageMouseEvent& event) {
  if (m_doc.AxisCount <= 0) return;
  PageState& p = page();
  m_state.PageStatusText.clear();
  p.PressLeft = event.button == MouseButton::Left ? kT : 0;
  p.PressCtrl = event.ctrl ? kT : 0;
  p.PressX = pageX(event.x);
  p.PressY = pageY(event.y);
  for (Gesture* gesture : m_gestures->pressOrder) {
    if (gesture->press(event)) return;
  }
}

void PageEditor::move(const PageMouseEvent& event) {
  if (page().DragActive != kT || m_doc.AxisCount <= 0) {
    // A placement the document dropped (new graph, open, axis deleted) leaves no outline.
    m_gestures->ctx.hideAllFeedback();
    return;
  }
  const float x = pageX(event.x);
  const float y = pageY(event.y);
  for (Gesture* gesture : m_gestures->moveOrder) {
    if (gesture->move(x, y)) return;
  }
}

void PageEditor::release(const PageMouseEvent& event) {
  PageState& p = page();
  // Every release ends the drag: no later move shows it and no later release commits it.
  const bool active = p.DragActive == kT;
  p.DragActive = 0;
  m_gestures->ctx.hideAllFeedback();
  if (m_doc.AxisCount <= 0 || p.PressLeft != kT || !active) return;
  for (Gesture* gesture : m_gestures->releaseOrder) {
    if (gesture->release(event)) return;
  }
}

void PageEditor::click() {
  if (m_doc.AxisCount <= 0) return;
  if (finishPress()) return;
  if (page().PressLeft != kT && m_gestures->picker.popupOnSelection()) return;
  m_gestures->picker.pickPass();
}

void PageEditor::doubleClick() {
  m_gestures->picker.doubleClick();
}

bool PageEditor::finishPress() {
  PageState& p = page();
  struct Step {
    std::int16_t PageState::*flag;
    std::int16_t PageState::*selected;  // nullptr: a mode, which ends the click
  };
  using S = PageState;
  static constexpr Step kSteps[] = {
      {&S::LineEndDrag, &S::LineSelected},
      {&S::LineMoveDrag, &S::LineSelected},
      {&S::LineDrawMode, nullptr},
      {&S::RectCornerDrag, &S::RectSelected},
      {&S::RectMoveDrag, &S::RectSelected},
      {&S::RectDrawMode, nullptr},
      {&S::EllipseCornerDrag, &S::EllipseSelected},
      {&S::EllipseMoveDrag, &S::EllipseSelected},
      {&S::EllipseDrawMode, nullptr},
      {&S::TextMoveDrag, &S::TextSelected},
      {&S::TextPlaceMode, nullptr},
      {&S::ElementMoveDrag, &S::ElementSelected},
      {&S::LabelMoveDrag, &S::LabelSelected},
      {&S::AxisMoveDrag, &S::AxisSelected},
  };
  for (const Step& step : kSteps) {
    if (p.*step.flag != kT) continue;
    p.*step.flag = 0;
    if (step.selected == nullptr) return true;
    p.*step.selected = 0;
  }
  if (p.AxisPlacePending == kT) {
    p.AxisPlacePending = 0;
    p.AxisSelected = 0;
    return true;
  }
  return false;
}

}  // namespace lobirex::editing
