// SPDX-License-Identifier: GPL-3.0-or-later
// The axis, drawing and window commands through the real window and forms, with the boxes
// and the modal shows answered by the test. With LOBIREX_SCREENSHOT_DIR set, the version
// dialog, the window after the axis commands, the limit-line window and the page with its
// line are saved there for a look.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/commands/file_commands.h"
#include "app/qt/frm_main.h"
#include "app/qt/main_composition.h"
#include "app/qt/qt_page_port.h"
#include "app/qt/toolbar_icons.h"
#include "core/gdi_selection.h"
#include "core/graph_file.h"
#include "core/graph_file_slots.h"
#include "core/page_view.h"
#include "platform/fs/files.h"
#include "platform/ui/qt/color_swatch.h"
#include "series/qt/frm_expl.h"
#include "support/qt_application.h"
#include "support/sample_axis.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;
using onscreen::saveScreenshot;

class CommandsOnScreen : public onscreen::WindowOnScreen {
 protected:
  void SetUp() override {
    WindowOnScreen::SetUp();
    window->resize(900, 640);
    QApplication::processEvents();
  }

  // The chooser set to `option`, then the new-axis dialog given `title` and OK.
  void answerNewAxis(const char* option, const QString& title) {
    shows.push([option](QDialog& d) {
      d.findChild<QRadioButton*>(option)->setChecked(true);
      press(d, "cmdOK");
    });
    shows.push([title](QDialog& d) {
      d.findChild<QLineEdit*>("rtxMtitle")->setText(title);
      press(d, "cmdOK");
    });
  }
  void run(const std::string& name) { root->controller().runCommand(name); }
};

