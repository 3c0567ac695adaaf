// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/fixed_frame.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QWindow>

#include "support/qt_application.h"

namespace lobirex::ui {
namespace {

constexpr Qt::WindowFlags kExtraButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;

TEST(FixedFrame, CloseButtonOnlyWhateverTheFormAskedFor) {
  testing::application();
  QDialog plain;  // Qt's defaults: the window manager would add every button
  QDialog sizable;
  sizable.setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  for (QDialog* d : {&plain, &sizable}) {
    makeFixedFrame(*d);
    const Qt::WindowFlags f = d->windowFlags();
    EXPECT_EQ(d->windowType(), Qt::Dialog);
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & kExtraButtons);
  }

  QDialog noClose;  // a form that must be answered by its own buttons keeps no close button
  noClose.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  makeFixedFrame(noClose);
  EXPECT_FALSE(noClose.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(FixedFrame, MinimiseIsUndoneAndOwnerlessDialogsFollowTheActiveWindow) {
  testing::application();
  QMainWindow main;
  main.show();
  main.activateWindow();
  QApplication::setActiveWindow(&main);
  ASSERT_EQ(QApplication::activeWindow(), &main);
  // An empty dialog, and one with controls as every form has: a child is no guard.
  for (const bool withControls : {false, true}) {
    SCOPED_TRACE(withControls);
    QDialog dialog;
    if (withControls) new QPushButton(QStringLiteral("OK"), &dialog);
    makeFixedFrame(dialog);
    makeFixedFrame(dialog);  // settled again at the next show: still one guard
    dialog.show();
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());

    dialog.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(dialog.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(dialog.isVisible());
  }
}

}  // namespace
}  // namespace lobirex::ui
