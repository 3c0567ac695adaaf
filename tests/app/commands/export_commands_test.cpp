// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy and the metafile export as commands: what they put out, what they
// leave behind on every path, and what a failed export keeps.
#include "app/commands/export_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>
#include <string_view>

#include "app/controller_harness.h"
#include "core/graph_file.h"
#include "core/metafile_export.h"
#include "engines/graph_passes.h"
#include "platform/gdi/recording_device.h"
#include "support/heap_in_use.h"
#include "support/metafile_reader.h"
#include "support/reference_pages.h"
#include "support/sample_axis.h"
#include "support/temp_folder.h"
#include "support/zig_zag_page.h"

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

// Measures as the fixed-pitch measurer does and watches the picture passes, the only ones
// that measure through it: how often they measured, the most heap in use meanwhile, and an
// allocation that fails once armed (a pass that runs out of memory).
class PassMeasurer final : public gdi::TextMeasurer {
 public:
  gdi::SizeF measure(const gdi::MeasureFont& font, std::string_view utf8) const override {
    ++calls;
    if (const std::optional<std::size_t> heap = lobirex::testing::heapInUse())
      peakHeap = std::max(peakHeap, *heap);
    if (failAllocation) throw std::bad_alloc();
    return m_fixed.measure(font, utf8);
  }
  mutable int calls = 0;
  mutable std::size_t peakHeap = 0;
  bool failAllocation = false;

 private:
  gdi::FixedPitchMeasurer m_fixed;
};

