// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "controller_harness.h"
#include "platform/fs/files.h"
#include "platform/fs/text_lines.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

// With no printer, start returns NoPrinter after one OK box and leaves LoadInProgress at 0.
TEST(Startup, NoPrinterShowsTheMessageAndEnds) {
  fs::testing::TempFolder dir;
  Harness h(std::vector<PrinterInfo>{});
  EXPECT_EQ(h.start(dir.path()), MainController::StartResult::NoPrinter);
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].title, "ﾌﾟﾘﾝﾀｴﾗｰ");
  EXPECT_EQ(h.messages.shown()[0].text,
            "ﾌﾟﾘﾝﾀがｲﾝｽﾄｰﾙされていません。\n\rLobirexは、ﾌﾟﾘﾝﾀがｲﾝｽﾄｰﾙされていないと使えません。");
  EXPECT_EQ(h.messages.shown()[0].buttons, ui::MsgButtons::Ok);
  EXPECT_EQ(h.state.LoadInProgress, 0);
}

// The default printer's 11338 twips give a paper width of about 200 mm; with no graph, the graph
// menus and toolbar stay hidden, and a resize only sets the status text.
TEST(Startup, EmptyDocumentWithPaperFromThePrinter) {
  fs::testing::TempFolder dir;
  Harness h;
  ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
  EXPECT_TRUE(h.messages.shown().empty());
  EXPECT_EQ(h.window.caption, "Lobirex for Windows Ver.2.52");
  EXPECT_NEAR(h.doc->PaperWidthMm, 11338.0 / 56.69, 1e-3);
  EXPECT_FLOAT_EQ(h.state.PrinterTwipsPerPixel, 2.4f);
  EXPECT_FLOAT_EQ(h.view.PageMarginMm, 20.0f);
  EXPECT_EQ(h.state.LoadInProgress, 0);
  EXPECT_FALSE(h.state.menus.enabled("mnuAxis"));
  EXPECT_FALSE(h.state.menus.toolbarVisible());
  EXPECT_FALSE(h.state.menus.visible("mnuFileBar4"));
  h.controller->formResize();
  EXPECT_EQ(h.window.status, "「新規ｸﾞﾗﾌの作成」or「ｸﾞﾗﾌを開く」を選定してください。");
  EXPECT_EQ(h.window.pagePasses, 0);
  EXPECT_EQ(h.window.scrollSets, 0);
}

// A zero width, a height of 0.0001 mm and the built-in PDF printer each fall back to a 199.8236 x
// 286.8584 mm page at 4.8 twips per pixel instead of the printer's 2.4.
TEST(Startup, PrinterWithoutPrintableAreaAndThePdfPrinterGiveTheFallbackPage) {
  fs::testing::TempFolder dir;
  PrinterInfo broken = systemPrinter();
  broken.printableWidthTwips = 0;
  // 0.0001 mm stored in single precision lies just below 0.0001 and is no page either.
  PrinterInfo tiny = systemPrinter();
  tiny.printableHeightTwips = 0.0001 * 56.69;
  for (const PrinterInfo& p : {broken, tiny, builtInPdfPrinter()}) {
    Harness h(std::vector<PrinterInfo>{p});
    ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
    EXPECT_NEAR(h.doc->PaperWidthMm, 199.8236, 1e-3);
    EXPECT_NEAR(h.doc->PaperHeightMm, 286.8584, 1e-3);
    EXPECT_FLOAT_EQ(h.state.PrinterTwipsPerPixel, 4.8f);
  }
}

TEST(Startup, PaperIsThePrintableAreaOverTheExactFactor) {
  // 16262 / 56.69 stored in single precision; dividing by the single-precision 56.69f
  // would give 286.858368 instead.
  fs::testing::TempFolder dir;
  Harness h(std::vector<PrinterInfo>{builtInPdfPrinter()});
  ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
  // Exact float equality, so the order of conversions decides the result, as the comment above
  // shows.
  EXPECT_EQ(h.doc->PaperWidthMm, 199.823608f);
  EXPECT_EQ(h.doc->PaperHeightMm, 286.858337f);
}

