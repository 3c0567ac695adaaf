// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's message box: text and caption in CP932 and the classic flag word (icon in
// 0x70, buttons in 0x0F), answered with the classic button number.
#pragma once

#include <string_view>

#include "platform/ui/message_service.h"

namespace lobirex::setup {

// The flag words the installer uses.
constexpr int kMbOk = 0x00;
constexpr int kMbOkCancel = 0x01;
constexpr int kMbYesNo = 0x04;
constexpr int kMbIconStop = 0x10;
constexpr int kMbIconQuestion = 0x20;
constexpr int kMbIconWarning = 0x30;
constexpr int kMbIconInformation = 0x40;

// The request the flags ask for; texts converted to UTF-8.
ui::MessageRequest messageRequest(std::string_view text, std::string_view caption, int flags);

// Shows the box and returns 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No).
int MessageBoxText(ui::MessageService& messages, std::string_view text, std::string_view caption,
                   int flags);

}  // namespace lobirex::setup
