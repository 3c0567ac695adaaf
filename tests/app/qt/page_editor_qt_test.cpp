// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor on the real window, offscreen, driven by synthesized mouse events: the
// event order, the double click, a box shown by a press, the feedback overlay and the marks.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <cstdlib>

#include "app/qt/qt_page_port.h"
#include "core/text_box.h"
#include "editing/page_modes.h"
#include "support/sample_axis.h"
#include "support/scripted_popup_menu.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;
using onscreen::saveScreenshot;

class PageOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    lobirex::testing::application();
    root = std::make_unique<MainComposition>(
        session, printers, standardGraphReaders(session.state.fonts),
        WindowServices{&messages, &shows, &files, nullptr, &popups});
    window = &root->window();
    StartupEnvironment env;
    env.settingsDir = dir.path();
    ASSERT_TRUE(window->load(env));
    window->resize(900, 640);
    window->show();
    QApplication::processEvents();
    // A new graph with one rectangular axis.
    shows.push([](QDialog& d) {
      d.findChild<QRadioButton*>("optRectan")->setChecked(true);
      press(d, "cmdOK");
    });
    shows.push([](QDialog& d) { press(d, "cmdOK"); });
    window->action("mnuFileNew")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(session.doc->AxisCount, 1);
    canvas = window->canvas();
  }
  void TearDown() override { EXPECT_EQ(messages.pendingAnswers(), 0u); }

  editing::PageEditor& editor() { return root->pagePort().editor(); }
  // The canvas pixel of a page point.
  QPoint px(float x, float y) {
    const double tpp = session.state.ScreenTwipsPerPixel;
    return {static_cast<int>(editor().windowX(x) / tpp),
            static_cast<int>(editor().windowY(y) / tpp)};
  }
  const core::Axis& axis1() const { return session.doc->axes[1]; }
  // A point inside the frame, f of the way across and up.
  QPoint inFrame(float fx, float fy) {
    const core::Axis& a = axis1();
    return px(a.RectFrameLeft + fx * a.RectFrameWidth, a.RectFrameBottom + fy * a.RectFrameHeight);
  }
  void send(QEvent::Type type, QPoint at, quint64 timestamp) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(canvas, &event);
  }
  int redPixels() {
    const QImage& image = window->pageImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    return n;
  }
  bool redAt(QPoint p, int reach = 2) {
    const QImage& image = window->pageImage();
    for (int dx = -reach; dx <= reach; ++dx) {
      for (int dy = -reach; dy <= reach; ++dy) {
        const QPoint q = p + QPoint(dx, dy);
        if (image.rect().contains(q) && image.pixelColor(q) == QColor(255, 0, 0)) return true;
      }
    }
    return false;
  }

  fs::testing::TempFolder dir;
  MainSession session;
  FixedPrinterService printers{{builtInPdfPrinter()}};
  ui::ScriptedMessageService messages;
  ui::ScriptedModalShowService shows;
  ui::ScriptedFileDialogService files;
  ui::ScriptedPopupMenuService popups;
  std::unique_ptr<MainComposition> root;
  frmMain* window = nullptr;
  PageCanvas* canvas = nullptr;
};

TEST_F(PageOnScreen, DrawsARectangleWithFeedbackAndNoPagePassWhileDragging) {
  window->action("mnuDrect")->trigger();
  const QPoint a = inFrame(0.2f, 0.3f);
  const QPoint b = inFrame(0.5f, 0.6f);
  QTest::mousePress(canvas, Qt::LeftButton, {}, a);
  const int passes = window->pagePassCount();
  for (int k = 0; k < 1000; ++k) {
    QTest::mouseMove(canvas, a + (b - a) * (k + 1) / 1000);
  }
  EXPECT_EQ(window->pagePassCount(), passes);
  ASSERT_TRUE(canvas->feedback(static_cast<int>(editing::Feedback::shpRect)));
  QApplication::processEvents();
  saveScreenshot(*window, "rubber_band.png");
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
  ASSERT_EQ(session.doc->RectCount, 1);
  EXPECT_EQ(session.doc->GraphModified, core::kTrue);
  EXPECT_FALSE(canvas->feedback(static_cast<int>(editing::Feedback::shpRect)));
  EXPECT_EQ(session.state.page.RectDrawMode, 0);  // the click after the release ended it

  // A click on it selects it: grips and the dotted box in red on the drawn page.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, (a + b) / 2);
  EXPECT_EQ(session.state.page.RectSelected, core::kTrue);
  const core::RectObject& r = session.doc->rects[1];
  EXPECT_TRUE(redAt(px(r.RectX2, r.RectY2)));
  QApplication::processEvents();
  saveScreenshot(*window, "rect_selected_100.png");
  // The next redraw removes the marks.
  root->controller().formResize();
  EXPECT_FALSE(redAt(px(r.RectX2, r.RectY2)));

  root->controller().runCommand("mnuDisplayNo(7)");  // 200 %
  const core::RectObject& r2 = session.doc->rects[1];
  QTest::mouseClick(canvas, Qt::LeftButton, {},
                    px((r2.RectX1 + r2.RectX2) / 2, (r2.RectY1 + r2.RectY2) / 2));
  EXPECT_EQ(session.state.page.RectSelected, core::kTrue);
  QApplication::processEvents();
  saveScreenshot(*window, "rect_selected_200.png");
}

