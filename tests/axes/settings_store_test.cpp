// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/settings_store.h"

#include <gtest/gtest.h>

#include "platform/fs/text_lines.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::axes {
namespace {

using ui::MsgResult;

TEST(SettingsStore, WritesTheLines) {
  fs::testing::TempFolder dir;
  ui::ScriptedMessageService msgs;
  // The lines are written as given, with no trimming, so the comma and the trailing space of "-1 "
  // must come back unchanged.
  ASSERT_TRUE(storeSettingsFile(msgs, dir / "A.INI", {"x, y", "-1 "}));
  EXPECT_EQ(fs::readTextLines(dir / "A.INI").lines, (std::vector<std::string>{"x, y", "-1 "}));
  // A successful store shows no message at all.
  EXPECT_TRUE(msgs.shown().empty());
}

TEST(SettingsStore, FailureBeepsShowsTheErrorAndRetriesOnlyWhenAsked) {
  fs::testing::TempFolder dir;
  ui::ScriptedMessageService msgs;
  msgs.pushAnswer(MsgResult::Retry);
  msgs.pushAnswer(MsgResult::Cancel);
  // The parent folder does not exist, so each write fails; the first scripted answer, Retry, makes
  // it write again, and the second, Cancel, ends with false.
  EXPECT_FALSE(storeSettingsFile(msgs, dir / "missing" / "A.INI", {"a"}));
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].title, "ディスクエラー");
  EXPECT_EQ(msgs.shown()[0].text, "指定されたパスが存在しません。");
  // Each message shown comes with two beeps: two messages, four beeps.
  EXPECT_EQ(msgs.beepCount(), 4);
}

TEST(SettingsStore, AnErrorWithoutTableTextStillTellsTheUser) {
  fs::testing::TempFolder dir;
  // Creating a folder under the file's name makes the write fail with an error that has no entry
  // in the message table.
  std::filesystem::create_directory(dir / "A.INI");  // a folder where the file should go
  ui::ScriptedMessageService msgs;
  EXPECT_FALSE(storeSettingsFile(msgs, dir / "A.INI", {"a"}));
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "ディスクエラー");
  // The untabled error is shown with an Ok button only, so no retry is offered and one message is
  // all there is.
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::Ok);
  EXPECT_EQ(msgs.beepCount(), 2);
}

TEST(SettingsStore, ConfirmationAsksYesNo) {
  ui::ScriptedMessageService msgs;
  msgs.pushAnswer(MsgResult::No);
  // A No answer makes confirmStore return false.
  EXPECT_FALSE(confirmStore(msgs, "初期設定値の記憶"));
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "現在の設定をｼｽﾃﾑ記憶します。\r\n  　　よろしいですか？");
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::YesNo);
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Question);
  EXPECT_EQ(msgs.beepCount(), 2);
}

}  // namespace
}  // namespace lobirex::axes
