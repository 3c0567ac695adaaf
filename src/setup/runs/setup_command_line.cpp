// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/setup_command_line.h"

#include <system_error>

#include "platform/text/cp932.h"

namespace lobirex::setup {

// Reads the arguments in order. "--root" and "--source" take the next argument as their folder,
// any other word starting with "--" ends the parse with an error, and only the first plain
// argument is kept; later ones are dropped. A bare "--" counts as plain. For example, {"--root",
// "/m", "a", "b"} gives root "/m" and argument "a".
SetupCommandLine parseSetupCommandLine(const std::vector<std::string>& args) {
  SetupCommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--root" || a == "--source") {
      // An option given last, with no folder after it, makes the whole line unusable.
      if (i + 1 >= args.size()) {
        line.error = a + " needs a folder";
        return line;
      }
      (a == "--root" ? line.root : line.source) = std::filesystem::path(args[++i]);
    } else if (a.rfind("--", 0) == 0 && a.size() > 2) {
      line.error = "unknown option " + a;
      return line;
    } else if (!line.argument) {
      line.argument = a;
    }
  }
  return line;
}

// Only an argument with no backslash that names an existing host entry and maps into the root
// becomes a Windows path; a relative one is resolved against `currentFolder` first.
Text firstArgument(const std::string& argument, const PathMapper& mapper,
                   const std::filesystem::path& currentFolder) {
  std::error_code ec;
  const std::filesystem::path host(argument);
  // A Windows path ("C:\...") never names a host entry here, so the order is safe.
  if (!argument.empty() && argument.find('\\') == std::string::npos) {
    const std::filesystem::path full = (host.is_absolute() ? host : currentFolder / host);
    // symlink_status counts a link that names nothing as an entry; a failing status leaves `ec`
    // set and the test false, so the argument falls through as text.
    if (std::filesystem::exists(std::filesystem::symlink_status(full, ec))) {
      if (const auto windows = mapper.windowsPath(full.lexically_normal())) return *windows;
    }
  }
  return text::cp932FromUtf8(argument);
}

}  // namespace lobirex::setup
