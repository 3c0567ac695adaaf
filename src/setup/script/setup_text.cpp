// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/setup_text.h"

#include <algorithm>

#include "platform/text/cp932.h"
#include "setup/script/map_string.h"

namespace lobirex::setup {

bool IsLeadByte(std::uint8_t byte) {
  return text::isCp932LeadByte(byte);
}

// Walks from byte 0 one character at a time, so it costs O(index). For ソ (bytes 83 5C), index 1 is
// stepped over (i becomes 2), so the answer is false.
bool isCharStart(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  while (i < index) i += IsLeadByte(static_cast<std::uint8_t>(text[i])) ? 2 : 1;
  return i == index;
}

bool isPathDelimiterAt(std::string_view text, std::size_t index) {
  return index < text.size() && text[index] == '\\' && isCharStart(text, index);
}

// A `from` below 1 gives 0. The walk steps by characters, so a match can only start on a character
// boundary at or after `from`. A start inside a double-byte character moves on to the next
// boundary.
int MBPos(std::string_view sub, std::string_view text, int from) {
  if (sub.empty() || from < 1) return 0;
  std::size_t i = 0;
  const auto start = static_cast<std::size_t>(from - 1);
  while (i < text.size()) {
    if (i >= start && text[i] == sub.front() && text.compare(i, sub.size(), sub) == 0) {
      return static_cast<int>(i + 1);
    }
    i += IsLeadByte(static_cast<std::uint8_t>(text[i])) ? 2 : 1;
  }
  return 0;
}

int PosText(std::string_view sub, std::string_view text, int from) {
  return MBPos(MapString(sub, kMapUpperCase), MapString(text, kMapUpperCase), from);
}

// A negative n gives an empty text, and substr clamps any n past the end.
Text StrLeft(std::string_view text, int n) {
  return Text(text.substr(0, static_cast<std::size_t>(std::max(n, 0))));
}

Text StrRight(std::string_view text, int n) {
  const auto count = std::min(static_cast<std::size_t>(std::max(n, 0)), text.size());
  return Text(text.substr(text.size() - count));
}

// n below 1 counts as 1, and a start past the end gives empty: StrFrom("abc", 2) is "bc".
Text StrFrom(std::string_view text, int n) {
  const auto start = static_cast<std::size_t>(std::max(n, 1) - 1);
  return start >= text.size() ? Text() : Text(text.substr(start));
}

// "T" on an empty text gives "\", and so does "B". A side whose first byte is neither letter
// returns the text unchanged.
Text AddBackslash(std::string_view text, std::string_view side) {
  Text out(text);
  const char flag = side.empty() ? '\0' : side.front();
  if (flag == 'T' && !isPathDelimiterAt(out, 0)) out.insert(out.begin(), '\\');
  if (flag == 'B' && (out.empty() || !isPathDelimiterAt(out, out.size() - 1))) out += '\\';
  return out;
}

// At most one backslash is removed, and only one that is a character of its own.
Text RemoveBackslash(std::string_view text, std::string_view side) {
  Text out(text);
  const char flag = side.empty() ? '\0' : side.front();
  if (flag == 'T' && isPathDelimiterAt(out, 0)) {
    out.erase(0, 1);
  } else if (flag == 'B' && !out.empty() && isPathDelimiterAt(out, out.size() - 1)) {
    out.pop_back();
  }
  return out;
}

namespace {

// 0-based index just after the last path delimiter or colon that is a character of its own.
std::size_t fileNameStart(std::string_view path) {
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < path.size()) {
    const auto b = static_cast<std::uint8_t>(path[i]);
    if (IsLeadByte(b)) {
      i += 2;
      continue;
    }
    // The colon also counts, so "C:b.txt" splits into "C:" and "b.txt". A trail 0x5C never gets
    // here, because lead bytes skip two.
    if (b == '\\' || b == ':') start = i + 1;
    ++i;
  }
  return std::min(start, path.size());
}

}  // namespace

Text extractFilePath(std::string_view path) {
  return Text(path.substr(0, fileNameStart(path)));
}

Text extractFileName(std::string_view path) {
  return Text(path.substr(fileNameStart(path)));
}

// An n below 1 gives empty, since the first delimiter already ends the loop. GetField("a,b,c",
// ",", 2) is "b". The split is byte-wise, so a double-byte trail byte equal to the delimiter
// splits too.
Text GetField(std::string_view text, std::string_view delimiter, int n) {
  Text out;
  int field = 1;
  for (const char c : text) {
    if (delimiter.size() == 1 && c == delimiter.front()) {
      if (++field > n) break;
    } else if (field == n) {
      out += c;
    }
  }
  return out;
}

Text ReplaceText(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return Text(text);
  const Text findUpper = MapString(find, kMapUpperCase);
  const Text replacementUpper = MapString(replacement, kMapUpperCase);
  const bool replacementEndsInDelimiter =
      !replacement.empty() && isPathDelimiterAt(replacement, replacement.size() - 1);
  // Where a walk over the replacement ends: past its end when its last byte is a lone
  // lead byte, which then takes the following byte as its trail.
  std::size_t replacementWalk = 0;
  while (replacementWalk < replacement.size()) {
    replacementWalk += IsLeadByte(static_cast<std::uint8_t>(replacement[replacementWalk])) ? 2 : 1;
  }
  Text out(text);
  Text upper = MapString(text, kMapUpperCase);  // kept equal to MapString(out)
  std::size_t i = 0;                            // a character start of `out`
  while (i < upper.size()) {
    if (upper.compare(i, findUpper.size(), findUpper) != 0) {
      i += IsLeadByte(static_cast<std::uint8_t>(upper[i])) ? 2 : 1;
      continue;
    }
    // The match spans find.size() bytes of `out`. This relies on the upper-cased match having the
    // same length as `find`.
    std::size_t rightStart = i + find.size();
    // Example: find "(Prg)" with replacement "C:\P\" turns "(Prg)\a" into "C:\P\a", not "C:\P\\a".
    if (replacementEndsInDelimiter && rightStart < out.size() && out[rightStart] == '\\') {
      ++rightStart;
    }
    out.replace(i, rightStart - i, replacement);
    // `upper` gets the same edit, keeping its positions aligned with `out`.
    upper.replace(i, rightStart - i, replacementUpper);
    // The search goes on after the inserted text, never inside it.
    i += replacementWalk;
    // After a lone lead byte has joined the next byte of `out`, the piecewise upper copy may no
    // longer equal MapString(out), so it is mapped again.
    if (replacementWalk > replacement.size()) upper = MapString(out, kMapUpperCase);
  }
  return out;
}

}  // namespace lobirex::setup
