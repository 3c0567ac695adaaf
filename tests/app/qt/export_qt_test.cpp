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
#include <cstdint>
#include <functional>

#include "core/metafile_export.h"
#include "platform/gdi/image_fit.h"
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

// The PNG keeps to the image budget: an ordinary page's picture keeps its pixels, one whose
// line object ends 1.5 m off the paper is shrunk as a whole, so that it still shows the square
// on the paper and the line's far end.
TEST_F(ExportOnScreen, FarOffPageCopiesAsAShrunkPngThatStillShowsThePaper) {
  newGraph();
  core::Document& doc = *session.doc;
  constexpr gdi::ColorRef kGreen = gdi::rgb(0, 200, 0);
  doc.RectCount = 1;
  core::RectObject& square = doc.rects[1];
  square.RectX1 = 20.0f;
  square.RectY1 = 20.0f;
  square.RectX2 = 60.0f;
  square.RectY2 = 60.0f;
  square.RectFillOn = core::kTrue;
  square.RectFillColor = kGreen;
  square.RectAxis = 1;
  doc.LineCount = 1;
  core::LineObject& line = doc.lines[1];
  line.LineX1 = 60.0f;
  line.LineY1 = 60.0f;
  line.LineX2 = 60.0f;
  line.LineY2 = 60.0f;
  line.LineAxis = 1;
  auto copyPng = [&] {
    copyShowing([](QDialog& d) { press(d, "cmdOK"); });
    QImage png;
    EXPECT_TRUE(clip() && png.loadFromData(clip()->data("image/png"), "PNG"));
    return png;
  };
  auto count = [](const QImage& image, QRect area, auto is) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += is(image.pixel(x, y)) ? 1 : 0;
    return n;
  };
  auto green = [](QRgb c) { return c == qRgb(0, 200, 0); };
  auto dark = [](QRgb c) { return qGray(c) < 128; };

  const QImage near = copyPng();
  const gdi::Size picture = core::pictureViewportPx(window->pageContext());
  EXPECT_EQ(near.size(), QSize(picture.cx, picture.cy));

  line.LineX2 = doc.PaperWidthMm + 1500.0f;
  line.LineY2 = doc.PaperHeightMm + 1500.0f;
  const QImage far = copyPng();
  ASSERT_FALSE(far.isNull());
  EXPECT_LE(std::int64_t{far.width()} * far.height(), gdi::kImagePixelBudget);
  EXPECT_GT(std::int64_t{far.width()} * far.height(), gdi::kImagePixelBudget / 2);
  // The square, about 40 mm, shrunk with the rest (the picture spans about 1.9 m).
  const int greenPx = count(far, far.rect(), green);
  EXPECT_GT(greenPx, count(near, near.rect(), green) / 40);
  EXPECT_EQ(count(far, QRect(0, 0, far.width(), far.height() / 2), green), 0);
  // The far end, in the upper right corner inside the picture's margin.
  EXPECT_GT(count(far, QRect(far.width() * 8 / 10, 0, far.width() / 5, far.height() / 5), dark), 0);
}

}  // namespace
}  // namespace lobirex::app
