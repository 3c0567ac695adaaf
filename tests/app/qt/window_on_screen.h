// SPDX-License-Identifier: GPL-3.0-or-later
// The real window and its forms, built by the composition root and loaded in a temporary
// settings folder, with the boxes, the choosers and the modal shows answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <cstdlib>
#include <memory>

#include "app/qt/frm_main.h"
#include "app/qt/main_composition.h"
#include "platform/ui/field_check.h"
#include "support/qt_application.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::app::onscreen {

// Saves a picture of the widget into the folder LOBIREX_SCREENSHOT_DIR names, when it names one.
inline void saveScreenshot(QWidget& widget, const char* name) {
  const char* dir = std::getenv("LOBIREX_SCREENSHOT_DIR");
  if (!dir) return;
  widget.grab().save(QString::fromUtf8(dir) + "/" + name);
}

inline void press(QDialog& d, const char* button) {
  auto* b = d.findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

// Presses OK and expects the input refused: the one standard box ("入力パラメータが不正です。",
// "入力エラー"), the dialog still shown and the focus in `field`. Then Cancel.
inline void expectRefusedThenCancel(QDialog& d, ui::ScriptedMessageService& messages,
                                    const char* field) {
  messages.clear();
  press(d, "cmdOK");
  QApplication::processEvents();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, ui::kInputErrorText);
  EXPECT_EQ(messages.shown()[0].title, ui::kInputErrorTitle);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(field));
  press(d, "cmdCancel");
}

class WindowOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    lobirex::testing::application();
    root = std::make_unique<MainComposition>(
        session, printers, standardGraphReaders(session.state.fonts),
        WindowServices{&messages, &shows, &files, &colors, nullptr, printerSetup});
    window = &root->window();
    StartupEnvironment env;
    env.settingsDir = dir.path();
    ASSERT_TRUE(window->load(env));
    window->show();
    QApplication::processEvents();
  }
  // A new graph of one axis of the kind `option` names, made through the real chooser.
  void newGraph(const char* option = "optRectan") {
    shows.push([option](QDialog& d) {
      d.findChild<QRadioButton*>(option)->setChecked(true);
      press(d, "cmdOK");
    });
    shows.push([](QDialog& d) { press(d, "cmdOK"); });
    window->action("mnuFileNew")->trigger();
    ASSERT_EQ(session.doc->AxisCount, 1);
  }
  void TearDown() override {
    // Every scripted answer was asked for.
    EXPECT_EQ(messages.pendingAnswers(), 0u);
    EXPECT_EQ(files.pendingAnswers(), 0u);
  }

  fs::testing::TempFolder dir;
  MainSession session;
  FixedPrinterService printers{{builtInPdfPrinter()}};
  ui::ScriptedMessageService messages;
  ui::ScriptedModalShowService shows;
  ui::ScriptedFileDialogService files;
  ui::ScriptedColorDialogService colors;
  std::unique_ptr<MainComposition> root;
  frmMain* window = nullptr;
  // Set before SetUp() to replace the printer set-up form.
  PrinterSetupService* printerSetup = nullptr;
};

}  // namespace lobirex::app::onscreen
