// SPDX-License-Identifier: GPL-3.0-or-later
// Sampled points of the specification lines, kept for picking and for the data side.
#pragma once

#include "core/document.h"
#include "core/work_buffers.h"

namespace lobirex::core {

// Samples every line 1..SpecLineCount (shown or not) at 501 points over X1..X2, adds the
// offsets and stores the points in SpecLinePointX/Y (and WorkAngle/WorkAmp 1..501).
// A line with X1 = X2 lies entirely at X1; a line with an unknown function keeps its
// previous points.
void BuildSpecLinePoints(Document& doc, WorkBuffers& work);

}  // namespace lobirex::core
