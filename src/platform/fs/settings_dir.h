// SPDX-License-Identifier: GPL-3.0-or-later
// The settings folder: a private per-user folder where the settings, preset and
// recent-file files live. Every settings file name is appended to it.
#pragma once

#include <filesystem>

namespace lobirex::fs {

struct SettingsDir {
  std::filesystem::path path;  // the folder; empty when it could not be made
  int error = 0;               // errno of the failure, 0 when the folder is ready
};

// Where the folder belongs: $XDG_CONFIG_HOME/lobirex, else $HOME/.config/lobirex
// (a relative $XDG_CONFIG_HOME is ignored). Empty when neither variable helps.
std::filesystem::path defaultSettingsDirPath();

// Makes the folder at `folder` ready: creates it (and missing parents) with mode 0700,
// and takes group and other access away from an existing folder of ours, since what it
// holds is private. A path that is not a folder is refused (ENOTDIR).
SettingsDir openSettingsDir(const std::filesystem::path& folder);

// openSettingsDir(defaultSettingsDirPath()); ENOENT when there is no home to put it in.
SettingsDir openDefaultSettingsDir();

}  // namespace lobirex::fs
