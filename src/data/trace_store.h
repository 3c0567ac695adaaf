// SPDX-License-Identifier: GPL-3.0-or-later
// The trace store: the operations that add, copy and replace traces in the document's
// TraceTable and the limit checks that guard them. The pools stay packed in trace order
// (trace k at TraceStart(k) .. TraceStart(k) + TracePoints(k) - 1, PoolNext one past the
// last point) through every operation here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "core/work_buffers.h"
#include "platform/ui/message_service.h"

namespace lobirex::data {

// Titles and texts of the input messages.
inline constexpr std::string_view kInputErrorTitle = "ﾃﾞｰﾀ入力ｴﾗｰ";
inline constexpr std::string_view kInputErrorTitleWide = "データ入力エラー";
inline constexpr std::string_view kBadDataFileText = "ﾃﾞｰﾀﾌｧｲﾙが不正です。";

// An OK box without an icon: every input message has this form.
ui::MessageRequest inputMessage(std::string_view text, std::string_view title);
// "ﾃﾞｰﾀﾌｧｲﾙが不正です。" titled "ﾃﾞｰﾀ入力ｴﾗｰ".
void showBadDataFile(ui::MessageService& messages);

// True when the table keeps the store's invariants (see core::validTraceTable).
bool validate(const core::TraceTable& table);

// WorkAngle/WorkAmp(1..n) = the points of trace k, WorkCount = n. k must be 1..TraceCount.
void CopyTraceToWork(const core::TraceTable& table, core::WorkBuffers& work, int k);

// False after the trace-limit message when 100 traces are held: the command ends.
bool CheckTraceLimit(const core::TraceTable& table, ui::MessageService& messages);

// False after the total-limit message when n more points would pass 1,000,000 in all.
bool CheckPointTotal(const core::TraceTable& table, std::int32_t n, ui::MessageService& messages);

// A trace of 0 points is taken only when the pools already hold points; otherwise false
// after the bad-file message.
bool checkEmptyTrace(const core::TraceTable& table, std::int32_t n, ui::MessageService& messages);

// Appends WorkAngle/WorkAmp(1..WorkCount) as the new last trace with both offsets 0 and
// sets DataDialogChanged. The caller has passed the three checks above.
void AppendTraceFromWork(core::TraceTable& table, const core::WorkBuffers& work,
                         core::DialogFlags& flags, const std::string& path, std::int16_t angleCol,
                         std::int16_t ampCol);

// Replaces the points of trace k (1..TraceCount) by `angle`/`amp` (same length, at most
// 36001) in place: later traces move up or down by the difference, their TraceStart with
// them, PoolNext follows. No other field of any trace changes. The caller has checked the
// total (old plus new points) against the pool limit.
void replaceTracePoints(core::TraceTable& table, int k, std::span<const float> angle,
                        std::span<const float> amp);

// One trace taken out of the table with its own copy of the points: the copy buffer of the
// list commands and the trace that Move holds aside. Owning the points keeps it unchanged by
// whatever uses the work buffers between a Copy and an Insert.
struct HeldTrace {
  std::string TraceFile;
  float TraceAngleOffset = 0.0f;
  float TraceAmpOffset = 0.0f;
  std::int16_t TraceAngleCol = 0;
  std::int16_t TraceAmpCol = 0;
  std::vector<float> angle;  // the points in pool order, offsets included
  std::vector<float> amp;

  std::int32_t points() const { return static_cast<std::int32_t>(angle.size()); }
};

// Trace k (1..TraceCount) as a held trace.
HeldTrace holdTrace(const core::TraceTable& table, int k);

// Removes the traces first..last (1 <= first <= last <= TraceCount): the later traces and
// their points move down, PoolNext follows; the storage keeps its size.
void removeTraces(core::TraceTable& table, int first, int last);

// Inserts `trace` as trace k (1..TraceCount + 1): the traces from k on and their points
// move up. The caller has checked the trace and point limits.
void insertTrace(core::TraceTable& table, int k, const HeldTrace& trace);

// Moves trace k to place d (both 1..TraceCount); the traces between shift by one place and
// the pools are rearranged in place in the new order.
void MoveTrace(core::TraceTable& table, int k, int d);

// Makes `total` the angle (amplitude) total of trace k: d = total - old total, rounded to
// single precision, is added to every x value (amplitude) of the trace.
void applyAngleTotal(core::TraceTable& table, int k, float total);
void applyAmpTotal(core::TraceTable& table, int k, float total);

}  // namespace lobirex::data