// Axpara.ini supplies the main title font from its fourth line, while the legend font keeps its
// default; with "x" on Deffigpara.ini's second line, the width comes out as 0.3.
TEST(Startup, ReadsTheSettingsFiles) {
  fs::testing::TempFolder dir;
  ASSERT_EQ(fs::writeTextLines(dir / "Axpara.ini", {"A", "B", "C", "D"}), 0);
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", {"255", "x"}), 0);
  Harness h;
  h.start(dir.path());
  EXPECT_EQ(h.doc->NewAxisMainTitleFontName, "D");
  EXPECT_EQ(h.doc->NewAxisLegendFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(h.doc->DefaultLineColor, 255u);
  EXPECT_FLOAT_EQ(h.doc->DefaultLineWidth, 0.3f);
}

// The first line is the count, then one path per line; the count decides how many entries are
// taken, and a count of zero or less, or one that is not a number, gives none.
TEST(Startup, RecentFileListCases) {
  struct Case {
    std::vector<std::string> lines;
    int count;
  };
  // A count line of " 12" followed by twelve paths, of which the list keeps 7.
  std::vector<std::string> twelve{" 12"};
  for (int i = 1; i <= 12; ++i) twelve.push_back("/g/" + std::to_string(i) + ".lxc");
  const Case cases[] = {{twelve, 7},
                        {{" 3", "/g/a.lxc"}, 1},  // short file: only the paths read
                        {{"x", "/g/a.lxc"}, 0},
                        {{" 0"}, 0},
                        {{"-2", "/g/a.lxc"}, 0}};
  for (const auto& c : cases) {
    fs::testing::TempFolder dir;
    ASSERT_EQ(fs::writeTextLines(dir / "recentfiles.lst", c.lines), 0);
    Harness h;
    h.start(dir.path());
    SCOPED_TRACE(c.lines[0]);
    EXPECT_EQ(h.state.recent.RecentCount, c.count);
    EXPECT_EQ(h.state.menus.visible("mnuFileBar4"), c.count > 0);
    // Ten menu slots: only the first count of them are visible, each with a caption, and the
    // separator shows when there is any entry.
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(h.state.menus.visible(menuArrayName("mnufilelist", i)), i < c.count);
      if (i < c.count) {
        EXPECT_FALSE(h.state.menus.item(menuArrayName("mnufilelist", i)).caption.empty());
      }
    }
  }
}

TEST(Startup, CommandLineOpensAGraphFile) {
  fs::testing::TempFolder dir;
  const std::string path = (dir / "pattern.LXC").string();
  writeGraphFixture(path, 2);
  Harness h;
  ASSERT_EQ(h.start(dir.path(), path), MainController::StartResult::Ready);
  EXPECT_TRUE(h.messages.shown().empty());
  EXPECT_EQ(h.doc->AxisCount, 2);
  EXPECT_EQ(h.doc->GraphFileName, path);
  EXPECT_EQ(h.window.caption, "Lobirex-[pattern.LXC]");
  const MenuModel& m = h.state.menus;
  EXPECT_TRUE(m.enabled("mnuFileOsave"));
  EXPECT_TRUE(m.enabled("mnuAxis"));
  // Two axes fill the zero-based items 0 and 1, and the fixture's current axis 2 is item 1.
  EXPECT_TRUE(m.visible("mnuAxisNo(1)"));
  EXPECT_FALSE(m.visible("mnuAxisNo(2)"));
  EXPECT_TRUE(m.checked("mnuAxCurNo(1)"));
  EXPECT_TRUE(m.checked("mnuDisplayNo(0)"));
  EXPECT_TRUE(m.toolbarVisible());
  // Redrawn once in whole-graph mode, the scroll bars set under the guard.
  EXPECT_EQ(h.window.pagePasses, 1);
  // During the redraw the request is -1, the guard that makes bar change events do nothing;
  // afterwards it is back to 0 in whole-graph mode 1.
  EXPECT_EQ(h.window.zoomRequestWhileSetting, -1);
  EXPECT_EQ(h.view.ZoomRequest, 0);
  EXPECT_EQ(h.view.ZoomMode, 1);
  EXPECT_EQ(h.doc->GraphModified, 0);
  EXPECT_EQ(h.state.LoadInProgress, 0);
  EXPECT_FALSE(h.window.busy);
  // The file went to the top of the recent list, on disk too.
  EXPECT_EQ(h.state.recent.RecentFiles[1], path);
  // On disk: the count line " 1", then the path.
  const fs::TextLines list = fs::readTextLines(dir / "recentfiles.lst");
  ASSERT_EQ(list.lines.size(), 2u);
  EXPECT_EQ(list.lines[0], " 1");
  EXPECT_EQ(list.lines[1], path);
  EXPECT_TRUE(h.state.menus.visible("mnufilelist(0)"));
}

