// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/move_values.h"

namespace lobirex::data {

std::optional<ui::FieldError> DmoveValues::check(int count) const {
  const std::optional<std::int16_t> d = ui::toInt16(cmbDmovem);
  // Text that does not convert, or a number outside 1..count, is refused on cmbDmovem; a count of
  // 0 refuses everything.
  if (!d || *d < 1 || *d > count) return ui::FieldError{"cmbDmovem"};
  return std::nullopt;
}

int DmoveValues::destination() const {
  // The 0 fallback is only reached for text that check() would already have refused.
  return ui::toInt16(cmbDmovem).value_or(0);
}

}  // namespace lobirex::data
