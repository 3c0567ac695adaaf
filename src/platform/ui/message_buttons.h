// SPDX-License-Identifier: GPL-3.0-or-later
// What every message-box service needs to agree on: which answers a button set offers,
// which one a request's default button is, and how a text's line breaks are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/message_service.h"

namespace lobirex::ui {

// The buttons of a set in the order the set names them (Yes, No, Cancel for YesNoCancel).
std::vector<MsgResult> buttonsOf(MsgButtons buttons);

// The answer of the request's default button; a default button the set does not have
// (0, or 3 of a two-button set) falls back to the first button.
MsgResult defaultAnswer(const MessageRequest& request);

// True when the set offers the answer.
bool offers(MsgButtons buttons, MsgResult answer);

// The text with each line break as one LF: a LF CR pair, a CR LF pair, a lone LF and a
// lone CR each count as one break.
std::string normalizeLineBreaks(std::string_view text);

}  // namespace lobirex::ui
