// SPDX-License-Identifier: GPL-3.0-or-later
// Sampled points of the limit lines, kept for picking and for the data side.
#pragma once

#include "core/document.h"

namespace lobirex::core {

// Samples every line 1..SpecLineCount (shown or not) at 501 points over X1..X2, adds the
// offsets and stores the points in SpecLinePointX/Y. It runs in every full redraw, so it
// leaves the shared work buffers alone: the data commands keep points there across their
// dialogs. A line with X1 = X2 lies entirely at X1; a line with an unknown function keeps
// its previous points.
void BuildSpecLinePoints(Document& doc);

}  // namespace lobirex::core
