// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include "app/qt/frm_disp_size_n.h"
#include "app/qt/main_composition.h"
#include "platform/fs/files.h"
#include "support/qt_application.h"
#include "support/sample_axis.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

TEST(frmMain, StartsWithTheEmptyDocumentMenusAndThePrompt) {
  testing::application();
  fs::testing::TempFolder dir;
  MainSession session;
  FixedPrinterService printers({builtInPdfPrinter()});
  MainComposition root(session, printers, standardGraphReaders(session.state.fonts));
  frmMain& window = root.window();
  StartupEnvironment env;
  env.settingsDir = dir.path();
  ASSERT_TRUE(window.load(env));
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Lobirex for Windows Ver.2.52"));
  EXPECT_EQ(window.statusLabel()->text(),
            QStringLiteral("「新規ｸﾞﾗﾌの作成」or「ｸﾞﾗﾌを開く」を選定してください。"));
  ASSERT_NE(window.action("mnuFileNew"), nullptr);
  EXPECT_TRUE(window.action("mnuFileNew")->isEnabled());
  EXPECT_FALSE(window.action("mnuAxis")->isEnabled());
  EXPECT_FALSE(window.action("mnuData")->isEnabled());
  EXPECT_EQ(window.action("mnuPrint")->text(), QStringLiteral("印刷(＆P）"));
  EXPECT_FALSE(window.toolbar()->isVisible());
  EXPECT_FALSE(window.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->isVisible());
  EXPECT_EQ(window.toolbar()->actions().size(), 14);  // twelve buttons, two separators
}

// Counts the pixels of the page image that are neither white nor grey.
int bluePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 100 && c.green() < 100) ++n;
    }
  }
  return n;
}

// A graph file of one rectangular axis and an arrow line.
void writeOneAxisGraph(const std::filesystem::path& graph) {
  auto doc = std::make_unique<core::Document>();
  core::Axis& ax = doc->axes[1];
  ax.MainTitleText = "放射パターン";
  ax.RectXLeft = -180;
  ax.RectXRight = 180;
  ax.RectFrameWidth = 150;
  ax.RectYTop = 0;
  ax.RectYBottom = -40;
  ax.RectFrameHeight = 100;
  ax.RectXStep = ax.RectXMinorStep = 30;
  ax.RectYStep = ax.RectYMinorStep = -10;
  lobirex::testing::initAxis(*doc, 1, core::AxisKind::Rect);
  doc->AxisCount = 1;
  doc->PaperWidthMm = 199.8236f;
  doc->PaperHeightMm = 286.8584f;
  doc->LineCount = 1;
  doc->lines[1].LineX1 = 30;
  doc->lines[1].LineY1 = 30;
  doc->lines[1].LineX2 = 170;
  doc->lines[1].LineY2 = 250;
  doc->lines[1].LineArrowKind = core::kArrowEnd;
  doc->lines[1].LineAxis = 1;
  const core::GraphImage image = core::graphFileImage(*doc);
  ASSERT_TRUE(image.ok());
  ASSERT_EQ(fs::replaceFileAtomically(graph, image.bytes), 0);
}

TEST(frmMain, CommandLineGraphIsShownWithItsPage) {
  testing::application();
  fs::testing::TempFolder dir;
  // Saved where a screenshot can be taken from, when asked for.
  const char* shots = std::getenv("LOBIREX_SCREENSHOT_DIR");
  const std::filesystem::path folder = shots ? std::filesystem::path(shots) : dir.path();
  const std::filesystem::path graph = folder / "one_axis.lxc";
  ASSERT_NO_FATAL_FAILURE(writeOneAxisGraph(graph));
  MainSession session;
  FixedPrinterService printers({builtInPdfPrinter()});
  MainComposition root(session, printers, standardGraphReaders(session.state.fonts));
  frmMain& window = root.window();
  StartupEnvironment env;
  env.settingsDir = dir.path();
  env.commandLine = graph.string();
  ASSERT_TRUE(window.load(env));
  const core::PageView placed = session.view;
  window.show();
  QApplication::processEvents();
  // Showing the window leaves the page where the whole-graph zoom of the open placed it,
  // as File > Open does (the view is wider than the paper, which a keep-scale redraw would
  // move to the paper's centre).
  EXPECT_FLOAT_EQ(session.view.ViewOriginX, placed.ViewOriginX);
  EXPECT_FLOAT_EQ(session.view.ViewOriginY, placed.ViewOriginY);
  EXPECT_FLOAT_EQ(session.view.ViewWidthMm, placed.ViewWidthMm);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Lobirex-[one_axis.lxc]"));
  EXPECT_TRUE(window.toolbar()->isVisible());
  EXPECT_TRUE(window.action("mnuAxis")->isEnabled());
  EXPECT_TRUE(window.action("mnuDisplayNo(0)")->isChecked());
  EXPECT_TRUE(window.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->isVisible());
  // The dotted blue outline of the paper is on the page.
  EXPECT_GT(bluePixels(window.pageImage()), 100);
  if (shots) {
    window.grab().save(QString::fromStdString((folder / "frm_main.png").string()));
    window.pageImage().save(QString::fromStdString((folder / "page.png").string()));
  }
}

