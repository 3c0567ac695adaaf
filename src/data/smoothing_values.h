// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of frmSmthNo, widget-free: the averaging count of the smoothing.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/field_check.h"

namespace lobirex::data {

struct SmthNoValues {
  std::string cmbSmNum;  // the count, typed or chosen

  // OK's check: a whole number from 1 to 32767 written without a fraction; nullopt when OK
  // may take it.
  std::optional<ui::FieldError> check() const;
  // The count; call only after check() passed.
  int count() const;
};

}  // namespace lobirex::data
