// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the page: Esc cancels the pending modes and the selection, Up, Down, PageUp and
// PageDown scroll the page vertically, Left and Right step the data cursor along its trace
// (a ring) or its limit line (which has ends). Every other key, and any key but Esc while
// the page has no axis, does nothing. Modifiers are not read.
#pragma once

#include <cstdint>
#include <optional>

#include "core/document.h"
#include "editing/data_cursor.h"

namespace lobirex::editing {

// The key codes the page acts on (virtual-key codes).
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// The vertical scroll bar, which runs in reverse: a larger value shows a higher part of the
// page; `upper` is its largest value (at the top end), `lower` its smallest (1).
struct VerticalBar {
  int value = 1;
  int upper = 1;
  int lower = 1;
  int smallChange = 1;
  int largeChange = 1;
};

// What the window does for a key, in this order: cancel the modes and redraw; set the bar
// to `scrollTo` through its own change path; then redraw and show the cursor at its point.
struct KeyStep {
  bool cancelModes = false;
  std::optional<int> scrollTo;
  bool showCursor = false;
};

// Decides a key and moves the cursor's point. A cursor that names something no longer in the
// document is dropped here, before anything is read, and is not shown.
KeyStep stepPageKey(int keyCode, const core::Document& doc, const VerticalBar& bar,
                    DataCursor& cursor);

}  // namespace lobirex::editing
