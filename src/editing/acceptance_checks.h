// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the callers of the text and font dialogs hand over, so a text or face is
// refused as it is entered when the graph file could not keep it: a character without a
// CP932 form (it would be saved as "?"), or a record too long for its slot (the save would
// be refused). They use the writer's own slot arithmetic, so entry and save agree. A refusal
// shows "入力パラメータが不正です。" titled "入力エラー". They judge the text as the dialogs
// store it, with the characters CP932 writes one way only already replaced by their
// look-alikes (text::cp932Lookalikes); such a character itself would be refused.
#pragma once

#include <string>

#include "core/axis.h"
#include "editing/style_values.h"

namespace lobirex::editing {

// The text of a text object that has the face `fontName` (a new text has the default face).
AcceptanceCheck textObjectTextCheck(std::string fontName);
// The face of a text object that holds `text`.
AcceptanceCheck textObjectFaceCheck(std::string text);
// The text of scale label `label` of the axis, which keeps its face.
AcceptanceCheck scaleLabelTextCheck(const core::Axis& axis, int label);
// The face of scale label `label` of the axis, which keeps its text.
AcceptanceCheck scaleLabelFaceCheck(const core::Axis& axis, int label);

}  // namespace lobirex::editing
