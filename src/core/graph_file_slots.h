// SPDX-License-Identifier: GPL-3.0-or-later
// The slot arithmetic of the graph file's variable-length texts, shared by the writer, which
// refuses a save whose record overflows its slot, and by the dialogs, which refuse the same
// text as it is typed, so a text accepted on entry is always saved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/axis.h"

namespace lobirex::core {

// A text as the graph file stores it: CP932 bytes and their character count (a lead byte
// takes its trail byte with it). A character CP932 cannot hold is stored as '?' and clears
// `exact`.
struct FileText {
  std::string bytes;
  int chars = 0;
  bool exact = true;
};
FileText fileText(std::string_view utf8);

// True when the file gives the text back as it is: its CP932 form reads back as the same
// text (which fails for a character CP932 cannot hold, and for one it writes one way only:
// ¥, 〜, − and the others text::cp932Lookalikes replaces) and the character count fits the
// 16-bit count in front of it. What a user typed is passed through text::cp932Lookalikes
// before it is checked and stored, so the nine characters CP932 writes one way only are
// kept as their look-alikes, never refused.
bool fileKeepsText(std::string_view utf8);

// A text object's slot: 130 bytes plus the characters of its text and font name.
std::size_t textObjectSlot(const FileText& text, const FileText& font);
// True when the text object's record (60 bytes plus the bytes of the two texts) fits its
// slot: together the two hold at most 70 double-byte characters.
bool textObjectFits(const FileText& text, const FileText& font);
bool textObjectFits(std::string_view text, std::string_view fontName);

// The default font's slot behind the texts: 32 bytes plus the characters of its name.
std::size_t defaultFontSlot(const FileText& font);
// True when the default font's record (14 bytes plus those of its name) fits its slot: the
// name holds at most 18 double-byte characters. Every graph is saved with it.
bool defaultFontFits(const FileText& font);
bool defaultFontFits(std::string_view fontName);

// Every axis keeps its record (kind, titles, fonts, legend, scales) in one slot of this size.
inline constexpr std::size_t kAxisSlot = 1536;
// The bytes the axis' record takes, as the writer writes it (the largest size_t when one of
// its texts is beyond its 16-bit count).
std::size_t axisRecordBytes(const Axis& axis);
// True when a changed axis still saves: its record fits its slot, or is not larger than the
// record of the axis as it was (a change that frees room is never refused).
bool axisRecordStillFits(const Axis& before, const Axis& after);

// Every axis keeps its scale labels in one slot of this size.
inline constexpr std::size_t kScaleLabelSlot = 5000;
// The bytes one scale label takes in its axis' slot: 28 plus those of its text and face.
std::size_t scaleLabelBytes(std::string_view text, std::string_view fontName);
// The bytes of the axis' slot in use: the count, then labels 1..ScaleLabelCount, leaving
// out label `except` (0 leaves out none).
std::size_t scaleLabelSlotBytes(const Axis& axis, int except = 0);

}  // namespace lobirex::core
