// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/window_commands.h"

#include <gtest/gtest.h>

#include "command_doubles.h"

namespace lobirex::app {
namespace {

using testing::CommandsFixture;
// Short names for the four axis kinds used to build the graphs below.
constexpr core::AxisKind R = core::AxisKind::Rect, P = core::AxisKind::Polar,
                         H = core::AxisKind::HalfPolar, S = core::AxisKind::Smith;

// Each dialog command: the form, its caption, and the flag it answers with.
TEST(WindowCommands, EveryDialogFollowsTheProtocol) {
  struct Case {
    const char* command;
    Form form;
    std::string caption;  // empty: the command sets none
    bool listWindow;      // answers through DataDialogChanged
  };
  // The number in each command is zero-based: mnuExplNo(2) is the legend of the third axis, and
  // the caption gives that axis as 3 along with its kind.
  const Case cases[] = {
      {"mnuData", Form::frmData, "", true},
      {"mnuScatter", Form::frmScatter, "", false},
      {"mnuSpcl", Form::frmSpcl, "", true},
      {"mnuExplNo(2)", Form::frmExpl, "座標軸 3(極座標半円)の凡例設定", true},
      {"mnuExplNo(3)", Form::frmExpl, "座標軸 4(スミスチャート)の凡例設定", true},
      {"mnuTitleNo(0)", Form::frmTitleSet, "座標軸 1(直角座標)のタイトル設定", false},
      {"mnuTitleNo(3)", Form::frmTitleSet2, "座標軸 4(スミスチャート)のタイトル設定", false},
      {"mnuAxisNo(1)", Form::frmPaxSet, "座標軸 2(極座標円)の設定", false},
      {"mnuAxisNo(2)", Form::frmHaxSet, "座標軸 3(極座標半円)の設定", false},
      {"mnuAxisNo(3)", Form::frmSmiaxSet, "座標軸 4(スミスチャート)の設定", false},
  };
  for (const Case& c : cases) {
    // Each dialog runs once answered unchanged and once changed.
    for (const bool answered : {false, true}) {
      SCOPED_TRACE(std::string(c.command) + (answered ? " changed" : " unchanged"));
      // A new fixture for each round, so the shown dialogs and counters start at zero.
      CommandsFixture f;
      f.openGraph({R, P, H, S});
      // A stale answer of an earlier dialog must not count.
      f.h.flags.DialogAccepted = f.h.flags.DataDialogChanged = core::kTrue;
      // Raises or clears only the flag this dialog answers through: DataDialogChanged for the list
      // windows, DialogAccepted for the others.
      f.windows.onShow = [&](core::DialogFlags& flags) {
        const std::int16_t v = answered ? core::kTrue : core::kFalse;
        (c.listWindow ? flags.DataDialogChanged : flags.DialogAccepted) = v;
      };
      f.run(c.command);
      ASSERT_EQ(f.windows.shows.size(), 1u);
      EXPECT_EQ(f.windows.shows[0].form, c.form);
      EXPECT_EQ(f.windows.shows[0].caption, c.caption);
      // Only a changed answer marks the graph modified and brings exactly one clear and one page
      // pass; the busy pointer is off either way.
      EXPECT_EQ(f.doc().GraphModified, answered ? core::kTrue : core::kFalse);
      EXPECT_EQ(f.h.window.pagePasses, answered ? 1 : 0);
      EXPECT_EQ(f.h.window.clears, answered ? 1 : 0);
      EXPECT_FALSE(f.h.window.busy);
    }
  }
}

// The caption names the axis by its number, up to 10, and its kind.
TEST(WindowCommands, AxisDialogCaptionsNameTheAxisAndItsKind) {
  struct Case {
    const char* command;
    core::AxisKind kind;  // of every axis of the graph
    std::string caption;
  };
  const Case cases[] = {
      {"mnuAxisNo(1)", R, "座標軸 2(直角座標)の設定"},
      {"mnuAxisNo(9)", H, "座標軸 10(極座標半円)の設定"},
      {"mnuTitleNo(2)", S, "座標軸 3(スミスチャート)のタイトル設定"},
      {"mnuExplNo(2)", P, "座標軸 3(極座標円)の凡例設定"},
      {"mnuExplNo(9)", S, "座標軸 10(スミスチャート)の凡例設定"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CommandsFixture f;
    // All kMaxAxes axes share the case's kind, so mnuAxisNo(9) reaches the tenth axis.
    f.openGraph(std::vector<core::AxisKind>(core::kMaxAxes, c.kind));
    f.run(c.command);
    ASSERT_EQ(f.windows.shows.size(), 1u);
    EXPECT_EQ(f.windows.shows[0].caption, c.caption);
  }
}

// With a single axis, commands naming the fifth, tenth and second axes open no dialog.
TEST(WindowCommands, AxisDialogsOfAMissingAxisShowNothing) {
  CommandsFixture f;
  f.openGraph({R});
  f.run("mnuAxisNo(4)");
  f.run("mnuTitleNo(9)");
  f.run("mnuExplNo(1)");
  EXPECT_TRUE(f.windows.shows.empty());
}

// These forms are shown even when the dialog answers accepted, yet the graph stays unmodified and
// no page pass follows.
TEST(WindowCommands, DefaultsAndVersionAreShownWithoutTheProtocol) {
  for (const auto& [command, form] :
       {std::pair{"mnuDefAxisSet", Form::frmDefAxpara},
        std::pair{"mnuDefDraw", Form::frmDefDrawSet}, std::pair{"mnuVersion", Form::frmVersion}}) {
    SCOPED_TRACE(command);
    CommandsFixture f;
    f.openGraph({R});
    f.windows.onShow = [](core::DialogFlags& flags) { flags.DialogAccepted = core::kTrue; };
    f.run(command);
    ASSERT_EQ(f.windows.shows.size(), 1u);
    EXPECT_EQ(f.windows.shows[0].form, form);
    EXPECT_EQ(f.doc().GraphModified, core::kFalse);
    EXPECT_EQ(f.h.window.pagePasses, 0);
  }
}

TEST(WindowCommands, CurrentOnlyToggledTwiceRestoresTheDisplayAndStaysModified) {
  CommandsFixture f;
  f.openGraph({R, P});
  f.run("mnuCurdisp");
  EXPECT_EQ(f.doc().CurrentAxisOnly, core::kTrue);
  EXPECT_TRUE(f.menus().checked("mnuCurdisp"));
  // Cleared between the toggles so the second one must mark the graph modified again; each toggle
  // makes one page pass.
  f.doc().GraphModified = core::kFalse;
  f.run("mnuCurdisp");
  EXPECT_EQ(f.doc().CurrentAxisOnly, core::kFalse);
  EXPECT_FALSE(f.menus().checked("mnuCurdisp"));
  EXPECT_EQ(f.doc().GraphModified, core::kTrue);
  EXPECT_EQ(f.h.window.pagePasses, 2);
}

TEST(WindowCommands, HideClearsTheFlagOfThePickedElement) {
  struct Case {
    int element;
    // Pointer to the Axis flag that picking this element clears.
    std::int16_t core::Axis::*flag;
  };
  const Case cases[] = {{2, &core::Axis::AngleTitleShown},
                        {3, &core::Axis::AmpTitleShown},
                        {4, &core::Axis::MainTitleShown},
                        {5, &core::Axis::SubTitleShown},
                        {7, &core::Axis::PolarDirArrowShown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    CommandsFixture f;
    f.openGraph({R, P});
    // Raised so that element 7 has a flag to clear on the picked axis.
    f.doc().axes[2].PolarDirArrowShown = core::kTrue;
    f.page().PickAxis = 2;
    f.page().PickedElement = static_cast<std::int16_t>(c.element);
    f.run("mnuDispc");
    EXPECT_EQ(f.doc().axes[2].*c.flag, core::kFalse);
    // Only the picked axis changes: the other keeps its shown titles, and its arrow flag was never
    // raised.
    EXPECT_EQ(f.doc().axes[1].*c.flag, c.element == 7 ? core::kFalse : core::kTrue);
    EXPECT_EQ(f.doc().GraphModified, core::kTrue);
  }
}

TEST(WindowCommands, VersionText) {
  // The number is read as hundredths: 252 gives 2.52 and 1000 gives 10.00.
  EXPECT_EQ(versionText(252), "Version 2.52");
  EXPECT_EQ(versionText(1000), "Version 10.00");
}

}  // namespace
}  // namespace lobirex::app