TEST_F(CommandsOnScreen, VersionDialogReadsTheVersionCenteredOnTheScreen) {
  QDialog* shown = nullptr;
  shows.push([&](QDialog& d) {
    shown = &d;
    EXPECT_EQ(d.objectName(), "frmVersion");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(d.findChild<QLabel*>("lblVersion")->text(), "Version 2.52");
    const QLabel* product = d.findChild<QLabel*>("lblLBXW");
    EXPECT_EQ(product->text(), "Lobirex for Windows");
    EXPECT_TRUE(product->font().bold());
    EXPECT_DOUBLE_EQ(product->font().pointSizeF(), 14.25);
    // The program's own icon, not a stock picture.
    const QLabel* icon = d.findChild<QLabel*>("imgIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().toImage(), programIcon().pixmap(32, 32).toImage());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The whole window, frame and all, centred (within the half pixel an odd size leaves).
    EXPECT_LE(std::abs(d.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(d.frameGeometry().center().y() - screen.center().y()), 1);
    saveScreenshot(d, "frmVersion.png");
    press(d, "cmdOK");
    EXPECT_FALSE(d.isVisible());
  });
  session.flags.DialogAccepted = core::kTrue;
  run("mnuVersion");
  ASSERT_NE(shown, nullptr);
  // The version answers nothing: the shared flag is as it was.
  EXPECT_EQ(session.flags.DialogAccepted, core::kTrue);
}

TEST_F(CommandsOnScreen, AxesAddedThroughTheRealDialogsAndOneDeleted) {
  answerNewAxis("optRectan", QStringLiteral("第一"));
  window->action("mnuFileNew")->trigger();
  answerNewAxis("optPolar", QStringLiteral("第二"));
  window->action("mnuAxAdd")->trigger();
  core::Document& doc = *session.doc;
  ASSERT_EQ(doc.AxisCount, 2);
  EXPECT_EQ(doc.axes[2].AxisKind, core::stored(core::AxisKind::Polar));
  EXPECT_EQ(QString::fromStdString(doc.axes[2].MainTitleText), QStringLiteral("第二"));
  EXPECT_EQ(window->statusLabel()->text(), QStringLiteral("座標軸2の位置をクリックしてください"));
  EXPECT_TRUE(window->action("mnuAxDelNo(1)")->isVisible());
  EXPECT_EQ(session.state.page.PickAxis, 2);

  answerNewAxis("optSmith", QStringLiteral("第三"));
  window->action("mnuAxAdd")->trigger();
  messages.pushAnswer(ui::MsgResult::Ok);
  window->action("mnuAxDelNo(0)")->trigger();
  ASSERT_EQ(doc.AxisCount, 2);
  EXPECT_EQ(doc.axes[1].AxisKind, core::stored(core::AxisKind::Polar));
  EXPECT_EQ(doc.axes[2].AxisKind, core::stored(core::AxisKind::Smith));
  EXPECT_FALSE(window->action("mnuAxDelNo(2)")->isVisible());
  EXPECT_EQ(messages.shown().back().title, "座標軸 1の削除確認");
  root->controller().formResize();
  QApplication::processEvents();
  saveScreenshot(*window, "two_axes_after_delete.png");
}

// The limit-line window opened from the menu bar: closed unchanged it changes nothing; a
// change made in it comes back as a modified, redrawn graph.
TEST_F(CommandsOnScreen, LimitLineWindowRoundTrip) {
  answerNewAxis("optPolar", QStringLiteral("規格"));
  window->action("mnuFileNew")->trigger();
  core::Document& doc = *session.doc;
  doc.GraphModified = core::kFalse;
  auto leave = [](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmSpcl");
    d.findChild<QAction*>("mnuExit")->trigger();
  };
  shows.push(leave);
  window->action("mnuSpcl")->trigger();
  EXPECT_EQ(doc.GraphModified, core::kFalse);

  shows.push([&](QDialog& d) {
    d.findChild<QAction*>("mnuSyon")->trigger();
    leave(d);
  });
  window->action("mnuSpcl")->trigger();
  EXPECT_EQ(doc.SpecLineSymmetric, core::kTrue);
  EXPECT_EQ(doc.GraphModified, core::kTrue);
  EXPECT_EQ(shows.shows(), 4);  // two for the new graph
}

// As a user would: the limit-line window opened by its menu-bar item, a line entered through
// its input dialog, the window closed, and the line drawn on the page inside the frame.
TEST_F(CommandsOnScreen, LimitLineEnteredFromTheMenuBarIsDrawnOnThePage) {
  answerNewAxis("optRectan", QStringLiteral("規格"));
  window->action("mnuFileNew")->trigger();
  QApplication::processEvents();
  const core::Axis& ax = session.doc->axes[1];
  ASSERT_EQ(ax.AxisKind, core::stored(core::AxisKind::Rect));
  // The line runs level across the middle half of the frame, off the grid lines.
  const float x1 = ax.RectXLeft + (ax.RectXRight - ax.RectXLeft) / 4;
  const float x2 = ax.RectXRight - (ax.RectXRight - ax.RectXLeft) / 4;
  const float y = ax.RectYBottom + (ax.RectYTop - ax.RectYBottom) * 0.3f;
  const QImage before = window->pageImage().copy();

  shows.push([&](QDialog& spcl) {
    EXPECT_EQ(spcl.objectName(), "frmSpcl");
    shows.push([&](QDialog& in) {
      EXPECT_EQ(in.objectName(), "frmSpcin");
      in.findChild<QRadioButton*>("OptPoint")->setChecked(true);
      in.findChild<QLineEdit*>("rtxStra")->setText(QString::number(x1));
      in.findChild<QLineEdit*>("rtxStoa")->setText(QString::number(x2));
      in.findChild<QLineEdit*>("rtxCona")->setText(QString::number(y));
      in.findChild<QLineEdit*>("rtxConb")->setText(QString::number(y));
      press(in, "cmdOK");
    });
    spcl.findChild<QAction*>("mnuInput")->trigger();
    saveScreenshot(spcl, "frmSpcl_one_line.png");
    spcl.findChild<QAction*>("mnuExit")->trigger();
  });
  QMenuBar* bar = window->menuBar();
  QAction* item = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->text() == QStringLiteral("規格線(&L)")) item = a;
  }
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
  QApplication::processEvents();
  ASSERT_EQ(session.doc->SpecLineCount, 1);
  EXPECT_EQ(shows.shows(), 4);  // two for the new graph

  // What the page gained is the line: level, where the frame maps its two ends.
  const QImage& after = window->pageImage();
  ASSERT_EQ(after.size(), before.size());
  QRect gained;
  for (int r = 0; r < after.height(); ++r) {
    for (int c = 0; c < after.width(); ++c) {
      if (after.pixel(c, r) != before.pixel(c, r)) gained |= QRect(c, r, 1, 1);
    }
  }
  ASSERT_FALSE(gained.isEmpty()) << "the page shows no new line";
  const double tpp = session.state.ScreenTwipsPerPixel;
  const editing::PageEditor& editor = root->pagePort().editor();
  auto pixelX = [&](float value) {
    const float mm = ax.RectFrameLeft +
                     (value - ax.RectXLeft) / (ax.RectXRight - ax.RectXLeft) * ax.RectFrameWidth;
    return editor.windowX(mm) / tpp;
  };
  const float yMm = ax.RectFrameBottom +
                    (y - ax.RectYBottom) / (ax.RectYTop - ax.RectYBottom) * ax.RectFrameHeight;
  EXPECT_NEAR(gained.left(), pixelX(x1), 3);
  EXPECT_NEAR(gained.right(), pixelX(x2), 3);
  EXPECT_NEAR(gained.center().y(), editor.windowY(yMm) / tpp, 3);
  EXPECT_LE(gained.height(), 6);
  saveScreenshot(*window, "limit_line_on_page.png");
}