// The main window's page pass on a recording device standing for a 96 dpi screen.
class FakeSurface final : public PageSurface {
 public:
  FakeSurface(core::Document& doc, core::PageView& view, core::WorkBuffers& work,
              core::DrawingState& state)
      : m_doc(doc), m_view(view), m_work(work), m_state(state) {}
  core::PageContext pageContext() override {
    return core::PageContext{m_doc, m_work, m_state, m_form, m_view, &m_graphs, &printer};
  }
  std::vector<std::uint8_t> renderPng(gdi::Size px,
                                      const std::function<void(gdi::Device&)>& draw) override {
    if (pngFails) throw std::bad_alloc();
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
  bool pngFails = false;  // the image of the PNG cannot be had
  PassMeasurer printer;   // the printer's measure of the picture passes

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

// The exported file is the picture the clipboard would hold, byte for byte, written as the
// pass makes it: while the pass runs, the export holds no more than a buffer of it.
TEST_F(ExportCommandsTest, TheExportStreamsThePictureItWouldHoldInMemory) {
  namespace reference = engines::reference;
  struct Page {
    const char* name;
    std::unique_ptr<core::Document> doc;  // nullptr: the fixture's page
  };
  Page pages[] = {{"fixture", nullptr},
                  {"rectangular", reference::rectPage()},
                  {"Smith chart", reference::smithPage()},
                  {"zig-zag", lobirex::testing::zigZagDottedPage(0.75f, 1000)}};
  const std::filesystem::path target = dir.path() / "page.wmf";
  for (Page& page : pages) {
    SCOPED_TRACE(page.name);
    if (page.doc) {
      *h.doc = std::move(*page.doc);
      // A text drawn last: the pass measures it when nearly all its records are made.
      core::TextObject& t = h.doc->texts[static_cast<std::size_t>(++h.doc->TextCount)];
      t.TextString = "最後";
      t.TextX1 = 20;
      t.TextY1 = 20;
      t.TextAxis = 1;
      h.controller->formResize();
    }
    const std::optional<std::size_t> before = lobirex::testing::heapInUse();
    surface.printer.peakHeap = 0;
    files.pushAnswer(target.string());
    exports->saveWmf();
    const std::size_t peak = surface.printer.peakHeap;
    const std::vector<std::uint8_t> bytes = readAll(target);
    if (before && bytes.size() > 2'000'000) {
      EXPECT_LT(peak - *before, 512u * 1024u) << bytes.size() << " bytes";
    }
    EXPECT_EQ(bytes, core::placeableWmfOf(surface.pageContext()));
  }
  EXPECT_THAT(h.messages.shown(), IsEmpty());
}

// A picture too large for the 16-bit coordinates of a Windows metafile is refused from its
// measured size: its pass never runs, no file is made, and nothing goes on the clipboard.
TEST_F(ExportCommandsTest, AWindowsMetafileTooLargeIsRefusedBeforeItsPass) {
  core::LineObject& l = h.doc->lines[static_cast<std::size_t>(++h.doc->LineCount)];
  l = core::LineObject{10, 10, 900'000, 60};  // 900 m: too wide at every step
  l.LineAxis = 1;
  const std::filesystem::path target = dir.path() / "huge.wmf";
  files.pushAnswer(target.string());
  exports->saveWmf();
  EXPECT_EQ(surface.printer.calls, 0);
  EXPECT_FALSE(std::filesystem::exists(target));
  ASSERT_EQ(h.messages.shown().size(), 1u);
  EXPECT_EQ(h.messages.shown()[0].title, "ﾌｧｲﾙ保存ｴﾗｰ");

  metaSel.answer = false;
  exports->copyToClipboard();
  EXPECT_EQ(surface.printer.calls, 0);
  EXPECT_THAT(clipboard.contents(), IsEmpty());
  EXPECT_THAT(surface.pngSizes, IsEmpty());
  expectScreenState();

  // The enhanced metafile has no such limit: its pass runs and measures the text.
  metaSel.answer = true;
  exports->copyToClipboard();
  EXPECT_GT(surface.printer.calls, 0);
  EXPECT_EQ(clipboard.contents().size(), 1u);
}

// A copy or an export whose pass cannot get memory ends with the message, titled after the
// command; the clipboard, the file and the document stay as they were, and the program goes
// on: the same commands work again afterwards.
TEST_F(ExportCommandsTest, APassOutOfMemorySaysSoAndChangesNothing) {
  metaSel.answer = true;
  exports->copyToClipboard();
  ASSERT_EQ(clipboard.contents().size(), 1u);
  const std::filesystem::path folder = dir.path() / "out";
  std::filesystem::create_directory(folder);
  const std::filesystem::path target = folder / "page.wmf";
  {
    std::ofstream old(target, std::ios::binary);
    old << "old picture";
  }
  const std::vector<std::uint8_t> oldPicture = readAll(target);
  const std::string document = core::graphFileImage(*h.doc).bytes;
  const std::int16_t modified = h.doc->GraphModified;

  struct Case {
    const char* what;
    bool enhanced;
    bool exported;
    bool pngFails;
    const char* title;
  } cases[] = {
      {"enhanced metafile copy", true, false, false, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力ｴﾗｰ"},
      {"Windows metafile copy", false, false, false, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力ｴﾗｰ"},
      {"PNG beside the copy", true, false, true, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力ｴﾗｰ"},
      {"Windows metafile export", false, true, false, "ﾌｧｲﾙ保存ｴﾗｰ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.messages.clear();
    surface.printer.failAllocation = !c.pngFails;
    surface.pngFails = c.pngFails;
    const int passesBefore = h.window.pagePasses;
    if (c.exported) {
      files.pushAnswer(target.string());
      exports->saveWmf();
    } else {
      metaSel.answer = c.enhanced;
      exports->copyToClipboard();
    }
    ASSERT_EQ(h.messages.shown().size(), 1u);
    EXPECT_EQ(h.messages.shown()[0].text, "メモリが不足しています。");
    EXPECT_EQ(h.messages.shown()[0].title, c.title);
    EXPECT_EQ(h.messages.shown()[0].icon, ui::MsgIcon::Warning);
    EXPECT_EQ(clipboard.contents().size(), 1u);
    EXPECT_EQ(readAll(target), oldPicture);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_EQ(core::graphFileImage(*h.doc).bytes, document);
    EXPECT_EQ(h.doc->GraphModified, modified);
    EXPECT_GT(h.window.pagePasses, passesBefore);  // the window is drawn again
    expectScreenState();
  }

  surface.printer.failAllocation = false;
  surface.pngFails = false;
  h.messages.clear();
  exports->copyToClipboard();
  files.pushAnswer(target.string());
  exports->saveWmf();
  EXPECT_THAT(h.messages.shown(), IsEmpty());
  EXPECT_EQ(clipboard.contents().size(), 2u);
  EXPECT_TRUE(testsupport::decodeWmf(readAll(target)).placeable);
}

}  // namespace
}  // namespace lobirex::app
