// SPDX-License-Identifier: GPL-3.0-or-later
// The axes on the page: a selected title or legend and a selected scale label dragged to a
// new place, a selected axis moved with everything it owns, and a new axis placed by the
// press that follows its adding or copying.
#pragma once

#include "editing/gesture.h"

namespace lobirex::editing {

// A left press in the box of the selected axis title or legend: the box follows the pointer,
// and the release adds the displacement to the element's offsets. The direction arrow has no
// offset, so a press on it starts nothing.
class ElementMoveGesture final : public Gesture {
 public:
  explicit ElementMoveGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;
};

// A left press in the box of the selected scale label: the box follows the pointer, and the
// release gives the label that box and its reference point by the label's alignment.
class LabelMoveGesture final : public Gesture {
 public:
  explicit LabelMoveGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;
};

// The axis as a whole. After an axis was added or copied its outline follows the pointer and
// the next press, with any button, places it there with its labels. A left press on the
// outline of the selected axis moves it, its labels and every object it owns.
class AxisGesture final : public Gesture {
 public:
  explicit AxisGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;

 private:
  void placeAxis();
  void moveAxisBy(int axis, float dx, float dy, bool withObjects);
};

}  // namespace lobirex::editing
