// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy and the metafile export as commands: what they put out, what they
// leave behind on every path, and what a failed export keeps.
#include "app/commands/export_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/controller_harness.h"
#include "core/metafile_export.h"
#include "engines/graph_passes.h"
#include "platform/gdi/recording_device.h"
#include "support/metafile_reader.h"
#include "support/sample_axis.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScriptedMetaSel final : public MetaSelDialog {
 public:
  bool ask(std::int16_t& format) override {
    ++shows;
    shownTicked = format == core::kTrue;
    if (!answer) return false;
    MetaSelValues{*answer}.apply(format);
    return true;
  }
  std::optional<bool> answer;  // the tick at OK; nullopt cancels
  int shows = 0;
  bool shownTicked = false;
};

// The main window's page pass on a recording device standing for a 96 dpi screen.
class FakeSurface final : public PageSurface {
 public:
  FakeSurface(core::Document& doc, core::PageView& view, core::WorkBuffers& work,
              core::DrawingState& state)
      : m_doc(doc), m_view(view), m_work(work), m_state(state) {}
  core::PageContext pageContext() override {
    return core::PageContext{m_doc, m_work, m_state, m_form, m_view, &m_graphs, &m_measurer};
  }
  std::vector<std::uint8_t> renderPng(gdi::Size px,
                                      const std::function<void(gdi::Device&)>& draw) override {
    pngSizes.push_back(px);
    gdi::RecordingDevice image(screenCaps(), &m_measurer);
    draw(image);
    return {0x89, 'P', 'N', 'G'};
  }
  static gdi::DeviceCaps screenCaps() {
    gdi::DeviceCaps c;
    c.kind = gdi::DeviceKind::Screen;
    c.widthPx = 1920;
    c.heightPx = 1080;
    return c;
  }
  std::vector<gdi::Size> pngSizes;

 private:
  core::Document& m_doc;
  core::PageView& m_view;
  core::WorkBuffers& m_work;
  core::DrawingState& m_state;
  gdi::FixedPitchMeasurer m_measurer;
  gdi::RecordingDevice m_form{screenCaps(), &m_measurer};
  core::AxisGraphPasses m_graphs = engines::makeAxisGraphPasses();
};

class ExportCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
    exports = std::make_unique<ExportCommands>(
        h.view, h.state, h.window, *h.controller,
        ExportCommands::Services{h.messages, files, clipboard, metaSel, surface});
    core::Document& doc = *h.doc;
    lobirex::testing::initAxis(doc, 1, core::AxisKind::Rect);
    doc.AxisCount = 1;
    doc.CurrentAxis = 1;
    core::TextObject& t = doc.texts[static_cast<std::size_t>(++doc.TextCount)];
    t.TextString = "アンテナ A";
    t.TextX1 = 20;
    t.TextY1 = 20;
    t.TextFontName = "ＭＳ ゴシック";
    t.TextAxis = 1;
    h.controller->formResize();  // the window's view, as after any redraw
  }

  std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void expectScreenState() {
    EXPECT_EQ(drawing.OutputTarget, core::kTargetScreen);
    EXPECT_EQ(drawing.MeasureOnly, core::kFalse);
    EXPECT_EQ(drawing.MetafileDC, nullptr);
    EXPECT_FALSE(h.window.busy);
  }

  fs::testing::TempFolder dir;
  Harness h;
  core::DrawingState drawing{h.state.fonts};
  ui::ScriptedFileDialogService files;
  ui::ScriptedClipboardService clipboard;
  ScriptedMetaSel metaSel;
  FakeSurface surface{*h.doc, h.view, h.work, drawing};
  std::unique_ptr<ExportCommands> exports;
};

