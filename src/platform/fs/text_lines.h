// SPDX-License-Identifier: GPL-3.0-or-later
// Line-oriented text files in CP932 with CR LF line ends: the settings, preset and
// recent-file files. Lines are UTF-8 inside the program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::fs {

struct TextLines {
  int error = 0;                   // errno, 0 when read
  std::vector<std::string> lines;  // UTF-8, without their line ends
  bool lossless = true;            // false when a byte sequence was not valid CP932
};

// Splits CP932 bytes into UTF-8 lines. CR LF, a lone LF and a lone CR each end a line;
// a last line without an end counts, an empty text has no lines.
TextLines splitCp932Lines(std::string_view bytes);

// The CP932 form of the lines, each ended by CR LF. `lossless` (when given) turns false
// when a character had to be written as '?'.
std::string joinCp932Lines(const std::vector<std::string>& lines, bool* lossless = nullptr);

// Reads a whole text file as lines.
TextLines readTextLines(const std::filesystem::path& path);

// Replaces the file with the lines, atomically. Returns 0 or errno.
int writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   bool* lossless = nullptr);

}  // namespace lobirex::fs
