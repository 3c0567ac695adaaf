// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the editing form tests: one QApplication for the binary, the services the
// forms take (scripted messages, modal shows and colour chooser), the transfer values, and
// helpers that find controls by name and press keys on the focused widget.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "core/dialog_transfer.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/scripted_message_service.h"

namespace lobirex::editing::testing {

class EditingFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char name[] = "editing_tests";
      static char* argv[] = {name, nullptr};
      s_app = std::make_unique<QApplication>(argc, argv);
    }
  }
  static void TearDownTestSuite() { s_app.reset(); }
  static inline std::unique_ptr<QApplication> s_app;

  template <class T>
  static T* find(QWidget& form, const char* name) {
    T* w = form.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void click(QWidget& form, const char* name) {
    QTest::mouseClick(find<QWidget>(form, name), Qt::LeftButton);
  }
  static void key(int k) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k));
    QApplication::processEvents();
  }
  static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void focus(QWidget& form, const char* name) {
    find<QWidget>(form, name)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
  static bool focused(QWidget& form, const char* name) {
    QApplication::processEvents();
    return QApplication::focusWidget() == form.findChild<QWidget*>(name);
  }
  // Saves a picture of the shown form as `name`.png into the folder LOBIREX_SHOTS names:
  // under X (QT_QPA_PLATFORM=xcb in xvfb-run) the real window with its frame, elsewhere the
  // form's own rendering.
  static void shoot(QWidget& form, const QString& name) {
    QApplication::processEvents();
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && form.screen()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
      QTest::qWait(200);
      const QRect r = form.frameGeometry();
      picture = form.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
      picture = form.grab();
    }
    EXPECT_TRUE(
        picture.save(QString::fromLocal8Bit(std::getenv("LOBIREX_SHOTS")) + "/" + name + ".png"));
  }

  core::DialogTransfer transfer;
  core::DialogFlags flags;
  ui::ScriptedMessageService msgs;
  ui::ScriptedModalShowService shows;
  ui::ScriptedColorDialogService colors;
};

}  // namespace lobirex::editing::testing
