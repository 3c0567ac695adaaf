// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/folder_tree.h"

#include <algorithm>
#include <system_error>

#include "setup/script/map_string.h"

namespace lobirex::setup {

std::vector<Text> FolderTree::drives() const {
  std::vector<Text> out;
  for (const auto& [letter, folder] : m_root.config().drives) {
    // Each configured drive letter becomes a name such as "C:", in the order the configuration
    // holds them.
    out.push_back(Text(1, letter) + ":");
  }
  return out;
}

std::vector<Text> FolderTree::subfolders(std::string_view windowsFolder) const {
  std::vector<Text> out;
  const MappedPath m = m_mapper.map(AddBackslash(windowsFolder, "B"));
  if (m.error != 0 || !m.isFolder) return out;
  std::error_code ec;
  // A folder whose reading fails partway shows the folders read until then.
  for (std::filesystem::directory_iterator it(m.host, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    // Links are tested first because is_directory follows them; an entry whose type cannot be read
    // counts as no folder.
    if (it->is_symlink(typeError) || !it->is_directory(typeError)) continue;
    const std::optional<Text> path = m_mapper.windowsPath(it->path());
    // Entries with no Windows path are left out.
    if (!path) continue;
    out.push_back(extractFileName(RemoveBackslash(*path, "B")));
  }
  // Names are sorted ignoring case, with ties broken by bytes so the order is fixed: "ABC" comes
  // before "abc".
  std::sort(out.begin(), out.end(), [](const Text& a, const Text& b) {
    const Text ua = MapString(a, kMapUpperCase), ub = MapString(b, kMapUpperCase);
    return ua != ub ? ua < ub : a < b;
  });
  return out;
}

bool TFolderDialog::Execute() {
  const std::optional<Text> chosen = m_browser.browse(Title, Option);
  // A cancelled browse keeps SelectedFolder as it was.
  if (!chosen) return false;
  SelectedFolder = *chosen;
  return true;
}

}  // namespace lobirex::setup
