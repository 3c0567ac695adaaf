// SPDX-License-Identifier: GPL-3.0-or-later
// The click's side of the page editor. The pick pass redraws the page and selects what lies
// under the press point (texts, rectangles, ellipses, lines, then per axis its elements,
// scale labels and body), marks it in red and sets the object popup's items for it. A click
// with another button shows the popup of the selection when the press lies on it. A double
// click on an axis body opens its settings.
#pragma once

#include <functional>
#include <string>

#include "editing/gesture.h"
#include "editing/page_objects.h"

namespace lobirex::editing {

class MarkPainter;

// "Axis 2（ドラッグで座標軸全体を移動）": the status text of a picked axis body.
std::string axisPickedStatus(int axis);

class PagePicker {
 public:
  explicit PagePicker(GestureContext& ctx) : m_ctx(ctx) {}

  // What the pass runs when it found nothing (the data cursor's readout).
  void setNothingPicked(std::function<void()> handler) { m_nothingPicked = std::move(handler); }

  // Redraws, clears the selection and selects the first item under the press point.
  void pickPass();
  // A click with another button than the left one: true when the click ends without a pick.
  bool popupOnSelection();
  void doubleClick();

 private:
  core::Document& doc() { return m_ctx.doc(); }
  PageState& page() { return m_ctx.page(); }
  PagePort& port() { return m_ctx.port(); }

  bool pickAxis(int a);
  bool pickAxisBody(int a);
  void objectPopupItems(ObjectKind kind, bool arrowheads);
  void setGrip(int k, float x, float y);
  void markGrips(MarkPainter& marks, int count);
  void markPickBox(MarkPainter& marks);
  // Red marks onto the drawn page; the next redraw removes them.
  void drawMarks(const std::function<void(MarkPainter&)>& draw);

  GestureContext& m_ctx;
  std::function<void()> m_nothingPicked;
};

}  // namespace lobirex::editing
