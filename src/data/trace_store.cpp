// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_store.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "core/limits.h"
#include "core/trace_table.h"

namespace lobirex::data {

namespace {

// Converts a pool or record index to a vector index without any range check.
std::size_t idx(std::int64_t i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

ui::MessageRequest inputMessage(std::string_view text, std::string_view title) {
  ui::MessageRequest r;
  r.text = std::string(text);
  r.title = std::string(title);
  r.icon = ui::MsgIcon::None;
  r.buttons = ui::MsgButtons::Ok;
  return r;
}

void showBadDataFile(ui::MessageService& messages) {
  messages.show(inputMessage(kBadDataFileText, kInputErrorTitle));
}

bool validate(const core::TraceTable& table) {
  return core::validTraceTable(table);
}

// The work buffers are 1-based (element 0 unused), while the pools are addressed directly by
// TraceStart.
void CopyTraceToWork(const core::TraceTable& table, core::WorkBuffers& work, int k) {
  const core::TraceRecord& t = table.traces[idx(k)];
  const auto first = table.PoolAngle.begin() + t.TraceStart;
  std::copy_n(first, t.TracePoints, work.WorkAngle.begin() + 1);
  std::copy_n(table.PoolAmp.begin() + t.TraceStart, t.TracePoints, work.WorkAmp.begin() + 1);
  work.WorkCount = t.TracePoints;
}

bool CheckTraceLimit(const core::TraceTable& table, ui::MessageService& messages) {
  if (table.TraceCount < core::kMaxTraces) return true;
  messages.show(inputMessage("ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。",
                             kInputErrorTitle));
  return false;
}

// PoolNext is one past the last point, so PoolNext - 1 points are held. The sum is formed in 64
// bits so a large n cannot wrap, and a total exactly at kMaxPoolPoints still fits.
bool CheckPointTotal(const core::TraceTable& table, std::int32_t n, ui::MessageService& messages) {
  if (static_cast<std::int64_t>(table.PoolNext) - 1 + n <= core::kMaxPoolPoints) return true;
  messages.show(
      inputMessage("ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、1000000を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。",
                   kInputErrorTitle));
  return false;
}

// A zero-point trace is refused only while the pools are empty (PoolNext 1); once any points are
// held it is accepted.
bool checkEmptyTrace(const core::TraceTable& table, std::int32_t n, ui::MessageService& messages) {
  if (n > 0 || table.PoolNext > 1) return true;
  showBadDataFile(messages);
  return false;
}

void AppendTraceFromWork(core::TraceTable& table, const core::WorkBuffers& work,
                         core::DialogFlags& flags, const std::string& path, std::int16_t angleCol,
                         std::int16_t ampCol) {
  assert(table.TraceCount < core::kMaxTraces);
  flags.DataDialogChanged = core::kTrue;
  const std::int32_t n = work.WorkCount;
  // The new trace starts at PoolNext. The pools are then sized to exactly the new PoolNext, which
  // also drops any tail that removeTraces left behind, and the record goes to traces[TraceCount]
  // after the count is raised, keeping records 1-based.
  const std::int32_t start = table.PoolNext;
  table.PoolNext += n;
  table.TraceCount = static_cast<std::int16_t>(table.TraceCount + 1);
  table.PoolAngle.resize(idx(table.PoolNext));
  table.PoolAmp.resize(idx(table.PoolNext));
  core::TraceRecord& t = table.traces[idx(table.TraceCount)];
  t.TraceStart = start;
  t.TracePoints = n;
  t.TraceFile = path;
  t.TraceAngleOffset = 0.0f;
  t.TraceAmpOffset = 0.0f;
  std::copy_n(work.WorkAngle.begin() + 1, n, table.PoolAngle.begin() + start);
  std::copy_n(work.WorkAmp.begin() + 1, n, table.PoolAmp.begin() + start);
  t.TraceAngleCol = angleCol;
  t.TraceAmpCol = ampCol;
}

void replaceTracePoints(core::TraceTable& table, int k, std::span<const float> angle,
                        std::span<const float> amp) {
  assert(angle.size() == amp.size());
  core::TraceRecord& t = table.traces[idx(k)];
  const auto n = static_cast<std::int32_t>(angle.size());
  const std::int32_t delta = n - t.TracePoints;
  const std::int32_t oldEnd = t.TraceStart + t.TracePoints;  // first point of trace k + 1
  const std::int32_t oldNext = table.PoolNext;
  if (delta > 0) {
    // The pools only ever grow here; a shrinking trace leaves their size unchanged.
    table.PoolAngle.resize(std::max(table.PoolAngle.size(), idx(oldNext + delta)));
    table.PoolAmp.resize(std::max(table.PoolAmp.size(), idx(oldNext + delta)));
  }
  // The later traces keep their order; move_backward when they go up, so nothing is
  // overwritten before it is moved.
  for (auto* pool : {&table.PoolAngle, &table.PoolAmp}) {
    auto from = pool->begin() + oldEnd;
    auto to = pool->begin() + oldNext;
    if (delta > 0) {
      std::move_backward(from, to, to + delta);
    } else if (delta < 0) {
      // A shift toward the front: std::move copies from the low end upward, which is correct for a
      // destination left of the source.
      std::move(from, to, from + delta);
    }
  }
  std::copy(angle.begin(), angle.end(), table.PoolAngle.begin() + t.TraceStart);
  std::copy(amp.begin(), amp.end(), table.PoolAmp.begin() + t.TraceStart);
  t.TracePoints = n;
  for (int j = k + 1; j <= table.TraceCount; ++j) table.traces[idx(j)].TraceStart += delta;
  table.PoolNext += delta;
}

// The points are copied out of the pools, so the held trace is independent of later changes to the
// table.
HeldTrace holdTrace(const core::TraceTable& table, int k) {
  const core::TraceRecord& t = table.traces[idx(k)];
  HeldTrace h;
  h.TraceFile = t.TraceFile;
  h.TraceAngleOffset = t.TraceAngleOffset;
  h.TraceAmpOffset = t.TraceAmpOffset;
  h.TraceAngleCol = t.TraceAngleCol;
  h.TraceAmpCol = t.TraceAmpCol;
  const auto from = idx(t.TraceStart);
  const auto to = idx(t.TraceStart + t.TracePoints);
  h.angle.assign(table.PoolAngle.begin() + from, table.PoolAngle.begin() + to);
  h.amp.assign(table.PoolAmp.begin() + from, table.PoolAmp.begin() + to);
  return h;
}

void removeTraces(core::TraceTable& table, int first, int last) {
  assert(1 <= first && first <= last && last <= table.TraceCount);
  // For traces 2..3 at 11..30, n = 20 and the tail from 31 moves down to 11. Records are shifted
  // down by m with TraceStart reduced by n; records above the new TraceCount are not reset.
  const std::int32_t begin = table.traces[idx(first)].TraceStart;
  const std::int32_t end = table.traces[idx(last)].TraceStart + table.traces[idx(last)].TracePoints;
  const std::int32_t n = end - begin;
  const int m = last - first + 1;
  // One pass does what removing the traces one by one ends with.
  for (auto* pool : {&table.PoolAngle, &table.PoolAmp}) {
    std::move(pool->begin() + end, pool->begin() + table.PoolNext, pool->begin() + begin);
  }
  for (int j = first; j + m <= table.TraceCount; ++j) {
    table.traces[idx(j)] = std::move(table.traces[idx(j + m)]);
    table.traces[idx(j)].TraceStart -= n;
  }
  table.TraceCount = static_cast<std::int16_t>(table.TraceCount - m);
  table.PoolNext -= n;
}

void insertTrace(core::TraceTable& table, int k, const HeldTrace& trace) {
  assert(1 <= k && k <= table.TraceCount + 1 && table.TraceCount < core::kMaxTraces);
  const std::int32_t n = trace.points();
  // The new trace takes the start of the trace now at k, or PoolNext when appending.
  const std::int32_t start =
      k <= table.TraceCount ? table.traces[idx(k)].TraceStart : table.PoolNext;
  const std::int32_t oldNext = table.PoolNext;
  table.PoolNext += n;
  for (auto* pool : {&table.PoolAngle, &table.PoolAmp}) {
    pool->resize(std::max(pool->size(), idx(table.PoolNext)));
    // The points from start on move right by n; move_backward keeps the overlapping ranges from
    // overwriting points before they move.
    std::move_backward(pool->begin() + start, pool->begin() + oldNext, pool->begin() + oldNext + n);
  }
  // Records go from the top down so each is moved before its slot is reused. Record k is then
  // overwritten field by field.
  for (int j = table.TraceCount; j >= k; --j) {
    table.traces[idx(j + 1)] = std::move(table.traces[idx(j)]);
    table.traces[idx(j + 1)].TraceStart += n;
  }
  core::TraceRecord& t = table.traces[idx(k)];
  t.TraceStart = start;
  t.TracePoints = n;
  t.TraceFile = trace.TraceFile;
  t.TraceAngleOffset = trace.TraceAngleOffset;
  t.TraceAmpOffset = trace.TraceAmpOffset;
  t.TraceAngleCol = trace.TraceAngleCol;
  t.TraceAmpCol = trace.TraceAmpCol;
  std::copy(trace.angle.begin(), trace.angle.end(), table.PoolAngle.begin() + start);
  std::copy(trace.amp.begin(), trace.amp.end(), table.PoolAmp.begin() + start);
  table.TraceCount = static_cast<std::int16_t>(table.TraceCount + 1);
}

void MoveTrace(core::TraceTable& table, int k, int d) {
  assert(1 <= k && k <= table.TraceCount && 1 <= d && d <= table.TraceCount);
  if (k == d) return;
  const int lo = std::min(k, d);
  const int hi = std::max(k, d);
  // Example: trace 2 has 5 points at 6..10, trace 3 has 4 at 11..14 and trace 4 has 3 at 15..17.
  // Moving 2 to 4 gives begin 6, end 18 and pivot 11, so the points become those of 3, 4, 2, and
  // the records rotate the same way.
  const std::int32_t begin = table.traces[idx(lo)].TraceStart;
  const std::int32_t end = table.traces[idx(hi)].TraceStart + table.traces[idx(hi)].TracePoints;
  // The region lo..hi turns round in place: toward the back the moved trace's points go
  // behind the others, toward the front they go before them.
  const std::int32_t pivot =
      k < d ? table.traces[idx(k)].TraceStart + table.traces[idx(k)].TracePoints
            : table.traces[idx(k)].TraceStart;
  for (auto* pool : {&table.PoolAngle, &table.PoolAmp}) {
    std::rotate(pool->begin() + begin, pool->begin() + pivot, pool->begin() + end);
  }
  auto* records = table.traces.data();
  if (k < d) {
    std::rotate(records + k, records + k + 1, records + d + 1);
  } else {
    std::rotate(records + d, records + k, records + k + 1);
  }
  // The starts are recomputed from the new order; in the example above they become 6, 10 and 13.
  std::int32_t next = begin;
  for (int j = lo; j <= hi; ++j) {
    table.traces[idx(j)].TraceStart = next;
    next += table.traces[idx(j)].TracePoints;
  }
}

namespace {

// Adds d in single precision to every point of the trace in the given pool.
void addToPoints(std::vector<float>& pool, const core::TraceRecord& t, float d) {
  const auto first = pool.begin() + t.TraceStart;
  for (auto it = first; it != first + t.TracePoints; ++it) *it += d;
}

}  // namespace

// Only the difference from the stored total is added, so repeated calls do not stack: old 2.0, new
// 5.0 adds 3.0 and stores 5.0.
void applyAngleTotal(core::TraceTable& table, int k, float total) {
  core::TraceRecord& t = table.traces[idx(k)];
  addToPoints(table.PoolAngle, t, total - t.TraceAngleOffset);
  t.TraceAngleOffset = total;
}

void applyAmpTotal(core::TraceTable& table, int k, float total) {
  core::TraceRecord& t = table.traces[idx(k)];
  addToPoints(table.PoolAmp, t, total - t.TraceAmpOffset);
  t.TraceAmpOffset = total;
}

}  // namespace lobirex::data
