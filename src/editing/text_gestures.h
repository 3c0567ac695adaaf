// SPDX-License-Identifier: GPL-3.0-or-later
// The texts on the page: a new one placed where the press was, and a selected one moved by
// its turned box.
#pragma once

#include "editing/gesture.h"

namespace lobirex::editing {

// The text command armed TextPlaceMode: the press only starts the placement, and the release
// asks for the text and its direction and writes it at the press point.
class TextPlaceGesture final : public Gesture {
 public:
  explicit TextPlaceGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;

 private:
  void createText();
};

// A left press inside the selected text's box (Ctrl leaves a copy behind): the four outline
// lines follow the pointer, and the release moves all five points of the text.
class TextMoveGesture final : public Gesture {
 public:
  explicit TextMoveGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;

 private:
  // The text's anchor, corners 3, 2, 4 and its unturned lower right, moved by (dx, dy), as
  // vertices 1..5 of the page's polygon.
  void loadTextPolygon(int text, float dx, float dy);
};

}  // namespace lobirex::editing
