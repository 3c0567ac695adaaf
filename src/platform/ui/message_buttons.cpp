// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/message_buttons.h"

#include <algorithm>

namespace lobirex::ui {

std::vector<MsgResult> buttonsOf(MsgButtons buttons) {
  using R = MsgResult;
  switch (buttons) {
    case MsgButtons::Ok:
      return {R::Ok};
    case MsgButtons::OkCancel:
      return {R::Ok, R::Cancel};
    case MsgButtons::AbortRetryIgnore:
      return {R::Abort, R::Retry, R::Ignore};
    case MsgButtons::YesNoCancel:
      return {R::Yes, R::No, R::Cancel};
    case MsgButtons::YesNo:
      return {R::Yes, R::No};
    case MsgButtons::RetryCancel:
      return {R::Retry, R::Cancel};
  }
  // Reached only by a MsgButtons value outside the named sets, which is treated as a lone OK.
  return {R::Ok};
}

MsgResult defaultAnswer(const MessageRequest& request) {
  const std::vector<MsgResult> set = buttonsOf(request.buttons);
  // defaultButton counts from 1: YesNoCancel with 3 gives index 2, Cancel; YesNo with 3 gives
  // index 2, which is not below the size 2, so Yes.
  const int index = request.defaultButton - 1;
  if (index < 0 || index >= static_cast<int>(set.size())) return set.front();
  return set[static_cast<std::size_t>(index)];
}

bool offers(MsgButtons buttons, MsgResult answer) {
  const std::vector<MsgResult> set = buttonsOf(buttons);
  return std::find(set.begin(), set.end(), answer) != set.end();
}

std::string normalizeLineBreaks(std::string_view text) {
  std::string out;
  // The output is never longer than the input, because each break becomes at most one character.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out.push_back(c);
      continue;
    }
    // The other half of a pair belongs to this break.
    if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) {
      ++i;
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace lobirex::ui
