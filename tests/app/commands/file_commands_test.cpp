// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/file_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "app/controller_harness.h"
#include "core/graph_file.h"
#include "platform/fs/files.h"
#include "platform/fs/text_lines.h"
#include "platform/ui/file_dialog_service.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

// The two dialogs of File > New, answered by the test. An accepted new-axis dialog stores
// its design-time values the way the real one does, on a copy of the document it is given.
class FakeNewGraphDialogs final : public NewGraphDialogs {
 public:
  // Counts each showing so a test can tell whether File > New reached the chooser, and returns the
  // scripted kind as given. A nullopt kind therefore ends the command here: the test that cancels
  // the chooser sees axisShows stay 0.
  std::optional<axes::NewAxisPreset> chooseAxisKind() override {
    ++kindShows;
    return kind;
  }
  // Records the preset and the main-title font name held by the document it was handed, and that
  // font is what NewResetsTheGraphAroundTheNewAxis compares. When declined it returns nullopt
  // before touching anything. When accepted it applies the preset's values to a heap copy and
  // hands back only the axis in `slot`, so the const document passed in is never written by the
  // fake.
  std::optional<core::Axis> buildNewAxis(axes::NewAxisPreset preset, const core::Document& doc,
                                         int slot) override {
    ++axisShows;
    builtPreset = preset;
    fontSeen = doc.NewAxisMainTitleFontName;
    if (!acceptAxis) return std::nullopt;
    auto scratch = std::make_unique<core::Document>(doc);
    axes::makeNewAxisValues(preset)->apply(*scratch, slot);
    return scratch->axes[static_cast<std::size_t>(slot)];
  }

  // Polar by default, so a test that leaves this alone expects axes[1] to come out polar after
  // File > New.
  std::optional<axes::NewAxisPreset> kind = axes::NewAxisPreset::Polar;  // nullopt: Cancel
  // False makes buildNewAxis return nullopt, the Cancel of the new-axis dialog.
  bool acceptAxis = true;
  int kindShows = 0, axisShows = 0;
  std::optional<axes::NewAxisPreset> builtPreset;
  std::string fontSeen;
};

// Serialises the document the way a graph file is written and serves as the whole-document
// fingerprint in Snapshot. It is also the expected content of a saved file. A failing image flags
// the current test but still returns its bytes, so the later comparisons still run.
std::string image(const core::Document& doc) {
  const core::GraphImage img = core::graphFileImage(doc);
  EXPECT_TRUE(img.ok()) << img.error;
  return img.bytes;
}

// Raw bytes of a file on disk. Comparing them with image() shows a save wrote exactly the document
// and nothing after it.
std::string bytesOf(const std::filesystem::path& p) {
  return fs::readFile(p).bytes;
}

// A started program with a graph of `axes` rectangular axes open from dir/g.lxc.
class FileCommandsTest : public ::testing::Test {
 protected:
  // Writes a three-axis graph to g.lxc and starts the program on it. The ASSERT stops the test if
  // start-up does not reach Ready. The commands are built only after start because they bind to
  // the harness's document and controller. attach hooks them into the controller's command table,
  // which is what lets runCommand("mnuFile...") reach them.
  void SetUp() override {
    graph = (dir / "g.lxc").string();
    writeGraphFixture(graph, 3);
    ASSERT_EQ(h.start(dir.path(), graph), MainController::StartResult::Ready);
    commands =
        std::make_unique<FileCommands>(*h.doc, h.view, h.flags, h.state, h.window, *h.controller,
                                       FileCommands::Services{h.messages, files, dialogs});
    commands->attach(h.controller->commands());
  }