// Every form the commands open by name, reached from its item over a graph of the four axis
// kinds: each axis' settings and titles open the form of its kind with its caption, the
// picked Smith subtitle the Smith title form at its tab, the picked arrow the arrow details.
TEST_F(CommandsOnScreen, EachWiredItemReachesItsForm) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  core::Document& doc = *session.doc;
  lobirex::testing::initAxis(doc, 2, core::AxisKind::Polar);
  lobirex::testing::initAxis(doc, 3, core::AxisKind::HalfPolar);
  lobirex::testing::initAxis(doc, 4, core::AxisKind::Smith);
  doc.AxisCount = 4;
  doc.LineCount = doc.RectCount = doc.TextCount = 1;
  doc.texts[1].TextString = "A";
  doc.axes[1].ScaleLabelCount = 1;
  editing::PageState& page = session.state.page;
  struct Case {
    const char* command;
    const char* form;
    std::int16_t editing::PageState::*selected = nullptr;
    const char* caption = nullptr;  // checked where given
    std::int16_t pickAxis = 1;      // the axis mnuAxisSet and mnuaxpEdit act on
    std::int16_t element = 0;       // the picked element mnuaxpEdit edits
    int titleTab = -1;              // the title form's tab shown, checked where given
  };
  const Case cases[] = {
      {"mnuData", "frmData", nullptr},
      {"mnuScatter", "frmScatter", nullptr},
      {"mnuExplNo(0)", "frmExpl", nullptr, "座標軸 1(直角座標)の凡例設定"},
      {"mnuTitleNo(0)", "frmTitleSet", nullptr, "座標軸 1(直角座標)のタイトル設定"},
      {"mnuTitleNo(1)", "frmTitleSet", nullptr, "座標軸 2(極座標円)のタイトル設定"},
      {"mnuTitleNo(2)", "frmTitleSet", nullptr, "座標軸 3(極座標半円)のタイトル設定"},
      {"mnuTitleNo(3)", "frmTitleSet2", nullptr, "座標軸 4(スミスチャート)のタイトル設定"},
      {"mnuAxisNo(0)", "frmRaxSet", nullptr, "座標軸 1(直角座標)の設定"},
      {"mnuAxisNo(1)", "frmPaxSet", nullptr, "座標軸 2(極座標円)の設定"},
      {"mnuAxisNo(2)", "frmHaxSet", nullptr, "座標軸 3(極座標半円)の設定"},
      {"mnuAxisNo(3)", "frmSmiaxSet", nullptr, "座標軸 4(スミスチャート)の設定"},
      {"mnuAxisSet", "frmRaxSet", nullptr},
      {"mnuAxisSet", "frmHaxSet", nullptr, "座標軸 3(極座標半円)の設定", 3},
      {"mnuaxpEdit", "frmTitleSet2", nullptr, "座標軸 4(スミスチャート)のタイトル設定", 4,
       editing::kElementSubTitle, 1},
      {"mnuaxpEdit", "frmTitleSet", nullptr, "座標軸 2(極座標円)のタイトル設定", 2,
       editing::kElementAmpTitle, 3},
      {"mnuaxpEdit", "frmParrowDet", nullptr, "極座標矢印詳細設定", 3, editing::kElementDirArrow},
      {"mnuSpcl", "frmSpcl", nullptr},
      {"mnuDefAxisSet", "frmDefAxpara", nullptr},
      {"mnuDefDraw", "frmDefDrawSet", nullptr},
      {"mnuVersion", "frmVersion", nullptr},
      {"mnuAxcopy", "frmAxisCopy", nullptr},
      {"mnuSetLine", "frmSetlin", &editing::PageState::LineSelected},
      {"mnuSetArhead", "frmSetArhead", &editing::PageState::LineSelected},
      {"mnuSetFill", "frmSetbrs", &editing::PageState::RectSelected},
      {"mnuSetFont", "frmSetFont", &editing::PageState::TextSelected},
      {"mnuTextEdit", "frmTextInp", &editing::PageState::TextSelected},
      {"mnuAxnumEdit", "frmTextInp1", &editing::PageState::LabelSelected},
      {"mnuSetFontN", "frmSetFont", &editing::PageState::LabelSelected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " to " + c.form);
    page.SelectedLine = page.SelectedRect = page.SelectedText = 1;
    page.LabelAxis = page.LabelIndex = 1;
    page.PickAxis = c.pickAxis;
    page.PickedElement = c.element;
    if (c.selected) page.*c.selected = core::kTrue;
    QString reached;
    QString caption;
    int titleTab = -1;
    shows.push([&](QDialog& d) {  // then closed unanswered
      reached = d.objectName();
      caption = d.windowTitle();
      if (const auto* tabs = d.findChild<QTabWidget*>("sstTitle")) titleTab = tabs->currentIndex();
    });
    doc.GraphModified = core::kFalse;
    run(c.command);
    EXPECT_EQ(reached.toStdString(), c.form);
    if (c.caption) {
      EXPECT_EQ(caption.toStdString(), c.caption);
    }
    if (c.titleTab >= 0) {
      EXPECT_EQ(titleTab, c.titleTab);
    }
    EXPECT_EQ(doc.GraphModified, core::kFalse) << "a closed form changed the graph";
  }
  EXPECT_TRUE(root->controller().commands().has("mnuaxpEdit"));
}

