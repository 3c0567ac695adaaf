// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_text_prompt_service.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/qt_application.h"
#include "support/scripted_modal_show.h"

namespace lobirex::ui {
namespace {

// Each pushed handler plays the user on the next dialog that the scripted show service runs.
TEST(QtTextPromptService, ShowsTheRequestAndAnswersTheTextOrEmptyOnCancel) {
  lobirex::testing::application();
  ScriptedModalShowService shows;
  // The prompt service shows its dialog only through the scripted service, so no real modal loop
  // runs.
  QtTextPromptService prompts(shows, nullptr);
  const TextPromptRequest request{"ﾃﾞｰﾀNO.1の振幅ｵﾌｾｯﾄ", "所望振幅ﾋﾟｰｸ値を入力して下さい", "0"};
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("ﾃﾞｰﾀNO.1の振幅ｵﾌｾｯﾄ"));
    EXPECT_EQ(d.findChild<QLabel*>("lblPrompt")->text(),
              QString::fromUtf8("所望振幅ﾋﾟｰｸ値を入力して下さい"));
    auto* answer = d.findChild<QLineEdit*>("txtAnswer");
    EXPECT_EQ(answer->text(), "0");
    QTest::keyClicks(answer, "3");  // the default is selected: typing replaces it
    QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  // OK returns the edited text, and the default "0" is gone.
  EXPECT_EQ(prompts.ask(request), "3");
  shows.push([](QDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  });
  // Cancel returns an empty string, not the default or the typed text.
  EXPECT_EQ(prompts.ask(request), "");
  // No handler is queued for this call, and ending without OK also gives an empty string.
  EXPECT_EQ(prompts.ask(request), "");  // closed by the window's button
}

}  // namespace
}  // namespace lobirex::ui