  // What must not move when a command is refused or cancelled.
  struct Snapshot {
    std::string bytes, name, caption;
    // CurrentAxisOnly is captured because the first test sets it on and requires a cancelled New
    // to keep it.
    std::int16_t modified, currentAxis, currentOnly;
    // A refused command must not touch the menus, which shows as an unchanged revision.
    std::uint64_t menuRevision;
    // Page passes of the main window; an unchanged count means no redraw happened.
    int passes;
  };
  // Snapshots are taken just before a command, after the test has set its state, so
  // expectUnchanged compares against exactly what the command found.
  Snapshot snapshot() const {
    return {
        image(*h.doc),      h.doc->GraphFileName,   h.window.caption,         h.doc->GraphModified,
        h.doc->CurrentAxis, h.doc->CurrentAxisOnly, h.state.menus.revision(), h.window.pagePasses};
  }
  void expectUnchanged(const Snapshot& s) const {
    // Compared with EXPECT_TRUE rather than EXPECT_EQ, so a failure does not print two whole graph
    // images.
    EXPECT_TRUE(image(*h.doc) == s.bytes) << "document changed";
    EXPECT_EQ(h.doc->GraphFileName, s.name);
    EXPECT_EQ(h.window.caption, s.caption);
    EXPECT_EQ(h.doc->GraphModified, s.modified);
    EXPECT_EQ(h.doc->CurrentAxis, s.currentAxis);
    EXPECT_EQ(h.doc->CurrentAxisOnly, s.currentOnly);
    EXPECT_EQ(h.state.menus.revision(), s.menuRevision);
    EXPECT_EQ(h.window.pagePasses, s.passes);
  }

  // Members are destroyed in reverse order. The commands go first, before the harness and services
  // they refer to, and the temporary folder goes last, after everything that might still hold
  // files in it.
  fs::testing::TempFolder dir;
  Harness h;
  ui::ScriptedFileDialogService files;
  FakeNewGraphDialogs dialogs;
  std::unique_ptr<FileCommands> commands;
  std::string graph;
};

TEST_F(FileCommandsTest, NewAsksOnlyForAChangedGraphAndCancelsChangeNothing) {
  MainController& c = *h.controller;
  // Non-default current axis and display switch, so every cancel below can be seen to keep them.
  h.doc->CurrentAxis = 3;
  h.doc->CurrentAxisOnly = core::kTrue;

  // Unchanged graph: no question; Cancel in the kind chooser.
  dialogs.kind.reset();
  Snapshot before = snapshot();
  c.runCommand("mnuFileNew");
  EXPECT_TRUE(h.messages.shown().empty());
  EXPECT_EQ(dialogs.kindShows, 1);
  EXPECT_EQ(dialogs.axisShows, 0);
  expectUnchanged(before);

  // Changed graph, answer No: not even the chooser.
  h.doc->GraphModified = core::kTrue;
  before = snapshot();
  h.messages.pushAnswer(ui::MsgResult::No);
  c.runCommand("mnuFileNew");
  ASSERT_EQ(h.messages.shown().size(), 1u);
  const ui::MessageRequest& q = h.messages.shown()[0];
  EXPECT_EQ(q.text, "設定値が初期化されます。\r\nよろしいですか？");
  EXPECT_EQ(q.title, "初期化確認");
  EXPECT_EQ(q.icon, ui::MsgIcon::Question);
  EXPECT_EQ(q.buttons, ui::MsgButtons::YesNo);
  // Still 1 from the first step: after No the chooser was not shown again.
  EXPECT_EQ(dialogs.kindShows, 1);
  expectUnchanged(before);

  // Yes, a kind, then Cancel in the new-axis dialog: the kept graph is whole, its current
  // axis and display switch too.
  dialogs.kind = axes::NewAxisPreset::Polar;
  // Passes the box and the chooser, then cancels the new-axis dialog, the last point where the old
  // graph can survive.
  dialogs.acceptAxis = false;
  h.messages.pushAnswer(ui::MsgResult::Yes);
  c.runCommand("mnuFileNew");
  EXPECT_EQ(dialogs.axisShows, 1);
  EXPECT_EQ(dialogs.builtPreset, axes::NewAxisPreset::Polar);
  expectUnchanged(before);
  // Axis 1 is still the rectangular axis from the fixture, not the polar one the declined dialog
  // would have built.
  EXPECT_EQ(h.doc->axes[1].AxisKind, core::stored(core::AxisKind::Rect));
}

