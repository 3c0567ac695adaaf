// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_model.h"

#include <stdexcept>

namespace lobirex::app {

namespace {

// "Axis 1(&1)..." .. "Axis 9(&9)...", "Axis10(&0)..."
std::string axisCaption(int axis, bool ellipsis) {
  std::string text = axis < 10 ? "Axis " + std::to_string(axis) + "(&" + std::to_string(axis) + ")"
                               : std::string("Axis10(&0)");
  if (ellipsis) text += "...";
  return text;
}

}  // namespace

std::string menuArrayName(std::string_view array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

// Appends the item and records its position in m_index before the push, so the map always holds
// the item's vector index. emplace does not overwrite, so a repeated name would still resolve to
// the earlier item. No revision is counted here, so the built tree is revision 0.
void MenuModel::add(std::string_view parent, MenuKind kind, std::string name, std::string caption,
                    bool visible, bool enabled, bool inert) {
  MenuItem item;
  item.name = std::move(name);
  item.parent = std::string(parent);
  item.kind = kind;
  item.caption = std::move(caption);
  item.visible = visible;
  item.enabled = enabled;
  item.inert = inert;
  m_index.emplace(item.name, m_items.size());
  m_items.push_back(std::move(item));
}

MenuModel::MenuModel() {
  using K = MenuKind;
  // Only unnamed separators take a number, in the order they are built: the first sep("mnufile")
  // becomes "-sep1". Named ones such as "mnuFileBar4" skip the increment.
  int separators = 0;
  auto sep = [&](std::string_view parent, std::string name = {}, bool visible = true) {
    if (name.empty()) name = "-sep" + std::to_string(++separators);
    add(parent, K::Separator, std::move(name), {}, visible);
  };

  add("", K::Submenu, "mnufile", "ﾌｧｲﾙ(&F)");
  add("mnufile", K::Command, "mnuFileNew", "新規ｸﾞﾗﾌの作成(&N)...");
  add("mnufile", K::Command, "mnuFileOpen", "ｸﾞﾗﾌを開く(&O)...");
  add("mnufile", K::Command, "mnuFileOsave", "ｸﾞﾗﾌの上書き保存(&W)");
  add("mnufile", K::Command, "mnuFileNsave", "ｸﾞﾗﾌの名前を付けて保存(&S)...");
  sep("mnufile");
  add("mnufile", K::Command, "mnuclip", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力(&C)");
  add("mnufile", K::Submenu, "mnuExport", "ｴｷｽﾎﾟｰﾄ(&X)");
  // Hidden and disabled, and without a command: it only stands in the menu.
  add("mnuExport", K::Command, "mnuEMF", "拡張ﾒﾀﾌｧｲﾙ形式(&E)", false, false, true);
  add("mnuExport", K::Command, "mnuWMF", "Windowsﾒﾀﾌｧｲﾙ出力(&W)");
  sep("mnufile");
  add("mnufile", K::Command, "mnuPrint", "印刷(＆P）");
  add("mnufile", K::Command, "mnuPrintSetup", "ﾌﾟﾘﾝﾀ設定(&c)");
  add("mnufile", K::Command, "mnuPreview", "ﾌﾟﾚﾋﾞｭｰ(&V)");
  // Hidden until showRecentFiles is given at least one path.
  sep("mnufile", "mnuFileBar4", false);
  // Ten hidden entries with empty captions; showRecentFiles sets which are visible and what they
  // say.
  for (int i = 0; i < kRecentMenuEntries; ++i) {
    add("mnufile", K::Command, menuArrayName("mnufilelist", i), {}, false);
  }
  sep("mnufile");
  add("mnufile", K::Command, "mnuEnd", "終了(&E)");

  add("", K::Submenu, "mnuAxis", "座標軸(&A)");
  // Only axis 1's entry is visible at design time; showAxisEntries later follows the document's
  // axis count.
  for (int i = 0; i < 10; ++i) {
    add("mnuAxis", K::Command, menuArrayName("mnuAxisNo", i), axisCaption(i + 1, true), i == 0);
  }
  sep("mnuAxis");
  add("mnuAxis", K::Command, "mnuAxAdd", "新規座標軸の追加(&A)...");
  add("mnuAxis", K::Command, "mnuAxcopy", "座標軸のｺﾋﾟｰ(&C)...");
  add("mnuAxis", K::Submenu, "mnuAxdel", "座標軸の削除(&D)");
  for (int i = 0; i < 10; ++i) {
    add("mnuAxdel", K::Command, menuArrayName("mnuAxDelNo", i), axisCaption(i + 1, true), i == 0);
  }
  sep("mnuAxis");
  add("mnuAxis", K::Submenu, "mnuCurax", "ｶﾚﾝﾄ座標軸の設定(&S)");
  for (int i = 0; i < 10; ++i) {
    add("mnuCurax", K::Command, menuArrayName("mnuAxCurNo", i), axisCaption(i + 1, false), i == 0);
  }
  // Entry 10 lies outside the 0..9 range that showAxisEntries walks, so it stays visible.
  // checkCurrentAxis marks it for "no current axis".
  add("mnuCurax", K::Command, menuArrayName("mnuAxCurNo", 10), "なし(&N)");
  add("mnuAxis", K::Command, "mnuCurdisp", "ｶﾚﾝﾄ座標軸のみの表示(&O)");
  sep("mnuAxis");
  add("mnuAxis", K::Command, "mnuDefAxisSet", "ﾃﾞﾌｫﾙﾄ座標軸ﾊﾟﾗﾒｰﾀ設定(&D)");

  add("", K::Submenu, "mnuTitle", "ﾀｲﾄﾙ(&T)");
  for (int i = 0; i < 10; ++i) {
    add("mnuTitle", K::Command, menuArrayName("mnuTitleNo", i), axisCaption(i + 1, true), i == 0);
  }
  add("", K::Command, "mnuData", "ﾃﾞｰﾀ(&D)");
  add("", K::Command, "mnuScatter", "系列(&S)");
  add("", K::Submenu, "mnuExpl", "凡例(&H)");
  for (int i = 0; i < 10; ++i) {
    add("mnuExpl", K::Command, menuArrayName("mnuExplNo", i), axisCaption(i + 1, false), i == 0);
  }
  add("", K::Command, "mnuSpcl", "規格線(&L)");

  add("", K::Submenu, "mnuDraw", "描画(&W)");
  add("mnuDraw", K::Command, "mnuDline", "直線(矢印なし)(&L)");
  add("mnuDraw", K::Command, "mnuDsarrow", "直線(片矢印)(&S)");
  add("mnuDraw", K::Command, "mnuDwarrow", "直線(両矢印)(&W)");
  add("mnuDraw", K::Command, "mnuDrect", "長方形(&R)");
  add("mnuDraw", K::Command, "mnuDellip", "楕円(&E)");
  add("mnuDraw", K::Command, "mnuDtext", "文字列(&T)");
  sep("mnuDraw");
  add("mnuDraw", K::Command, "mnuDefDraw", "ﾃﾞﾌｫﾙﾄ描画設定(&D)");

  add("", K::Submenu, "mnuDisplay", "表示(&V)");
  // Caption i belongs to mnuDisplayNo(i), the same index that checkZoomEntry and the View commands
  // use.
  static const char* const kZoomCaptions[kZoomEntries] = {
      "ｸﾞﾗﾌ全体(&0)", "用紙全体(&1)", "25%(&2)",  "50%(&3)",  "75%(&4)",
      "100%(&5)",     "150%(&6)",     "200%(&7)", "400%(&8)", "N%(&9)"};
  for (int i = 0; i < kZoomEntries; ++i) {
    add("mnuDisplay", K::Command, menuArrayName("mnuDisplayNo", i), kZoomCaptions[i]);
  }
  // Shown only while the menu is the page's popup.
  sep("mnuDisplay", "mnuDisplayBar", false);
  add("mnuDisplay", K::Command, "mnuAtitlDisp", "全ﾀｲﾄﾙ表示(&A)", false);

  add("", K::Submenu, "mnuHelp", "ﾍﾙﾌﾟ(&P)");
  add("mnuHelp", K::Command, "mnuAPHelp", "Lobirexのﾍﾙﾌﾟ(&H)");
  add("mnuHelp", K::Command, "mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報(&V)");

  // Popup menus of the page editor: never shown in the menu bar.
  add("", K::Submenu, "mnuFigm", "図形操作(&M)", false);
  add("mnuFigm", K::Command, "mnuFigDel", "削除(&D)");
  add("mnuFigm", K::Command, "mnuFigCopy", "ｺﾋﾟｰ(&C)");
  add("mnuFigm", K::Command, "mnuSetLine", "ﾗｲﾝ設定(&S)");
  add("mnuFigm", K::Command, "mnuSetFill", "ﾍﾟｲﾝﾄ設定（&P)");
  add("mnuFigm", K::Command, "mnuTextEdit", "ﾃｷｽﾄ編集(&T)");
  add("mnuFigm", K::Command, "mnuSetFont", "ﾌｫﾝﾄ設定(&F)");
  add("mnuFigm", K::Command, "mnuSetArhead", "矢じり設定(&H)");
  add("", K::Submenu, "mnuAxpm", "座標軸操作(&A)", false);
  add("mnuAxpm", K::Command, "mnuaxpEdit", "編集(&E)");
  add("mnuAxpm", K::Command, "mnuDispc", "非表示(&C)");
  add("", K::Submenu, "mnuAxnumch", "目盛り文字(&C)", false);
  add("mnuAxnumch", K::Command, "mnuAxnumEdit", "目盛り文字編集(&N)");
  add("mnuAxnumch", K::Command, "mnuSetFontN", "ﾌｫﾝﾄ設定(&F)");
  add("", K::Submenu, "mnuAxisSetP", "座標軸設定(&Z)", false);
  add("mnuAxisSetP", K::Command, "mnuAxisSet", "座標軸設定(&Z)");
  add("mnuAxisSetP", K::Command, "mnuAxCopyP", "座標軸のコピー(&C)");
  add("mnuAxisSetP", K::Command, "mnuAxdelP", "座標軸の削除(&D)");
}

bool MenuModel::has(std::string_view name) const {
  return m_index.find(name) != m_index.end();
}

// The lookup that every getter and setter goes through. An unknown name throws here instead of
// returning a default item.
const MenuItem& MenuModel::item(std::string_view name) const {
  const auto it = m_index.find(name);
  if (it == m_index.end()) throw std::out_of_range("no menu item " + std::string(name));
  return m_items[it->second];
}

MenuItem& MenuModel::mutableItem(std::string_view name) {
  // Reuses the const lookup and its out_of_range for the setters. The const_cast only removes the
  // const that the static_cast added to this non-const model.
  return const_cast<MenuItem&>(static_cast<const MenuModel&>(*this).item(name));
}

void MenuModel::setVisible(std::string_view name, bool on) {
  auto& it = mutableItem(name);
  // m_revision grows only on a real change: setting an item to the value it already holds leaves
  // the window's mirror untouched.
  if (it.visible != on) ++m_revision;
  it.visible = on;
}

void MenuModel::setEnabled(std::string_view name, bool on) {
  auto& it = mutableItem(name);
  if (it.enabled != on) ++m_revision;
  it.enabled = on;
}

void MenuModel::setChecked(std::string_view name, bool on) {
  auto& it = mutableItem(name);
  if (it.checked != on) ++m_revision;
  it.checked = on;
}

void MenuModel::setCaption(std::string_view name, std::string caption) {
  auto& it = mutableItem(name);
  // Compares before moving, since after the move `caption` no longer holds the new text.
  if (it.caption != caption) ++m_revision;
  it.caption = std::move(caption);
}

const std::vector<ToolButton>& MenuModel::toolButtons() {
  // A function-local static, built once on first use and shared by every call. Its order is the
  // toolbar's order.
  static const std::vector<ToolButton> kButtons = {
      {"tblFileNew", "新規グラフの作成", "mnuFileNew"},
      {"tblFileOpen", "グラフのオープン", "mnuFileOpen"},
      {"tblFileOsave", "グラフの上書き保存", "mnuFileOsave"},
      {"tblClip", "クリップボードへ", "mnuclip"},
      {"tblPrint", "印刷", "mnuPrint"},
      {"tblPreview", "プレビュー", "mnuPreview"},
      {"tblDline", "直線（矢印無し)の挿入", "mnuDline"},
      {"tblDsarrow", "直線(片矢印)の挿入", "mnuDsarrow"},
      {"tblDwarrow", "直線(両矢印)の挿入", "mnuDwarrow"},
      {"tblDrect", "長方形の挿入", "mnuDrect"},
      {"tblDellip", "楕円の挿入", "mnuDellip"},
      {"tblDtext", "文字列の挿入", "mnuDtext"},
  };
  return kButtons;
}

namespace {

// The document menus that an open graph enables and the empty document disables.
constexpr std::string_view kGraphMenus[] = {
    "mnuFileNsave", "mnuclip",    "mnuExport", "mnuPrint", "mnuPreview", "mnuAxis", "mnuTitle",
    "mnuData",      "mnuScatter", "mnuExpl",   "mnuSpcl",  "mnuDisplay", "mnuDraw"};

}  // namespace

// Print set-up, help, the recent-file entries and the File submenu itself are left as they are.
// setToolbarVisible and setScrollBarsVisible do not count a revision, so only the enabled changes
// above move m_revision.
void setEmptyDocumentMenus(MenuModel& menus) {
  menus.setEnabled("mnuFileNew", true);
  menus.setEnabled("mnuFileOpen", true);
  menus.setEnabled("mnuEnd", true);
  menus.setEnabled("mnuFileOsave", false);
  for (auto name : kGraphMenus) menus.setEnabled(name, false);
  menus.setToolbarVisible(false);
  menus.setScrollBarsVisible(false);
}

void showAxisEntries(MenuModel& menus, int axisCount) {
  // The count is clamped to 0..10: 12 gives 10, -1 gives 0. With 3, entries 0..2 of all five
  // arrays are shown and 3..9 hidden.
  const int count = axisCount < 0 ? 0 : (axisCount > 10 ? 10 : axisCount);
  for (auto array : kAxisMenuArrays) {
    for (int i = 0; i < 10; ++i) menus.setVisible(menuArrayName(array, i), i < count);
  }
}

void checkCurrentAxis(MenuModel& menus, int currentAxis) {
  // Axis 3 checks entry 2. Zero, 11 or any other value outside 1..10 checks entry 10, "なし", so
  // exactly one of the eleven entries is checked.
  const int entry = currentAxis >= 1 && currentAxis <= 10 ? currentAxis - 1 : 10;
  for (int i = 0; i <= 10; ++i) menus.setChecked(menuArrayName("mnuAxCurNo", i), i == entry);
}

void checkZoomEntry(MenuModel& menus, int index) {
  // An index outside 0..9 leaves every zoom entry unchecked.
  for (int i = 0; i < kZoomEntries; ++i) {
    menus.setChecked(menuArrayName("mnuDisplayNo", i), i == index);
  }
}

void setOpenGraphMenus(MenuModel& menus, bool nativeFile, int axisCount, int currentAxis) {
  menus.setChecked("mnuCurdisp", false);
  // Saving over the file is enabled only for a native file, while Save As comes in with
  // kGraphMenus.
  menus.setEnabled("mnuFileOsave", nativeFile);
  for (auto name : kGraphMenus) menus.setEnabled(name, true);
  // mnuAxcopy and mnuAxdel are not in kGraphMenus, so they are enabled here by name.
  menus.setEnabled("mnuAxcopy", true);
  menus.setEnabled("mnuAxdel", true);
  // An opened graph starts at whole-graph zoom (entry 0); the caller's view must match this mark.
  checkZoomEntry(menus, 0);
  showAxisEntries(menus, axisCount);
  checkCurrentAxis(menus, currentAxis);
  menus.setToolbarVisible(true);
  menus.setScrollBarsVisible(true);
}

void showRecentFiles(MenuModel& menus, const std::vector<std::string>& paths) {
  // The separator shows only when there is at least one path.
  menus.setVisible("mnuFileBar4", !paths.empty());
  for (int i = 0; i < kRecentMenuEntries; ++i) {
    // Paths beyond the tenth are not shown: with 12 paths, entries 0..9 show paths[0..9].
    const bool used = i < static_cast<int>(paths.size());
    menus.setVisible(menuArrayName("mnufilelist", i), used);
    // A hidden entry keeps its old caption; only the entries shown get new text.
    if (used) menus.setCaption(menuArrayName("mnufilelist", i), paths[static_cast<std::size_t>(i)]);
  }
}

}  // namespace lobirex::app
