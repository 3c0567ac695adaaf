// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_store.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "core/limits.h"
#include "core/trace_table.h"

namespace lobirex::data {

namespace {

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

bool CheckPointTotal(const core::TraceTable& table, std::int32_t n, ui::MessageService& messages) {
  if (static_cast<std::int64_t>(table.PoolNext) - 1 + n <= core::kMaxPoolPoints) return true;
  messages.show(
      inputMessage("ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、1000000を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。",
                   kInputErrorTitle));
  return false;
}

bool CheckEmptyTrace(const core::TraceTable& table, std::int32_t n, ui::MessageService& messages) {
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

void ReplaceTracePoints(core::TraceTable& table, int k, std::span<const float> angle,
                        std::span<const float> amp) {
  assert(angle.size() == amp.size());
  core::TraceRecord& t = table.traces[idx(k)];
  const auto n = static_cast<std::int32_t>(angle.size());
  const std::int32_t delta = n - t.TracePoints;
  const std::int32_t oldEnd = t.TraceStart + t.TracePoints;  // first point of trace k + 1
  const std::int32_t oldNext = table.PoolNext;
  if (delta > 0) {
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
      std::move(from, to, from + delta);
    }
  }
  std::copy(angle.begin(), angle.end(), table.PoolAngle.begin() + t.TraceStart);
  std::copy(amp.begin(), amp.end(), table.PoolAmp.begin() + t.TraceStart);
  t.TracePoints = n;
  for (int j = k + 1; j <= table.TraceCount; ++j) table.traces[idx(j)].TraceStart += delta;
  table.PoolNext += delta;
}

}  // namespace lobirex::data