TEST_F(FileCommandsTest, NewResetsTheGraphAroundTheNewAxis) {
  core::Document& d = *h.doc;
  // Values away from their defaults in every part of the document and in the flags, view and
  // menus, so each reset can be told from a kept value.
  d.AxisCount = 5;
  d.CurrentAxis = 3;
  d.TraceCount = 2;
  d.PoolNext = 3;
  d.PoolAngle.assign(3, 7.0f);
  d.PoolAmp.assign(3, 8.0f);
  d.SpecLineCount = 2;
  d.specLines[1].SpecLineDeltaA = 4.5f;
  d.specLines[1].SpecLineOnAxis[2] = core::kFalse;
  d.axes[4].SpecLinesOnAxis = core::kFalse;
  d.specLineSets[2].SpecLineSetWidth = 2.0f;
  d.SpecLineSymmetric = core::kTrue;
  d.LineCount = 3;
  d.lines[1].LineX1 = 11.0f;
  d.TextCount = 1;
  d.series[7].SeriesLineColor = 0x00FF00;
  d.series[7].SeriesAxisNo = 4;
  d.series[2].SeriesLineType = core::kLineSolid;
  d.MarkerSpacing = 9.0f;
  d.AnaOutSideLobe2 = core::kTrue;
  d.AnaRange3End = 77.0f;
  h.flags.CurrentTrace = 2;
  h.view.ZoomMode = 6;
  h.state.menus.setChecked("mnuCurdisp", true);
  h.state.menus.setChecked("mnuDisplayNo(5)", true);
  // Copied for the end of the test: File > New must leave the recent list alone.
  const core::RecentFileList recent = h.state.recent;
  // The defaults files changed since start-up: the new graph takes them, the dialog the
  // ones in force before.
  ASSERT_EQ(fs::writeTextLines(dir / "Axpara.ini", {"A", "B", "C", "NewMain"}), 0);
  ASSERT_EQ(fs::writeTextLines(dir / "Deffigpara.ini", {"255"}), 0);
  // Read before the command runs, so it can be compared with the font the dialog was shown.
  const std::string fontBefore = d.NewAxisMainTitleFontName;

  h.doc->GraphModified = core::kTrue;
  h.messages.pushAnswer(ui::MsgResult::Yes);
  const int passes = h.window.pagePasses;
  h.controller->runCommand("mnuFileNew");

  EXPECT_EQ(dialogs.fontSeen, fontBefore);
  EXPECT_EQ(d.AxisCount, 1);
  EXPECT_EQ(d.axes[1].AxisKind, core::stored(core::AxisKind::Polar));
  EXPECT_EQ(d.axes[1].RebuildScaleLabels, core::kTrue);
  EXPECT_EQ(d.CurrentAxis, 1);
  EXPECT_EQ(d.CurrentAxisOnly, core::kFalse);
  EXPECT_EQ(h.flags.EditAxisIndex, 1);
  EXPECT_EQ(h.flags.CurrentTrace, 1);
  EXPECT_EQ(d.TraceCount, 0);
  EXPECT_EQ(d.PoolNext, 1);
  EXPECT_EQ(d.SpecLineCount, 0);
  EXPECT_EQ(d.LineCount + d.RectCount + d.EllipseCount + d.TextCount, 0);
  // Series 2..6 are told apart by line type; the rest are solid black 0.3 mm on axis 1.
  const std::int16_t types[] = {1, 4, 3, 2, 5, 6, 1};
  for (int s = 1; s <= 7; ++s) {
    SCOPED_TRACE(s);
    core::SeriesStyle expected = core::defaultSeriesStyle(s);
    expected.SeriesLineType = types[s - 1];
    EXPECT_TRUE(d.series[static_cast<std::size_t>(s)] == expected);
  }
  // A far series is reset to its own number: SeriesDataNo equals its index, 100.
  EXPECT_EQ(d.series[100].SeriesDataNo, 100);
  EXPECT_TRUE(d.linePattern() == core::LinePattern{});
  EXPECT_TRUE(d.specLineSet() == core::SpecLineSet{});
  // The per-axis switches of spec lines and axes come back on, though the deltas of the lines are
  // kept.
  EXPECT_EQ(d.specLines[1].SpecLineOnAxis[2], core::kTrue);
  EXPECT_EQ(d.axes[4].SpecLinesOnAxis, core::kTrue);
  EXPECT_TRUE(d.analysisSettings() == core::AnalysisSettings{});
  EXPECT_EQ(d.NewAxisMainTitleFontName, "NewMain");
  EXPECT_EQ(d.NewAxisLegendFontName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(d.DefaultLineColor, 255u);
  // Not reset: offsets of the lines, the pools, the members of the objects.
  EXPECT_EQ(d.specLines[1].SpecLineDeltaA, 4.5f);
  EXPECT_EQ(d.PoolAngle[2], 7.0f);
  EXPECT_EQ(d.lines[1].LineX1, 11.0f);

  // The new graph has the default name, a caption built from it, and stays marked modified.
  EXPECT_EQ(d.GraphFileName, "noname.lxc");
  EXPECT_EQ(h.window.caption, "Lobirex-[noname.lxc]");
  EXPECT_EQ(d.GraphModified, core::kTrue);
  const MenuModel& m = h.state.menus;
  // Save over is off because the new graph has no file yet, while Save as stays available.
  EXPECT_FALSE(m.enabled("mnuFileOsave"));
  EXPECT_TRUE(m.enabled("mnuFileNsave"));
  EXPECT_FALSE(m.checked("mnuCurdisp"));
  // Menu items count from 0 while axes count from 1: with AxisCount 1, mnuAxisNo(0) is visible and
  // mnuAxisNo(1) is hidden.
  EXPECT_TRUE(m.visible("mnuAxisNo(0)"));
  EXPECT_FALSE(m.visible("mnuAxisNo(1)"));
  EXPECT_FALSE(m.visible("mnuExplNo(2)"));
  EXPECT_TRUE(m.checked("mnuAxCurNo(0)"));
  EXPECT_FALSE(m.checked("mnuAxCurNo(2)"));
  EXPECT_TRUE(m.checked("mnuDisplayNo(0)"));
  EXPECT_FALSE(m.checked("mnuDisplayNo(5)"));
  EXPECT_EQ(h.view.ZoomMode, 1);
  EXPECT_EQ(h.view.ZoomRequest, 0);
  // Exactly one page pass draws the new graph.
  EXPECT_EQ(h.window.pagePasses, passes + 1);
  EXPECT_EQ(h.state.LoadInProgress, 0);
  EXPECT_EQ(h.state.recent.RecentCount, recent.RecentCount);
  EXPECT_EQ(h.state.recent.RecentFiles, recent.RecentFiles);

  // Save over is not offered for the new graph, from the toolbar either.
  h.controller->toolbarClicked("tblFileOsave");
  h.controller->runCommand("mnuFileOsave");
  // The single message is the New confirmation from above. Neither save attempt showed anything or
  // wrote noname.lxc into the working folder.
  EXPECT_EQ(h.messages.shown().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "noname.lxc"));
}

