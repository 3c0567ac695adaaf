// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_message_service.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/qt_application.h"

namespace lobirex::ui {
namespace {

// Each test here needs the shared application, so it is made once for the whole suite.
class QtMessageServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::application(); }
};

TEST_F(QtMessageServiceTest, BoxIsSetUpAsRequested) {
  MessageRequest r;
  // Angle brackets and an LF CR pair check two things: the text format stays plain, and line
  // breaks are normalised.
  r.text = "ファイル <a.lxc>\n\rを保存しますか？";
  r.title = "確認";
  r.icon = MsgIcon::Question;
  r.buttons = MsgButtons::YesNoCancel;
  r.defaultButton = 2;

  QMessageBox box;
  setUpMessageBox(box, r);
  // The LF CR pair becomes one LF, and the brackets survive because the box does not read them as
  // markup.
  EXPECT_EQ(box.text(), QString::fromUtf8("ファイル <a.lxc>\nを保存しますか？"));
  EXPECT_EQ(box.textFormat(), Qt::PlainText);
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("確認"));
  EXPECT_EQ(box.icon(), QMessageBox::Question);
  EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Position 2 in YesNoCancel is No, so No must be the box's default button.
  EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
}

TEST_F(QtMessageServiceTest, BoxIsWideEnoughForItsTitle) {
  MessageRequest r;
  r.text = "x";
  r.title = "ﾃﾞｰﾀﾌｧｲﾙ読込みｴﾗｰ: ｸﾞﾗﾌﾌｧｲﾙの形式が正しくありません";
  QMessageBox box;
  setUpMessageBox(box, r);
  // The title is measured with the application font. The box's size hint must be wider than that,
  // or the title would be cut in the frame.
  const int titleWidth =
      QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(r.title));
  EXPECT_GT(box.sizeHint().width(), titleWidth);
}

TEST_F(QtMessageServiceTest, IconsAndAnswersMap) {
  EXPECT_EQ(qtIconFor(MsgIcon::None), QMessageBox::NoIcon);
  EXPECT_EQ(qtIconFor(MsgIcon::Critical), QMessageBox::Critical);
  EXPECT_EQ(qtIconFor(MsgIcon::Warning), QMessageBox::Warning);
  EXPECT_EQ(qtIconFor(MsgIcon::Information), QMessageBox::Information);

  MessageRequest retry;
  retry.buttons = MsgButtons::RetryCancel;
  EXPECT_EQ(answerFor(QMessageBox::Retry, retry), MsgResult::Retry);
  EXPECT_EQ(answerFor(QMessageBox::Cancel, retry), MsgResult::Cancel);
  // A box closed without a button reports -1, which maps to Cancel when the set has one.
  EXPECT_EQ(answerFor(-1, retry), MsgResult::Cancel);  // closed without a button

  MessageRequest yesNo;
  yesNo.buttons = MsgButtons::YesNo;
  yesNo.defaultButton = 2;
  EXPECT_EQ(answerFor(QMessageBox::Yes, yesNo), MsgResult::Yes);
  // Ok is not a button of YesNo, so the answer falls back to the default, position 2, which is No.
  EXPECT_EQ(answerFor(QMessageBox::Ok, yesNo), MsgResult::No);  // not its button: default
}

// Esc answers OK on a box with OK alone and Cancel where there is one.
TEST_F(QtMessageServiceTest, EscapeAnswers) {
  const struct {
    MsgButtons buttons;
    MsgResult answer;
  } cases[] = {{MsgButtons::Ok, MsgResult::Ok},
               {MsgButtons::OkCancel, MsgResult::Cancel},
               {MsgButtons::YesNoCancel, MsgResult::Cancel}};
  for (const auto& k : cases) {
    MessageRequest r;
    r.text = "text";
    r.buttons = k.buttons;
    // A zero-delay timer fires only once show has entered its modal loop, so Escape reaches the
    // open box. activeModalWidget is checked for null in case no box is up.
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    QtMessageService service(nullptr);
    EXPECT_EQ(service.show(r), k.answer) << static_cast<int>(k.buttons);
  }
}

}  // namespace
}  // namespace lobirex::ui
