// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/folder_tree.h"

#include <algorithm>
#include <system_error>

#include "setup/script/map_string.h"

namespace lobirex::setup {

std::vector<Text> FolderTree::drives() const {
  std::vector<Text> out;
  for (const auto& [letter, folder] : m_root.config().drives) {
    out.push_back(Text(1, letter) + ":");
  }
  return out;
}

std::vector<Text> FolderTree::subfolders(std::string_view windowsFolder) const {
  std::vector<Text> out;
  const MappedPath m = m_mapper.map(AddBackslash(windowsFolder, "B"));
  if (m.error != 0 || !m.isFolder) return out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m.host, ec)) {
    std::error_code typeError;
    if (entry.is_symlink(typeError) || !entry.is_directory(typeError)) continue;
    const std::optional<Text> path = m_mapper.windowsPath(entry.path());
    if (!path) continue;
    out.push_back(extractFileName(RemoveBackslash(*path, "B")));
  }
  std::sort(out.begin(), out.end(), [](const Text& a, const Text& b) {
    const Text ua = MapString(a, kMapUpperCase), ub = MapString(b, kMapUpperCase);
    return ua != ub ? ua < ub : a < b;
  });
  return out;
}

bool TFolderDialog::Execute() {
  const std::optional<Text> chosen = m_browser.browse(Title, Option);
  if (!chosen) return false;
  SelectedFolder = *chosen;
  return true;
}

}  // namespace lobirex::setup
