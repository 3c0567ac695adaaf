// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/smoothing_values.h"

#include "platform/text/numbers.h"

namespace lobirex::data {

std::optional<ui::FieldError> SmthNoValues::check() const {
  const std::optional<std::int64_t> n = text::parseInteger(cmbSmNum);
  // Text that is empty or does not parse, zero, negatives, and anything above 32767 all fail, and
  // the error names the cmbSmNum field.
  if (!n || *n < 1 || *n > 32767) return ui::FieldError{"cmbSmNum"};
  return std::nullopt;
}

int SmthNoValues::count() const {
  // An unparseable text gives 0, a value that check() has already refused.
  return static_cast<int>(text::parseInteger(cmbSmNum).value_or(0));
}

}  // namespace lobirex::data