// Each of the twelve buttons, clicked on the real toolbar, does what its tooltip says: the
// form it opens, the graph file it asks for, the save over the graph's file, the drawing mode
// it arms. Save over saves only while its menu item is enabled; otherwise its click does
// nothing at all.
TEST_F(CommandsOnScreen, EachToolbarButtonDoesWhatItsTooltipSays) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  const std::string path = (dir / "buttons.lxc").string();
  files.pushAnswer(path);
  window->action("mnuFileNsave")->trigger();
  ASSERT_TRUE(window->action("mnuFileOsave")->isEnabled());
  core::Document& doc = *session.doc;
  editing::PageState& page = session.state.page;
  using Mode = std::int16_t editing::PageState::*;
  struct Button {
    const char* key;
    const char* tooltip;
    const char* form = nullptr;  // the form the click shows, closed unanswered
    bool asksForGraph = false;   // the file chooser of File > Open, cancelled
    Mode mode = nullptr;         // the drawing mode the click arms
    int arrowKind = -1;          // and, for a line, its arrowheads
    bool saveOffered = true;     // mnuFileOsave enabled
    bool saves = false;          // the graph saved over its file, after the question
  };
  const Button buttons[] = {
      {.key = "tblFileNew", .tooltip = "新規グラフの作成", .form = "frmAxisSel"},
      {.key = "tblFileOpen", .tooltip = "グラフのオープン", .asksForGraph = true},
      {.key = "tblFileOsave", .tooltip = "グラフの上書き保存", .saves = true},
      {.key = "tblFileOsave", .tooltip = "グラフの上書き保存", .saveOffered = false},
      {.key = "tblClip", .tooltip = "クリップボードへ", .form = "frmMetaSel"},
      {.key = "tblPrint", .tooltip = "印刷", .form = "frmPrintGo"},
      {.key = "tblPreview", .tooltip = "プレビュー", .form = "frmPreview"},
      {.key = "tblDline",
       .tooltip = "直線（矢印無し)の挿入",
       .mode = &editing::PageState::LineDrawMode,
       .arrowKind = 0},
      {.key = "tblDsarrow",
       .tooltip = "直線(片矢印)の挿入",
       .mode = &editing::PageState::LineDrawMode,
       .arrowKind = 1},
      {.key = "tblDwarrow",
       .tooltip = "直線(両矢印)の挿入",
       .mode = &editing::PageState::LineDrawMode,
       .arrowKind = 2},
      {.key = "tblDrect", .tooltip = "長方形の挿入", .mode = &editing::PageState::RectDrawMode},
      {.key = "tblDellip", .tooltip = "楕円の挿入", .mode = &editing::PageState::EllipseDrawMode},
      {.key = "tblDtext", .tooltip = "文字列の挿入", .mode = &editing::PageState::TextPlaceMode},
  };
  // The buttons stand in this order.
  std::vector<std::string> order;
  for (const QAction* a : window->toolbar()->actions()) {
    if (!a->isSeparator()) order.push_back(a->objectName().toStdString());
  }
  std::vector<std::string> keys;
  for (const Button& b : buttons) {
    if (keys.empty() || keys.back() != b.key) keys.push_back(b.key);
  }
  EXPECT_EQ(order, keys);

  const Mode modes[] = {&editing::PageState::LineDrawMode, &editing::PageState::RectDrawMode,
                        &editing::PageState::EllipseDrawMode, &editing::PageState::TextPlaceMode};
  int row = 0;
  for (const Button& b : buttons) {
    SCOPED_TRACE(std::string(b.key) + (b.saveOffered ? "" : " (save over not offered)"));
    QAction* action = window->action(b.key);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip().toStdString(), b.tooltip);
    auto* button = qobject_cast<QToolButton*>(window->toolbar()->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());

    // A graph that differs from the saved file, in no mode, with nothing to ask about.
    doc.axes[1].MainTitleText = "row " + std::to_string(++row);
    doc.GraphModified = core::kFalse;
    page.clearDrawModes();
    page.NewLineArrowKind = -1;
    session.state.menus.setEnabled("mnuFileOsave", b.saveOffered);
    window->menusChanged();
    messages.clear();
    if (b.saves) messages.pushAnswer(ui::MsgResult::Ok);
    const std::string before = fs::readFile(path).bytes;
    const int shown = shows.shows();
    const std::size_t asked = files.requests().size();
    QString form;
    if (b.form) shows.push([&](QDialog& d) { form = d.objectName(); });

    button->click();
    QApplication::processEvents();

    EXPECT_EQ(shows.shows() - shown, b.form ? 1 : 0);
    EXPECT_EQ(form.toStdString(), b.form ? b.form : "");
    ASSERT_EQ(files.requests().size() - asked, b.asksForGraph ? 1u : 0u);
    if (b.asksForGraph) {
      EXPECT_EQ(files.requests().back().mode, ui::FileDialogMode::Open);
    }
    for (const Mode m : modes) {
      EXPECT_EQ(page.*m, m == b.mode ? core::kTrue : core::kFalse);
    }
    if (b.arrowKind >= 0) {
      EXPECT_EQ(page.NewLineArrowKind, b.arrowKind);
    }
    ASSERT_EQ(messages.shown().size(), b.saves ? 1u : 0u);
    const std::string after = fs::readFile(path).bytes;
    if (b.saves) {
      EXPECT_EQ(messages.shown()[0].title, kOverwriteTitle);
      EXPECT_TRUE(after == core::graphFileImage(doc).bytes) << "the file is not the graph";
      EXPECT_FALSE(after == before);
    } else {
      EXPECT_TRUE(after == before) << "the click wrote the graph's file";
    }
    EXPECT_EQ(doc.AxisCount, 1);
  }
}

