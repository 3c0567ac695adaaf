// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/point_editor.h"

#include <cmath>

#include "core/name_tables.h"
#include "data/data_file_reader.h"

namespace lobirex::data {

namespace {

// Rows are numbered from 1 while storage starts at 0, so row 0 would wrap to a huge index.
std::size_t at(int row) {
  return static_cast<std::size_t>(row - 1);
}

bool blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

int shownPoints(std::int32_t points) {
  // Example: 8000 points show 8000 rows; 8001 points show 7999.
  return points > kEditorRowLimit ? kEditorRowLimit - 1 : static_cast<int>(points);
}

std::optional<float> parsePointText(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  float v = 0.0f;
  if (text.empty() || !parseDataNumber(text, v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Examples: n 100, a 97 gives 90, because fewer than 5 rows follow the peak; a 3 gives 1; a 40
// gives 35. With n at most 10, the first rule never applies.
int peakTopRow(int n, int a) {
  if (n > 10 && n - a < 5) return n - 10;
  if (a <= 5) return 1;
  return a - 5;
}

std::string editorCaption(int k) {
  return "ﾃﾞｰﾀNO." + std::to_string(k) + " のｴﾃﾞｨｯﾄ";
}

void PointList::load(const core::TraceTable& table, int k, int n) {
  const core::TraceRecord& t = table.traces[static_cast<std::size_t>(k)];
  const auto first = static_cast<std::size_t>(t.TraceStart);
  const std::vector<float>* pools[] = {&table.PoolAngle, &table.PoolAmp};
  for (std::size_t c = 0; c < 2; ++c) {
    // The caller must ensure n points exist from TraceStart; nothing checks the pool size.
    m_values[c].assign(pools[c]->begin() + static_cast<std::ptrdiff_t>(first),
                       pools[c]->begin() + static_cast<std::ptrdiff_t>(first) + n);
    m_filled[c].resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < m_values[c].size(); ++i) {
      m_filled[c][i] = core::formatUpTo4Decimals(m_values[c][i]);
    }
    // The editable texts start as exact copies of the filled texts, which is what writeBack
    // compares against.
    m_text[c] = m_filled[c];
  }
}

const std::string& PointList::text(int row, int col) const {
  return m_text[static_cast<std::size_t>(col)][at(row)];
}

bool PointList::setText(int row, int col, std::string_view text) {
  // A refused text leaves the cell as it was. An accepted one is stored as typed, so " 1.5" counts
  // as edited against "1.5" and is written back even though its value is the same.
  if (!parsePointText(text)) return false;
  m_text[static_cast<std::size_t>(col)][at(row)] = std::string(text);
  return true;
}

int PointList::peakRow() const {
  // The search runs on the amplitudes as opened, so edits made since do not move the peak. The row
  // is 1-based; 0 means no rows or nothing above the level.
  float level = -100000000.0f;
  int best = 0;
  for (std::size_t i = 0; i < m_values[1].size(); ++i) {
    if (m_values[1][i] > level) {
      level = m_values[1][i];
      best = static_cast<int>(i) + 1;
    }
  }
  return best;
}

void PointList::writeBack(core::TraceTable& table, int k) const {
  const core::TraceRecord& t = table.traces[static_cast<std::size_t>(k)];
  std::vector<float>* pools[] = {&table.PoolAngle, &table.PoolAmp};
  for (std::size_t c = 0; c < 2; ++c) {
    for (std::size_t i = 0; i < m_text[c].size(); ++i) {
      // Unchanged cells are skipped. The dereference relies on setText storing only texts that
      // parse, and points beyond the shown rows are never touched.
      if (m_text[c][i] == m_filled[c][i]) continue;
      (*pools[c])[static_cast<std::size_t>(t.TraceStart) + i] = *parsePointText(m_text[c][i]);
    }
  }
}

}  // namespace lobirex::data
