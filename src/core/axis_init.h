// SPDX-License-Identifier: GPL-3.0-or-later
// Creating and copying axis slots: the common defaults of a new axis, the defaults of each
// kind, and the copy of one slot onto another used by axis copy and axis deletion.
#pragma once

#include <cstdint>

#include "core/document.h"

namespace lobirex::core {

// Gives axis a (1..10) the common defaults from the document's NewAxisDefaults, then runs
// the initialiser of its AxisKind. The new-axis dialog has stored the titles, decimals,
// grid style and kind parameters before; those stay. AxisCount, RebuildScaleLabels and the
// scale labels are left alone. Other axis numbers change nothing.
void InitNewAxis(Document& doc, int a);

// Copies axis slot `from` onto slot `to` (both 1..10 and different, else nothing happens),
// raising AxisCount to `to` when the target lies past the last axis. RebuildScaleLabels of
// the target is kept; the caller asks for a rebuild.
void CopyAxisSettings(Document& doc, int from, int to);

// Kind defaults, run by InitNewAxis after the common part; they place the axis on the
// paper (PaperWidthMm, PaperHeightMm), size its fonts and legend and fill the kind record.
void InitRectAxis(Document& doc, int a);
void InitPolarAxis(Document& doc, int a);
void InitHalfPolarAxis(Document& doc, int a);
void InitSmithAxis(Document& doc, int a);

}  // namespace lobirex::core
