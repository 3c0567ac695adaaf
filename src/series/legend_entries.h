// SPDX-License-Identifier: GPL-3.0-or-later
// The legend window's logic without widgets: the entry operations over one axis' legend
// table, the enabling of the window's items, and the commands that tie them to the window's
// state, the shared flags and the deletion question. The window only moves what these
// decide into its grid and menus.
//
// Entries label series by place (entry k belongs to the k-th series drawn on the axis), so
// inserting, deleting and moving entries relabels the series behind them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/axis.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "platform/ui/message_service.h"

namespace lobirex::series {

inline constexpr int kLegendGridRows = 101;  // the header row and one row per entry place

// ---- Entry operations -------------------------------------------------------------------
// Places above LegendCount keep whatever they held; the operations never read them.

// Appends entry LegendCount + 1. False (nothing changed) when the axis holds 100 already.
bool appendLegendEntry(core::Axis& axis, const core::LegendEntry& entry);
// Replaces entry n (1..LegendCount); false for any other n.
bool changeLegendEntry(core::Axis& axis, int n, const core::LegendEntry& entry);
// Removes entries first..last (clamped to the entries), moving those behind them up.
void removeLegendEntries(core::Axis& axis, int first, int last);
// Inserts before entry n, moving n.. down one place; with 100 entries the last one drops
// out. An n beyond the entries appends instead.
void insertLegendEntry(core::Axis& axis, int n, const core::LegendEntry& entry);
// Replaces entry n; an n beyond the entries appends instead (nothing at 100 entries).
void pasteLegendEntry(core::Axis& axis, int n, const core::LegendEntry& entry);

// ---- Enabling -----------------------------------------------------------------------------

// The moments after which the window sets its items.
enum class LegendMoment {
  Activation,       // shown, or back from one of its dialogs
  SelectionChange,  // the user moved the current row or the selection
  Input,            // 入力 accepted: the new entry is the one selected row
  Removal,          // 削除 or 切り取り: one row is selected afterwards
  BufferFilled,     // 切り取り's removal done, or コピー
  Other,            // 変更, 挿入, 貼り付け, 表示ON/OFF: the selection stays
};

// The window's editing items; each menu item and its popup twin share a state.
struct LegendItems {
  bool add = true;      // mnuAdd, mnuPinp
  bool change = false;  // mnuChange, mnuPchange
  bool remove = false;  // mnuDel, mnuPdel
  bool cut = false;     // mnuPcut
  bool copy = false;    // mnuPcopy
  bool insert = false;  // mnuPins
  bool paste = false;   // mnuPpaste
  bool operator==(const LegendItems&) const = default;
};

// The items after `moment`, with `count` entries, `row` the current row, `multiSelect` the
// flag after the moment, and `bufferUsable` whether the copy buffer was usable before it.
// 入力 is off while the axis holds 100 entries; the buffer ends at every activation.
LegendItems legendItems(LegendMoment moment, int count, int row, std::int16_t multiSelect,
                        bool bufferUsable);

// ---- Commands -----------------------------------------------------------------------------

// What the window keeps for the whole run besides its widgets.
struct LegendWindowState {
  int LegendWindowRow = 1;  // the row the window selects when it becomes active
  core::LegendEntry LegendCopyBuffer;
  bool bufferUsable = false;  // 挿入 and 貼り付け may use the buffer
  std::int16_t ShiftOnPress = 0;
};

// What the window shows after a command: the current row, the selected rows and the items.
// The grid rows are always rewritten from the document.
struct LegendView {
  int row = 1;
  int first = 1;
  int last = 1;
  LegendItems items;
};

// The window's commands on the legend of axis flags.EditAxisIndex. Each command that
// changes something (and コピー and 表示ON/OFF, which may not) sets DataDialogChanged.
class LegendCommands {
 public:
  LegendCommands(core::Document& doc, core::DialogFlags& flags, LegendWindowState& state,
                 ui::MessageService& messages);

  core::Axis& axis();
  const LegendView& view() const { return m_view; }
  LegendWindowState& state() { return m_state; }

  // The window is shown or returns from one of its dialogs: the buffer ends and row
  // LegendWindowRow becomes the one selected row.
  void activate();
  // Any mouse press in the grid: whether Shift was held.
  void mousePressed(bool shift);
  // The user changed the selection to rows first..last with `row` current. Without Shift at
  // the last press the selection is cut back to the current row, the row of the press. With
  // Shift the row current before the range stays current (brought into the range).
  void selectionChanged(int row, int first, int last);

  // 入力: call after the entry dialog closed (it appended the entry on OK).
  void inputDone(bool accepted);
  // 変更: names the entry for the change dialog; call changeDone after it closed.
  void changeBegin();
  void changeDone(bool accepted);
  // 削除: asks, then removes the selected entries. Without an entry at the current row it
  // does nothing.
  void remove();
  void cut();
  void copy();
  // 挿入 and 貼り付け: refused with the input-error box, changing nothing, when the axis'
  // record would no longer fit the graph file.
  void insert();
  void paste();
  void setLegendShown(bool shown);
  // ﾌｫﾝﾄ, 枠, ﾗｲﾝ長, 出力位置: call after the dialog closed (the dialog stored its values;
  // for ﾌｫﾝﾄ the window stores them before calling).
  void dialogDone(bool accepted);
  // ﾒｲﾝｳｨﾝﾄﾞｳへ and the close box.
  void exit();

 private:
  int count();
  void afterRemoval(int n);
  void selectOne(int row, LegendMoment moment);
  bool fitsAfter(const core::Axis& changed);
  // 挿入 and 貼り付け: the buffer placed at the current row by `place`.
  void placeBuffer(void (*place)(core::Axis&, int, const core::LegendEntry&));
  void changed() { m_flags.DataDialogChanged = core::kTrue; }

  core::Document& m_doc;
  core::DialogFlags& m_flags;
  LegendWindowState& m_state;
  ui::MessageService& m_messages;
  LegendView m_view;
  int m_anchor = 1;  // the row a Shift range extends from
};

// The deletion question for entry `first`, or for entries first..last of a range of rows
// (both numbers, also when the range held one entry only).
ui::MessageRequest legendDeleteQuestion(int first, int last, bool range);

}  // namespace lobirex::series
