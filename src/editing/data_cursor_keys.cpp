// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/data_cursor_keys.h"

#include <algorithm>

namespace lobirex::editing {

namespace {

using core::kTrue;

// A cursor with none of the three flags set has no point to check or step, so the keys treat it as
// absent without dropping it.
bool hasPlace(const DataCursor& c) {
  return c.CursorOnTrace == kTrue || c.CursorOnSpecLine == kTrue || c.CursorOnMirrorLine == kTrue;
}

// The cursor when it is still current; otherwise it is dropped and false returned.
bool keepCurrent(const core::Document& doc, DataCursor& cursor) {
  if (!hasPlace(cursor)) return false;
  if (isCursorCurrent(doc, cursor)) return true;
  cursor.drop();
  return false;
}

void step(const core::Document& doc, DataCursor& c, bool forward) {
  if (c.CursorOnTrace == kTrue) {
    // A trace is a ring.
    const int last = doc.traces[static_cast<std::size_t>(c.CursorTrace)].TracePoints;
    if (forward) {
      c.CursorPoint = c.CursorPoint >= last ? 1 : c.CursorPoint + 1;
    } else {
      c.CursorPoint = c.CursorPoint <= 1 ? last : c.CursorPoint - 1;
    }
    return;
  }
  // A line has ends: the cursor stays there.
  const int last = core::kLimitLineSamples;
  // Limit lines and mirrored copies share kLimitLineSamples; at either end the key leaves the
  // point where it is.
  c.CursorPoint = forward ? std::min(c.CursorPoint + 1, last) : std::max(c.CursorPoint - 1, 1);
}

}  // namespace

KeyStep stepPageKey(int keyCode, const core::Document& doc, const VerticalBar& bar,
                    DataCursor& cursor) {
  KeyStep out;
  if (keyCode == kKeyEscape) {
    out.cancelModes = true;
    return out;
  }
  // Esc is handled above this, so it still cancels the modes on a page with no axis.
  if (doc.AxisCount == 0) return out;
  switch (keyCode) {
    case kKeyUp:
    case kKeyPageUp: {
      const int by = keyCode == kKeyUp ? bar.smallChange : bar.largeChange;
      // The bar runs in reverse, so Up adds to the value: value 10, smallChange 3, upper 12 gives
      // 12.
      out.scrollTo = std::min(bar.value + by, bar.upper);
      // The && keeps PageUp from checking the cursor, and so from dropping it; PageUp only
      // scrolls.
      out.showCursor = keyCode == kKeyUp && keepCurrent(doc, cursor);
      return out;
    }
    case kKeyDown:
    case kKeyPageDown: {
      const int by = keyCode == kKeyDown ? bar.smallChange : bar.largeChange;
      out.scrollTo = std::max(bar.value - by, bar.lower);
      out.showCursor = keyCode == kKeyDown && keepCurrent(doc, cursor);
      return out;
    }
    case kKeyLeft:
    case kKeyRight: {
      if (!keepCurrent(doc, cursor)) return out;
      const bool rightIsNext = cursor.CursorRightIsNext == kTrue;
      // The step goes forward when the key's side agrees with CursorRightIsNext: with the flag
      // clear, Right steps back and Left steps forward.
      step(doc, cursor, (keyCode == kKeyRight) == rightIsNext);
      out.showCursor = true;
      return out;
    }
    default:
      return out;
  }
}

}  // namespace lobirex::editing
