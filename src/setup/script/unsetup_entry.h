// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered entries of the uninstall log: the next free <prefix><n> line of a section, or
// nothing when the section already lists the item (compared ignoring case on the text
// before the first comma).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "setup/script/setup_text.h"

namespace lobirex::setup {

// The line to add under [section] of `logText` for `item`: prefix + n + "=" + item + CR LF,
// n being one more than the count of consecutive lines <prefix>1, <prefix>2, ... right
// under the header (a line with an empty first field counts like any other, so two lines
// never share a number). When one of those lines already holds the item, the result is
// "[!!]" + that line when `markDuplicates` is set, else empty.
Text BuildUnsetupEntry(std::string_view item, std::string_view section, std::string_view prefix,
                       std::string_view logText, bool markDuplicates);

// A log text under construction that answers BuildUnsetupEntry from an index of its
// sections (per section and prefix: the upper-cased first fields and the next number), so
// building a log of n entries costs linear time. The answers are byte for byte those of
// the plain form against text().
class UnsetupLogText {
 public:
  UnsetupLogText() = default;
  explicit UnsetupLogText(std::string_view text) { append(text); }

  // Adds bytes at the end (lines ending in CR LF).
  void append(std::string_view bytes);
  Text text() const;

  Text BuildUnsetupEntry(std::string_view item, std::string_view section, std::string_view prefix,
                         bool markDuplicates);

  // The line (without CR LF) that the last BuildUnsetupEntry found holding its item.
  std::optional<Text> lastDuplicate() const;
  // Replaces that line, as the log builder does to count a shared file once more.
  void replaceLastDuplicate(std::string_view line);

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  struct Run {
    std::size_t count = 0;  // consecutive numbered lines found so far
    std::unordered_map<std::string, std::size_t> firstOfKey;  // upper-cased first field -> line
  };
  struct Section {
    std::size_t header = kNone;                 // index of the first line holding "[name]"
    std::size_t scanned = 0;                    // lines searched for the header so far
    std::unordered_map<std::string, Run> runs;  // by prefix
  };

  Section& section(std::string_view name);
  void extend(Run& run, std::size_t header, std::string_view prefix);

  std::vector<Text> m_lines;                            // complete lines, without CR LF
  Text m_tail;                                          // bytes after the last CR LF
  std::unordered_map<std::string, Section> m_sections;  // by upper-cased name
  std::size_t m_lastDuplicate = kNone;
};

}  // namespace lobirex::setup
