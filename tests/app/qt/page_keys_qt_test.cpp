// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window under offscreen Qt: the window sees every key before the
// focused page does, steps the data cursor with its readout and mark, and passes the key on.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <string>

#include "support/sample_axis.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

// Counts the keys a control receives.
class KeyCounter final : public QObject {
 public:
  int keys = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++keys;
    return false;
  }
};

int redPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++n;
    }
  }
  return n;
}

class PageKeys : public onscreen::WindowOnScreen {
 protected:
  void SetUp() override {
    WindowOnScreen::SetUp();
    core::Document& doc = *session.doc;
    core::Axis& ax = lobirex::testing::initAxis(doc, 1, core::AxisKind::Rect, {40, 40});
    ax.RectFrameWidth = 150;
    ax.RectFrameHeight = 100;
    ax.RectXLeft = -180;
    ax.RectXRight = 180;
    ax.RectYBottom = -40;
    ax.RectYTop = 0;
    doc.AxisCount = 1;
    doc.CurrentAxis = 1;
    // Trace 1, drawn by series 1 on axis 1: angles -180..180 every 10 degrees at -20 dB.
    doc.TraceCount = 1;
    doc.traces[1].TraceStart = 1;
    doc.traces[1].TracePoints = 37;
    for (int k = 0; k < 37; ++k) {
      doc.PoolAngle.push_back(static_cast<float>(10 * k - 180));
      doc.PoolAmp.push_back(-20.0f);
    }
    doc.PoolNext = 38;
    session.view.ZoomRequest = core::kZoomWholePaper;
    root->controller().formResize();
    session.view.ZoomRequest = 0;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->canvas()->setFocus();
    window->canvas()->installEventFilter(&counter);
  }
  QString status() const { return window->statusLabel()->text(); }
  // A left click on the page at page point (x, y) mm. Point 10 of the trace lies at angle
  // -90: x = 40 + 90 * 150 / 360 mm, y = 40 + 20 * 100 / 40 mm.
  void clickAt(float x, float y) {
    const double pixelsPerUnit = window->canvas()->logicalDpiX() / 1440.0;
    const QPoint at(qRound(core::toDeviceX(session.view, x) * pixelsPerUnit),
                    qRound(core::toDeviceY(session.view, y) * pixelsPerUnit));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, at);
  }

  KeyCounter counter;
};

