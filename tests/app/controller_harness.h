// SPDX-License-Identifier: GPL-3.0-or-later
// The main controller with a fake window, a scripted message service and one printer, for
// the controller's and the file commands' tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/display_commands.h"
#include "app/commands/help_commands.h"
#include "app/main_controller.h"
#include "core/axis_init.h"
#include "core/gdi_selection.h"
#include "core/graph_file.h"
#include "platform/fs/files.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"

namespace lobirex::app {

class NoFonts final : public gdi::FontCatalog {
 public:
  std::vector<std::string> installedFaces() const override { return {}; }
};

// A window that records what the controller asks of it. Its page pass computes the view the
// way the real one does, with a fixed drawn extent for the whole-graph mode.
class FakeWindow final : public MainWindowPort, public ZoomPercentDialog {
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
  bool askZoomPercent() override {
    ++percentDialogs;
    if (percentText) return acceptZoomPercentText(*percentText, m_view.ZoomPercent);
    return false;
  }
  void openHelpPage(const std::filesystem::path& p) override { helpPage = p; }
  void quit() override { ++quits; }
  bool takeScaleLabelOverflow() override {
    // Each pass overflows as long as the test keeps the flag raised.
    return labelOverflowEveryPass;
  }

  DrawAreaSize area{14175.0f, 9000.0f};  // 250 mm wide at 100 %
  core::GraphExtents extent{50.0f, 150.0f, 100.0f, 140.0f};
  std::optional<std::string> percentText;
  std::string caption, status;
  int menuSyncs = 0, clears = 0, pagePasses = 0, scrollSets = 0, focusParks = 0;
  int percentDialogs = 0, quits = 0;
  bool labelOverflowEveryPass = false;
  std::int16_t zoomRequestWhileSetting = 0;
  bool busy = false;
  ScrollBars bars;
  std::filesystem::path helpPage;

 private:
  core::Document& m_doc;
  core::PageView& m_view;
};

inline PrinterInfo systemPrinter() {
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
  std::unique_ptr<DisplayCommands> display;
  std::unique_ptr<HelpCommands> help;

  Harness() : printers(std::vector<PrinterInfo>{systemPrinter()}) {}
  explicit Harness(std::vector<PrinterInfo> installed) : printers(std::move(installed)) {}

  MainController& make() {
    controller = std::make_unique<MainController>(
        *doc, view, work, flags, state, window,
        MainController::Services{messages, printers, fonts, readers, window});
    // The menus whose commands the controller itself carries out.
    display = std::make_unique<DisplayCommands>(*controller);
    display->attach(controller->commands());
    help = std::make_unique<HelpCommands>(*controller);
    help->attach(controller->commands());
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
inline void writeGraphFixture(const std::filesystem::path& path, int axes = 1) {
  auto doc = std::make_unique<core::Document>();
  for (int a = 1; a <= axes; ++a) lobirex::testing::initAxis(*doc, a, core::AxisKind::Rect);
  doc->AxisCount = static_cast<std::int16_t>(axes);
  doc->PaperWidthMm = 200.0f;  // A4 portrait, printable part
  doc->PaperHeightMm = 287.0f;
  doc->CurrentAxis = static_cast<std::int16_t>(axes);
  const core::GraphImage image = core::graphFileImage(*doc);
  ASSERT_TRUE(image.ok()) << image.error;
  ASSERT_EQ(fs::replaceFileAtomically(path, image.bytes), 0);
}

}  // namespace lobirex::app
