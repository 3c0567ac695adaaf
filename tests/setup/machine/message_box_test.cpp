// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/message_box.h"

#include <gtest/gtest.h>

#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

using ui::MsgButtons;
using ui::MsgIcon;
using ui::MsgResult;

// The flags add an icon and a button set, as the table shows: 52 is 48 plus 4, giving Warning with
// YesNo; 65 is 64 plus 1, giving Information with OkCancel. The default button is the first unless
// 0x100 is added.
TEST(MessageBoxText, FlagsOfTheInstaller) {
  const struct {
    int flags;
    MsgIcon icon;
    MsgButtons buttons;
  } cases[] = {
      {0, MsgIcon::None, MsgButtons::Ok},
      {16, MsgIcon::Critical, MsgButtons::Ok},
      {36, MsgIcon::Question, MsgButtons::YesNo},
      {48, MsgIcon::Warning, MsgButtons::Ok},
      {52, MsgIcon::Warning, MsgButtons::YesNo},
      {64, MsgIcon::Information, MsgButtons::Ok},
      {65, MsgIcon::Information, MsgButtons::OkCancel},
  };
  for (const auto& k : cases) {
    // The text and title are passed in the installer's encoding, and the request must hold them as
    // spelled in the source.
    const ui::MessageRequest r = messageRequest(test::sjis("本文"), test::sjis("警告"), k.flags);
    EXPECT_EQ(r.text, "本文");
    EXPECT_EQ(r.title, "警告");
    EXPECT_EQ(r.icon, k.icon) << k.flags;
    EXPECT_EQ(r.buttons, k.buttons) << k.flags;
    EXPECT_EQ(r.defaultButton, 1);
  }
  EXPECT_EQ(messageRequest("", "", 36 | 0x100).defaultButton, 2);
}

TEST(MessageBoxText, AnswersAreTheButtonNumbers) {
  ui::ScriptedMessageService messages;
  messages.pushAnswer(MsgResult::Yes);
  messages.pushAnswer(MsgResult::No);
  messages.pushAnswer(MsgResult::Cancel);
  // Answers are used in the order they were pushed. The fourth call, an Ok-only box, returns 1
  // even though all three scripted answers are spent.
  EXPECT_EQ(MessageBoxText(messages, "q", "c", 36), 6);
  EXPECT_EQ(MessageBoxText(messages, "q", "c", 52), 7);
  EXPECT_EQ(MessageBoxText(messages, "q", "c", 65), 2);
  EXPECT_EQ(MessageBoxText(messages, "q", "c", 48), 1);
}

}  // namespace
}  // namespace lobirex::setup
