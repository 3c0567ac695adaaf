// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus and toolbar as plain data: which items exist, their captions and
// whether each is visible, enabled and checked. The commands change this model; the Qt
// window mirrors it, so the menu invariants are tested without a screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::app {

enum class MenuKind { Submenu, Command, Separator };

struct MenuItem {
  std::string name;    // control name; array members as "mnuAxisNo(3)"
  std::string parent;  // empty for the menu bar
  MenuKind kind = MenuKind::Command;
  std::string caption;
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  // A command item that runs nothing: it only stands in its menu (mnuEMF, hidden and
  // disabled). Every other command item has a handler.
  bool inert = false;
};

// A toolbar button: its key, its tooltip and the menu item whose command it runs.
struct ToolButton {
  std::string key;
  std::string tooltip;
  std::string command;
};

// Name of element i of a menu array ("mnuAxisNo", 0 -> "mnuAxisNo(0)").
std::string menuArrayName(std::string_view array, int index);

class MenuModel {
 public:
  // The complete tree of the main window in its design state (before start-up runs).
  MenuModel();

  // Items in tree order (a parent before its children, siblings in menu order).
  const std::vector<MenuItem>& items() const { return m_items; }
  bool has(std::string_view name) const;
  // The item; throws std::out_of_range for a name the tree does not hold.
  const MenuItem& item(std::string_view name) const;

  void setVisible(std::string_view name, bool on);
  void setEnabled(std::string_view name, bool on);
  void setChecked(std::string_view name, bool on);
  void setCaption(std::string_view name, std::string caption);
  bool visible(std::string_view name) const { return item(name).visible; }
  bool enabled(std::string_view name) const { return item(name).enabled; }
  bool checked(std::string_view name) const { return item(name).checked; }

  // The toolbar and the two scroll bars are shown and hidden together with an open graph.
  bool toolbarVisible() const { return m_toolbarVisible; }
  void setToolbarVisible(bool on) { m_toolbarVisible = on; }
  bool scrollBarsVisible() const { return m_scrollBarsVisible; }
  void setScrollBarsVisible(bool on) { m_scrollBarsVisible = on; }

  // The twelve buttons of the toolbar, in order.
  static const std::vector<ToolButton>& toolButtons();

  // Counts the changes, so the window knows when to mirror the model again.
  std::uint64_t revision() const { return m_revision; }

 private:
  MenuItem& mutableItem(std::string_view name);
  void add(std::string_view parent, MenuKind kind, std::string name, std::string caption,
           bool visible = true, bool enabled = true, bool inert = false);

  std::vector<MenuItem> m_items;
  std::map<std::string, std::size_t, std::less<>> m_index;
  bool m_toolbarVisible = true;
  bool m_scrollBarsVisible = true;
  std::uint64_t m_revision = 0;
};

// The arrays of axis entries: item i stands for axis i + 1.
inline constexpr std::string_view kAxisMenuArrays[] = {"mnuAxisNo", "mnuAxDelNo", "mnuAxCurNo",
                                                       "mnuTitleNo", "mnuExplNo"};
inline constexpr int kZoomEntries = 10;  // mnuDisplayNo(0..9)
inline constexpr int kRecentMenuEntries = 10;

// The menus of an empty document: only New, Open, printer set-up, the recent files, End and
// help are usable; toolbar and scroll bars hidden.
void setEmptyDocumentMenus(MenuModel& menus);

// The menus of an open graph. `nativeFile` enables saving over it. The axis entries follow
// `axisCount` (held to 0..10) and exactly one current-axis entry is checked (`currentAxis`
// 1..10, or 11 and anything outside 1..10 for none). The zoom mark goes to whole graph.
void setOpenGraphMenus(MenuModel& menus, bool nativeFile, int axisCount, int currentAxis);

// Shows the entries of the axes 1..axisCount and hides the others (held to 0..10).
void showAxisEntries(MenuModel& menus, int axisCount);

// Moves the current-axis mark to `currentAxis` (1..10; 11 and anything else: none).
void checkCurrentAxis(MenuModel& menus, int currentAxis);

// Moves the zoom mark to entry `index` (0..9).
void checkZoomEntry(MenuModel& menus, int index);

// The recent-file entries: separator and entries 0..count-1 shown with the paths, the rest
// hidden. `paths` holds the entries in order (most recent first).
void showRecentFiles(MenuModel& menus, const std::vector<std::string>& paths);

}  // namespace lobirex::app
