// SPDX-License-Identifier: GPL-3.0-or-later
// The box of a text object: its size measured in the window's font at the view's scale, and
// the four corners of the box turned by the text's direction about its anchor. The corners
// anchor, 3, 2, 4 are the polygon a click on the text is tested against.
#pragma once

#include "core/page_view.h"
#include "core/records.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::core {

// Refits the box of `text` after its text, font or direction changed. A block of several
// lines measures as it is drawn: the widest line and the heights of all lines together.
// `widthFactor` widens the measured width (a text created on the page gets a margin).
void RecomputeTextBox(TextObject& text, const PageView& view, const gdi::TextMeasurer& measurer,
                      float widthFactor = 1.0f);

}  // namespace lobirex::core
