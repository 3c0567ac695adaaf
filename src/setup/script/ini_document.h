// SPDX-License-Identifier: GPL-3.0-or-later
// Installer INI text (scripts, logs, the machine-wide record): our own reader and writer
// over CP932 bytes. Section and key names match ignoring case; a value is the text after
// the first "=", surrounding blanks and one enclosing pair of quotes removed. The writer
// changes only the line it writes, keeps every other byte and ends new lines in CR LF.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "setup/script/script_values.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// The text of one INI file in memory. Only the first section of a name counts, and in it
// only the first line of a key.
class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string bytes);

  const std::string& bytes() const { return m_bytes; }

  // nullopt when the section or the key is missing; a key with nothing after "=" is "".
  std::optional<Text> value(std::string_view section, std::string_view key) const;
  Text readString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // This document as the reader that the script parsers take (it must outlive the reader).
  IniReader reader() const;

  // The key names of a section in file order (empty when it is missing).
  std::vector<Text> keys(std::string_view section) const;

  // Sets a key's line, replacing the first line of the key in place, else adding it after
  // the section's last line that is not blank, else adding the section at the end. An
  // absent value deletes the key's line; an absent key deletes the whole section. Returns
  // false when nothing changed (deleting what is not there).
  bool write(std::string_view section, std::optional<std::string_view> key,
             std::optional<std::string_view> value);

  // The first byte that writes changed since the last call (the bytes before it are as they
  // were then), or kNoChange; a writer of the file rewrites only from there.
  static constexpr std::size_t kNoChange = static_cast<std::size_t>(-1);
  std::size_t takeFirstChange() { return std::exchange(m_firstChange, kNoChange); }

 private:
  struct Line {
    std::size_t begin = 0;  // first byte
    std::size_t end = 0;    // one past the content, before CR LF or LF
    std::size_t next = 0;   // first byte of the next line
  };
  struct Section {
    std::size_t header = 0;   // line index of "[name]"
    std::size_t lineEnd = 0;  // one past its last line (the next header or the end)
    std::unordered_map<std::string, std::size_t> keys;  // upper-cased name -> first line
  };

  void index();
  // Moves the lines from `from` on by `delta` bytes.
  void shiftLines(std::size_t from, std::ptrdiff_t delta);
  // Makes room for a line at index `at`: later line numbers of sections and keys move on.
  void insertLine(std::size_t at, const Line& line);
  // A line the writer adds must read back as that key's line: no line break inside, and not
  // a section header. Others are indexed by a full pass.
  static bool plainKeyLine(std::string_view line);
  const Section* findSection(std::string_view section) const;
  // The key's line index, or kNoLine.
  std::size_t findKey(const Section& s, std::string_view key) const;
  static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
  std::string_view lineText(std::size_t i) const;

  void changedFrom(std::size_t at) { m_firstChange = std::min(m_firstChange, at); }

  std::string m_bytes;
  std::size_t m_firstChange = kNoChange;
  std::vector<Line> m_lines;
  std::unordered_map<std::string, Section> m_sections;  // upper-cased name -> first section
};

}  // namespace lobirex::setup
