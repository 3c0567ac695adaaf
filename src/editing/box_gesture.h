// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles and ellipses on the page, one instance per kind: the rubber band of an armed
// drawing command, which releases into a new object, and a selected one moved whole or by a
// corner grip (Ctrl leaves a copy behind).
#pragma once

#include "editing/gesture.h"
#include "editing/page_objects.h"

namespace lobirex::editing {

class BoxGesture final : public Gesture {
 public:
  BoxGesture(GestureContext& ctx, const BoxKind& kind) : Gesture(ctx), m_kind(kind) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;

 private:
  // The drag rectangle as it stands written into object `index`, or into a new one.
  void writeDragged(int index);
  void createDrawn();

  const BoxKind& m_kind;
};

}  // namespace lobirex::editing
