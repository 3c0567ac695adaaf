// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's text: CP932 bytes as they stand in scripts, logs and paths, with 1-based
// byte positions. Searches step over double-byte characters, so a trail byte 0x5C ("\") or
// 0x7C ("|"), as in ソ, 表 or ポ, is never taken for a delimiter; GetField alone is byte-wise.
// The lead bytes are CP932's fixed set, never the host locale's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lobirex::setup {

// A counted CP932 byte string; positions into it are 1-based, 0 meaning "not found".
using Text = std::string;

bool IsLeadByte(std::uint8_t byte);

// True when the byte at the 0-based `index` starts a character (it is not the trail byte
// of a double-byte character).
bool isCharStart(std::string_view text, std::size_t index);

// True when the byte at the 0-based `index` is a backslash standing as a character of its own.
bool isPathDelimiterAt(std::string_view text, std::size_t index);

// 1-based position of the first occurrence of `sub` starting on a character boundary at or
// after the 1-based position `from`; 0 when there is none or `sub` is empty.
int MBPos(std::string_view sub, std::string_view text, int from = 1);

// As MBPos, ignoring case (both texts upper-cased by MapString).
int PosText(std::string_view sub, std::string_view text, int from = 1);

Text StrLeft(std::string_view text, int n);
Text StrRight(std::string_view text, int n);
// The bytes from the 1-based position n to the end.
Text StrFrom(std::string_view text, int n);

// Side "T" works on the start of the text, "B" on its end; only the first character of
// `side` counts, compared exactly (lower case changes nothing).
Text AddBackslash(std::string_view text, std::string_view side);
Text RemoveBackslash(std::string_view text, std::string_view side);

// The folder part of a path: everything up to and including the last path delimiter or
// drive colon ("C:\A\" of "C:\A\b.txt"); the file-name part is the rest.
Text extractFilePath(std::string_view path);
Text extractFileName(std::string_view path);

// The n-th field (from 1) between one-byte delimiters, byte by byte; a longer or empty
// delimiter never matches. Missing fields are empty.
Text GetField(std::string_view text, std::string_view delimiter, int n);

// Every occurrence of `find` (ignoring case) replaced. A replacement that ends in a
// backslash swallows one backslash right after the match. The search goes on after the
// inserted text, so a replacement holding `find` itself cannot loop.
Text ReplaceText(std::string_view text, std::string_view find, std::string_view replacement);

}  // namespace lobirex::setup