TEST_F(FileCommandsTest, OpenAsksShowsTheDialogAndPresentsTheGraph) {
  MainController& c = *h.controller;
  const std::string other = (dir / "other.lxc").string();
  writeGraphFixture(other, 2);
  h.doc->GraphModified = core::kTrue;
  const Snapshot before = snapshot();

  // No at the confirmation skips the file dialog altogether.
  h.messages.pushAnswer(ui::MsgResult::No);
  c.runCommand("mnuFileOpen");
  EXPECT_TRUE(files.requests().empty());
  h.messages.pushAnswer(ui::MsgResult::Yes);
  // No file answer is queued, so the scripted dialog cancels.
  c.runCommand("mnuFileOpen");  // the dialog is cancelled
  expectUnchanged(before);
  ASSERT_EQ(files.requests().size(), 1u);
  const ui::FileDialogRequest& r = files.requests()[0];
  EXPECT_EQ(r.mode, ui::FileDialogMode::Open);
  EXPECT_EQ(r.title, "ｸﾞﾗﾌﾌｧｲﾙのｵｰﾌﾟﾝ");
  EXPECT_EQ(r.filter, "Lobirex Files(*.lxc; *.lxr; *.lxp; *.lxh)|*.lxc;*.lxr;*.lxp;*.lxh|");
  EXPECT_TRUE(r.mustExist);
  // The dialog opens in the test folder that holds the open graph, with a trailing separator.
  EXPECT_EQ(r.directory, dir.path().string() + "/");
  // The two messages are the two confirmations; the cancelled dialog adds none.
  ASSERT_EQ(h.messages.shown().size(), 2u);
  EXPECT_EQ(h.messages.shown()[0].text, "現在の設定値がクリヤされます。\r\nよろしいですか？");
  EXPECT_EQ(h.messages.shown()[0].title, "クリヤ確認");

  h.messages.pushAnswer(ui::MsgResult::Yes);
  files.pushAnswer(other);
  c.runCommand("mnuFileOpen");
  // other.lxc has two axes, so menu items 0 and 1 are shown and item 2 is hidden.
  EXPECT_EQ(h.doc->AxisCount, 2);
  EXPECT_EQ(h.doc->GraphFileName, other);
  EXPECT_EQ(h.window.caption, "Lobirex-[other.lxc]");
  EXPECT_EQ(h.doc->GraphModified, core::kFalse);
  EXPECT_TRUE(h.state.menus.checked("mnuAxCurNo(1)"));
  EXPECT_FALSE(h.state.menus.checked("mnuAxCurNo(2)"));
  EXPECT_TRUE(h.state.menus.visible("mnuAxisNo(1)"));
  EXPECT_FALSE(h.state.menus.visible("mnuAxisNo(2)"));
  EXPECT_EQ(h.window.pagePasses, before.passes + 1);
  EXPECT_EQ(h.view.ZoomRequest, 0);
  // The opened file goes to the top of the recent list and the start-up graph moves to second
  // place.
  EXPECT_EQ(h.state.recent.RecentFiles[1], other);
  EXPECT_EQ(h.state.recent.RecentFiles[2], graph);
}

