// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's INI files named by Windows paths: a bare file name means the Windows
// folder, as the system's profile calls have it; every other path goes through the mapper.
#pragma once

#include <optional>
#include <string_view>

#include "setup/machine/ini_files.h"
#include "setup/machine/path_mapper.h"
#include "setup/script/folder_macros.h"

namespace lobirex::setup {

class WinIniFiles {
 public:
  // (Win) is read from `folders` when used.
  WinIniFiles(const PathMapper& mapper, const FolderValues& folders)
      : m_mapper(mapper), m_folders(folders), m_files(mapper.root()) {}

  // The value, or `fallback` when the file cannot be named or read, or lacks the key.
  Text ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                     std::string_view file);
  // The host file that ReadIniString reads for `file`, and a read of it by that name: for a
  // file read many times whose name cannot change meanwhile (the run's working copy).
  std::optional<std::filesystem::path> readableHostFile(std::string_view file) const {
    return hostFile(file, false);
  }
  Text ReadHostIniString(std::string_view section, std::string_view key, std::string_view fallback,
                         const std::filesystem::path& host) {
    return m_files.ReadIniString(section, key, fallback, host);
  }
  // IniFiles::readError of the file ReadIniString reads; ELOOP for a link at its name, which
  // is there but never read through; 0 for a name it never reads (a folder, a bad name).
  int readError(std::string_view file);
  // Makes the files written since durable (IniFiles::flush).
  void flush() { m_files.flush(); }
  // False as well for a file that cannot be named or lies in the read-only setup folder.
  bool WriteIniString(std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value, std::string_view file);

 private:
  MappedPath mapped(std::string_view file) const;
  std::optional<std::filesystem::path> hostFile(std::string_view file, bool writing) const;

  const PathMapper& m_mapper;
  const FolderValues& m_folders;
  IniFiles m_files;
};

}  // namespace lobirex::setup