// A page with every kind of mark: a small frame, a polar circle and a half circle, and one
// object of each kind; each clicked in turn at 100 % and 200 %.
TEST_F(PageOnScreen, EachMarkAtTwoZooms) {
  core::Document& doc = *session.doc;
  core::Axis& rect = doc.axes[1];
  rect.RectFrameLeft = 50, rect.RectFrameBottom = 145, rect.RectFrameWidth = 45;
  rect.RectFrameHeight = 25, rect.RebuildScaleLabels = core::kTrue;
  lobirex::testing::initAxis(doc, 2, core::AxisKind::Polar).RebuildScaleLabels = core::kTrue;
  lobirex::testing::initAxis(doc, 3, core::AxisKind::HalfPolar).RebuildScaleLabels = core::kTrue;
  doc.AxisCount = 3;
  doc.axes[2].PolarCenterX = 130, doc.axes[2].PolarCenterY = 155, doc.axes[2].PolarRadius = 15;
  doc.axes[3].PolarCenterX = 130, doc.axes[3].PolarCenterY = 112, doc.axes[3].PolarRadius = 15;
  doc.LineCount = doc.RectCount = doc.EllipseCount = doc.TextCount = 1;
  doc.lines[1].LineX1 = 55, doc.lines[1].LineY1 = 110, doc.lines[1].LineX2 = 75;
  doc.lines[1].LineY2 = 118, doc.lines[1].LineArrowKind = 1;
  doc.rects[1] = {78, 110, 90, 118};
  doc.ellipses[1] = {92, 110, 108, 118};
  core::TextObject& t = doc.texts[1];
  t.TextString = "Mark";
  t.TextX1 = 100, t.TextY1 = 140, t.TextDirection = 90;
  t.TextFontName = doc.DefaultFontName, t.TextFontSize = 3;
  core::RecomputeTextBox(t, session.view, root->pagePort().textMeasurer(), 1.02f);
  doc.lines[1].LineAxis = doc.rects[1].RectAxis = doc.ellipses[1].EllipseAxis = t.TextAxis = 1;
  root->controller().redrawWholeGraph();

  for (const char* zoom : {"mnuDisplayNo(5)", "mnuDisplayNo(7)"}) {
    root->controller().runCommand(zoom);
    const core::ScaleLabelBox& label = session.state.hits[1].labelBox(1);
    const core::HitRect& title = session.state.hits[1].MainTitleHitRect;
    const struct {
      const char* name;
      float x, y;
    } marks[] = {
        {"line", 65, 114},
        {"rect", 84, 114},
        {"ellipse", 100, 114},
        {"text", (t.TextX1 + t.TextX2) / 2, (t.TextY1 + t.TextY2) / 2},
        {"title", (title[1][1] + title[2][1]) / 2, (title[1][2] + title[2][2]) / 2},
        {"label", (label.ScaleLabelBoxLeft + label.ScaleLabelBoxRight) / 2,
         (label.ScaleLabelBoxBottom + label.ScaleLabelBoxTop) / 2},
        {"frame", 50, 157},
        {"circle", 145, 155},
        {"half_circle", 130, 112.5f},
    };
    for (const auto& m : marks) {
      const QPoint at = px(m.x, m.y);
      if (!canvas->rect().contains(at)) continue;  // scrolled out of view at this zoom
      QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
      EXPECT_GT(redPixels(), 20) << m.name << " at " << zoom;
      QApplication::processEvents();
      const std::string file =
          std::string("mark_") + m.name + (zoom[13] == '5' ? "_100" : "_200") + ".png";
      saveScreenshot(*window, file.c_str());
      // Apart, so no two clicks make a double click.
      QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4);
    }
  }
}

// A text placed through the real text dialog is measured in the page's own fonts: its box
// fits the drawn text, two lines twice as high as one.
TEST_F(PageOnScreen, TextPlacedThroughTheDialogFitsItsLines) {
  std::string caption;
  for (const char* text : {"Lobirex", "Lobirex\nLobirex"}) {
    window->action("mnuDtext")->trigger();
    shows.push([&, text](QDialog& d) {
      caption = d.windowTitle().toStdString();
      d.findChild<QPlainTextEdit*>("rtxTextInp")->setPlainText(QString::fromUtf8(text));
      press(d, "cmdOK");
    });
    QTest::mouseClick(canvas, Qt::LeftButton, {}, inFrame(0.3f, 0.5f));
  }
  EXPECT_EQ(caption, "ﾃｷｽﾄの入力");
  core::Document& doc = *session.doc;
  ASSERT_EQ(doc.TextCount, 2);
  const core::TextObject& one = doc.texts[1];
  const core::TextObject& two = doc.texts[2];
  EXPECT_EQ(two.TextString, "Lobirex\r\nLobirex");
  EXPECT_FLOAT_EQ(one.TextBoxRight, two.TextBoxRight);
  EXPECT_NEAR(two.TextY1 - two.TextBoxBottom, 2 * (one.TextY1 - one.TextBoxBottom), 0.05);
  // About 7 characters of 3.7 mm type: wider than 7 mm, narrower than 40.
  EXPECT_GT(one.TextBoxRight - one.TextX1, 7.0f);
  EXPECT_LT(one.TextBoxRight - one.TextX1, 40.0f);
  EXPECT_EQ(doc.GraphModified, core::kTrue);
}