TEST_F(PageKeys, ArrowsStepTheReadoutAndTheKeyReachesThePage) {
  clickAt(77.5f, 90.0f);
  EXPECT_EQ(status(), QStringLiteral("Data# = 1  Point# = 10   (Ang. = -90.00, Amp. = -20.00)"));
  EXPECT_GT(redPixels(window->pageImage()), 100);

  QTest::keyClick(window->canvas(), Qt::Key_Right);
  EXPECT_EQ(status(), QStringLiteral("Data# = 1  Point# = 11   (Ang. = -80.00, Amp. = -20.00)"));
  QTest::keyClick(window->canvas(), Qt::Key_Left);
  QTest::keyClick(window->canvas(), Qt::Key_Left);
  EXPECT_EQ(status(), QStringLiteral("Data# = 1  Point# = 9   (Ang. = -100.00, Amp. = -20.00)"));
  QTest::keyClick(window->canvas(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(status(), QStringLiteral("Data# = 1  Point# = 10   (Ang. = -90.00, Amp. = -20.00)"));
  EXPECT_GT(redPixels(window->pageImage()), 100);
  EXPECT_EQ(counter.keys, 5);  // the Shift key is pressed on its own first
}

TEST_F(PageKeys, EscCancelsTheModesAndErasesTheMarkButKeepsTheCursor) {
  clickAt(77.5f, 90.0f);
  editing::PageState& page = session.state.page;
  page.LineDrawMode = core::kTrue;
  page.TextSelected = core::kTrue;
  page.DragActive = core::kTrue;
  QTest::keyClick(window->canvas(), Qt::Key_Escape);
  EXPECT_EQ(page.LineDrawMode, 0);
  EXPECT_EQ(page.TextSelected, 0);
  EXPECT_EQ(page.DragActive, 0);
  EXPECT_EQ(redPixels(window->pageImage()), 0);
  EXPECT_EQ(page.cursor.CursorPoint, 10);
  // Up scrolls and shows the cursor again at its point.
  QTest::keyClick(window->canvas(), Qt::Key_Up);
  EXPECT_EQ(status(), QStringLiteral("Data# = 1  Point# = 10   (Ang. = -90.00, Amp. = -20.00)"));
  EXPECT_GT(redPixels(window->pageImage()), 100);
  EXPECT_EQ(counter.keys, 2);
}

// From the middle of the vertical bar's range, Up and PageUp scroll the page up (the view's
// lower edge rises on the paper) by the bar's small and large step, Down and PageDown down by
// the same, and the bar's thumb follows.
TEST_F(PageKeys, ScrollKeysMoveTheViewByTheirStep) {
  session.view.ZoomRequest = 9;  // 400 %: the view is a small part of the paper
  root->controller().formResize();
  session.view.ZoomRequest = 0;
  const ScrollBarSettings& bar = session.state.verticalBar;
  ASSERT_GT(bar.largeChange, bar.smallChange);
  ASSERT_GT(bar.maximum - bar.minimum, 2 * bar.largeChange + 2);
  const int middle = (bar.minimum + bar.maximum) / 2;
  const auto* thumb = window->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  ASSERT_NE(thumb, nullptr);
  struct Key {
    Qt::Key key;
    int by;  // millimetres up the paper
  };
  const Key keys[] = {{Qt::Key_PageUp, bar.largeChange},
                      {Qt::Key_PageDown, -bar.largeChange},
                      {Qt::Key_Up, bar.smallChange},
                      {Qt::Key_Down, -bar.smallChange}};
  for (const Key& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    // The view placed by the bar, at its middle.
    root->controller().scrollVerticallyTo(middle + 1);
    root->controller().scrollVerticallyTo(middle);
    QApplication::processEvents();
    ASSERT_EQ(bar.value, middle);
    const float bottom = session.view.ViewOriginY;
    const int thumbAt = thumb->value();
    QTest::keyClick(window->canvas(), k.key);
    QApplication::processEvents();
    EXPECT_EQ(bar.value, middle + k.by);
    EXPECT_FLOAT_EQ(session.view.ViewOriginY, bottom + static_cast<float>(k.by));
    // Qt's vertical bar has its top end at its minimum.
    EXPECT_EQ(thumb->value(), thumbAt - k.by);
  }
  EXPECT_EQ(counter.keys, 4);
}

// The window acts on seven keys only: any other key neither steps the cursor (as Left and
// Right do), nor scrolls (as Up, Down, PageUp and PageDown do), nor cancels a mode (as Esc
// does), and still reaches the page.
TEST_F(PageKeys, OtherKeysStepScrollAndCancelNothing) {
  clickAt(77.5f, 90.0f);
  editing::PageState& page = session.state.page;
  ASSERT_EQ(page.cursor.CursorPoint, 10);
  session.view.ZoomRequest = 9;  // 400 %: the bar has room to move either way
  root->controller().formResize();
  session.view.ZoomRequest = 0;
  const ScrollBarSettings& bar = session.state.verticalBar;
  const int middle = (bar.minimum + bar.maximum) / 2;
  root->controller().scrollVerticallyTo(middle);
  QApplication::processEvents();
  ASSERT_EQ(bar.value, middle);
  page.LineDrawMode = core::kTrue;
  const Qt::Key others[] = {Qt::Key_Home,  Qt::Key_End,   Qt::Key_Insert,
                            Qt::Key_Space, Qt::Key_Enter, Qt::Key_A};
  for (Qt::Key k : others) {
    const std::string name = QKeySequence(k).toString().toStdString();
    QTest::keyClick(window->canvas(), k);
    QApplication::processEvents();
    EXPECT_EQ(page.cursor.CursorPoint, 10) << name;
    EXPECT_EQ(bar.value, middle) << name;
    EXPECT_EQ(page.LineDrawMode, core::kTrue) << name;
  }
  EXPECT_EQ(counter.keys, 6);
}

// Pictures of a cross-hair and of a polar mark, to look at: set LOBIREX_SHOTS to a folder.
TEST_F(PageKeys, Screenshots) {
  const char* folder = std::getenv("LOBIREX_SHOTS");
  if (!folder) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  core::Document& doc = *session.doc;
  core::Axis& polar = doc.axes[2];
  polar.PolarAmpOuter = 0;
  polar.PolarAmpCenter = -40;
  polar.PolarAmpStep = 10;
  polar.PolarAngleStep = 30;
  polar.PolarRadius = 40;
  lobirex::testing::initAxis(doc, 2, core::AxisKind::Polar, {115, 215});
  doc.AxisCount = 2;
  // Trace 2 on the polar axis: a main lobe at 0 degrees.
  doc.TraceCount = 2;
  doc.traces[2].TraceStart = doc.PoolNext;
  doc.traces[2].TracePoints = 73;
  for (int k = 0; k < 73; ++k) {
    const double a = 5.0 * k - 180.0;
    doc.PoolAngle.push_back(static_cast<float>(a));
    doc.PoolAmp.push_back(
        static_cast<float>(-30.0 + 28.0 * std::pow(std::cos(a * M_PI / 360.0), 4)));
  }
  doc.PoolNext += 73;
  doc.series[2].SeriesAxisNo = 2;
  window->resize(1000, 1200);
  QApplication::processEvents();
  session.view.ZoomRequest = core::kZoomWholePaper;
  root->controller().formResize();
  session.view.ZoomRequest = 0;
  const std::string dir(folder);
  clickAt(77.5f, 90.0f);
  QTest::keyClick(window->canvas(), Qt::Key_Right);
  window->grab().save(QString::fromStdString(dir + "/cursor_crosshair.png"));
  // Angle 30 at about -21.2 dB: 18.8 mm from the centre, 30 degrees clockwise from the top.
  const double r = 40.0 + (-30.0 + 28.0 * std::pow(std::cos(30.0 * M_PI / 360.0), 4));
  clickAt(static_cast<float>(115.0 + r * std::sin(30.0 * M_PI / 180.0)),
          static_cast<float>(215.0 + r * std::cos(30.0 * M_PI / 180.0)));
  EXPECT_EQ(status().left(17), QStringLiteral("Data# = 2  Point#"));
  window->grab().save(QString::fromStdString(dir + "/cursor_polar.png"));
}

}  // namespace
}  // namespace lobirex::app
