// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the most recently opened graph files and the text of recentfiles.lst.
// Reading and writing the file itself belongs to the main window; this is the list logic.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lobirex::core {

struct RecentFileList {
  std::int16_t RecentMax = 7;
  std::int16_t RecentCount = 0;               // 0..RecentMax
  std::array<std::string, 11> RecentFiles{};  // 1..RecentCount, most recent first
  std::string RecentListPath;                 // settings folder + "recentfiles.lst"
};

// Puts path at the top of the list. 0 when nothing changed (the path already is the first
// entry, or it is empty or holds a line break and so could not be stored as one line of the
// file); 1 when the list changed and the file and menu should be rewritten. A path already
// in the list moves to the top; a new one pushes the others down, the last of a full list
// falls off. Comparison is exact and case-sensitive.
std::int16_t PushRecentFile(RecentFileList& list, std::string_view path);

// Replaces the entries by the content of recentfiles.lst (decoded to UTF-8): a count line,
// then one path a line. The count is held to 0..RecentMax, a count line that is not a number
// gives an empty list, empty lines are dropped and a short file gives the lines it has.
void parseRecentFileList(std::string_view text, RecentFileList& list);

// The content of recentfiles.lst (UTF-8, CR LF line ends): " count", then the entries.
std::string formatRecentFileList(const RecentFileList& list);

}  // namespace lobirex::core
