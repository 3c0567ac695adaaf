// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcut files in the published shell-link format: the link header, a LinkInfo naming
// the target as a local base path (CP932), and the working folder and arguments as Unicode
// strings; no item-ID list. The installer makes them and recognises them by their header.
#pragma once

#include <string>
#include <string_view>

#include "setup/machine/path_mapper.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

class WinFiles;

struct ShellLink {
  Text target;         // CP932
  Text workingFolder;  // CP932, "" for none
  Text arguments;      // CP932, "" for none
};

// The bytes of a .lnk file; "" when a string is too long for the format.
std::string encodeShellLink(const ShellLink& link);

// The file starts with a shell-link header (size 0x4C and the link class identifier).
bool isShellLink(std::string_view bytes);
// The same for a file of the machine; false when it is missing, a folder or a symbolic link.
bool isShellLinkFile(const PathMapper& mapper, std::string_view path);

// Makes `linkName` + ".lnk" pointing at `target`, creating its folder. An empty or missing
// working folder becomes the target's folder; a target that is itself a link is copied.
// Returns the link file made ("" when none was), on the older platform family (`platformKind`
// "notNT") the ".pif" the system made instead.
Text CreateShortCut(WinFiles& files, const PathMapper& mapper, std::string_view platformKind,
                    std::string_view target, std::string_view linkName,
                    std::string_view workingFolder, std::string_view arguments);

}  // namespace lobirex::setup
