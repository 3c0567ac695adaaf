// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_ini.h"

namespace lobirex::setup {

std::optional<std::filesystem::path> WinIniFiles::hostFile(std::string_view file,
                                                           bool writing) const {
  const bool bare = MBPos("\\", file) == 0 && MBPos("/", file) == 0 && MBPos(":", file) == 0;
  const MappedPath m =
      m_mapper.map(bare ? AddBackslash(m_folders.Win, "B") + Text(file) : Text(file));
  // A link is never read through; writing would replace it with a file of its own, but
  // only after reading what it points to, so it is refused both ways.
  if (m.error != 0 || m.isFolder || m.isLink || (writing && m.readOnly)) return std::nullopt;
  return m.host;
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