// Runs the body from another working folder and returns to the old one.
class WorkingFolder {
 public:
  // The old folder is saved before the change, and the destructor restores it even when an
  // assertion leaves the scope early.
  explicit WorkingFolder(const std::filesystem::path& folder)
      : m_old(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(m_old); }

 private:
  std::filesystem::path m_old;
};

// A relative path with ./ and .. is stored as its full path; starting again with that full path
// keeps the count at 1, and the stored entry opens from another folder.
TEST(Startup, RelativeCommandLineIsStoredWholeOncePerFile) {
  fs::testing::TempFolder dir;
  std::filesystem::create_directories(dir / "files");
  std::filesystem::create_directories(dir / "elsewhere");
  const std::string full = (dir / "files" / "rect.lxc").string();
  writeGraphFixture(full);
  {
    WorkingFolder here(dir.path());
    Harness h;
    h.start(dir.path(), "./files/../files/rect.lxc");
    EXPECT_TRUE(h.messages.shown().empty());
    EXPECT_EQ(h.doc->GraphFileName, full);
    EXPECT_EQ(h.state.recent.RecentFiles[1], full);
  }
  WorkingFolder elsewhere(dir / "elsewhere");
  Harness byFullPath;
  byFullPath.start(dir.path(), full);
  EXPECT_EQ(byFullPath.state.recent.RecentCount, 1);
  // The stored entry opens from another folder.
  Harness again;
  again.start(dir.path(), byFullPath.state.recent.RecentFiles[1]);
  EXPECT_TRUE(again.messages.shown().empty());
  EXPECT_EQ(again.doc->AxisCount, 1);
}

// The extension is matched in any letter case; a wrong extension, a quoted name, a bare "lxc" and
// a missing file each give one data error and leave no graph.
TEST(Startup, GraphExtensionInAnyCaseIsReadAndUnknownNamesChangeNothing) {
  fs::testing::TempFolder dir;
  const std::string mixed = (dir / "a.Lxc").string();
  writeGraphFixture(mixed);
  {
    Harness h;
    h.start(dir.path(), mixed);
    EXPECT_TRUE(h.messages.shown().empty());
    EXPECT_EQ(h.doc->AxisCount, 1);
    EXPECT_TRUE(h.state.menus.enabled("mnuFileOsave"));
  }
  for (const std::string& name : {(dir / "a.txt").string(), "\"" + mixed + "\"",
                                  (dir / "lxc").string(), (dir / "missing.lxc").string()}) {
    // A new settings folder for each name, so the list written by the first open cannot raise
    // RecentCount.
    fs::testing::TempFolder settings;
    Harness h;
    h.start(settings.path(), name);
    SCOPED_TRACE(name);
    ASSERT_EQ(h.messages.shown().size(), 1u);
    EXPECT_EQ(h.messages.shown().back().text, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
    EXPECT_EQ(h.messages.shown().back().title, "ﾃﾞｰﾀ入力ｴﾗｰ");
    EXPECT_EQ(h.doc->AxisCount, 0);
    EXPECT_FALSE(h.state.menus.enabled("mnuAxis"));
    EXPECT_EQ(h.state.recent.RecentCount, 0);
    EXPECT_EQ(h.window.caption, "Lobirex for Windows Ver.2.52");
    EXPECT_EQ(h.state.LoadInProgress, 0);
  }
}

// A file holding plain text is rejected without touching the empty document, and the loading flag,
// busy pointer and toolbar are all reset.
TEST(Startup, ARejectedFileLeavesTheDocumentAndClearsLoading) {
  fs::testing::TempFolder dir;
  const std::string path = (dir / "bad.lxc").string();
  ASSERT_EQ(fs::replaceFileAtomically(path, "not a graph"), 0);
  Harness h;
  h.start(dir.path(), path);
  ASSERT_FALSE(h.messages.shown().empty());
  EXPECT_EQ(h.messages.shown().back().text, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
  EXPECT_EQ(h.doc->AxisCount, 0);
  EXPECT_EQ(h.state.LoadInProgress, 0);
  EXPECT_FALSE(h.window.busy);
  EXPECT_FALSE(h.state.menus.toolbarVisible());
}

// Each test starts with a two-axis graph opened from the command line.
class OpenGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = (dir / "g.lxc").string();
    writeGraphFixture(path, 2);
    ASSERT_EQ(h.start(dir.path(), path), MainController::StartResult::Ready);
  }
  fs::testing::TempFolder dir;
  Harness h;
};

