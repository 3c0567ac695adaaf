// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_setup_run_ui.h"

#include <gtest/gtest.h>

#include "setup/message_box.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

// Answers wait in a queue filled by pushAnswer, and the next question takes one: "No" to a Yes/No
// box returns 7. The five recorded calls are the progress text, the gauge, the box and two pauses.
// totalPause sums 350 + 10, and the journal writes the name, a tab, then the text with CRLF
// escaped as literal "\r\n".
TEST(ScriptedSetupRunUi, RecordsCallsAndBoxesByteForByte) {
  ScriptedSetupRunUi ui;
  ui.setProgressText(sjis("インストールを開始します．．．\r\n"));
  ui.setGauge(30, "(3/10)");
  ui.pushAnswer("No");
  EXPECT_EQ(MessageBoxText(ui.messages(), sjis("上書きしてもよろしいですか？"), sjis("上書き確認"),
                           kMbYesNo | kMbIconQuestion),
            7);
  ui.pause(350);
  ui.pause(10);
  ASSERT_EQ(ui.calls().size(), 5u);
  EXPECT_EQ(ui.progressText(), sjis("インストールを開始します．．．\r\n"));
  EXPECT_EQ(ui.calls()[1].text, "(3/10)");
  EXPECT_EQ(ui.calls()[1].number, 30);
  const auto box = ui.callsOf("messageBox").at(0);
  EXPECT_EQ(box.text, sjis("上書きしてもよろしいですか？"));
  EXPECT_EQ(box.caption, sjis("上書き確認"));
  EXPECT_EQ(box.answer, 7);
  EXPECT_EQ(ui.totalPause(), 360);
  EXPECT_NE(ui.journal().find("progressText\t" + sjis("インストールを開始します．．．") + "\\r\\n"),
            std::string::npos);
}

// An OK box returns 1 with no queued answer. A question box, or a custom question, with none
// queued throws logic_error, and so does an answer that the box's buttons cannot give.
TEST(ScriptedSetupRunUi, UnexpectedOrWrongAnswersAreFaultsOfTheScript) {
  ScriptedSetupRunUi ui;
  // An OK box needs no answer; a question does.
  EXPECT_EQ(MessageBoxText(ui.messages(), "a", "b", kMbOk | kMbIconWarning), 1);
  EXPECT_THROW(MessageBoxText(ui.messages(), "q", "b", kMbYesNo), std::logic_error);
  EXPECT_THROW(ui.askCustomQuestion("q"), std::logic_error);
  ui.pushAnswer("Delete");
  EXPECT_THROW(MessageBoxText(ui.messages(), "q", "b", kMbOkCancel), std::logic_error);
  ui.pushAnswer("Save");
  EXPECT_EQ(ui.askCustomQuestion("q"), CustomAnswer::Save);
}

// abortAtMessages(2) leaves the first processMessages call alone and sets the abort on the second,
// which also ends the wizard. setFinalOption picks the final page's answer, here 2.
TEST(ScriptedSetupRunUi, AbortComesDuringTheChosenMessageProcessing) {
  ScriptedSetupRunUi ui;
  ui.abortAtMessages(2);
  ui.processMessages();
  EXPECT_FALSE(ui.abortRequested());
  ui.processMessages();
  EXPECT_TRUE(ui.abortRequested());
  EXPECT_TRUE(ui.wizardEnded());
  ui.setFinalOption(2);
  EXPECT_EQ(ui.waitOnFinalPage({"m", "1", "2", "b"}), 2);
}

}  // namespace
}  // namespace lobirex::setup