// Each zoom entry of the View menu, picked by its caption, applies what the caption names: a
// percentage (100 % shows a millimetre of paper as 56.7 units of 1/1440 inch), the whole
// paper at nine tenths of the drawing area, or the extent of the graph with a twentieth of it
// spare on each side. The entry picked carries the mark.
TEST_F(CommandsOnScreen, EachZoomEntryAppliesWhatItsCaptionNames) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  constexpr int kWholeGraph = -1;
  constexpr int kWholePaper = -2;
  struct Entry {
    const char* caption;
    int percent;  // or one of the two above
  };
  const Entry entries[] = {
      {"25%(&2)", 25},
      {"50%(&3)", 50},
      {"75%(&4)", 75},
      {"100%(&5)", 100},
      {"150%(&6)", 150},
      {"200%(&7)", 200},
      {"400%(&8)", 400},
      {"N%(&9)", 120},
      {"ｸﾞﾗﾌ全体(&0)", kWholeGraph},
      {"用紙全体(&1)", kWholePaper},
  };
  QMenu* menu = window->menu("mnuDisplay");
  ASSERT_NE(menu, nullptr);
  const core::PageView& view = session.view;
  const float paperW = session.doc->PaperWidthMm;
  const float paperH = session.doc->PaperHeightMm;
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.caption);
    QAction* item = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->text() != QString::fromUtf8(e.caption)) continue;
      EXPECT_EQ(item, nullptr) << "two entries of this caption";
      item = a;
    }
    ASSERT_NE(item, nullptr);
    if (e.caption == std::string("N%(&9)")) {
      shows.push([percent = e.percent](QDialog& d) {
        d.findChild<QLineEdit*>("txtDispSizeN")->setText(QString::number(percent));
        press(d, "cmdOK");
      });
    }
    item->trigger();

    const float centerX = view.ViewOriginX + view.ViewWidthMm / 2;
    const float centerY = view.ViewOriginY + view.ViewHeightMm / 2;
    if (e.percent > 0) {
      EXPECT_NEAR(core::viewUnitsPerMm(view) / (core::kScreenUnitsPerMm * e.percent / 100.0f), 1,
                  1e-4);
    } else if (e.percent == kWholePaper) {
      EXPECT_NEAR(std::max(paperW / view.ViewWidthMm, paperH / view.ViewHeightMm), 0.9, 1e-4);
      EXPECT_NEAR(centerX, paperW / 2, 0.01);
      EXPECT_NEAR(centerY, paperH / 2, 0.01);
    } else {
      const core::GraphExtents& graph = session.drawing.Extents;
      const float dx = graph.ExtentMaxX - graph.ExtentMinX;
      const float dy = graph.ExtentMaxY - graph.ExtentMinY;
      ASSERT_GT(dx, 10);
      ASSERT_LT(dx, paperW);
      EXPECT_NEAR(std::max(1.1f * dx / view.ViewWidthMm, 1.1f * dy / view.ViewHeightMm), 1, 1e-4);
      EXPECT_NEAR(centerX, (graph.ExtentMinX + graph.ExtentMaxX) / 2, 0.01);
      EXPECT_NEAR(centerY, (graph.ExtentMinY + graph.ExtentMaxY) / 2, 0.01);
    }
    for (const QAction* a : menu->actions()) {
      if (a->isCheckable()) {
        EXPECT_EQ(a->isChecked(), a == item) << a->text().toStdString();
      }
    }
  }
}

