// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/line_table.h"

#include <algorithm>
#include <optional>

#include "core/kinds.h"
#include "core/limits.h"
#include "core/name_tables.h"

namespace lobirex::limitlines {
namespace {

// Line numbers index specLines directly. Callers keep k within the table's slots.
core::SpecLine& at(core::LimitLineTable& table, int k) {
  return table.specLines[static_cast<std::size_t>(k)];
}

const core::SpecLine& at(const core::LimitLineTable& table, int k) {
  return table.specLines[static_cast<std::size_t>(k)];
}

bool full(const core::LimitLineTable& table) {
  return table.SpecLineCount >= core::kMaxLimitLines;
}

}  // namespace

// The header texts of columns 0..10, paired index by index with kWidthShares.
const std::array<std::string_view, 11> kHeaderTexts = {
    "NO",   "関数", "開始角度(X1)", "終了角度(X2)", "定数ａ(Y1)", "定数ｂ(Y2)",
    "連続", "表示", "ﾗｲﾝ設定",      "Delta.a",      "Delta.r"};
const std::array<int, 11> kWidthShares = {3, 5, 7, 7, 7, 7, 4, 4, 5, 5, 5};

bool holdsLine(const core::LimitLineTable& table, int row) {
  return row >= 1 && row <= table.SpecLineCount;
}

int appendLine(core::LimitLineTable& table, const SpcinValues& values) {
  if (full(table)) return 0;
  // The count is raised first, and the new last number is the slot filled. apply leaves
  // SpecLineOnAxis alone, so the slot's earlier axis flags carry over.
  const int n = ++table.SpecLineCount;
  core::SpecLine& line = at(table, n);
  values.apply(line);
  line.SpecLineDeltaA = 0.0f;
  line.SpecLineDeltaR = 0.0f;
  return n;
}

bool changeLine(core::LimitLineTable& table, int row, const SpcinValues& values) {
  if (!holdsLine(table, row)) return false;
  values.apply(at(table, row));
  return true;
}

DeleteRange deleteRange(const core::LimitLineTable& table, int row, int selFirst, int selLast,
                        bool rangeMode) {
  // Without range mode the selection is ignored. In range mode each end is lowered to the count,
  // so a selection of 3..60 in 10 lines gives 3..10. A low first is raised to 1 by removeLines.
  if (!rangeMode) return {row, row, false};
  const int count = table.SpecLineCount;
  return {std::min(selFirst, count), std::min(selLast, count), true};
}

std::string deleteQuestion(const DeleteRange& range) {
  std::string lines = std::to_string(range.first);
  if (range.range) lines += "～" + std::to_string(range.last);
  return "規格線 No." + lines + " を、削除してよろしいですか。";
}

int removeLines(core::LimitLineTable& table, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(table.SpecLineCount));
  if (first > last) return 0;
  const int removed = last - first + 1;
  const int count = table.SpecLineCount;
  for (int k = first; k + removed <= count; ++k) at(table, k) = at(table, k + removed);
  table.SpecLineCount = static_cast<std::int16_t>(count - removed);
  return removed;
}

bool moveLine(core::LimitLineTable& table, int source, int destination) {
  // Both numbers must hold lines, so the move never changes the count.
  if (source == destination || !holdsLine(table, source) || !holdsLine(table, destination))
    return false;
  const core::SpecLine moved = at(table, source);
  if (source < destination) {
    for (int k = source; k < destination; ++k) at(table, k) = at(table, k + 1);
  } else {
    // When moving upward, the lines from the destination to source - 1 shift up one slot.
    for (int k = source; k > destination; --k) at(table, k) = at(table, k - 1);
  }
  at(table, destination) = moved;
  return true;
}

bool copyLine(const core::LimitLineTable& table, int row, SpecCopyBuffer& buffer) {
  if (!holdsLine(table, row)) return false;
  buffer.line = at(table, row);
  buffer.SpecCopyBufferFull = true;
  return true;
}

bool cutLine(core::LimitLineTable& table, int row, SpecCopyBuffer& buffer) {
  // The buffer is filled before the removal, so a failed copy removes nothing.
  if (!copyLine(table, row, buffer)) return false;
  removeLines(table, row, row);
  return true;
}

int insertLine(core::LimitLineTable& table, int row, const SpecCopyBuffer& buffer) {
  // The table is not full here, so slot count + 1 exists for the shift. For a row below the last
  // line the target is count + 1 and the loop does not run.
  if (!buffer.SpecCopyBufferFull || full(table)) return 0;
  const int count = table.SpecLineCount;
  const int target = holdsLine(table, row) ? row : count + 1;
  for (int k = count; k >= target; --k) at(table, k + 1) = at(table, k);
  at(table, target) = buffer.line;
  table.SpecLineCount = static_cast<std::int16_t>(count + 1);
  return target;
}

int pasteLine(core::LimitLineTable& table, int row, const SpecCopyBuffer& buffer) {
  if (!buffer.SpecCopyBufferFull) return 0;
  int target = row;
  float deltaA = 0.0f;
  float deltaR = 0.0f;
  // When overwriting an existing line, the offsets the row already has are kept.
  if (holdsLine(table, row)) {
    deltaA = at(table, row).SpecLineDeltaA;
    deltaR = at(table, row).SpecLineDeltaR;
  } else {
    // An appended line starts without offsets: what its slot last held would shift the
    // line by amounts the grid does not show.
    if (full(table)) return 0;
    target = ++table.SpecLineCount;
  }
  core::SpecLine& line = at(table, target);
  line = buffer.line;
  line.SpecLineDeltaA = deltaA;
  line.SpecLineDeltaR = deltaR;
  return target;
}

std::string offsetText(float value) {
  std::string s = core::FormatDecimals(value, 3);
  while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::array<std::string, 10> lineCells(const core::SpecLine& line) {
  // A damaged file's unknown function reads as the two-point line the dialog would make of it.
  std::string kind;
  switch (core::limitLineFuncOf(line.SpecLineFunc).value_or(core::LimitLineFunc::TwoPoint)) {
    case core::LimitLineFunc::Linear:
      kind = "１次";
      break;
    case core::LimitLineFunc::Quadratic:
      kind = "２次";
      break;
    case core::LimitLineFunc::Log:
      kind = "対数";
      break;
    case core::LimitLineFunc::TwoPoint:
      kind = "端点";
      break;
  }
  // Only a stored 1 shows as ON; any other value shows OFF.
  const auto onOff = [](std::int16_t flag) { return std::string(flag == 1 ? "ON" : "OFF"); };
  return {kind,
          core::FormatDecimals(line.SpecLineX1, 3),
          core::FormatDecimals(line.SpecLineX2, 3),
          core::FormatDecimals(line.SpecLineA, 3),
          core::FormatDecimals(line.SpecLineB, 3),
          onOff(line.SpecLineCont),
          onOff(line.SpecLineShown),
          std::to_string(line.SpecLineSetNo),
          offsetText(line.SpecLineDeltaA),
          offsetText(line.SpecLineDeltaR)};
}

}  // namespace lobirex::limitlines
