// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_clipboard_service.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include "support/qt_application.h"

namespace lobirex::ui {
namespace {

class QtClipboardServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::application(); }
};

// The clipboard offers each form as given, and a program that asks for one gets the bytes
// held there, not a copy made for it: a paste then needs no memory the copy did not take.
TEST_F(QtClipboardServiceTest, EachFormIsOfferedAsGivenAndHandedOutWithoutACopy) {
  QtClipboardService service;
  service.setItems({{"image/emf", {1, 2, 3, 4}}, {"image/png", {9, 8}}});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->formats(), QStringList({"image/emf", "image/png"}));
  EXPECT_TRUE(data->hasFormat("image/png"));
  EXPECT_FALSE(data->hasFormat("image/wmf"));
  const QByteArray first = data->data("image/emf");
  const QByteArray second = data->data("image/emf");
  EXPECT_EQ(first, QByteArray("\x01\x02\x03\x04", 4));
  EXPECT_EQ(data->data("image/png"), QByteArray("\x09\x08", 2));
  EXPECT_EQ(first.constData(), second.constData());
}

}  // namespace
}  // namespace lobirex::ui