// Each option of the kind chooser, picked by its caption, opens the new-axis dialog of that
// caption and makes its kind. The S-parameter presets make the kinds of the plain ones, so
// only the dialog tells them apart.
TEST_F(CommandsOnScreen, EachChooserOptionOpensTheDialogItsCaptionNames) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  struct Option {
    const char* caption;
    const char* dialog;
    core::AxisKind kind;
  };
  const Option options[] = {
      {"直角座標軸(&R)", "新規座標軸設定(直角座標)", core::AxisKind::Rect},
      {"極座標軸(円)(&P)", "新規座標軸設定(極座標円)", core::AxisKind::Polar},
      {"極座標軸(半円)(&H)", "新規座標軸設定(極座標半円)", core::AxisKind::HalfPolar},
      {"直角座標軸 (Sパラ)(&S)", "新規座標軸設定(直角座標Sパラ)", core::AxisKind::Rect},
      {"極座標軸(円) (Sパラ)(&L)", "新規座標軸設定(極座標軸（Sパラ）)", core::AxisKind::Polar},
      {"スミスチャート(Ｓパラ)(&M)", "新規座標軸設定（スミスチャート）", core::AxisKind::Smith},
  };
  core::Document& doc = *session.doc;
  for (const Option& o : options) {
    SCOPED_TRACE(o.caption);
    const int count = doc.AxisCount;
    shows.push([&](QDialog& d) {
      ASSERT_EQ(d.objectName(), "frmAxisSel");
      QRadioButton* picked = nullptr;
      for (QRadioButton* option : d.findChildren<QRadioButton*>()) {
        if (option->text() == QString::fromUtf8(o.caption)) picked = option;
      }
      ASSERT_NE(picked, nullptr) << "no option of this caption";
      picked->setChecked(true);
      press(d, "cmdOK");
    });
    QString dialog;
    shows.push([&](QDialog& d) {
      dialog = d.windowTitle();
      press(d, "cmdOK");
    });
    window->action("mnuAxAdd")->trigger();
    EXPECT_EQ(dialog.toStdString(), o.dialog);
    ASSERT_EQ(doc.AxisCount, count + 1);
    EXPECT_EQ(doc.axes[static_cast<std::size_t>(count + 1)].AxisKind, core::stored(o.kind));
  }
}

