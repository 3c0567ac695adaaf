// SPDX-License-Identifier: GPL-3.0-or-later
// The shared form builders, as the editing forms name them.
#pragma once

#include "editing/style_values.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing::qtform {

using ui::form::button;
using ui::form::editableCombo;
using ui::form::label;
using ui::form::passes;
using ui::form::qs;
using ui::form::setUpForm;
using ui::form::str;

}  // namespace lobirex::editing::qtform