// Scroll-bar moves that arrive before the event loop runs (a thumb drag outrunning the
// redraw) are drawn once, at the latest values of both bars.
TEST(frmMain, ScrollMovesQueuedBeforeTheEventLoopDrawOnceAtTheLastValue) {
  testing::application();
  fs::testing::TempFolder dir;
  const std::filesystem::path graph = dir.path() / "one_axis.lxc";
  ASSERT_NO_FATAL_FAILURE(writeOneAxisGraph(graph));
  MainSession session;
  FixedPrinterService printers({builtInPdfPrinter()});
  MainComposition root(session, printers, standardGraphReaders(session.state.fonts));
  frmMain& window = root.window();
  StartupEnvironment env;
  env.settingsDir = dir.path();
  env.commandLine = graph.string();
  ASSERT_TRUE(window.load(env));
  window.show();
  QApplication::processEvents();
  window.action("mnuDisplayNo(8)")->trigger();  // 400 %: both bars can move
  QApplication::processEvents();
  auto* h = window.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
  auto* v = window.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  ASSERT_GT(h->maximum() - h->minimum(), 20);
  ASSERT_GT(v->maximum() - v->minimum(), 20);

  const int draws = window.pagePassCount();
  const float originX = session.view.ViewOriginX;
  const float originY = session.view.ViewOriginY;
  const int lastH = h->minimum() + 3;
  for (const int value : {h->minimum() + 10, h->minimum() + 15, lastH}) h->setValue(value);
  v->setValue(v->minimum() + 5);
  v->setValue(v->minimum() + 7);
  // Nothing is drawn while the moves arrive.
  EXPECT_EQ(window.pagePassCount(), draws);
  EXPECT_EQ(session.view.ViewOriginX, originX);
  EXPECT_EQ(session.view.ViewOriginY, originY);

  QApplication::processEvents();
  EXPECT_EQ(window.pagePassCount(), draws + 1);
  EXPECT_FLOAT_EQ(session.view.ViewOriginX, static_cast<float>(lastH) - session.view.PageMarginMm);
  EXPECT_NE(session.view.ViewOriginY, originY);
  // The drawn view is the one the bars show: scrolling back by one step moves it by one.
  const float drawnY = session.view.ViewOriginY;
  v->setValue(v->value() + 1);
  QApplication::processEvents();
  EXPECT_EQ(window.pagePassCount(), draws + 2);
  EXPECT_FLOAT_EQ(session.view.ViewOriginY, drawnY - 1.0f);
  // A drag position still waiting when the keys move the view is older than that move.
  v->setValue(v->value() + 4);
  const int keyed = session.state.verticalBar.value + 2;
  root.controller().scrollVerticallyTo(keyed);
  QApplication::processEvents();
  EXPECT_EQ(window.pagePassCount(), draws + 3);
  EXPECT_EQ(session.state.verticalBar.value, keyed);
  EXPECT_FLOAT_EQ(session.view.ViewOriginY, drawnY + 1.0f);
}

TEST(frmDispSizeN, OkKeepsRefusedValuesOpen) {
  testing::application();
  std::int16_t percent = 100;
  std::int16_t accepted = 0;
  ui::ScriptedMessageService messages;
  ui::ScriptedModalShowService shows;
  frmDispSizeN dialog(percent, accepted, shows, messages);
  dialog.activate();
  dialog.show();
  auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("txtDispSizeN"));
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(text->text(), QStringLiteral("100"));
  text->setText(QStringLiteral("1001"));
  ok->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(percent, 1001);
  text->setText(QStringLiteral("1000"));
  ok->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(accepted, -1);
  EXPECT_EQ(percent, 1000);
}

}  // namespace
}  // namespace lobirex::app