TEST_F(FileCommandsTest, RefusedFilesLeaveTheOpenGraphAsItWas) {
  MainController& c = *h.controller;
  std::string good = image(*h.doc);
  // Five files the reader must refuse: half of a good image, a run of one byte, short headers
  // under two other graph extensions (one in upper case), and a file with a foreign extension.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated.lxc", good.substr(0, good.size() / 2)},
      {"garbage.lxc", std::string(5000, '\x5A')},
      {"header.lxp", std::string("\x04\x00\xff\xff", 4) + std::string(30, '\xff')},
      {"header.LXH", std::string(12, '\0')},
      {"notes.txt", "whatever"},
  };
  h.doc->GraphModified = core::kTrue;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const auto path = dir / name;
    // Written with the fs helper, which returns 0 on success.
    ASSERT_EQ(fs::replaceFileAtomically(path, bytes), 0);
    const Snapshot before = snapshot();
    const core::RecentFileList recent = h.state.recent;
    h.messages.clear();
    h.messages.pushAnswer(ui::MsgResult::Yes);
    files.pushAnswer(path.string());
    c.runCommand("mnuFileOpen");
    // A refused file changes nothing, not even the recent list.
    expectUnchanged(before);
    EXPECT_EQ(h.state.recent.RecentFiles, recent.RecentFiles);
    // The first message is the confirmation and the second is the invalid-data message.
    ASSERT_EQ(h.messages.shown().size(), 2u);
    EXPECT_EQ(h.messages.shown()[1].text, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
    EXPECT_EQ(h.messages.shown()[1].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
    // Opening must not rewrite or remove the refused file.
    EXPECT_EQ(bytesOf(path), bytes);
  }
  // Save still goes to the graph's own file, never to the refused one.
  h.messages.clear();
  // Ok answers the overwrite question of Save over.
  h.messages.pushAnswer(ui::MsgResult::Ok);
  c.runCommand("mnuFileOsave");
  EXPECT_EQ(bytesOf(graph), image(*h.doc));
  // The refused file, the first one tried, still holds its half image.
  EXPECT_EQ(bytesOf(dir / "truncated.lxc"), good.substr(0, good.size() / 2));
}

