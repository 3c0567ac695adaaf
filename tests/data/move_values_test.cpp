// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/move_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lobirex::data {
namespace {

TEST(DmoveValues, TakesAWholeDestinationAmongTheTraces) {
  struct Case {
    const char* text;
    std::optional<int> destination;  // nullopt: refused
  };
  // Accepted texts are whole destinations from 1 to the limit given to check, here 4, with blanks
  // around them allowed; a fraction is rounded with halves going to the even neighbour, so 2.5
  // gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {"1", 1},
      {"4", 4},
      {" 3 ", 3},
      {"2.5", 2},
      {"3.5", 4},
      {"0", std::nullopt},
      {"5", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"70000", std::nullopt},
  };
  for (const Case& c : cases) {
    const DmoveValues v{c.text};
    if (c.destination) {
      EXPECT_EQ(v.check(4), std::nullopt) << c.text;
      EXPECT_EQ(v.destination(), *c.destination) << c.text;
    } else {
      // Each refusal, whether out of range, empty or no number, names the same field.
      EXPECT_EQ(v.check(4), ui::FieldError{"cmbDmovem"}) << c.text;
    }
  }
}

}  // namespace
}  // namespace lobirex::data
