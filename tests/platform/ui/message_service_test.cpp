// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/message_buttons.h"
#include "support/scripted_services.h"

namespace lobirex::ui {
namespace {

// Fixes the title and the Warning icon so that only the button set, the default position and the
// text vary between cases.
MessageRequest request(MsgButtons buttons, int defaultButton, const char* text = "t") {
  MessageRequest r;
  r.text = text;
  r.title = "ディスクエラー";
  r.icon = MsgIcon::Warning;
  r.buttons = buttons;
  r.defaultButton = defaultButton;
  return r;
}

TEST(MessageButtons, DefaultButtonCountsInTheSetsOrder) {
  struct Row {
    MsgButtons buttons;
    int defaultButton;
    MsgResult answer;
  };
  // Each row gives a button set, a 1-based default position and the expected answer. For example,
  // YesNoCancel at 2 counts Yes and then No, which gives No.
  const Row table[] = {
      {MsgButtons::Ok, 1, MsgResult::Ok},
      {MsgButtons::OkCancel, 2, MsgResult::Cancel},
      {MsgButtons::AbortRetryIgnore, 3, MsgResult::Ignore},
      {MsgButtons::YesNoCancel, 2, MsgResult::No},
      {MsgButtons::YesNo, 2, MsgResult::No},
      {MsgButtons::RetryCancel, 1, MsgResult::Retry},
      // A default the set does not have falls back to its first button.
      {MsgButtons::YesNo, 3, MsgResult::Yes},
      {MsgButtons::Ok, 0, MsgResult::Ok},
  };
  // defaultAnswer must name a button of the set. The streamed set and position say which row
  // failed.
  for (const auto& r : table) {
    EXPECT_EQ(defaultAnswer(request(r.buttons, r.defaultButton)), r.answer)
        << static_cast<int>(r.buttons) << " @" << r.defaultButton;
  }
  // The classic return codes that callers compare with.
  EXPECT_EQ(static_cast<int>(MsgResult::Cancel), 2);
  // The numeric values are part of the contract, so reordering the enum would break callers.
  EXPECT_EQ(static_cast<int>(MsgResult::Yes), 6);
}

TEST(MessageButtons, EveryLineBreakFormIsOneBreak) {
  // LF CR is read as one pair, not two breaks, so no empty line appears between a and b.
  EXPECT_EQ(normalizeLineBreaks("a\n\rb"), "a\nb");  // LF CR, as the program writes it
  EXPECT_EQ(normalizeLineBreaks("a\r\nb"), "a\nb");
  // A lone CR also becomes LF.
  EXPECT_EQ(normalizeLineBreaks("a\nb\rc"), "a\nb\nc");
  EXPECT_EQ(normalizeLineBreaks("a\r\n\r\nb"), "a\n\nb");  // two pairs, two breaks
  EXPECT_EQ(normalizeLineBreaks("a\n\nb"), "a\n\nb");
  EXPECT_EQ(normalizeLineBreaks("a\n\r\nb"), "a\n\nb");  // a pair, then a lone LF
  // Empty input yields empty output.
  EXPECT_EQ(normalizeLineBreaks(""), "");
}

// Answers queue up with pushAnswer and are used by show in order. Beeps and boxes go into one
// event log in call order.
TEST(ScriptedMessageService, RecordsBoxesAndBeepsInOrderAndAnswersFromTheScript) {
  ScriptedMessageService messages;
  // Only one answer is queued, so the first box uses it and the second falls back to its default.
  messages.pushAnswer(MsgResult::Cancel);
  messages.beep();
  messages.beep();
  EXPECT_EQ(messages.show(request(MsgButtons::RetryCancel, 1, "first")), MsgResult::Cancel);
  // The script is used up: the default button answers.
  EXPECT_EQ(messages.show(request(MsgButtons::YesNoCancel, 2, "second")), MsgResult::No);

  EXPECT_EQ(messages.beepCount(), 2);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text, "first");
  EXPECT_EQ(messages.shown()[0].title, "ディスクエラー");
  EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Warning);
  // Two beeps and two boxes give four events, with the beeps first because they were called first.
  ASSERT_EQ(messages.events().size(), 4u);
  using Kind = ScriptedMessageService::Event::Kind;
  EXPECT_EQ(messages.events()[0].kind, Kind::Beep);
  EXPECT_EQ(messages.events()[1].kind, Kind::Beep);
  EXPECT_EQ(messages.events()[2].kind, Kind::Box);
  EXPECT_EQ(messages.events()[2].answer, MsgResult::Cancel);
  EXPECT_EQ(messages.events()[3].answer, MsgResult::No);

  // clear empties the event log and also resets the beep count.
  messages.clear();
  EXPECT_TRUE(messages.events().empty());
  EXPECT_EQ(messages.beepCount(), 0);
}

TEST(ScriptedMessageService, AnAnswerTheBoxDoesNotOfferIsAScriptFault) {
  ScriptedMessageService messages;
  messages.pushAnswer(MsgResult::Yes);
  // Yes is not a button of OkCancel. The scripted service throws logic_error instead of quietly
  // substituting another answer, so a wrong script fails loudly.
  EXPECT_THROW(messages.show(request(MsgButtons::OkCancel, 1)), std::logic_error);
}

}  // namespace
}  // namespace lobirex::ui
