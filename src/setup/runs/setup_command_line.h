// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `setup`: setup [--root DIR] [--source DIR] [ARG]. The first argument
// that is not an option is the start-up's first argument: a Windows path, as the uninstall
// entry writes it, or a host path inside the machine's root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup/machine/path_mapper.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

struct SetupCommandLine {
  std::optional<std::filesystem::path> root;
  std::optional<std::filesystem::path> source;
  std::optional<std::string> argument;  // UTF-8, as given
  std::string error;                    // why the line cannot be used (UTF-8), else ""
};

// `args` without the program's own name.
SetupCommandLine parseSetupCommandLine(const std::vector<std::string>& args);

// The first argument as the start-up takes it (CP932): a host path that names an entry
// inside the root becomes its Windows path; anything else is taken as a Windows path.
Text firstArgument(const std::string& argument, const PathMapper& mapper,
                   const std::filesystem::path& currentFolder);

}  // namespace lobirex::setup