TEST_F(ExportCommandsTest, ClipboardCarriesTheChosenMetafileAndAPng) {
  metaSel.answer = true;
  const int passesBefore = h.window.pagePasses;
  exports->copyToClipboard();
  EXPECT_TRUE(metaSel.shownTicked);  // the enhanced format is the default
  ASSERT_EQ(clipboard.contents().size(), 1u);
  const std::vector<ui::ClipboardItem>& emf = clipboard.contents()[0];
  ASSERT_EQ(emf.size(), 2u);
  EXPECT_EQ(emf[0].mimeType, "image/emf");
  EXPECT_EQ(emf[1].mimeType, "image/png");
  const testsupport::DecodedMetafile e = testsupport::decodeEmf(emf[0].bytes);
  EXPECT_THAT(e.problems, IsEmpty());
  EXPECT_GT(e.frameRight, 0);
  // The PNG is as large as the picture's viewport on the screen.
  ASSERT_EQ(surface.pngSizes.size(), 1u);
  EXPECT_EQ(surface.pngSizes[0], core::pictureViewportPx(surface.pageContext()));
  expectScreenState();
  // The main window was drawn again, in keep mode, after the picture's passes.
  EXPECT_GT(h.window.pagePasses, passesBefore);
  EXPECT_EQ(h.view.ZoomRequest, core::kZoomKeep);

  // Cleared at OK, the box stays cleared and the copy is a placeable Windows metafile.
  metaSel.answer = false;
  exports->copyToClipboard();
  metaSel.answer.reset();
  exports->copyToClipboard();  // cancelled: nothing copied
  EXPECT_FALSE(metaSel.shownTicked);
  EXPECT_EQ(h.state.ClipboardFormatEmf, core::kFalse);
  ASSERT_EQ(clipboard.contents().size(), 2u);
  const std::vector<ui::ClipboardItem>& wmf = clipboard.contents()[1];
  EXPECT_EQ(wmf[0].mimeType, "image/wmf");
  const testsupport::DecodedMetafile w = testsupport::decodeWmf(wmf[0].bytes);
  EXPECT_THAT(w.problems, IsEmpty());
  EXPECT_TRUE(w.placeable);
  EXPECT_EQ(w.unitsPerInch, 1440);
  expectScreenState();
}

TEST_F(ExportCommandsTest, ExportWritesThePlaceableFileWholeAndKeepsAnOldOneOnFailure) {
  const std::filesystem::path target = dir.path() / "graph.WMF";
  {
    std::ofstream old(target, std::ios::binary);
    old << std::string(2'000'000, 'x');  // longer than the picture
  }
  files.pushAnswer(target.string());
  exports->saveWmf();
  ASSERT_FALSE(files.requests().empty());
  EXPECT_EQ(files.requests()[0].title, "メタファイル形式保管");
  EXPECT_EQ(files.requests()[0].fileName, "*.wmf");
  EXPECT_EQ(files.requests()[0].defaultExtension, "");
  EXPECT_TRUE(files.requests()[0].confirmOverwrite);
  const std::vector<std::uint8_t> bytes = readAll(target);
  const testsupport::DecodedMetafile w = testsupport::decodeWmf(bytes);
  EXPECT_THAT(w.problems, IsEmpty());  // also: no stale bytes after the end record
  EXPECT_TRUE(w.placeable);
  EXPECT_THAT(w.calls, ::testing::Contains(::testing::HasSubstr("アンテナ A")));
  EXPECT_THAT(h.messages.shown(), IsEmpty());
  expectScreenState();

  // Cancel writes nothing.
  exports->saveWmf();
  EXPECT_EQ(readAll(target), bytes);

  // A folder that is not there: the message, and no file.
  files.pushAnswer((dir.path() / "missing" / "x.wmf").string());
  exports->saveWmf();
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].text, "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_EQ(h.messages.shown()[0].title, "ﾌｧｲﾙ保存ｴﾗｰ");
  EXPECT_EQ(h.messages.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
  expectScreenState();
}

TEST_F(ExportCommandsTest, AnEmptyPageExportsThePaper) {
  h.doc->AxisCount = 0;
  h.doc->TextCount = 0;
  files.pushAnswer((dir.path() / "empty.wmf").string());
  exports->saveWmf();
  const testsupport::DecodedMetafile w = testsupport::decodeWmf(readAll(dir.path() / "empty.wmf"));
  EXPECT_THAT(w.problems, IsEmpty());
  const core::GraphExtents paper{0, h.doc->PaperWidthMm, 0, h.doc->PaperHeightMm};
  const gdi::Size box = core::wmfPictureBox(paper, 1);
  EXPECT_EQ(w.boxRight, box.cx);
  EXPECT_EQ(w.boxBottom, box.cy);
}

}  // namespace
}  // namespace lobirex::app