// Each command hands its check to the dialog it opens: a text or face that the graph file
// could not keep (a character without a CP932 form, a record past its slot) is refused where
// it is entered, the focus stays in the field, and nothing is stored.
TEST_F(CommandsOnScreen, TextsAndFacesTheFileCannotKeepAreRefusedInTheDialog) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  core::Document& doc = *session.doc;
  // A face with double-byte characters among the offered ones (the dialog lists them when
  // first shown): it takes room in a text object's record that a plain face does not.
  core::OfferedFonts& fonts = session.state.fonts;
  const std::string wide = "ＭＳ ゴシック";
  const std::string plain = fonts.FontList[1];
  fonts.FontList.resize(static_cast<std::size_t>(fonts.FontCount) + 1);
  fonts.FontList.push_back(wide);
  ++fonts.FontCount;
  // A text of 65 double-byte characters: it fits with the plain face, not with the wide one.
  std::string text;
  for (int k = 0; k < 65; ++k) text += "あ";
  doc.TextCount = 1;
  doc.texts[1].TextString = text;
  doc.texts[1].TextFontName = plain;
  // Two scale labels filling their axis' slot to the byte: any longer face or text overflows.
  core::Axis& axis = doc.axes[1];
  axis.ScaleLabelCount = 2;
  axis.scaleLabels[1].ScaleLabelText = "10";
  axis.scaleLabels[1].ScaleLabelFontName = axis.scaleLabels[2].ScaleLabelFontName = plain;
  axis.scaleLabels[2].ScaleLabelText.clear();
  axis.scaleLabels[2].ScaleLabelText =
      std::string(core::kScaleLabelSlot - core::scaleLabelSlotBytes(axis), '9');
  ASSERT_EQ(core::scaleLabelSlotBytes(axis), core::kScaleLabelSlot);
  std::string longer = plain;
  for (int k = 1; k <= fonts.FontCount; ++k) {
    const std::string& face = fonts.FontList[static_cast<std::size_t>(k)];
    if (core::fileText(face).bytes.size() > core::fileText(longer).bytes.size()) longer = face;
  }
  ASSERT_NE(longer, plain);

  const auto fontTo = [](const std::string& face) {
    return [face](QDialog& d) {
      d.findChild<QComboBox*>("cmbFname")->setCurrentText(QString::fromStdString(face));
    };
  };
  const auto textTo = [](const std::string& typed) {
    return [typed](QDialog& d) {
      const QString t = QString::fromStdString(typed);
      if (auto* lines = d.findChild<QPlainTextEdit*>("rtxTextInp"))
        lines->setPlainText(t);
      else
        d.findChild<QLineEdit*>("rtxTextInp")->setText(t);
    };
  };
  std::string eighty;
  for (int k = 0; k < 80; ++k) eighty += "あ";
  struct Case {
    const char* command;
    std::int16_t editing::PageState::*selected;
    const char* field;
    std::function<void(QDialog&)> enter;
  };
  const Case cases[] = {
      {"mnuSetFont", &editing::PageState::TextSelected, "cmbFname", fontTo(wide)},
      {"mnuTextEdit", &editing::PageState::TextSelected, "rtxTextInp", textTo("café ☺ 😀 テスト")},
      {"mnuTextEdit", &editing::PageState::TextSelected, "rtxTextInp", textTo(eighty)},
      {"mnuSetFontN", &editing::PageState::LabelSelected, "cmbFname", fontTo(longer)},
      {"mnuAxnumEdit", &editing::PageState::LabelSelected, "rtxTextInp", textTo("😀")},
      {"mnuAxnumEdit", &editing::PageState::LabelSelected, "rtxTextInp", textTo("100")},
  };
  editing::PageState& page = session.state.page;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    page.SelectedText = 1;
    page.LabelAxis = page.LabelIndex = 1;
    page.*c.selected = core::kTrue;
    doc.GraphModified = core::kFalse;
    const int shown = shows.shows();
    shows.push([&](QDialog& d) {
      c.enter(d);
      onscreen::expectRefusedThenCancel(d, messages, c.field);
    });
    run(c.command);
    EXPECT_EQ(shows.shows(), shown + 1);
    EXPECT_EQ(doc.GraphModified, core::kFalse);
    EXPECT_EQ(doc.TextCount, 1);
    EXPECT_EQ(doc.texts[1].TextString, text);
    EXPECT_EQ(doc.texts[1].TextFontName, plain);
    EXPECT_EQ(axis.ScaleLabelCount, 2);
    EXPECT_EQ(axis.scaleLabels[1].ScaleLabelText, "10");
    EXPECT_EQ(axis.scaleLabels[1].ScaleLabelFontName, plain);
  }
  // What still fits goes through: the text one character shorter with the plain face.
  page.TextSelected = core::kTrue;
  shows.push([&](QDialog& d) {
    textTo("あいう")(d);
    press(d, "cmdOK");
  });
  run("mnuTextEdit");
  EXPECT_EQ(doc.texts[1].TextString, "あいう");
}

