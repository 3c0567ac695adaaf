// SPDX-License-Identifier: GPL-3.0-or-later
// The editing operations of the limit-line table, as plain functions over the document's
// lines: append, change, remove, move, and the one-line copy buffer. Each keeps the table
// whole: lines 1..SpecLineCount contiguous, never more than 50, a line moving with all its
// fields (offsets and axis flags included). Slots above the count keep what they held.
//
// A row is a line number of the window's grid; a row below the last line holds no line,
// and the operations that need a line do nothing there.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "limitlines/line_dialog_values.h"

namespace lobirex::limitlines {

// The one-line copy buffer of the window.
struct SpecCopyBuffer {
  core::SpecLine line;
  bool SpecCopyBufferFull = false;
};

bool holdsLine(const core::LimitLineTable& table, int row);

// Adds the dialog's line after the last: offsets 0, axis flags as its slot holds them.
// Returns its number, or 0 when the table already holds 50 lines.
int appendLine(core::LimitLineTable& table, const SpcinValues& values);
// Takes the dialog's values into line `row`; offsets and axis flags stay. False (and nothing
// changed) when the row holds no line.
bool changeLine(core::LimitLineTable& table, int row, const SpcinValues& values);

// The lines a deletion takes: the range lowered to the last line, or the single row.
struct DeleteRange {
  int first = 0;
  int last = 0;
  bool range = false;
};
DeleteRange deleteRange(const core::LimitLineTable& table, int row, int selFirst, int selLast,
                        bool rangeMode);
// "規格線 No.3 を、削除してよろしいですか。" or "規格線 No.3～5 を、削除してよろしいですか。"
std::string deleteQuestion(const DeleteRange& range);
inline constexpr std::string_view kDeleteTitle = "規格線削除";
// Removes lines first..last (those that exist); the later lines close up. Returns how many
// were removed.
int removeLines(core::LimitLineTable& table, int first, int last);

inline constexpr std::string_view kInputLimitText = "規格線は、50本までしか入力できません";
inline constexpr std::string_view kInputLimitTitle = "規格線入力ｴﾗｰ";
inline constexpr std::string_view kSingleLineMoveText = "規格線が1個なので移動できません";
inline constexpr std::string_view kSingleLineMoveTitle = "ｺﾏﾝﾄﾞ選択ｴﾗｰ";
// Moves line `source` to number `destination`; the others keep their order. False (and
// nothing changed) for the same number or a number that holds no line.
bool moveLine(core::LimitLineTable& table, int source, int destination);

// The buffer takes every field of line `row`. False when the row holds no line.
bool copyLine(const core::LimitLineTable& table, int row, SpecCopyBuffer& buffer);
// Copies line `row` into the buffer and removes it.
bool cutLine(core::LimitLineTable& table, int row, SpecCopyBuffer& buffer);
// Inserts the buffer's line, offsets and axis flags included, before line `row` (after the
// last line for a row below it). Returns the new line's number, or 0 when the buffer is
// empty or the table holds 50 lines.
int insertLine(core::LimitLineTable& table, int row, const SpecCopyBuffer& buffer);
// Overwrites line `row` with the buffer's line except its offsets, or appends it with
// offsets 0 for a row below the last line. Returns the target, or 0 when the buffer is
// empty or the table is full.
int pasteLine(core::LimitLineTable& table, int row, const SpecCopyBuffer& buffer);

// What a grid row shows of a line, columns 1..10.
std::array<std::string, 10> lineCells(const core::SpecLine& line);
// "###0.0##": at least one decimal, up to three, trailing zeros dropped.
std::string offsetText(float value);
// The header texts of columns 0..10 and their shares of the grid's width.
extern const std::array<std::string_view, 11> kHeaderTexts;
extern const std::array<int, 11> kWidthShares;

}  // namespace lobirex::limitlines
