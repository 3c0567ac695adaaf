// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_error.h"

#include <gtest/gtest.h>

#include "support/scripted_services.h"

namespace lobirex::core {
namespace {

// Each case pairs an error code with the scripted button press and the buttons the box must offer:
// codes 57 and 76 offer Retry and Cancel, 54 and 55 only OK, and only a Retry press maps to
// FileErrorAnswer::Retry.
TEST(ShowFileErrorTest, OnlyRetryAsksForARetry) {
  struct Case {
    int code;
    ui::MsgResult answer;
    ui::MsgButtons buttons;
    FileErrorAnswer result;
  };
  const Case cases[] = {
      {57, ui::MsgResult::Retry, ui::MsgButtons::RetryCancel, FileErrorAnswer::Retry},
      {57, ui::MsgResult::Cancel, ui::MsgButtons::RetryCancel, FileErrorAnswer::GiveUp},
      {76, ui::MsgResult::Retry, ui::MsgButtons::RetryCancel, FileErrorAnswer::Retry},
      // An OK-only box cannot mean "try again": a persisting error would loop for ever.
      {54, ui::MsgResult::Ok, ui::MsgButtons::Ok, FileErrorAnswer::GiveUp},
      {55, ui::MsgResult::Ok, ui::MsgButtons::Ok, FileErrorAnswer::GiveUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A new scripted service per case, so shown() holds only this call's box; pushAnswer queues
    // the press the box returns.
    ui::ScriptedMessageService messages;
    messages.pushAnswer(c.answer);
    EXPECT_EQ(ShowFileError(messages, c.code), c.result);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.beepCount(), 0);  // the callers beep
    const ui::MessageRequest& r = messages.shown()[0];
    EXPECT_EQ(r.title, "ディスクエラー");
    EXPECT_EQ(r.icon, ui::MsgIcon::Warning);
    EXPECT_EQ(r.buttons, c.buttons);
    // The text is checked against the table lookup, so the wording itself is tested separately
    // below.
    EXPECT_EQ(r.text, fileErrorMessage(c.code));
  }
}

// Codes 53 and 0 have no message: the answer is NoMessage and the service records no event at all,
// not even a beep.
TEST(ShowFileErrorTest, CodesWithoutAMessageShowNothing) {
  ui::ScriptedMessageService messages;
  EXPECT_EQ(ShowFileError(messages, 53), FileErrorAnswer::NoMessage);
  EXPECT_EQ(ShowFileError(messages, 0), FileErrorAnswer::NoMessage);
  EXPECT_TRUE(messages.events().empty());
}

TEST(ShowFileErrorTest, MessagesOfTheTable) {
  EXPECT_EQ(fileErrorMessage(52), "ファイル名が正しくありません。");
  // Code 64 shares the text of code 52.
  EXPECT_EQ(fileErrorMessage(64), fileErrorMessage(52));
  EXPECT_EQ(fileErrorMessage(62),
            "ファイルのEOF記号が標準と異なります。または、EOF記号を越えてデータを"
            "読み込もうとしました。");
  EXPECT_EQ(fileErrorMessage(70), "ディスクに書き込みできません。");
}

}  // namespace
}  // namespace lobirex::core
