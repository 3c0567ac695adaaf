// SPDX-License-Identifier: GPL-3.0-or-later
// The page modes the menu commands arm and end. Each leaves no other mode behind that would
// take the next press: a drawing command ends a paste and a pending axis placement, and an
// axis placement ends the drawing modes.
#pragma once

#include <cstdint>

#include "editing/page_state.h"

namespace lobirex::editing {

enum class DrawMode { Line, Rect, Ellipse, Text };

// A drawing command: the object selections, every drawing mode, a paste and a pending
// axis placement (the axis keeps the place it has) end; then `mode` is armed. A line takes
// its arrowhead kind 0, 1 or 2. The caller redraws between the two halves.
void endModesForDrawing(PageState& page, DrawMode mode);
void armDrawing(PageState& page, DrawMode mode, std::int16_t arrowKind = 0);

// The copy command after it filled the copied record of `mode`'s kind: the selections and
// drawing modes end, a pending axis placement ends, and the next press pastes.
void endModesForPaste(PageState& page);
void armPaste(PageState& page, DrawMode mode);

// After an axis was added or copied: the next press places axis `axis`; drawing modes, a
// paste and the object selections end.
void armAxisPlacement(PageState& page, int axis);

// Nothing selected, armed or dragged any more (new graph, open, axis deletion).
void clearSelection(PageState& page);

}  // namespace lobirex::editing