TEST_F(FileCommandsTest, RecentEntriesFollowTheList) {
  MainController& c = *h.controller;
  std::vector<std::string> paths;
  for (int i = 1; i <= 7; ++i) {
    paths.push_back((dir / ("r" + std::to_string(i) + ".lxc")).string());
    // The files have 2, 3, 1, 2, 3, 1 and 2 axes in turn, so consecutive entries differ.
    writeGraphFixture(paths.back(), 1 + i % 3);
  }
  // Open r7 .. r1: the list reads r1 .. r7, the start-up file g.lxc has fallen off.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    // No confirmation answer is queued: an opened graph is unmodified, so no box appears.
    files.pushAnswer(*it);
    c.runCommand("mnuFileOpen");
  }
  ASSERT_EQ(h.state.recent.RecentCount, 7);
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(h.state.recent.RecentFiles[static_cast<std::size_t>(i)],
              paths[static_cast<std::size_t>(i - 1)]);
  // Menu entries count from 0 and the list from 1: mnufilelist(6) shows the seventh path.
  EXPECT_EQ(h.state.menus.item("mnufilelist(6)").caption, paths[6]);

  // The first entry: the list and its file stay untouched.
  const auto listFile = dir / "recentfiles.lst";
  // Removed so the test can see whether choosing the top entry rewrites the list file.
  std::filesystem::remove(listFile);
  c.runCommand("mnufilelist(0)");
  EXPECT_EQ(h.doc->GraphFileName, paths[0]);
  EXPECT_FALSE(std::filesystem::exists(listFile));

  // The fourth moves to the top, the three before it down one, the rest stay.
  c.runCommand("mnufilelist(3)");
  EXPECT_EQ(h.doc->GraphFileName, paths[3]);
  const std::vector<std::string> order = {paths[3], paths[0], paths[1], paths[2],
                                          paths[4], paths[5], paths[6]};
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(h.state.recent.RecentFiles[static_cast<std::size_t>(i)],
              order[static_cast<std::size_t>(i - 1)]);
  const fs::TextLines lines = fs::readTextLines(listFile);
  // The file holds a count line followed by one line per entry: 1 + 7 = 8 lines.
  ASSERT_EQ(lines.lines.size(), 8u);
  // The count is written with a leading space.
  EXPECT_EQ(lines.lines[0], " 7");
  EXPECT_EQ(lines.lines[1], paths[3]);
  EXPECT_EQ(lines.lines[7], paths[6]);

  // A deleted file, and one that is damaged: the recent-list message; the entries stay.
  std::filesystem::remove(paths[6]);
  ASSERT_EQ(fs::replaceFileAtomically(paths[5], "damaged"), 0);
  h.doc->GraphModified = core::kTrue;
  const Snapshot before = snapshot();
  for (const char* entry : {"mnufilelist(6)", "mnufilelist(5)"}) {
    SCOPED_TRACE(entry);
    h.messages.clear();
    h.messages.pushAnswer(ui::MsgResult::Yes);
    c.runCommand(entry);
    expectUnchanged(before);
    ASSERT_EQ(h.messages.shown().size(), 2u);
    EXPECT_EQ(h.messages.shown()[1].text, "ﾃﾞｰﾀﾌｧｲﾙが存在しないか、あるいは、ﾃﾞｰﾀﾌｧｲﾙが不正です。");
    EXPECT_EQ(h.messages.shown()[1].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
  }
  // Both failing entries keep their places at the end of the list.
  EXPECT_EQ(h.state.recent.RecentFiles[6], paths[5]);
  EXPECT_EQ(h.state.recent.RecentFiles[7], paths[6]);
  // Entries past the list do nothing.
  c.runCommand("mnufilelist(9)");
  EXPECT_EQ(h.messages.shown().size(), 2u);
}

