// SPDX-License-Identifier: GPL-3.0-or-later
// Case and width mapping of installer text (CP932 bytes) by our own tables, so the result
// never depends on the host's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lobirex::setup {

// Upper case: ASCII a-z, full-width ａ-ｚ and the Greek and Cyrillic letters of CP932.
inline constexpr std::uint32_t kMapUpperCase = 0x200;
// Full width: ASCII 0x20-0x7E (the blank becomes the ideographic space) and half-width
// katakana, a following voiced or semi-voiced mark merged into its letter.
inline constexpr std::uint32_t kMapFullWidth = 0x800000;

// The text mapped by the flags above (both may be given; full width is applied first, so
// "a" becomes "Ａ"). Other flag bits are ignored. A double-byte character is never split: a
// trail byte is not mistaken for an ASCII letter.
std::string MapString(std::string_view text, std::uint32_t flags);

}  // namespace lobirex::setup
