// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/message_box.h"

#include "platform/text/cp932.h"

namespace lobirex::setup {

ui::MessageRequest messageRequest(std::string_view text, std::string_view caption, int flags) {
  ui::MessageRequest request;
  request.text = text::utf8FromCp932(text);
  request.title = text::utf8FromCp932(caption);
  // The icon sits in bits 0x70 and is decoded on its own: flags 0x24 (kMbIconQuestion | kMbYesNo)
  // give Question here and YesNo below, while 0x50, 0x60 and 0x70 fall to None.
  switch (flags & 0x70) {
    case kMbIconStop:
      request.icon = ui::MsgIcon::Critical;
      break;
    case kMbIconQuestion:
      request.icon = ui::MsgIcon::Question;
      break;
    case kMbIconWarning:
      request.icon = ui::MsgIcon::Warning;
      break;
    case kMbIconInformation:
      request.icon = ui::MsgIcon::Information;
      break;
    default:
      request.icon = ui::MsgIcon::None;
      break;
  }
  // The buttons sit in the low four bits; kMbOk (0) and the unused values 6 to 15 all give a
  // single OK button.
  switch (flags & 0x0f) {
    case kMbOkCancel:
      request.buttons = ui::MsgButtons::OkCancel;
      break;
    case 0x02:
      request.buttons = ui::MsgButtons::AbortRetryIgnore;
      break;
    case 0x03:
      request.buttons = ui::MsgButtons::YesNoCancel;
      break;
    case kMbYesNo:
      request.buttons = ui::MsgButtons::YesNo;
      break;
    case 0x05:
      request.buttons = ui::MsgButtons::RetryCancel;
      break;
    default:
      request.buttons = ui::MsgButtons::Ok;
      break;
  }
  // 0x100 and 0x200 make the second and the third button the default.
  request.defaultButton = 1 + ((flags >> 8) & 0x0f);
  return request;
}

int MessageBoxText(ui::MessageService& messages, std::string_view text, std::string_view caption,
                   int flags) {
  // The service's answer is returned as a number unchanged, so the caller compares it with the
  // classic button numbers.
  return static_cast<int>(messages.show(messageRequest(text, caption, flags)));
}

}  // namespace lobirex::setup
