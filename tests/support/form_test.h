// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the form tests: one QApplication for the test binary, what a form takes
// (a document, the shared dialog values, a fresh settings folder and the scripted services)
// with the form environment built of it, and helpers that find controls by name, type into
// them, press keys on the focused widget and read the last message shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/name_tables.h"
#include "core/qt/form_environment.h"
#include "core/work_buffers.h"
#include "support/qt_application.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_popup_menu.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::testing {

class FormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { application(); }

  template <class T>
  static T* find(QWidget& form, const char* name) {
    T* w = form.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static QLineEdit* edit(QWidget& form, const char* name) { return find<QLineEdit>(form, name); }
  static void click(QWidget& form, const char* name) {
    QTest::mouseClick(find<QWidget>(form, name), Qt::LeftButton);
  }
  // Focuses the field, empties it and types `text` key by key, as a user would.
  static void type(QWidget& form, const char* name, const QString& text) {
    focus(form, name);
    QLineEdit* field = edit(form, name);
    if (!field) return;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }
  static void key(int k) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k)); }
  static void focus(QWidget& form, const char* name) {
    QWidget* w = find<QWidget>(form, name);
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w);
  }
  static bool focused(QWidget& form, const char* name) {
    return QApplication::focusWidget() == form.findChild<QWidget*>(name);
  }
  // What a form takes: the members below, the settings folder `dir`, no parent.
  core::FormEnvironment environment() {
    return {*doc,  flags,  transfer, work,  fonts,     dir.path(), msgs,
            shows, colors, popups,   files, clipboard, busy,       nullptr};
  }

  // The text of the last box shown, empty when none was.
  std::string lastMessage() const { return msgs.shown().empty() ? "" : msgs.shown().back().text; }
  // Saves a picture of the shown form as `name`.png into the folder LOBIREX_SHOTS names:
  // under X (run the tests with QT_QPA_PLATFORM=xcb in xvfb-run) what the screen shows of
  // the real window, elsewhere the form's own rendering.
  static void shoot(QWidget& form, const QString& name) {
    QApplication::processEvents();
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && form.screen()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
      const QRect r = form.frameGeometry();
      picture = form.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
      picture = form.grab();
    }
    EXPECT_TRUE(
        picture.save(QString::fromLocal8Bit(std::getenv("LOBIREX_SHOTS")) + "/" + name + ".png"));
  }

  fs::testing::TempFolder dir;
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::DialogFlags flags;
  core::DialogTransfer transfer;
  core::WorkBuffers work;
  core::OfferedFonts fonts;
  ui::ScriptedMessageService msgs;
  ui::ScriptedModalShowService shows;
  ui::ScriptedColorDialogService colors;
  ui::ScriptedPopupMenuService popups;
  ui::ScriptedFileDialogService files;
  ui::ScriptedClipboardService clipboard;
  ui::CountingBusyService busy;
};

}  // namespace lobirex::testing
