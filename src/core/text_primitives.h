// SPDX-License-Identifier: GPL-3.0-or-later
// Text on a page: placed at a point in page millimetres, in the font last selected and with
// the alignment last set, rotated by the font's angle. DrawTextAt writes one line and leaves
// the horizontal alignment to the device; DrawTextRotated writes a block of up to 30 lines
// and aligns and rotates the block itself. In a measuring pass both only widen the extent by
// the corners of the text's box.
#pragma once

#include <string_view>
#include <vector>

#include "core/primitives.h"

namespace lobirex::core {

// Lines of a block are separated by CR LF; at most this many are written.
inline constexpr int kMaxTextLines = 30;

// The lines of a block: split at each CR LF; the text after the last pair is a line when it
// is not empty (a trailing CR LF adds no empty line); a lone CR or LF stays in its line.
// Splitting stops after maxLines lines and the rest is dropped (maxLines <= 0: no limit).
std::vector<std::string_view> splitTextLines(std::string_view text, int maxLines = kMaxTextLines);

// Width of the text in page millimetres in the current font, as the current target
// measures it (the window's measuring font during a measuring pass; the printer's rendering
// for the metafile targets). 0 for an empty text or a target that draws nothing.
float TextWidthMm(const Canvas& cv, std::string_view text);

// One line with its alignment point at (x, y).
void DrawTextAt(const Canvas& cv, float x, float y, std::string_view text);

// A block of CR LF separated lines with its alignment point at (x, y), the lines following
// each other downward in the text's own direction. On the screen target the block's size in
// device units is left in the drawing state's LastTextX and LastTextY.
void DrawTextRotated(const Canvas& cv, float x, float y, std::string_view text);

}  // namespace lobirex::core
