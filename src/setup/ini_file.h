// SPDX-License-Identifier: GPL-3.0-or-later
// Installer INI files (scripts, logs, the machine-wide record): our own reader and writer
// over CP932 bytes. Section and key names match ignoring case; a value is the text after
// the first "=", surrounding blanks and one enclosing pair of quotes removed. The writer
// changes only the line it writes, keeps every other byte, ends new lines in CR LF and
// replaces the file atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "setup/script_values.h"
#include "setup/setup_root.h"
#include "setup/setup_text.h"

namespace lobirex::setup {

// The largest INI file the installer reads (it reads them whole): 64 MiB. A script or log
// above it is refused as unreadable. The logs the installer writes stay far below it: an
// install of 100,000 files writes about 25 MB.
inline constexpr std::uint64_t kMaxIniFileBytes = std::uint64_t{64} << 20;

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

  std::string m_bytes;
  std::vector<Line> m_lines;
  std::unordered_map<std::string, Section> m_sections;  // upper-cased name -> first section
};

// Reads and writes INI files on the host, with the parsed files cached while they stay
// unchanged on the disk, so reading a numbered list costs linear time. Files are written
// inside one machine's root, never through a link (SetupRoot::replaceFile); made without a
// machine it only reads, and every write fails. Each write replaces the file whole, so a
// killed program leaves the old or the new file; it is not waited for on the disk, which
// flush() does for everything written since (and the end of this object).
class IniFiles {
 public:
  IniFiles() = default;
  explicit IniFiles(const SetupRoot& root) : m_root(&root) {}
  ~IniFiles() { flush(); }
  IniFiles(const IniFiles&) = delete;
  IniFiles& operator=(const IniFiles&) = delete;

  // The value, or `fallback` when the file, the section or the key is missing, or the file
  // cannot be read (a file above kMaxIniFileBytes counts as unreadable).
  Text ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                     const std::filesystem::path& file);

  // As IniDocument::write, on the file (created when missing). True when the file holds the
  // change afterwards (deleting what is not there is no failure).
  bool WriteIniString(std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value, const std::filesystem::path& file);

  // Makes the files written since the last flush durable: their content and their folders'
  // entries are on the disk when it returns. A file that cannot be synced is passed over:
  // what it holds is in place for every reader all the same.
  void flush();

  // One file as the reader that the script parsers take.
  IniReader reader(const std::filesystem::path& file);

 private:
  struct Stamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t seconds = 0;  // modification time
    std::int64_t nanoseconds = 0;
    std::uint64_t inode = 0;  // an atomic replacement is a new file
    bool operator==(const Stamp&) const = default;
  };
  struct Cached {
    Stamp stamp;
    int error = 0;  // errno when an existing file could not be read
    IniDocument document;
    bool swept = false;  // what killed writes of it left behind was removed once
  };

  static Stamp stampOf(const std::filesystem::path& file);
  Cached& load(const std::filesystem::path& file);

  const SetupRoot* m_root = nullptr;
  std::map<std::filesystem::path, Cached> m_cache;
  std::set<std::filesystem::path> m_unflushed;
};

}  // namespace lobirex::setup
