// SPDX-License-Identifier: GPL-3.0-or-later
// How many dash pieces and spaced markers one page pass may draw. The numbers in a graph file
// (pattern lengths, spacings, plot areas and radii) are bounded from below only, so the walks
// of one pass could otherwise ask for billions of pieces; the budget bounds the pass by what
// its output can hold instead.
#pragma once

#include <algorithm>
#include <cstdint>

namespace lobirex::core {

class PieceBudget {
 public:
  // A million pieces a pass. A window of 1600 x 1000 pixels has 1.6 million, so no zoom
  // shows more pieces apart, and an ordinary page draws far fewer (a dotted trace across a
  // 200 mm plot area is some 130 dots, its markers every 3 mm some 70); in an enhanced
  // metafile a million pieces are about 32 MB of records, on the screen well under a
  // second. A polyline whose walk would go past what is left is drawn as its plain line, its
  // spaced markers at its points.
  static constexpr std::int64_t kPiecesPerPass = 1'000'000;

  explicit PieceBudget(std::int64_t pieces = kPiecesPerPass) : m_size(pieces), m_left(pieces) {}

  // Back to the full budget, at the start of a pass.
  void refill() { m_left = m_size; }
  // True when `pieces` more fit.
  bool affords(double pieces) const { return pieces <= static_cast<double>(m_left); }
  void spend(std::int64_t pieces) { m_left = std::max<std::int64_t>(0, m_left - pieces); }
  std::int64_t left() const { return m_left; }

 private:
  std::int64_t m_size;
  std::int64_t m_left;
};

}  // namespace lobirex::core
