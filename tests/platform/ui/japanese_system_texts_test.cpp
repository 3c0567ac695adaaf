// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/japanese_system_texts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/ui/qt/qt_message_service.h"
#include "support/qt_application.h"

namespace lobirex::ui {
namespace {

// The test binary runs under a German locale: the texts must not follow it.
TEST(JapaneseSystemTexts, StandardButtonsAndFileDialogSpeakJapanese) {
  // The shared application must exist before a translator or any widget is made, or nothing can be
  // translated.
  testing::application();
  // The Japanese texts stay installed only while this object lives; the second test checks that
  // they go away with it.
  JapaneseSystemTexts texts;
  ASSERT_TRUE(texts.loaded()) << "Qt's Japanese catalogue (qt6-translations-l10n) is missing";

  QMessageBox box;
  MessageRequest request;
  request.buttons = MsgButtons::YesNoCancel;
  // The request asks only for the YesNoCancel set; the button texts themselves come from Qt's
  // installed catalogue.
  setUpMessageBox(box, request);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("はい(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8("いいえ(&N)"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
  // Buttons added after setup are translated too, so the translation covers the whole box and not
  // just the buttons the request named.
  box.setStandardButtons(QMessageBox::Retry | QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Retry)->text(), QString::fromUtf8("再試行"));

  QFileDialog dialog;
  // Only Qt's own dialog reads its labels from the catalogue, so the native one is turned off
  // before the labels are read.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QString::fromUtf8("アドレス:"));
  EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QString::fromUtf8("ファイル名(&N):"));
  EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QString::fromUtf8("ファイルの種類:"));
  EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QString::fromUtf8("キャンセル"));
}

TEST(JapaneseSystemTexts, RemovedWithItsOwner) {
  // The translator is destroyed at the end of the block below, before the box is made, so Qt's
  // built-in English must come back.
  testing::application();
  { JapaneseSystemTexts texts; }
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace lobirex::ui
