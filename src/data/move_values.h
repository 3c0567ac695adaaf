// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of frmDmove, widget-free: the destination a trace moves to, typed or chosen.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/field_check.h"

namespace lobirex::data {

struct DmoveValues {
  std::string cmbDmovem;  // the destination's number

  // The leave-check and OK's: a whole number from 1 to `count` (a fraction rounds to the
  // nearest, a half to the even one); nullopt when the destination may be taken.
  std::optional<ui::FieldError> check(int count) const;
  // The destination; call only after check() passed.
  int destination() const;
};

}  // namespace lobirex::data
