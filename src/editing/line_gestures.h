// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and arrows on the page: the rubber band of an armed line command, which releases
// into a new line, a selected line's end dragged by its grip and a selected line moved whole.
#pragma once

#include "editing/gesture.h"

namespace lobirex::editing {

// The line or arrow command armed LineDrawMode: a line from the press point to the pointer,
// in the default pen, becomes a new line with the armed arrowhead kind.
class LineDrawGesture final : public Gesture {
 public:
  explicit LineDrawGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;
};

// A left press on grip 1 or 2 of the selected line: that end follows the pointer and the
// other stays. A Ctrl press leaves a copy behind; it is asked before LineMoveGesture, so the
// copy is made once for both.
class LineEndGesture final : public Gesture {
 public:
  explicit LineEndGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;
};

// A left press within PickTolerance of the selected line, off its grips: the whole line
// follows the pointer.
class LineMoveGesture final : public Gesture {
 public:
  explicit LineMoveGesture(GestureContext& ctx) : Gesture(ctx) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;
};

}  // namespace lobirex::editing
