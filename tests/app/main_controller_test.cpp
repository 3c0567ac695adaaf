// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/axis_init.h"
#include "core/gdi_selection.h"
#include "platform/fs/files.h"
#include "platform/fs/temp_folder.h"
#include "platform/fs/text_lines.h"
#include "platform/ui/scripted_message_service.h"

namespace lobirex::app {
namespace {

class NoFonts final : public gdi::FontCatalog {
 public:
  std::vector<std::string> installedFaces() const override { return {}; }
};

// A window that records what the controller asks of it. Its page pass computes the view the
// way the real one does, with a fixed drawn extent for the whole-graph mode.
class FakeWindow final : public MainWindowPort {
 public:
  FakeWindow(core::Document& doc, core::PageView& view) : m_doc(doc), m_view(view) {}
  void setCaption(const std::string& c) override { caption = c; }
  void setStatusText(const std::string& t) override { status = t; }
  void menusChanged() override { ++menuSyncs; }
  DrawAreaSize drawArea() override { return area; }
  void clearWindow() override { ++clears; }
  void drawPage() override {
    ++pagePasses;
    core::computeMainView(m_view, m_doc.PaperWidthMm, m_doc.PaperHeightMm, m_view.ZoomRequest,
                          extent);
  }
  void setScrollBars(const ScrollBars& b) override {
    bars = b;
    ++scrollSets;
    zoomRequestWhileSetting = m_view.ZoomRequest;
  }
  void setBusy(bool b) override { busy = b; }
  void parkFocus() override { ++focusParks; }
  bool showZoomPercentDialog() override {
    ++percentDialogs;
    if (percentText) return acceptZoomPercentText(*percentText, m_view.ZoomPercent);
    return false;
  }
  void openHelpPage(const std::filesystem::path& p) override { helpPage = p; }
  void quit() override { ++quits; }

  DrawAreaSize area{14175.0f, 9000.0f};  // 250 mm wide at 100 %
  core::GraphExtents extent{50.0f, 150.0f, 100.0f, 140.0f};
  std::optional<std::string> percentText;
  std::string caption, status;
  int menuSyncs = 0, clears = 0, pagePasses = 0, scrollSets = 0, focusParks = 0;
  int percentDialogs = 0, quits = 0;
  std::int16_t zoomRequestWhileSetting = 0;
  bool busy = false;
  ScrollBars bars;
  std::filesystem::path helpPage;

 private:
  core::Document& m_doc;
  core::PageView& m_view;
};

PrinterInfo systemPrinter() {
  PrinterInfo p;
  p.name = "office";
  p.twipsPerPixelX = 2.4;
  p.twipsPerPixelY = 2.4;
  p.printableWidthTwips = 11338.0;  // 200 mm
  p.printableHeightTwips = 16270.0;
  return p;
}

struct Harness {
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::PageView view;
  core::WorkBuffers work;
  core::DialogFlags flags;
  MainWindowState state;
  FakeWindow window{*doc, view};
  ui::ScriptedMessageService messages;
  FixedPrinterService printers;
  NoFonts fonts;
  GraphReaders readers = standardGraphReaders(state.fonts);
  std::unique_ptr<MainController> controller;

  Harness() : printers(std::vector<PrinterInfo>{systemPrinter()}) {}
  explicit Harness(std::vector<PrinterInfo> installed) : printers(std::move(installed)) {}

  MainController& make() {
    controller = std::make_unique<MainController>(
        *doc, view, work, flags, state, window,
        MainController::Services{messages, printers, fonts, readers});
    return *controller;
  }
  MainController::StartResult start(const std::filesystem::path& dir,
                                    std::optional<std::string> commandLine = std::nullopt) {
    StartupEnvironment env;
    env.settingsDir = dir;
    env.commandLine = std::move(commandLine);
    env.dataDir = dir;
    return make().formLoad(env);
  }
};

// A graph file of one rectangular axis, written by the program's own writer.
void writeGraphFixture(const std::filesystem::path& path, int axes = 1) {
  auto doc = std::make_unique<core::Document>();
  for (int a = 1; a <= axes; ++a) {
    doc->axes[static_cast<std::size_t>(a)].AxisKind = core::kAxisRect;
    core::InitNewAxis(*doc, a);
  }
  doc->AxisCount = static_cast<std::int16_t>(axes);
  doc->PaperWidthMm = 200.0f;  // A4 portrait, printable part
  doc->PaperHeightMm = 287.0f;
  doc->CurrentAxis = static_cast<std::int16_t>(axes);
  const core::GraphImage image = core::graphFileImage(*doc);
  ASSERT_TRUE(image.ok()) << image.error;
  ASSERT_EQ(fs::replaceFileAtomically(path, image.bytes), 0);
}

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

TEST(Startup, PrinterWithoutPrintableAreaAndThePdfPrinterGiveTheFallbackPage) {
  fs::testing::TempFolder dir;
  PrinterInfo broken = systemPrinter();
  broken.printableWidthTwips = 0;
  for (const PrinterInfo& p : {broken, builtInPdfPrinter()}) {
    Harness h(std::vector<PrinterInfo>{p});
    ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
    EXPECT_NEAR(h.doc->PaperWidthMm, 199.8236, 1e-3);
    EXPECT_NEAR(h.doc->PaperHeightMm, 286.8584, 1e-3);
    EXPECT_FLOAT_EQ(h.state.PrinterTwipsPerPixel, 4.8f);
  }
}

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

TEST(Startup, RecentFileListCases) {
  struct Case {
    std::vector<std::string> lines;
    int count;
  };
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
  EXPECT_TRUE(m.visible("mnuAxisNo(1)"));
  EXPECT_FALSE(m.visible("mnuAxisNo(2)"));
  EXPECT_TRUE(m.checked("mnuAxCurNo(1)"));
  EXPECT_TRUE(m.checked("mnuDisplayNo(0)"));
  EXPECT_TRUE(m.toolbarVisible());
  // Redrawn once in whole-graph mode, the scroll bars set under the guard.
  EXPECT_EQ(h.window.pagePasses, 1);
  EXPECT_EQ(h.window.zoomRequestWhileSetting, -1);
  EXPECT_EQ(h.view.ZoomRequest, 0);
  EXPECT_EQ(h.view.ZoomMode, 1);
  EXPECT_EQ(h.doc->GraphModified, 0);
  EXPECT_EQ(h.state.LoadInProgress, 0);
  EXPECT_FALSE(h.window.busy);
  // The file went to the top of the recent list, on disk too.
  EXPECT_EQ(h.state.recent.RecentFiles[1], path);
  const fs::TextLines list = fs::readTextLines(dir / "recentfiles.lst");
  ASSERT_EQ(list.lines.size(), 2u);
  EXPECT_EQ(list.lines[0], " 1");
  EXPECT_EQ(list.lines[1], path);
  EXPECT_TRUE(h.state.menus.visible("mnufilelist(0)"));
}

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
  c.displayZoom(9 - 1);  // 400 %
  const float width = h.view.ViewWidthMm;
  const ScrollBars bars = h.window.bars;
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
    c.setCommand(b.command, [&ran, name = b.command] { ran.push_back(name); });
  }
  c.toolbarClick("tblDrect");
  c.toolbarClick("tblFileOsave");
  c.toolbarClick("tblUnknown");
  EXPECT_EQ(ran, (std::vector<std::string>{"mnuDrect", "mnuFileOsave"}));
  h.state.menus.setEnabled("mnuFileOsave", false);
  c.toolbarClick("tblFileOsave");
  EXPECT_EQ(ran.size(), 2u);
}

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

}  // namespace
}  // namespace lobirex::app
