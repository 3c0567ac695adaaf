// SPDX-License-Identifier: GPL-3.0-or-later
// Undoing a file association the install made: the extension key is given back to what it
// pointed at before, but only while it still points at the installed file type, so that a
// program that took the extension over later keeps it, and subkeys that were there before
// the install stay.
#pragma once

#include <string_view>

#include "platform/registry/registry.h"

namespace lobirex::setup {

// `ext` without its dot; `previous` the extension's default value before the install ("" when
// it had none). While HKCR\.ext defaults to ext + "_auto_file" (ASCII case ignored), a
// previous value is written back; with none, the default value goes and the key too when
// nothing else is left in it. HKCR\ext_auto_file is deleted unless `previous` names it.
// Registry failures are silent.
void RestoreRelate(registry::RegistryStore& store, std::string_view ext, std::string_view previous);

}  // namespace lobirex::setup
