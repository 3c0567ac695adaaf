// SPDX-License-Identifier: GPL-3.0-or-later
// The copies made with the mouse: the paste of the object the copy command took, at the
// press point, and the copy of a selected object that a Ctrl press leaves in its place. Both
// refuse a full table with their kind's message.
#pragma once

#include "editing/gesture.h"
#include "editing/page_objects.h"

namespace lobirex::editing {

// The copy command arms a paste together with its kind's drawing mode: the next press
// pastes there, or with another button than the left one leaves the paste. One instance per
// kind, asked just before that kind's drawing gesture. A paste is done at the press: no move
// shows it and no release commits it.
class PasteGesture final : public Gesture {
 public:
  PasteGesture(GestureContext& ctx, ObjectKind kind) : Gesture(ctx), m_kind(kind) {}

  bool press(const PageMouseEvent& event) override;
  bool move(float x, float y) override;
  bool release(const PageMouseEvent& event) override;

 private:
  void paste();
  // Each appends the copy of its kind at the press point, unless nothing of that kind was
  // copied: false when the table was full and the paste was refused.
  bool pasteText();
  bool pasteBox(const BoxKind& k);
  bool pasteLine();
  // A full table: the message, and the kind is no longer selected; paste mode stays, so the
  // next press tries again.
  void refuse();

  ObjectKind m_kind;
};

// A Ctrl press on the selected object of `kind` appends a copy of it: true when the table
// is full, the message was shown and the press ends there.
bool duplicateRefused(GestureContext& ctx, ObjectKind kind);

}  // namespace lobirex::editing
