// SPDX-License-Identifier: GPL-3.0-or-later
// Installer INI files on the host: IniDocument read from and written to the disk, each
// write replacing the file atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "setup/machine/setup_root.h"
#include "setup/script/ini_document.h"
#include "setup/script/script_values.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// The largest INI file the installer reads (it reads them whole): 64 MiB. A script or log
// above it is refused as unreadable. An install whose log could pass it is refused before it
// changes anything, so the uninstaller can read every log an install leaves (an install of
// 100,000 files writes about 25 MB).
inline constexpr std::uint64_t kMaxIniFileBytes = std::uint64_t{64} << 20;

// Reads and writes INI files on the host, with the parsed files cached while they stay
// unchanged on the disk, so reading a numbered list costs linear time. Files are written
// inside one machine's root, never through a link (SetupRoot::rewrittenFile), and read there
// the same way (SetupRoot::readFile); a file outside the root (the package's own, in the setup
// folder) is read as it is. Made without a machine it only reads, and every write fails. Each write
// replaces the file atomically, so a killed program leaves the old or the new file, and rewrites
// only the bytes from the changed line on, so a file of many values costs linear time. It is not
// waited for on the disk, which flush() does for everything written since (and the end of this
// object): the run flushes before it starts a program, so no other program sees a file between
// flushes.
class IniFiles {
 public:
  IniFiles() = default;
  explicit IniFiles(const SetupRoot& root) : m_root(&root) {}
  ~IniFiles() { flush(); }
  IniFiles(const IniFiles&) = delete;
  IniFiles& operator=(const IniFiles&) = delete;

  // The value, or `fallback` when the file, the section or the key is missing, or the file
  // cannot be read (a file above kMaxIniFileBytes counts as unreadable, and a link at the name
  // of a file inside the machine is not read through).
  Text ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                     const std::filesystem::path& file);

  // The errno that keeps a file that is there from being read (EFBIG above
  // kMaxIniFileBytes, ELOOP for a link at the name of a file inside the machine), or 0 when it
  // reads or is missing: what ReadIniString cannot tell.
  int readError(const std::filesystem::path& file) { return load(file).error; }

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
    bool link = false;        // a link stands at the name of a file inside the machine
    bool operator==(const Stamp&) const = default;
  };
  struct Cached {
    bool machineFile = false;  // inside the machine's root: never read through a link
    Stamp stamp;
    int error = 0;  // errno when an existing file could not be read
    IniDocument document;
    bool swept = false;  // what killed writes of it left behind was removed once
    // The file's writer from its first write to the next flush, or to a change by another.
    std::unique_ptr<fs::RewrittenFile> writer;
  };

  static Stamp stampOf(const std::filesystem::path& file, bool machineFile);
  Cached& load(const std::filesystem::path& file);

  const SetupRoot* m_root = nullptr;
  std::map<std::filesystem::path, Cached> m_cache;
};

}  // namespace lobirex::setup
