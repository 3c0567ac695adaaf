// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kinds.h"

#include <gtest/gtest.h>

#include <limits>

namespace lobirex::core {
namespace {

// The stored number of a converted kind, nullopt when the conversion refused it.
template <class Kind>
std::optional<std::int16_t> backToStored(std::optional<Kind> kind) {
  if (!kind) return std::nullopt;
  return stored(*kind);
}

// Each conversion takes exactly the numbers of its kinds and gives them back unchanged;
// an empty slot's 0, negative numbers and the ends of the 16-bit range are refused.
TEST(Kinds, StoredNumbersConvertBackAndOthersAreRefused) {
  constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
  constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
  struct Case {
    const char* name;
    std::optional<std::int16_t> (*convert)(std::int16_t);
    int first, last;
  };
  const Case cases[] = {
      {"axis kind", [](std::int16_t n) { return backToStored(axisKindOf(n)); }, 1, 4},
      {"output target", [](std::int16_t n) { return backToStored(outputTargetOf(n)); }, 0, 3},
      {"line type", [](std::int16_t n) { return backToStored(lineTypeOf(n)); }, 0, 6},
      {"marker type", [](std::int16_t n) { return backToStored(markerTypeOf(n)); }, 0, 5},
      {"limit-line function", [](std::int16_t n) { return backToStored(limitLineFuncOf(n)); }, 1,
       4},
  };
  for (const Case& c : cases) {
    for (int n = c.first; n <= c.last; ++n) {
      EXPECT_EQ(c.convert(static_cast<std::int16_t>(n)), n) << c.name << " " << n;
    }
    for (const int n : {c.first - 1, c.last + 1, -1, int{kMin}, int{kMax}}) {
      EXPECT_EQ(c.convert(static_cast<std::int16_t>(n)), std::nullopt) << c.name << " " << n;
    }
  }
}

}  // namespace
}  // namespace lobirex::core