// The page editor hands its check of the text to the dialog: a text the graph file could not
// keep is refused where it is typed, the focus stays in the field, and Cancel creates nothing.
TEST_F(PageOnScreen, NewTextTheFileCannotKeepIsRefusedInTheDialog) {
  window->action("mnuDtext")->trigger();
  shows.push([&](QDialog& d) {
    d.findChild<QPlainTextEdit*>("rtxTextInp")->setPlainText(QStringLiteral("café ☺ 😀 テスト"));
    onscreen::expectRefusedThenCancel(d, messages, "rtxTextInp");
  });
  const int shown = shows.shows();
  session.doc->GraphModified = core::kFalse;
  QTest::mouseClick(canvas, Qt::LeftButton, {}, inFrame(0.3f, 0.5f));
  EXPECT_EQ(shows.shows(), shown + 1);
  EXPECT_EQ(session.doc->TextCount, 0);
  EXPECT_EQ(session.doc->GraphModified, core::kFalse);
}

TEST_F(PageOnScreen, AxisFrameMarkAndMoveByDrag) {
  const core::Axis& a = axis1();
  const float left = a.RectFrameLeft;
  const QPoint edge = px(left, a.RectFrameBottom + a.RectFrameHeight / 2);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, edge);
  ASSERT_EQ(session.state.page.AxisSelected, core::kTrue);
  EXPECT_EQ(window->statusLabel()->text(), QStringLiteral("Axis 1（ドラッグで座標軸全体を移動）"));
  QApplication::processEvents();
  saveScreenshot(*window, "axis_selected.png");
  QTest::mousePress(canvas, Qt::LeftButton, {}, edge);
  QTest::mouseMove(canvas, edge + QPoint(40, 0));
  EXPECT_TRUE(canvas->feedback(static_cast<int>(editing::Feedback::shpRect)));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, edge + QPoint(40, 0));
  EXPECT_GT(axis1().RectFrameLeft, left + 5);
}

TEST_F(PageOnScreen, DoubleClickOpensTheAxisSettingsAndItsReleaseBringsNoClick) {
  std::string opened;
  shows.push([&](QDialog& d) {
    opened = d.objectName().toStdString();
    press(d, "cmdCancel");
  });
  const int before = shows.shows();
  // What the platform sends: press, release, press, double click, release.
  const QPoint at = inFrame(0.5f, 0.5f);
  const QPoint off = px(axis1().RectFrameLeft, axis1().RectFrameBottom + 10);  // the frame
  send(QEvent::MouseButtonPress, off, 1000);
  send(QEvent::MouseButtonRelease, off, 1020);
  ASSERT_EQ(session.state.page.AxisSelected, core::kTrue);
  send(QEvent::MouseButtonPress, at, 5000);
  send(QEvent::MouseButtonRelease, at, 5020);
  EXPECT_EQ(session.state.page.AxisSelected, 0);  // that click picked nothing
  send(QEvent::MouseButtonPress, at, 5100);
  send(QEvent::MouseButtonDblClick, at, 5100);
  EXPECT_EQ(opened, "frmRaxSet");
  EXPECT_EQ(shows.shows(), before + 1);
  // Its release ends no click: a click would pick (and select) nothing, and redraw.
  const int passes = window->pagePassCount();
  send(QEvent::MouseButtonRelease, at, 5120);
  EXPECT_EQ(window->pagePassCount(), passes);
}

TEST_F(PageOnScreen, BoxShownByThePressDropsItsReleaseAndClick) {
  core::Document& doc = *session.doc;
  doc.TextCount = 100;
  session.state.page.copiedText.ClipTextString = "x";
  editing::armPaste(session.state.page, editing::DrawMode::Text);
  for (int k = 0; k < 2; ++k) {
    QTest::mouseClick(canvas, Qt::LeftButton, {}, inFrame(0.5f, 0.5f));
  }
  // No click ended the text mode, so each press tried the paste again.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].text, "ﾃｷｽﾄ総数は、各軸で100個までです。");
  EXPECT_EQ(session.state.page.TextPlaceMode, core::kTrue);
}

TEST_F(PageOnScreen, RightClickOnEmptyPageShowsTheDisplayPopupWithAllTitles) {
  bool allTitles = false;
  popups.push([&](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->objectName() == "mnuAtitlDisp") allTitles = action->isVisible();
    }
  });
  QTest::mouseClick(canvas, Qt::RightButton, {}, inFrame(0.5f, 0.5f));
  EXPECT_EQ(popups.shows(), 1);
  EXPECT_TRUE(allTitles);
  EXPECT_FALSE(window->action("mnuAtitlDisp")->isVisible());
}

}  // namespace
}  // namespace lobirex::app
