// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/settings_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace lobirex::fs {
namespace {

constexpr mode_t kPrivate = 0700;

// mkdir -p with mode 0700 for every folder it creates.
int makeFolders(const std::filesystem::path& folder) {
  struct stat st {};
  // An existing path ends the walk: a folder counts as made, anything else gives ENOTDIR and
  // nothing is created below it.
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::filesystem::path parent = folder.parent_path();
  // The root's parent_path is the root itself, and a single relative component has an empty
  // parent, so both stop the recursion.
  if (!parent.empty() && parent != folder) {
    if (const int err = makeFolders(parent); err != 0) return err;
  }
  // EEXIST is accepted because the folder may appear between the stat above and this mkdir.
  if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST) return errno;
  return 0;
}

}  // namespace

std::filesystem::path defaultSettingsDirPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "lobirex";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".config" / "lobirex";
  return {};
}

SettingsDir openSettingsDir(const std::filesystem::path& folder) {
  SettingsDir result;
  if (folder.empty()) {
    result.error = ENOENT;
    return result;
  }
  // A trailing separator would make the last component empty.
  const std::filesystem::path clean = folder.lexically_normal();
  // For "/a/b/" the normal form keeps the trailing separator and has no filename, so its parent
  // "/a/b" is used.
  const std::filesystem::path dir =
      clean.has_filename() || !clean.has_parent_path() ? clean : clean.parent_path();
  if (const int err = makeFolders(dir); err != 0) {
    result.error = err;
    return result;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    result.error = errno;
    return result;
  }
  if (!S_ISDIR(st.st_mode)) {
    result.error = ENOTDIR;
    return result;
  }
  // Only the owner bits survive, so 0755 becomes 0700; the chmod runs only when group or other
  // bits are set.
  if ((st.st_mode & 0077) != 0 && ::chmod(dir.c_str(), st.st_mode & 0700) != 0) {
    result.error = errno;
    return result;
  }
  result.path = dir;
  return result;
}

SettingsDir openDefaultSettingsDir() {
  return openSettingsDir(defaultSettingsDirPath());
}

}  // namespace lobirex::fs
