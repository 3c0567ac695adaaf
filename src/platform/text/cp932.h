// SPDX-License-Identifier: GPL-3.0-or-later
// CP932 (the Windows form of Shift-JIS) at the file boundary. Inside the program
// every string is UTF-8; files, byte limits and the graph file speak CP932.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lobirex::text {

// UTF-8 -> CP932 bytes. A character CP932 cannot hold becomes '?'; `ok` (when given)
// turns false in that case (also for malformed UTF-8, each bad byte becoming '?').
std::string cp932FromUtf8(std::string_view utf8, bool* ok = nullptr);

// CP932 bytes -> UTF-8. An invalid byte sequence becomes U+FFFD; `ok` turns false.
std::string utf8FromCp932(std::string_view cp932, bool* ok = nullptr);

// True when the text's CP932 form reads back as the same text. Besides a character without
// a CP932 form, that fails for the characters the code page writes one way only: CP932 has
// a form for them, but it reads back as another character (see cp932Lookalikes); and for
// the invisible tag characters U+E0000..U+E007F, which the converter drops.
bool cp932RoundTrips(std::string_view utf8);

// The text with each character that CP932 writes one way only replaced by the look-alike
// that reads back as itself: 〜 by ～, − by －, — by ―, ‖ by ∥, ¢ by ￠, £ by ￡, ¬ by ￢,
// ¥ by ￥ and ‾ by ￣ (the code page's own forms of the last two are the backslash and the
// tilde, which mean something else). Every other character stays as it is, so a text passed
// through twice is the text passed through once.
std::string cp932Lookalikes(std::string_view utf8);

// Length of a UTF-8 text in CP932 bytes (a double-byte character counts two; a character
// CP932 cannot hold counts one, as the '?' it is written as).
int cp932ByteLength(std::string_view utf8);

// Number of characters (code points) in a UTF-8 text; a malformed byte counts as one.
int utf8CharCount(std::string_view utf8);

// The longest prefix of a UTF-8 text whose CP932 form has at most maxBytes bytes,
// never splitting a character.
std::string utf8PrefixWithinCp932Bytes(std::string_view utf8, int maxBytes);

// True for a byte that starts a double-byte CP932 character (0x81..0x9F, 0xE0..0xFC).
constexpr bool isCp932LeadByte(std::uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace lobirex::text