// The sentence typed as a text object and as a scale label: OK takes it on the first
// press, without a word, as the text the graph file gives back, so the page shows before the
// save exactly what it shows after the file is opened again.
TEST_F(CommandsOnScreen, TypedTextComesBackFromTheFileAsThePageShowsIt) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  core::Document& doc = *session.doc;
  const std::string face = session.state.fonts.FontList[1];
  doc.TextCount = 1;
  doc.texts[1].TextString = "A";
  doc.texts[1].TextFontName = face;
  core::Axis& axis = doc.axes[1];
  axis.ScaleLabelCount = 1;
  axis.scaleLabels[1].ScaleLabelText = "10";
  axis.scaleLabels[1].ScaleLabelFontName = face;
  const QString typed = QStringLiteral("¥100〜200−5");
  const std::string kept = "￥100～200－5";

  editing::PageState& page = session.state.page;
  page.TextSelected = core::kTrue;
  page.SelectedText = 1;
  shows.push([&](QDialog& d) {
    d.findChild<QPlainTextEdit*>("rtxTextInp")->setPlainText(typed);
    press(d, "cmdOK");
    EXPECT_FALSE(d.isVisible());
  });
  run("mnuTextEdit");
  page.LabelSelected = core::kTrue;
  page.LabelAxis = page.LabelIndex = 1;
  shows.push([&](QDialog& d) {
    d.findChild<QLineEdit*>("rtxTextInp")->setText(typed);
    press(d, "cmdOK");
    EXPECT_FALSE(d.isVisible());
  });
  run("mnuAxnumEdit");
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(doc.texts[1].TextString, kept);
  EXPECT_EQ(axis.scaleLabels[1].ScaleLabelText, kept);
  const core::GraphImage shown = core::graphFileImage(doc);
  ASSERT_TRUE(shown.ok());

  const std::string path = (dir / "typed.lxc").string();
  files.pushAnswer(path);
  window->action("mnuFileNsave")->trigger();
  ASSERT_EQ(doc.GraphModified, core::kFalse);
  doc.texts[1].TextString = axis.scaleLabels[1].ScaleLabelText = "other";
  files.pushAnswer(path);
  window->action("mnuFileOpen")->trigger();
  EXPECT_EQ(session.doc->texts[1].TextString, kept);
  EXPECT_EQ(session.doc->axes[1].scaleLabels[1].ScaleLabelText, kept);
  EXPECT_TRUE(core::graphFileImage(*session.doc).bytes == shown.bytes);
}

// The objects, the scale labels and the legend share one font dialog: its color chooser opens
// at the color picked last, whichever of them showed it, and each caller sets its caption.
TEST_F(CommandsOnScreen, LegendAndObjectsShareOneFontDialog) {
  answerNewAxis("optRectan", QStringLiteral("図"));
  window->action("mnuFileNew")->trigger();
  core::Document& doc = *session.doc;
  doc.TextCount = 1;
  doc.texts[1].TextString = "A";
  doc.texts[1].TextFontName = session.state.fonts.FontList[1];
  session.state.page.TextSelected = core::kTrue;
  session.state.page.SelectedText = 1;
  constexpr core::ColorRef picked = 0x123456;
  colors.pushAnswer(picked);
  QDialog* objects = nullptr;
  shows.push([&](QDialog& d) {
    objects = &d;
    EXPECT_EQ(d.windowTitle().toStdString(), "ﾌｫﾝﾄ設定");
    d.findChild<ui::ColorSwatch*>("lblFcolord")->pick();
    press(d, "cmdCancel");
  });
  run("mnuSetFont");
  ASSERT_NE(objects, nullptr);

  shows.push([&](QDialog& d) { static_cast<series::frmExpl&>(d).action("mnuFont")->trigger(); });
  shows.push([&](QDialog& d) {
    EXPECT_EQ(&d, objects);
    EXPECT_EQ(d.windowTitle().toStdString(), "座標軸 1の凡例フォント設定");
    d.findChild<ui::ColorSwatch*>("lblFcolord")->pick();  // cancelled
    press(d, "cmdCancel");
  });
  run("mnuExplNo(0)");
  ASSERT_EQ(colors.starts().size(), 2u);
  EXPECT_EQ(colors.starts()[1], picked);
}

}  // namespace
}  // namespace lobirex::app
