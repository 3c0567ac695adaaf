// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_model.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "access_letters.h"

namespace lobirex::app {
namespace {

// Counts the checked entries among the first n of a menu array, naming each entry through
// menuArrayName, so a test can demand exactly one mark in the array.
int checkedCount(const MenuModel& m, std::string_view array, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i) count += m.checked(menuArrayName(array, i)) ? 1 : 0;
  return count;
}

// Captions are compared as stored, full-width and half-width characters included. The tenth axis
// entry takes the access letter 0, and mnuAxCurNo has an eleventh entry at index 10. Only the
// first axis entry is visible before a graph is opened.
TEST(MenuModel, TreeHoldsTheCaptionsAsWritten) {
  MenuModel m;
  EXPECT_EQ(m.item("mnuPrint").caption, "印刷(＆P）");
  EXPECT_EQ(m.item("mnuAxisNo(9)").caption, "Axis10(&0)...");
  EXPECT_EQ(m.item("mnuAxCurNo(0)").caption, "Axis 1(&1)");
  EXPECT_EQ(m.item("mnuAxCurNo(10)").caption, "なし(&N)");
  EXPECT_EQ(m.item("mnuDisplayNo(9)").caption, "N%(&9)");
  EXPECT_EQ(m.item("mnuAxDelNo(3)").parent, "mnuAxdel");
  EXPECT_FALSE(m.visible("mnuEMF"));
  EXPECT_FALSE(m.visible("mnuAtitlDisp"));
  EXPECT_FALSE(m.visible("mnuFigm"));
  EXPECT_TRUE(m.visible("mnuAxisNo(0)"));
  EXPECT_FALSE(m.visible("mnuAxisNo(1)"));
  // An unknown name throws std::out_of_range; no default item is returned.
  EXPECT_THROW((void)m.item("mnuNothing"), std::out_of_range);
  ASSERT_EQ(MenuModel::toolButtons().size(), 12u);
  EXPECT_EQ(MenuModel::toolButtons()[6].tooltip, "直線（矢印無し)の挿入");
  // Each of the twelve tool buttons must name an item the model holds; a failure reports the
  // button's key.
  for (const auto& b : MenuModel::toolButtons()) EXPECT_TRUE(m.has(b.command)) << b.key;
}

// Within each menu no two items a user can see share an access letter, except the known pairs
// of the File and the Axis menu. Every axis entry is shown and the View menu holds its popup
// item; the recent files are paths, shown as written, and the page's popups, hidden in the
// bar, are menus of their own.
TEST(MenuModel, NoTwoVisibleItemsOfAMenuShareAnAccessLetter) {
  MenuModel m;
  showAxisEntries(m, 10);
  m.setVisible("mnuAtitlDisp", true);
  std::map<std::string, std::vector<std::string>> menus;  // parent: the visible captions
  for (const MenuItem& item : m.items()) {
    if (item.kind == MenuKind::Separator || !item.visible) continue;
    // rfind with position 0 looks only at the start of the name, so this is a prefix test for the
    // recent-file entries.
    if (item.name.rfind("mnufilelist(", 0) == 0) continue;
    // Top-level items have an empty parent and are grouped together under "menu bar".
    menus[item.parent.empty() ? "menu bar" : item.parent].push_back(item.caption);
  }
  std::set<std::string> shared;
  for (const auto& [menu, captions] : menus) {
    for (const std::string& pair : testing::sharedAccessLetters(captions)) {
      shared.insert(menu + ": " + pair);
    }
  }
  // The set must equal the two known pairs exactly, so a new clash fails, and so does one that
  // disappears.
  EXPECT_EQ(shared, (std::set<std::string>{
                        "mnufile: ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力(&C) | ﾌﾟﾘﾝﾀ設定(&c)",
                        "mnuAxis: 座標軸の削除(&D) | ﾃﾞﾌｫﾙﾄ座標軸ﾊﾟﾗﾒｰﾀ設定(&D)",
                    }));
}

// With no document, only creating, opening, ending, printer setup and help stay enabled, and the
// toolbar and scroll bars are hidden.
TEST(MenuModel, EmptyDocumentMenus) {
  MenuModel m;
  setEmptyDocumentMenus(m);
  for (auto name : {"mnuFileNew", "mnuFileOpen", "mnuEnd", "mnuPrintSetup", "mnuHelp"}) {
    EXPECT_TRUE(m.enabled(name)) << name;
  }
  for (auto name :
       {"mnuFileOsave", "mnuFileNsave", "mnuclip", "mnuExport", "mnuPrint", "mnuPreview", "mnuAxis",
        "mnuTitle", "mnuData", "mnuScatter", "mnuExpl", "mnuSpcl", "mnuDisplay", "mnuDraw"}) {
    EXPECT_FALSE(m.enabled(name)) << name;
  }
  EXPECT_FALSE(m.toolbarVisible());
  EXPECT_FALSE(m.scrollBarsVisible());
}

// Each case is {axisCount, currentAxis, visibleEntries, checkedEntry}. Current axis 2 marks entry
// 1 and axis 10 marks entry 9. An axis of 11, 12, 0 or -1 marks entry 10, the last one. The
// visible count is clamped to 0..10, so -4 shows none and 15 shows ten.
TEST(MenuModel, OpenGraphMenusKeepOneCurrentAxisMarkForAnyFileValues) {
  struct Case {
    int axisCount, currentAxis, visibleEntries, checkedEntry;
  };
  const Case cases[] = {{3, 2, 3, 1},
                        {10, 10, 10, 9},
                        {2, 11, 2, 10},
                        // Values a damaged file could bring must not index past the arrays.
                        {-4, 0, 0, 10},
                        {15, 12, 10, 10},
                        {1, -1, 1, 10}};
  for (const auto& c : cases) {
    MenuModel m;
    setEmptyDocumentMenus(m);
    // mnuCurdisp is checked first so that the test shows setOpenGraphMenus clearing it.
    m.setChecked("mnuCurdisp", true);
    setOpenGraphMenus(m, false, c.axisCount, c.currentAxis);
    // Labels failures with axisCount*100+currentAxis, e.g. 302 for three axes with the second
    // current.
    SCOPED_TRACE(c.axisCount * 100 + c.currentAxis);
    // Every axis array shows exactly its first visibleEntries of ten entries.
    for (auto array : kAxisMenuArrays) {
      for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m.visible(menuArrayName(array, i)), i < c.visibleEntries);
    }
    EXPECT_EQ(checkedCount(m, "mnuAxCurNo", 11), 1);
    EXPECT_TRUE(m.checked(menuArrayName("mnuAxCurNo", c.checkedEntry)));
    EXPECT_EQ(checkedCount(m, "mnuDisplayNo", 10), 1);
    EXPECT_TRUE(m.checked("mnuDisplayNo(0)"));
    EXPECT_FALSE(m.checked("mnuCurdisp"));
    EXPECT_FALSE(m.enabled("mnuFileOsave"));
    EXPECT_TRUE(m.enabled("mnuDraw"));
    EXPECT_TRUE(m.toolbarVisible());
  }
}

// Entry i takes the i-th path as its caption, entries past the list are hidden, and the separator
// mnuFileBar4 shows only while the list is non-empty.
TEST(MenuModel, RecentEntriesFollowTheList) {
  MenuModel m;
  showRecentFiles(m, {"/a/x.lxc", "/b/y.lxc"});
  EXPECT_TRUE(m.visible("mnuFileBar4"));
  EXPECT_EQ(m.item("mnufilelist(1)").caption, "/b/y.lxc");
  EXPECT_TRUE(m.visible("mnufilelist(1)"));
  EXPECT_FALSE(m.visible("mnufilelist(2)"));
  showRecentFiles(m, {});
  EXPECT_FALSE(m.visible("mnuFileBar4"));
  EXPECT_FALSE(m.visible("mnufilelist(0)"));
}

}  // namespace
}  // namespace lobirex::app
