// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_ini.h"

#include <cerrno>

namespace lobirex::setup {

MappedPath WinIniFiles::mapped(std::string_view file) const {
  const bool bare = MBPos("\\", file) == 0 && MBPos("/", file) == 0 && MBPos(":", file) == 0;
  return m_mapper.map(bare ? AddBackslash(m_folders.Win, "B") + Text(file) : Text(file));
}

std::optional<std::filesystem::path> WinIniFiles::hostFile(std::string_view file,
                                                           bool writing) const {
  const MappedPath m = mapped(file);
  // A link is an entry of its own, no INI file: never read through, and not replaced by a
  // write, which would start a new file without the values of the one it names.
  if (m.error != 0 || m.isFolder || m.isLink || (writing && m.readOnly)) return std::nullopt;
  return m.host;
}

int WinIniFiles::readError(std::string_view file) {
  const MappedPath m = mapped(file);
  if (m.error != 0 || m.isFolder) return 0;
  return m.isLink ? ELOOP : m_files.readError(m.host);
}

Text WinIniFiles::ReadIniString(std::string_view section, std::string_view key,
                                std::string_view fallback, std::string_view file) {
  const auto host = hostFile(file, false);
  return host ? m_files.ReadIniString(section, key, fallback, *host) : Text(fallback);
}

bool WinIniFiles::WriteIniString(std::string_view section, std::optional<std::string_view> key,
                                 std::optional<std::string_view> value, std::string_view file) {
  const auto host = hostFile(file, true);
  if (!host || !m_files.WriteIniString(section, key, value, *host)) return false;
  // The mapper's kept folder names learn of a file the write made.
  m_mapper.noteChanged(*host);
  return true;
}

}  // namespace lobirex::setup
