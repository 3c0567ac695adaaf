// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy from the real main window: frmMetaSel by its controls, and what lands
// on the real (offscreen) clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <functional>

#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;

class ExportOnScreen : public onscreen::WindowOnScreen {
 protected:
  // Runs the copy, answering frmMetaSel with `script` after recording the tick it showed.
  bool copyShowing(const std::function<void(QDialog&)>& script) {
    bool shownTicked = false;
    shows.push([&](QDialog& d) {
      auto* box = d.findChild<QCheckBox*>("chkEnhMeta");
      ASSERT_NE(box, nullptr);
      shownTicked = box->isChecked();
      script(d);
    });
    window->action("mnuclip")->trigger();
    return shownTicked;
  }
  static const QMimeData* clip() { return QGuiApplication::clipboard()->mimeData(); }
};

TEST_F(ExportOnScreen, MetaSelFormKeepsItsTickUntilOk) {
  newGraph();
  QGuiApplication::clipboard()->clear();
  // The form as shown: its caption, label and buttons.
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmMetaSel");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("クリップボード出力確認"));
    EXPECT_NE(d.findChild<QLabel*>("lblClipOut"), nullptr);
    EXPECT_EQ(d.findChild<QPushButton*>("cmdOK")->text(), "OK");
    EXPECT_EQ(d.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    d.findChild<QCheckBox*>("chkEnhMeta")->setChecked(false);
    press(d, "cmdCancel");
  });
  window->action("mnuclip")->trigger();
  // Cancel keeps the enhanced format and copies nothing.
  EXPECT_EQ(session.state.ClipboardFormatEmf, core::kTrue);
  EXPECT_FALSE(clip() && clip()->hasFormat("image/png"));

  EXPECT_TRUE(copyShowing([](QDialog& d) {
    d.findChild<QCheckBox*>("chkEnhMeta")->setChecked(false);
    press(d, "cmdOK");
  }));
  EXPECT_EQ(session.state.ClipboardFormatEmf, core::kFalse);
  // Cleared at OK, the box is shown cleared the next time.
  EXPECT_FALSE(copyShowing([](QDialog& d) { press(d, "cmdCancel"); }));
  EXPECT_EQ(session.state.ClipboardFormatEmf, core::kFalse);
}

TEST_F(ExportOnScreen, CopyPutsTheMetafileAndAPngOnTheClipboard) {
  newGraph();
  struct Case {
    bool enhanced;
    const char* mime;
    const char* other;
  };
  for (const Case& c :
       {Case{true, "image/emf", "image/wmf"}, Case{false, "image/wmf", "image/emf"}}) {
    QGuiApplication::clipboard()->clear();
    copyShowing([&](QDialog& d) {
      d.findChild<QCheckBox*>("chkEnhMeta")->setChecked(c.enhanced);
      press(d, "cmdOK");
    });
    const QMimeData* data = clip();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(c.mime)) << c.mime;
    EXPECT_FALSE(data->hasFormat(c.other)) << c.mime;
    EXPECT_GT(data->data(c.mime).size(), 100) << c.mime;
    ASSERT_TRUE(data->hasFormat("image/png"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    EXPECT_GT(png.width(), 16);
    EXPECT_GT(png.height(), 16);
  }
}

}  // namespace
}  // namespace lobirex::app