// An unchanged graph closes without a question; a changed one asks on each call, where Cancel
// keeps the program running and Ok lets it quit, so four boxes are shown in all.
TEST_F(OpenGraph, ExitQuestionOnlyForAChangedGraph) {
  MainController& c = *h.controller;
  EXPECT_TRUE(c.queryUnload());
  c.endCommand();
  EXPECT_EQ(h.window.quits, 1);
  EXPECT_TRUE(h.messages.shown().empty());

  h.doc->GraphModified = core::kTrue;
  h.messages.pushAnswer(ui::MsgResult::Cancel);
  EXPECT_FALSE(c.queryUnload());
  h.messages.pushAnswer(ui::MsgResult::Cancel);
  c.endCommand();
  EXPECT_EQ(h.window.quits, 1);
  h.messages.pushAnswer(ui::MsgResult::Ok);
  EXPECT_TRUE(c.queryUnload());
  h.messages.pushAnswer(ui::MsgResult::Ok);
  c.endCommand();
  EXPECT_EQ(h.window.quits, 2);
  ASSERT_EQ(h.messages.shown().size(), 4u);
  const ui::MessageRequest& box = h.messages.shown()[0];
  EXPECT_EQ(box.text, "設定が変更されています。\r\n本当に終了してよろしいですか？");
  EXPECT_EQ(box.title, "ロビレクス　終了確認");
  EXPECT_EQ(box.icon, ui::MsgIcon::Warning);
  EXPECT_EQ(box.buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(box.defaultButton, 2);
}

TEST_F(OpenGraph, ZoomModesMoveTheSingleCheckMark) {
  MainController& c = *h.controller;
  // Menu index 5 sets mode 6 (index plus one), and the width of 250 mm is the fake draw area at
  // 100 %.
  c.runCommand("mnuDisplayNo(5)");  // 100 %
  EXPECT_NEAR(h.view.ViewWidthMm, 250.0f, 1e-3);
  EXPECT_EQ(h.view.ZoomMode, 6);
  EXPECT_EQ(h.view.ZoomRequest, 0);
  EXPECT_TRUE(h.state.menus.checked("mnuDisplayNo(5)"));
  EXPECT_FALSE(h.state.menus.checked("mnuDisplayNo(0)"));
  // The view is wider than paper and margins: range 1, thumb 1.
  EXPECT_EQ(h.window.bars.horizontal.maximum, 1);
  EXPECT_EQ(h.window.bars.horizontal.value, 1);

  // N %: refused input keeps everything; accepted input zooms.
  h.window.percentText = "5";
  c.displayZoom(9);
  EXPECT_EQ(h.view.ZoomPercent, 5);
  EXPECT_EQ(h.view.ZoomMode, 6);
  EXPECT_EQ(h.flags.DialogAccepted, 0);
  h.window.percentText = "1000";
  c.displayZoom(9);
  EXPECT_EQ(h.view.ZoomMode, 10);
  EXPECT_NEAR(h.view.ViewWidthMm, 25.0f, 1e-3);
  EXPECT_TRUE(h.state.menus.checked("mnuDisplayNo(9)"));

  // Whole graph with every axis hidden does nothing.
  for (auto& axis : h.doc->axes) axis.AxisShown = core::kFalse;
  const int passes = h.window.pagePasses;
  c.displayZoom(0);
  EXPECT_EQ(h.window.pagePasses, passes);
  EXPECT_TRUE(h.state.menus.checked("mnuDisplayNo(9)"));
}

TEST_F(OpenGraph, ScrollingMovesTheViewByTheStepAsked) {
  MainController& c = *h.controller;
  // Item 8, the 400 % zoom.
  c.displayZoom(9 - 1);  // 400 %
  const float width = h.view.ViewWidthMm;
  const ScrollBars bars = h.window.bars;
  // The origin is the bar value less the 20 mm page margin, so vScrollChanged(1) below gives 1 -
  // 20 = -19.
  c.hScrollChanged(bars.horizontal.value + bars.horizontal.smallChange);
  EXPECT_FLOAT_EQ(h.view.ViewOriginX,
                  static_cast<float>(bars.horizontal.value + bars.horizontal.smallChange) - 20.0f);
  EXPECT_FLOAT_EQ(h.view.ViewWidthMm, width);
  c.vScrollChanged(1);
  EXPECT_FLOAT_EQ(h.view.ViewOriginY, -19.0f);
  // While the full redraw sets the bars, their change events do nothing.
  h.view.ZoomRequest = -1;
  c.hScrollChanged(5);
  EXPECT_FLOAT_EQ(h.view.ViewOriginX,
                  static_cast<float>(bars.horizontal.value + bars.horizontal.smallChange) - 20.0f);
}

TEST_F(OpenGraph, ToolbarRunsItsMenuCommands) {
  MainController& c = *h.controller;
  std::vector<std::string> ran;
  for (const auto& b : MenuModel::toolButtons()) {
    // Records each menu command the toolbar reaches; tblX runs mnuX.
    c.commands().attach(b.command, [&ran, name = b.command] { ran.push_back(name); });
  }
  c.toolbarClicked("tblDrect");
  c.toolbarClicked("tblFileOsave");
  c.toolbarClicked("tblUnknown");
  EXPECT_EQ(ran, (std::vector<std::string>{"mnuDrect", "mnuFileOsave"}));
  // A disabled menu item keeps its button from running.
  h.state.menus.setEnabled("mnuFileOsave", false);
  c.toolbarClicked("tblFileOsave");
  EXPECT_EQ(ran.size(), 2u);
}

// The resize and the scroll each make a pass, and each pass with the flag raised shows one box;
// after the flag drops, a resize adds none.
TEST_F(OpenGraph, LabelOverflowIsReportedOnceAfterEachPass) {
  MainController& c = *h.controller;
  h.window.labelOverflowEveryPass = true;
  const int passes = h.window.pagePasses;
  c.formResize();
  c.hScrollChanged(h.window.bars.horizontal.value);
  EXPECT_EQ(h.window.pagePasses, passes + 2);
  ASSERT_EQ(h.messages.shown().size(), 2u);
  for (const ui::MessageRequest& box : h.messages.shown()) {
    EXPECT_EQ(box.text, "ERROR! Number of Scale Characters must be <= 100. ");
    EXPECT_EQ(box.title, "");  // the window gives it the program's name
    EXPECT_EQ(box.icon, ui::MsgIcon::None);
    EXPECT_EQ(box.buttons, ui::MsgButtons::Ok);
  }
  h.window.labelOverflowEveryPass = false;
  c.formResize();
  EXPECT_EQ(h.messages.shown().size(), 2u);
}

// The data folder is dir, so once hajimeni/Lobirex_toha.html exists there, help opens it without
// another message.
TEST_F(OpenGraph, HelpOpensTheInstalledPageOrSaysThereIsNone) {
  MainController& c = *h.controller;
  c.runCommand("mnuAPHelp");
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].text, "ﾍﾙﾌﾟがｲﾝｽﾄｰﾙされていません。");
  std::filesystem::create_directories(dir / "hajimeni");
  ASSERT_EQ(fs::replaceFileAtomically(dir / "hajimeni/Lobirex_toha.html", "<html/>"), 0);
  c.runCommand("mnuAPHelp");
  EXPECT_EQ(h.window.helpPage, dir / "hajimeni/Lobirex_toha.html");
  EXPECT_EQ(h.messages.shown().size(), 1u);
}

// An unknown name throws std::invalid_argument, while a known item with no command attached runs
// without throwing.
TEST(MenuCommands, AnUnknownCommandNameIsAFault) {
  fs::testing::TempFolder dir;
  Harness h;
  ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
  EXPECT_THROW(h.controller->runCommand("mnuFileNwe"), std::invalid_argument);
  // An item that exists but has no command yet does nothing.
  EXPECT_NO_THROW(h.controller->runCommand("mnuAxisNo(0)"));
}

}  // namespace
}  // namespace lobirex::app
