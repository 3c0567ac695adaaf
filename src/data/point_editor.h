// SPDX-License-Identifier: GPL-3.0-or-later
// The point list of the point editor, widget-free: the texts of the shown points, the check
// of an entered number, the peak search and the write-back on leaving. Only cells whose text
// differs from the text they were filled with are written back, so an edit of one cell
// leaves every other point exactly as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace lobirex::data {

inline constexpr std::int32_t kEditorRowLimit = 8000;
inline constexpr std::string_view kEditorBadValueText = "入力値が不正です。";

// The number of points shown for a trace of `points`: all up to 8000, else 7999.
int shownPoints(std::int32_t points);

// An entry of the edit box: a number of the data-file grammar with blanks or tabs around it,
// finite in single precision.
std::optional<float> parsePointText(std::string_view text);

// The first row to show so that row a (found by the peak search) is in view among n rows.
int peakTopRow(int n, int a);

// "ﾃﾞｰﾀNO.k のｴﾃﾞｨｯﾄ"
std::string editorCaption(int k);

class PointList {
 public:
  // Rows 1..n show points 1..n of trace k.
  void load(const core::TraceTable& table, int k, int n);
  int rows() const { return static_cast<int>(m_text[0].size()); }
  // Column 0 angle, 1 amplitude; row 1..rows().
  const std::string& text(int row, int col) const;
  // Takes the text exactly as typed when it converts; false (cell unchanged) otherwise.
  bool setText(int row, int col, std::string_view text);
  // The point of highest amplitude as opened (first of equal maxima); 0 when no amplitude
  // is above -100000000.
  int peakRow() const;
  // Writes the edited cells into trace k.
  void writeBack(core::TraceTable& table, int k) const;

 private:
  std::array<std::vector<float>, 2> m_values;  // as opened
  std::array<std::vector<std::string>, 2> m_filled;
  std::array<std::vector<std::string>, 2> m_text;
};

}  // namespace lobirex::data
