// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: installer text written readably in UTF-8 and turned into its CP932 bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/cp932.h"

namespace lobirex::setup::test {

inline std::string sjis(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

}  // namespace lobirex::setup::test
