// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/axis_commands.h"

#include <gtest/gtest.h>

#include <random>

#include "command_doubles.h"

namespace lobirex::app {
namespace {

using testing::CommandsFixture;
constexpr core::AxisKind R = core::AxisKind::Rect, P = core::AxisKind::Polar,
                         H = core::AxisKind::HalfPolar, S = core::AxisKind::Smith;

// The axis menus as the commands keep them for the document's AxisCount and CurrentAxis.
void expectMenuInvariants(CommandsFixture& f) {
  const int count = f.doc().AxisCount;
  const MenuModel& m = f.menus();
  // Each menu array has kMaxAxes entries, and entry i shows exactly while i < AxisCount. For
  // example, with three axes, entries 0, 1 and 2 show and the rest hide. With no axes, entry 0
  // stays visible in every array except mnuAxisNo and mnuAxCurNo.
  for (auto array : kAxisMenuArrays) {
    for (int i = 0; i < core::kMaxAxes; ++i) {
      // With no axis left, the first entries of the menus under disabled parents stay.
      const bool underDisabledParent =
          std::string_view(array) != "mnuAxisNo" && std::string_view(array) != "mnuAxCurNo";
      const bool expected = i < count || (count == 0 && i == 0 && underDisabledParent);
      EXPECT_EQ(m.visible(menuArrayName(array, i)), expected) << array << " " << i;
    }
  }
  // Entry 10 of mnuAxCurNo lies past the per-axis entries and shows whatever the count. Running it
  // sets CurrentAxis to 11, as the current-axis test shows.
  EXPECT_TRUE(m.visible("mnuAxCurNo(10)"));
  // These four parents are enabled only while at least one axis exists.
  for (auto parent : {"mnuAxdel", "mnuAxcopy", "mnuTitle", "mnuExpl"}) {
    EXPECT_EQ(m.enabled(parent), count > 0) << parent;
  }
  const int current = f.doc().CurrentAxis;
  // The loop runs through kMaxAxes inclusive, so entry 10 is covered. Entry i is checked exactly
  // when i == CurrentAxis - 1: CurrentAxis 1 checks entry 0 and CurrentAxis 11 checks entry 10.
  for (int i = 0; i <= core::kMaxAxes; ++i) {
    EXPECT_EQ(m.checked(menuArrayName("mnuAxCurNo", i)), i == current - 1) << i;
  }
  EXPECT_EQ(m.toolbarVisible(), count > 0);
  EXPECT_EQ(m.scrollBarsVisible(), count > 0);
}

// Adding to a two-axis graph builds the axis in slot 3, which is AxisCount + 1. CurrentAxis stays
// 2, and the command only arms the click that places the new axis, with no page pass.
TEST(AxisCommands, AddArmsThePlacementOfTheNewAxisWithoutRedrawing) {
  CommandsFixture f;
  f.openGraph({R, P}, 2);
  f.newAxis.kind = axes::NewAxisPreset::Smith;
  const int passes = f.h.window.pagePasses;
  f.page().EllipseDrawMode = core::kTrue;  // an armed drawing gives way to the placement
  f.run("mnuAxAdd");
  // The armed ellipse mode is cleared to 0 before the placement is armed.
  EXPECT_EQ(f.page().EllipseDrawMode, 0);
  // buildNewAxis is asked once, for slot 3, so no other slot was rebuilt.
  EXPECT_EQ(f.newAxis.builtSlots, std::vector<int>{3});
  EXPECT_EQ(f.doc().AxisCount, 3);
  EXPECT_EQ(f.doc().axes[3].AxisKind, core::stored(S));
  EXPECT_EQ(f.doc().axes[3].RebuildScaleLabels, core::kTrue);
  EXPECT_EQ(f.doc().CurrentAxis, 2);
  EXPECT_EQ(f.doc().GraphModified, core::kTrue);
  EXPECT_EQ(f.h.window.pagePasses, passes);
  EXPECT_EQ(f.h.window.status, "座標軸3の位置をクリックしてください");
  const editing::PageState& p = f.page();
  // After the add, paste, placement and drag are set (-1), and PickAxis names the new slot 3, so
  // the next click places axis 3.
  EXPECT_EQ(std::vector<int>({p.PasteMode, p.AxisPlacePending, p.DragActive, p.PickAxis}),
            std::vector<int>({-1, -1, -1, 3}));
  expectMenuInvariants(f);

  // Cancel in the chooser or in the new-axis dialog adds nothing.
  f.doc().GraphModified = core::kFalse;
  // With no kind, the chooser counts as cancelled and nothing is built. The next run picks Polar
  // but refuses the new-axis dialog. GraphModified was reset to kFalse just above, so its staying
  // false shows that neither run marked the graph.
  f.newAxis.kind = std::nullopt;
  f.run("mnuAxAdd");
  f.newAxis.kind = axes::NewAxisPreset::Polar;
  f.newAxis.acceptAxis = false;
  f.run("mnuAxAdd");
  EXPECT_EQ(f.doc().AxisCount, 3);
  EXPECT_EQ(f.doc().GraphModified, core::kFalse);
}

// Ten axes are the limit. Adding an eleventh shows a single refusal box with no icon, and the kind
// chooser is never asked (chooserShows stays 0).
TEST(AxisCommands, TheEleventhAxisIsRefusedBeforeAnyDialog) {
  CommandsFixture f;
  f.openGraph({R, R, R, R, R, R, R, R, R, R});
  f.run("mnuAxAdd");
  ASSERT_EQ(f.h.messages.shown().size(), 1u);
  EXPECT_EQ(f.h.messages.shown()[0].title, "座標軸総数ｴﾗｰ");
  EXPECT_EQ(f.h.messages.shown()[0].text,
            "これ以上、座標軸を追加できません。\n\r座標軸総数は、10個までです。");
  EXPECT_EQ(f.h.messages.shown()[0].icon, ui::MsgIcon::None);
  EXPECT_EQ(f.newAxis.chooserShows, 0);
  EXPECT_EQ(f.doc().AxisCount, 10);
}

TEST(AxisCommands, AnAddedAxisShowsEveryLimitLineWhateverTheSlotHeldBefore) {
  CommandsFixture f;
  f.openGraph({R});
  f.doc().specLines[4].SpecLineOnAxis[2] = core::kFalse;  // left by a deleted axis
  f.run("mnuAxAdd");
  EXPECT_EQ(f.doc().specLines[4].SpecLineOnAxis[2], core::kTrue);
}

TEST(AxisCommands, CopyArmsThePlacementOfTheTargetAndKeepsItsLabels) {
  struct Case {
    int from, to, count;
  };
  // In the first case, axis 1 is copied onto the free slot 3, so the count grows to 3. In the
  // second case, axis 2 is copied onto itself, so the count stays 2.
  for (const Case c : {Case{1, 3, 3}, Case{2, 2, 2}}) {
    SCOPED_TRACE(c.to);
    CommandsFixture f;
    f.openGraph({R, P});
    f.doc().axes[1].RebuildScaleLabels = core::kTrue;
    f.axisCopy->answer = std::make_pair(c.from, c.to);
    f.run("mnuAxCopyP");
    EXPECT_EQ(f.doc().AxisCount, c.count);
    // Axis 1 has RebuildScaleLabels set beforehand, yet the target always ends with it false.
    EXPECT_EQ(f.doc().axes[static_cast<std::size_t>(c.to)].RebuildScaleLabels, core::kFalse);
    EXPECT_EQ(f.page().PickAxis, c.to);
    EXPECT_EQ(f.page().AxisPlacePending, core::kTrue);
    EXPECT_EQ(f.page().PasteMode, core::kTrue);
    EXPECT_EQ(f.h.window.status, "座標軸" + std::to_string(c.to) + "の位置をクリックしてください");
    EXPECT_EQ(f.doc().GraphModified, core::kTrue);
    expectMenuInvariants(f);
  }
  // The copy form has no answer, so copyAxis returns nullopt: nothing is marked and no placement
  // waits.
  CommandsFixture cancelled;
  cancelled.openGraph({R});
  cancelled.run("mnuAxcopy");
  EXPECT_EQ(cancelled.doc().GraphModified, core::kFalse);
  EXPECT_EQ(cancelled.page().AxisPlacePending, 0);
}

TEST(AxisCommands, DeletingAxisTwoOfFourMovesEverythingOfTheLaterAxesDown) {
  CommandsFixture f;
  f.openGraph({R, P, H, S}, 4);
  core::Document& d = f.doc();
  for (int a = 1; a <= 4; ++a) {
    d.axes[static_cast<std::size_t>(a)].MainTitleText = "axis " + std::to_string(a);
    d.axes[static_cast<std::size_t>(a)].LegendCount = static_cast<std::int16_t>(a);
    d.specLines[1].SpecLineOnAxis[static_cast<std::size_t>(a)] =
        a == 3 ? core::kFalse : core::kTrue;
  }
  d.axes[4].ScaleLabelCount = 7;
  // Owners of lines 1..4 and texts 1..3; series on axes 1, 2, 3, 4 and none.
  d.LineCount = 4;
  for (int i = 1; i <= 4; ++i) {
    d.lines[static_cast<std::size_t>(i)].LineAxis = static_cast<std::int16_t>(i);
    d.lines[static_cast<std::size_t>(i)].LineWidth = static_cast<float>(i);
  }
  d.TextCount = 3;
  d.texts[1].TextAxis = 2;
  d.texts[2].TextAxis = 2;
  d.texts[3].TextAxis = 3;
  d.texts[3].TextString = "kept";
  for (int s = 1; s <= 5; ++s)
    d.series[static_cast<std::size_t>(s)].SeriesAxisNo = static_cast<std::int16_t>(s % 5);
  f.page().LineSelected = core::kTrue;
  f.page().SelectedLine = 4;
  f.page().AxisPlacePending = core::kTrue;

  // The answer is queued before the run so that the confirmation box takes Ok. Entry index 1 of
  // mnuAxDelNo names axis 2.
  f.h.messages.pushAnswer(ui::MsgResult::Ok);
  f.run("mnuAxDelNo(1)");
  ASSERT_EQ(f.h.messages.shown().size(), 1u);
  const ui::MessageRequest& box = f.h.messages.shown()[0];
  // A single-digit axis number is padded with a space; in the case table below, axis 10 is not.
  EXPECT_EQ(box.title, "座標軸 2の削除確認");
  EXPECT_EQ(box.text,
            "座標軸 2を削除します。 よろしいですか？\n\r(注意)以降の座標軸番号は、1つづつ繰り上がり"
            "ます。");
  EXPECT_EQ(box.buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(box.icon, ui::MsgIcon::Warning);
  EXPECT_EQ(box.defaultButton, 2);

  // The later axes shift down: old axis 3 becomes 2 and old axis 4 becomes 3, so the kinds read R,
  // H, S.
  EXPECT_EQ(d.AxisCount, 3);
  EXPECT_EQ(d.axes[2].MainTitleText, "axis 3");
  EXPECT_EQ(d.axes[3].MainTitleText, "axis 4");
  EXPECT_EQ(std::vector<int>({d.axes[1].AxisKind, d.axes[2].AxisKind, d.axes[3].AxisKind}),
            std::vector<int>({core::stored(R), core::stored(H), core::stored(S)}));
  // Per-axis settings travel with their axis: the legend count 4 and the 7 scale labels of old
  // axis 4 now sit in slot 3.
  EXPECT_EQ(d.axes[3].LegendCount, 4);
  EXPECT_EQ(d.axes[3].ScaleLabelCount, 7);
  EXPECT_EQ(d.specLines[1].SpecLineOnAxis[2], core::kFalse);
  // Only the two shifted axes get RebuildScaleLabels set; axis 1 keeps 0.
  EXPECT_EQ(std::vector<int>({d.axes[1].RebuildScaleLabels, d.axes[2].RebuildScaleLabels,
                              d.axes[3].RebuildScaleLabels}),
            std::vector<int>({0, -1, -1}));
  // The line on axis 2 (width 2) is removed. Widths 3 and 4 move to slots 2 and 3, and their
  // LineAxis drops from 3 and 4 to 2 and 3.
  ASSERT_EQ(d.LineCount, 3);
  EXPECT_EQ(std::vector<float>({d.lines[1].LineWidth, d.lines[2].LineWidth, d.lines[3].LineWidth}),
            std::vector<float>({1, 3, 4}));
  EXPECT_EQ(std::vector<int>({d.lines[1].LineAxis, d.lines[2].LineAxis, d.lines[3].LineAxis}),
            std::vector<int>({1, 2, 3}));
  // Both texts on axis 2 are deleted. Text 3, "kept", becomes text 1 with TextAxis 3 renumbered to
  // 2.
  ASSERT_EQ(d.TextCount, 1);
  EXPECT_EQ(d.texts[1].TextString, "kept");
  EXPECT_EQ(d.texts[1].TextAxis, 2);
  std::vector<int> seriesAxes;
  for (int s = 1; s <= 5; ++s)
    seriesAxes.push_back(d.series[static_cast<std::size_t>(s)].SeriesAxisNo);
  // Series are kept rather than deleted. Series 2, on the deleted axis, gets 0; series 3 and 4
  // drop to axes 2 and 3; series 5 stays at 0.
  EXPECT_EQ(seriesAxes, std::vector<int>({1, 0, 2, 3, 0}));
  // CurrentAxis was 4, above the deleted number 2, so it drops by one to 3.
  EXPECT_EQ(d.CurrentAxis, 3);
  EXPECT_EQ(f.page().LineSelected, 0);
  EXPECT_EQ(f.page().AxisPlacePending, 0);
  // The pending placement and the line selection are dropped, and the window is cleared once.
  EXPECT_EQ(f.h.window.clears, 1);
  expectMenuInvariants(f);
}

TEST(AxisCommands, DeleteQuestionAndCurrentAxisFollowTheDeletedNumber) {
  struct Case {
    int axes, deleted, current;
    const char* title;
    bool note;
    int currentAfter;
  };
  // Deleting the current axis (10 of 10) resets CurrentAxis to 1. CurrentAxis 11 survives a
  // delete. The "(注意)" renumbering note appears only when higher-numbered axes exist to move down,
  // which is why deleting axis 3 of 3 omits it.
  const Case cases[] = {
      {10, 10, 10, "座標軸10の削除確認", false, 1},
      {3, 3, 1, "座標軸 3の削除確認", false, 1},
      {3, 1, 11, "座標軸 1の削除確認", true, 11},
      {3, 2, 1, "座標軸 2の削除確認", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CommandsFixture f;
    f.openGraph(std::vector<core::AxisKind>(static_cast<std::size_t>(c.axes), R), c.current);
    f.h.messages.pushAnswer(ui::MsgResult::Ok);
    // Menu entries are zero-based, so axis n is entry n - 1.
    f.run(menuArrayName("mnuAxDelNo", c.deleted - 1));
    EXPECT_EQ(f.h.messages.shown().at(0).title, c.title);
    EXPECT_EQ(f.h.messages.shown()[0].text.find("(注意)") != std::string::npos, c.note);
    EXPECT_EQ(f.doc().CurrentAxis, c.currentAfter);
    expectMenuInvariants(f);
  }
  // Cancel keeps everything.
  CommandsFixture f;
  // Cancel leaves both axes in place and the graph unmodified.
  f.openGraph({R, P});
  f.h.messages.pushAnswer(ui::MsgResult::Cancel);
  f.run("mnuAxdelP");
  EXPECT_EQ(f.doc().AxisCount, 2);
  EXPECT_EQ(f.doc().GraphModified, core::kFalse);
}

// Deleting the last axis brings the count to 0. That exercises the empty-graph branch of the
// invariants, and the toolbar hides.
TEST(AxisCommands, DeletingTheOnlyAxisLeavesAnEmptyPage) {
  CommandsFixture f;
  f.openGraph({P});
  f.h.messages.pushAnswer(ui::MsgResult::Ok);
  f.run("mnuAxdelP");
  EXPECT_EQ(f.doc().AxisCount, 0);
  expectMenuInvariants(f);
  EXPECT_FALSE(f.menus().toolbarVisible());
}

TEST(AxisCommands, CurrentAxisChoiceRedrawsOnlyWhileOnlyTheCurrentAxisShows) {
  // Choosing entry 10 sets CurrentAxis to 11 and marks the graph in both cases. A page pass runs
  // only while CurrentAxisOnly is set.
  for (const std::int16_t only : {core::kFalse, core::kTrue}) {
    CommandsFixture f;
    f.openGraph({R, P, S});
    f.doc().CurrentAxisOnly = only;
    f.run("mnuAxCurNo(10)");
    EXPECT_EQ(f.doc().CurrentAxis, 11);
    EXPECT_EQ(f.doc().GraphModified, core::kTrue);
    EXPECT_EQ(f.h.window.pagePasses, only ? 1 : 0);
    expectMenuInvariants(f);
  }
}

// Add, copy, delete, current axis and current-only in a seeded random order: the menus
// always agree with the axes.
TEST(AxisCommands, RandomCommandSequencesKeepTheMenusInStep) {
  CommandsFixture f;
  f.openGraph({R});
  // The fixed seed makes every run replay the same 400 steps, so a failing step can be reproduced
  // from its trace.
  std::mt19937 random(20261212);
  for (int step = 0; step < 400; ++step) {
    const int count = f.doc().AxisCount;
    const int pick = static_cast<int>(random() % 5);
    // The range is clamped to at least 1 so that the distribution stays valid at zero axes. Every
    // command that needs an axis breaks out first when the count is 0.
    std::uniform_int_distribution<int> axis(1, std::max(1, count));
    SCOPED_TRACE("step " + std::to_string(step) + " command " + std::to_string(pick));
    switch (pick) {
      case 0:
        f.newAxis.kind = static_cast<axes::NewAxisPreset>(random() % 6);
        f.run("mnuAxAdd");
        // At ten axes, the add only shows the refusal box, and the box is dropped from the record.
        if (count == core::kMaxAxes) f.h.messages.clear();
        break;
      case 1:
        if (count == 0) break;
        // The source is any existing axis. The target is capped at the next free slot, count + 1,
        // and at kMaxAxes, so the copy never skips a slot.
        f.axisCopy->answer = std::make_pair(
            axis(random), std::min({count + 1, int{core::kMaxAxes}, axis(random) + 1}));
        f.run("mnuAxcopy");
        break;
      case 2:
        if (count == 0) break;
        // Ok is answered three times in four; otherwise Cancel.
        f.h.messages.pushAnswer(random() % 4 ? ui::MsgResult::Ok : ui::MsgResult::Cancel);
        f.run(menuArrayName("mnuAxDelNo", axis(random) - 1));
        break;
      case 3:
        if (count == 0) break;
        // Two times in three an existing axis's entry is chosen; otherwise entry 10.
        f.run(menuArrayName("mnuAxCurNo", random() % 3 ? axis(random) - 1 : 10));
        break;
      default:
        f.run("mnuCurdisp");
        break;
    }
    expectMenuInvariants(f);
    // The loop stops at the first failing step, so the trace names that step and its command.
    ASSERT_FALSE(::testing::Test::HasFailure());
    // After every step, no line may name an axis above AxisCount.
    for (int i = 1; i <= f.doc().LineCount; ++i) {
      ASSERT_LE(f.doc().lines[static_cast<std::size_t>(i)].LineAxis, f.doc().AxisCount);
    }
  }
}

// The picked main title of axis 2 is hidden and the selection cleared. A hidden title on axis 1 is
// then set directly, and mnuAtitlDisp shows both again.
TEST(AxisCommands, AllTitlesShowAgainAfterOneWasHidden) {
  CommandsFixture f;
  f.openGraph({R, P});
  f.page().PickAxis = 2;
  f.page().PickedElement = editing::kElementMainTitle;
  f.page().ElementSelected = core::kTrue;
  f.run("mnuDispc");
  EXPECT_EQ(f.doc().axes[2].MainTitleShown, core::kFalse);
  EXPECT_EQ(f.page().ElementSelected, 0);
  f.doc().axes[1].AmpTitleShown = core::kFalse;
  f.run("mnuAtitlDisp");
  EXPECT_EQ(f.doc().axes[2].MainTitleShown, core::kTrue);
  EXPECT_EQ(f.doc().axes[1].AmpTitleShown, core::kTrue);
  EXPECT_EQ(f.menus().item("mnuAtitlDisp").caption, "全ﾀｲﾄﾙ表示(&A)");
}

TEST(AxisCommands, ScaleLabelEditReplacesOrDeletesTheLabel) {
  CommandsFixture f;
  f.openGraph({R});
  core::Axis& axis = f.doc().axes[1];
  axis.ScaleLabelCount = 3;
  for (int k = 1; k <= 3; ++k) {
    axis.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText = std::to_string(k * 10);
    axis.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelFontBold =
        k == 3 ? core::kTrue : core::kFalse;
  }
  axis.scaleLabels[3].ScaleLabelFontItalic = core::kTrue;
  f.page().LabelSelected = core::kTrue;
  f.page().LabelAxis = 1;
  f.page().LabelIndex = 2;

  // Cancel changes nothing.
  f.run("mnuAxnumEdit");
  // oneLine is still empty, so editLine returns nullopt. The dialog is still shown with its
  // caption and the old text "20" of label 2.
  EXPECT_EQ(f.styles.captions.at(0), "目盛り文字テキストの編集（1行）");
  EXPECT_EQ(f.styles.shownTexts.at(0).first, "20");
  EXPECT_EQ(f.doc().GraphModified, core::kFalse);

  // A non-empty answer replaces the text, drops the label selection and leaves LabelPopupDone at
  // 0.
  f.styles.oneLine = editing::TextInp1Values{"25"};
  f.run("mnuAxnumEdit");
  EXPECT_EQ(axis.scaleLabels[2].ScaleLabelText, "25");
  EXPECT_EQ(f.page().LabelSelected, 0);
  EXPECT_EQ(f.page().LabelPopupDone, 0);

  f.page().LabelSelected = core::kTrue;
  // An empty text deletes label 2. Label 3 ("30", bold and italic) moves down into index 2, the
  // count goes from 3 to 2, and LabelPopupDone is set.
  f.styles.oneLine = editing::TextInp1Values{""};
  f.run("mnuAxnumEdit");
  EXPECT_EQ(axis.ScaleLabelCount, 2);
  EXPECT_EQ(axis.scaleLabels[2].ScaleLabelText, "30");
  EXPECT_EQ(axis.scaleLabels[2].ScaleLabelFontBold, core::kTrue);
  EXPECT_EQ(axis.scaleLabels[2].ScaleLabelFontItalic, core::kTrue);
  EXPECT_EQ(f.page().LabelPopupDone, core::kTrue);
  EXPECT_EQ(axis.RebuildScaleLabels, core::kFalse);
}

TEST(AxisCommands, ElementEditOpensTheTitleTabOfTheElement) {
  struct Case {
    core::AxisKind kind;
    int element;
    Form form;
    int tab;
  };
  // Each case gives an axis kind and picked element, the form expected, and its tab. Tab -1 means
  // setTitleTab was never called for that form. Smith axes use frmTitleSet2, element 7 on a polar
  // axis opens frmParrowDet, and element 6 on a half-polar axis opens frmExpl.
  const Case cases[] = {
      {R, 2, Form::frmTitleSet, 2},   {P, 3, Form::frmTitleSet, 3},  {H, 4, Form::frmTitleSet, 0},
      {R, 5, Form::frmTitleSet, 1},   {S, 4, Form::frmTitleSet2, 0}, {S, 5, Form::frmTitleSet2, 1},
      {P, 7, Form::frmParrowDet, -1}, {H, 6, Form::frmExpl, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(core::stored(c.kind)) + "/" + std::to_string(c.element));
    CommandsFixture f;
    f.openGraph({R, c.kind});
    f.page().PickAxis = 2;
    f.page().PickedElement = static_cast<std::int16_t>(c.element);
    // Setting DialogAccepted at the show makes each form act as if Ok were pressed.
    f.windows.onShow = [](core::DialogFlags& flags) { flags.DialogAccepted = core::kTrue; };
    const int resizesBefore = f.h.window.scrollSets;
    f.run("mnuaxpEdit");
    ASSERT_EQ(f.windows.shows.size(), 1u);
    EXPECT_EQ(f.windows.shows[0].form, c.form);
    EXPECT_EQ(f.windows.shows[0].tab, c.tab);
    // The edited axis is read from EditAxisIndex at the show, so PickAxis 2 must reach the flags
    // before the form is shown.
    EXPECT_EQ(f.windows.shows[0].axis, 2);
    EXPECT_EQ(f.doc().GraphModified, core::kTrue);
    EXPECT_GT(f.h.window.scrollSets, resizesBefore);  // the full redraw
  }
  // Cancel still redraws the window but leaves the graph unmodified.
  CommandsFixture f;
  // With no onShow, the form is not accepted. The window is still redrawn once, but the graph
  // stays unmodified.
  f.openGraph({R});
  f.page().PickAxis = 1;
  f.page().PickedElement = editing::kElementSubTitle;
  f.run("mnuaxpEdit");
  EXPECT_EQ(f.doc().GraphModified, core::kFalse);
  EXPECT_EQ(f.h.window.scrollSets, 1);
}

TEST(AxisCommands, StaleSelectionsChangeNothing) {
  CommandsFixture f;
  f.openGraph({R, P});
  // Left from a graph that had more axes and labels.
  f.page().PickAxis = 5;
  f.page().PickedElement = editing::kElementMainTitle;
  f.page().LabelSelected = core::kTrue;
  f.page().LabelAxis = 1;
  // PickAxis 5 names an axis that does not exist, and label 40 lies past the 2 labels of axis 1.
  // Every command must therefore stop without showing a form or a dialog.
  f.page().LabelIndex = 40;
  f.doc().axes[1].ScaleLabelCount = 2;
  f.styles.oneLine = editing::TextInp1Values{""};
  f.windows.onShow = [](core::DialogFlags& flags) { flags.DialogAccepted = core::kTrue; };
  const auto before = std::make_unique<core::Document>(f.doc());
  for (const char* command : {"mnuDispc", "mnuaxpEdit", "mnuAxnumEdit", "mnuAxisSet"}) {
    f.run(command);
  }
  EXPECT_TRUE(f.windows.shows.empty());
  EXPECT_TRUE(f.styles.captions.empty());
  EXPECT_EQ(f.doc().axes[1].ScaleLabelCount, 2);
  EXPECT_EQ(f.doc().axes, before->axes);
}

}  // namespace
}  // namespace lobirex::app
