// SPDX-License-Identifier: GPL-3.0-or-later
// The list commands of the data window, widget-free: Copy, Cut, Insert, Delete and Move of
// whole traces. They change the store, keep the grid's trace rows in step with it (the row
// texts move with their traces, they are not rebuilt) and reach the grid, the menu items and
// the move dialog through TraceListPort.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/analysis_commands.h"
#include "data/trace_store.h"
#include "platform/ui/message_service.h"

namespace lobirex::data {

// The texts of grid columns 1..5 of one trace row (file name as shown, Ica, Icr, Delta.a,
// Delta.r).
using RowTexts = std::array<std::string, 5>;

// The one-trace buffer shared by Copy, Cut and Insert.
struct TraceCopyBuffer {
  bool full = false;
  HeldTrace trace;
  RowTexts CopyRowText;
};

// The data window as the list commands use it.
class TraceListPort {
 public:
  virtual ~TraceListPort() = default;
  virtual RowTexts rowTexts(int row) const = 0;
  virtual void setRowTexts(int row, const RowTexts& texts) = 0;
  // The current cell goes to row r, column 0 and the selection covers row r only.
  virtual void selectRow(int row) = 0;
  virtual void setItemEnabled(std::string_view item, bool enabled) = 0;
  // frmDmove for trace k of `count`; the destination after OK, nullopt after Cancel.
  virtual std::optional<int> askMoveDestination(int k, int count) = 0;
};

// The delete question and the move refusal.
std::string deleteQuestion(int first, int last, bool range);
inline constexpr std::string_view kMoveOneTraceText = "ﾃﾞｰﾀ数が1個なので移動できません";
inline constexpr std::string_view kMoveErrorTitle = "ｺﾏﾝﾄﾞ選択ｴﾗｰ";
// The label of frmDmove for trace k.
std::string moveLabel(int k);

class TraceListCommands {
 public:
  TraceListCommands(core::TraceTable& table, core::DialogFlags& flags, ui::MessageService& messages,
                    TraceListPort& grid);

  // mnuDataCopy2 / mnuDataCut on the first selected row.
  void copy(int firstSelected);
  void cut(int firstSelected);
  // mnuDataIns on the current row; refused at the trace and point limits.
  void insert(int currentRow);
  // mnuDataDel, mnuDataDel2, the Delete key.
  void remove(const GridSelection& selection);
  // mnuDmove, mnuDataMove on the current row.
  void move(int currentRow);

  // Closing the window empties the buffer.
  void clearBuffer();
  const TraceCopyBuffer& buffer() const { return m_buffer; }

 private:
  void removeRows(int first, int last, bool ask, bool range);
  void settleOn(int row);

  core::TraceTable& m_table;
  core::DialogFlags& m_flags;
  ui::MessageService& m_messages;
  TraceListPort& m_grid;
  TraceCopyBuffer m_buffer;
};

}  // namespace lobirex::data
