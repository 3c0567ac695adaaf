// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes as the program asks for them: text, title, icon, button set and default
// button, answered with the button pressed. Everything below the form classes shows its
// messages through this interface, so tests can answer them from a script.
#pragma once

#include <string>

namespace lobirex::ui {

enum class MsgIcon { None, Critical, Question, Warning, Information };

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// The values match the classic message-box return codes, which callers compare with.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string text;   // UTF-8; a LF CR pair (or CR LF, or LF) is one line break
  std::string title;  // UTF-8
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  int defaultButton = 1;  // 1..3, counted in the order the button set names them
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgResult show(const MessageRequest& request) = 0;
  virtual void beep() = 0;
};

}  // namespace lobirex::ui
