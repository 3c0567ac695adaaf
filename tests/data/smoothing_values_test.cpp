// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/smoothing_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lobirex::data {
namespace {

// Ten cases cover both ends of the accepted range, the values just past them, a fraction, a
// non-number and empty text.
TEST(SmthNoValues, TakesWholeCountsFromOneTo32767Only) {
  struct Case {
    const char* text;
    std::optional<int> count;  // nullopt: refused
  };
  const Case cases[] = {
      {"1", 1},
      {"5", 5},
      {"999", 999},
      {"32767", 32767},
      {"0", std::nullopt},
      {"-1", std::nullopt},
      {"2.5", std::nullopt},
      {"32768", std::nullopt},
      {"x", std::nullopt},
      {"", std::nullopt},
  };
  // Each refused text must raise the error for the field cmbSmNum. count() is read only for
  // accepted texts, so a refused text is never asked for its count.
  for (const Case& c : cases) {
    const SmthNoValues v{c.text};
    if (c.count) {
      EXPECT_EQ(v.check(), std::nullopt) << c.text;
      EXPECT_EQ(v.count(), *c.count) << c.text;
    } else {
      EXPECT_EQ(v.check(), ui::FieldError{"cmbSmNum"}) << c.text;
    }
  }
}

}  // namespace
}  // namespace lobirex::data
