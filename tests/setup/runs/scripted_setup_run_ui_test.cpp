// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_setup_run_ui.h"

#include <gtest/gtest.h>

#include "setup/machine/message_box.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

// The answer 7 is what the pushed "No" gives on a Yes/No box. Five calls are recorded: the
// progress text, the gauge, the box and the two pauses, in that order. So calls()[1] is the gauge,
// holding both its text and its number.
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
  // totalPause adds up every pause given: 350 + 10 = 360.
  EXPECT_EQ(ui.totalPause(), 360);
  // The journal writes a call as its name, a tab and its text, with CR and LF turned into the
  // two-character escapes, so each call stays on one journal line.
  EXPECT_NE(ui.journal().find("progressText\t" + sjis("インストールを開始します．．．") + "\\r\\n"),
            std::string::npos);
}

// A question box, or askCustomQuestion, with no answer queued throws std::logic_error, and so does
// an answer the box cannot take. setup_scripted turns that exception into its exit code 10.
TEST(ScriptedSetupRunUi, UnexpectedOrWrongAnswersAreFaultsOfTheScript) {
  ScriptedSetupRunUi ui;
  // An OK box needs no answer; a question does.
  EXPECT_EQ(MessageBoxText(ui.messages(), "a", "b", kMbOk | kMbIconWarning), 1);
  EXPECT_THROW(MessageBoxText(ui.messages(), "q", "b", kMbYesNo), std::logic_error);
  EXPECT_THROW(ui.askCustomQuestion("q"), std::logic_error);
  ui.pushAnswer("Delete");
  // "Delete" is neither OK nor Cancel, so the OK/Cancel box refuses it.
  EXPECT_THROW(MessageBoxText(ui.messages(), "q", "b", kMbOkCancel), std::logic_error);
  ui.pushAnswer("Save");
  EXPECT_EQ(ui.askCustomQuestion("q"), CustomAnswer::Save);
}

TEST(ScriptedSetupRunUi, AbortComesAtTheChosenMomentWhileTheButtonIsOn) {
  ScriptedSetupRunUi ui;
  ui.setFinalOption(2);
  // With the final option set to 2, waitOnFinalPage returns 2 for this list of choices.
  EXPECT_EQ(ui.waitOnFinalPage({"m", "1", "2", "b"}), 2);
  // The abort is due at the second moment the windows handle messages. It happens only while the
  // abort button is on, which it never is for this object.
  ui.abortAtMessages(2);
  ui.processMessages();
  ui.processMessages();  // the button is off: the click does nothing
  EXPECT_FALSE(ui.abortRequested());

  ScriptedSetupRunUi on;
  on.setAbortButton(test::sjis("中断(&A)"), true);
  // processMessages is moment 1 and the first pause moment 2, so the abort lands on the second
  // pause, moment 3.
  on.abortAtMessages(3);
  on.processMessages();
  on.pause(10);
  EXPECT_FALSE(on.abortRequested());
  on.pause(10);  // a pause handles messages too
  EXPECT_TRUE(on.abortRequested());
  // An abort also ends the wizard, so every later wait on the wizard's pages throws.
  EXPECT_TRUE(on.wizardEnded());
  // The progress window and the wizard are gone: nothing may wait on them.
  EXPECT_THROW(on.waitForNext(), std::logic_error);
  EXPECT_THROW(on.waitOnFinalPage({"m", "1", "2", "b"}), std::logic_error);
}

}  // namespace
}  // namespace lobirex::setup