TEST_F(FileCommandsTest, SaveAsksThenWritesOverTheFileAtomically) {
  MainController& c = *h.controller;
  // A bigger graph on disk than the one to save: no byte of it may survive.
  writeGraphFixture(graph, 10);
  const std::string big = bytesOf(graph);
  h.doc->GraphModified = core::kTrue;

  // Cancel at the overwrite question leaves both the file and the modified flag as they were.
  h.messages.pushAnswer(ui::MsgResult::Cancel);
  c.runCommand("mnuFileOsave");
  EXPECT_EQ(bytesOf(graph), big);
  EXPECT_EQ(h.doc->GraphModified, core::kTrue);
  const ui::MessageRequest& q = h.messages.shown().back();
  EXPECT_EQ(q.text, "上書きしていいですか？");
  EXPECT_EQ(q.title, "上書きﾁｪｯｸ");
  EXPECT_EQ(q.icon, ui::MsgIcon::Warning);
  EXPECT_EQ(q.buttons, ui::MsgButtons::OkCancel);

  const std::string caption = h.window.caption;
  const int passes = h.window.pagePasses;
  h.messages.pushAnswer(ui::MsgResult::Ok);
  c.runCommand("mnuFileOsave");
  EXPECT_EQ(bytesOf(graph), image(*h.doc));
  // Strictly smaller than the old file: the write replaced it rather than overwriting its start.
  EXPECT_LT(bytesOf(graph).size(), big.size());
  EXPECT_EQ(h.doc->GraphModified, core::kFalse);
  EXPECT_EQ(h.window.caption, caption);
  // Saving neither renames the window nor redraws the page.
  EXPECT_EQ(h.window.pagePasses, passes);

  // A file that cannot be written: the disk box, then the save message; the flag stays.
  h.doc->GraphModified = core::kTrue;
  // A folder that does not exist makes the write fail.
  h.doc->GraphFileName = (dir / "gone" / "g.lxc").string();
  h.messages.clear();
  // Answers are used in the order the boxes appear: Ok to the overwrite question, then Cancel to
  // the disk-error box.
  h.messages.pushAnswer(ui::MsgResult::Ok);
  h.messages.pushAnswer(ui::MsgResult::Cancel);
  c.runCommand("mnuFileOsave");
  ASSERT_EQ(h.messages.shown().size(), 3u);
  EXPECT_EQ(h.messages.shown()[1].title, "ディスクエラー");
  EXPECT_EQ(h.messages.shown()[2].text, "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_EQ(h.messages.shown()[2].title, "ﾌｧｲﾙ保存ｴﾗｰ");
  EXPECT_EQ(h.messages.shown()[2].icon, ui::MsgIcon::Warning);
  EXPECT_EQ(h.doc->GraphModified, core::kTrue);
}

TEST_F(FileCommandsTest, SaveAsRetriesAfterAFailureAndAdoptsTheNewName) {
  MainController& c = *h.controller;
  // A folder that cannot be written; when the tests run with rights that ignore the mode,
  // a "folder" that is a plain file fails the same way.
  const auto locked = dir / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::filesystem::path refused = locked / "x.lxc";
  // access returning 0 means the folder is writable despite its mode, so a path under a plain file
  // is used instead.
  if (::access(locked.c_str(), W_OK) == 0) {
    ASSERT_EQ(fs::replaceFileAtomically(dir / "plain", "x"), 0);
    refused = dir / "plain" / "x.lxc";
  }
  const std::string target = (dir / "saved.lxc").string();
  h.doc->GraphModified = core::kTrue;
  const std::string oldCaption = h.window.caption;

  // Refused write, then Cancel in the dialog shown again: old name and caption.
  files.pushAnswer(refused.string());
  // Only one file answer is queued. After the failure the dialog is shown again, gets no answer
  // and cancels.
  h.messages.pushAnswer(ui::MsgResult::Cancel);  // the disk-error box
  c.runCommand("mnuFileNsave");
  ASSERT_EQ(files.requests().size(), 2u);
  const ui::FileDialogRequest& r = files.requests()[0];
  EXPECT_EQ(r.mode, ui::FileDialogMode::Save);
  EXPECT_EQ(r.title, "ｸﾞﾗﾌの名前を付けて保存");
  EXPECT_EQ(r.filter, "Lobirex Files(*.lxc)|*.lxc|");
  EXPECT_EQ(r.defaultExtension, "lxc");
  // The dialog proposes the current graph's own path.
  EXPECT_EQ(r.fileName, graph);
  EXPECT_TRUE(r.confirmOverwrite);
  EXPECT_EQ(h.messages.shown().back().text, "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。");
  EXPECT_EQ(h.doc->GraphFileName, graph);
  EXPECT_EQ(h.window.caption, oldCaption);
  EXPECT_EQ(h.doc->GraphModified, core::kTrue);
  EXPECT_FALSE(std::filesystem::exists(refused));

  files.pushAnswer(target);
  const int passes = h.window.pagePasses;
  c.runCommand("mnuFileNsave");
  EXPECT_EQ(bytesOf(target), image(*h.doc));
  EXPECT_EQ(h.doc->GraphFileName, target);
  EXPECT_EQ(h.window.caption, "Lobirex-[saved.lxc]");
  EXPECT_EQ(h.doc->GraphModified, core::kFalse);
  EXPECT_TRUE(h.state.menus.enabled("mnuFileOsave"));
  EXPECT_EQ(h.state.recent.RecentFiles[1], target);
  EXPECT_EQ(h.state.menus.item("mnufilelist(0)").caption, target);
  EXPECT_EQ(fs::readTextLines(dir / "recentfiles.lst").lines.at(1), target);
  // No redraw: only the caption and the menus change.
  EXPECT_EQ(h.window.pagePasses, passes);
}

TEST(SaveAsProposal, OlderNamesTurnIntoGraphNames) {
  // Only .lxp, .lxr and .lxh, in any case, are replaced with a lower-case .lxc. An upper-case .LXC
  // stays as it is, "axlxp" has no dot before the letters, and a dot in a folder name is not an
  // extension.
  const std::pair<const char*, const char*> cases[] = {
      {"/d/a.lxp", "/d/a.lxc"}, {"/d/a.LXR", "/d/a.lxc"},     {"/d/a.Lxh", "/d/a.lxc"},
      {"/d/a.LXC", "/d/a.LXC"}, {"noname.lxc", "noname.lxc"}, {"/d/axlxp", "/d/axlxp"},
      {"/d.lxp/a", "/d.lxp/a"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(saveAsProposal(in), out) << in;
}

// The proposed .lxc name becomes the graph's name even though the dialog is cancelled (no answer
// is queued), and no message is shown.
TEST_F(FileCommandsTest, SaveAsOfAnOlderFileProposesTheGraphNameAndKeepsItAfterCancel) {
  MainController& c = *h.controller;
  h.doc->GraphFileName = (dir / "old.LXP").string();
  c.runCommand("mnuFileNsave");
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(files.requests()[0].fileName, (dir / "old.lxc").string());
  EXPECT_EQ(h.doc->GraphFileName, (dir / "old.lxc").string());
  EXPECT_TRUE(h.messages.shown().empty());
}

}  // namespace
}  // namespace lobirex::app
