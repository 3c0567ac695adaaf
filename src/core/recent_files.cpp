// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recent_files.h"

#include <algorithm>
#include <vector>

#include "platform/text/numbers.h"

namespace lobirex::core {

namespace {

// Holds RecentMax to 0..10, because element 0 of RecentFiles is unused; for example, a RecentMax
// of 20 gives 10.
int maxEntries(const RecentFileList& list) {
  return std::clamp<int>(list.RecentMax, 0, static_cast<int>(list.RecentFiles.size()) - 1);
}

// Ends a line at CR LF, a lone CR or a lone LF. A blank line in the middle gives an empty entry,
// while a final line end adds none: "a\r\n\r\nb" gives "a", "", "b".
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // CR LF counts as one break, so it doesn't yield an extra empty line.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::int16_t PushRecentFile(RecentFileList& list, std::string_view path) {
  if (path.empty() || path.find_first_of("\r\n") != std::string_view::npos) return 0;
  const int max = maxEntries(list);
  const int count = std::clamp<int>(list.RecentCount, 0, max);
  auto& files = list.RecentFiles;
  if (count >= 1 && files[1] == path) return 0;

  int found = 0;
  for (int k = 1; k <= count; ++k) {
    if (files[static_cast<std::size_t>(k)] == path) found = k;
  }
  // Slots 2..last take the entries above them. A path already in the list gets its own slot
  // overwritten. A new path shifts into the next free slot, or into slot max when the list is
  // full, which drops the last entry: with count 7 and max 7, the old entry 7 is lost.
  const int last = found != 0 ? found : std::min(count + 1, max);
  for (int k = last; k >= 2; --k) {
    files[static_cast<std::size_t>(k)] = std::move(files[static_cast<std::size_t>(k - 1)]);
  }
  if (max >= 1) files[1] = std::string(path);
  // The count grows only for a new path while there is room.
  if (found == 0 && count < max) list.RecentCount = static_cast<std::int16_t>(count + 1);
  return 1;
}

void parseRecentFileList(std::string_view text, RecentFileList& list) {
  list.RecentCount = 0;
  const std::vector<std::string_view> lines = splitLines(text);
  if (lines.empty()) return;
  // The count is written as a number field: blanks round it are skipped, a comma ends it.
  std::string_view first = lines[0];
  first = first.substr(0, first.find(','));
  const auto count = text::parseInteger(first);
  if (!count) return;
  const int wanted = static_cast<int>(std::clamp<std::int64_t>(*count, 0, maxEntries(list)));
  int stored = 0;
  // An empty line still uses up one of the wanted lines, so a count of 3 with one blank line
  // stores 2 entries.
  for (int i = 1; i <= wanted && i < static_cast<int>(lines.size()); ++i) {
    const std::string_view line = lines[static_cast<std::size_t>(i)];
    if (line.empty()) continue;
    list.RecentFiles[static_cast<std::size_t>(++stored)] = std::string(line);
  }
  list.RecentCount = static_cast<std::int16_t>(stored);
}

std::string formatRecentFileList(const RecentFileList& list) {
  const int count = std::clamp<int>(list.RecentCount, 0, maxEntries(list));
  // The count line starts with a blank; the parse skips it.
  std::string out = " " + std::to_string(count) + "\r\n";
  for (int k = 1; k <= count; ++k) {
    out += list.RecentFiles[static_cast<std::size_t>(k)];
    out += "\r\n";
  }
  return out;
}

}  // namespace lobirex::core
