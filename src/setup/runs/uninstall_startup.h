// SPDX-License-Identifier: GPL-3.0-or-later
// The uninstall start-up's ownership checks, applied to what the start-up prepared for the
// removal page: the log must name the folder it lies in (one an uninstall may empty), else
// the fatal screen; a pattern box whose caption is more than one name pattern is disabled.
#pragma once

#include "setup/runs/setup_machine.h"
#include "setup/runs/startup.h"

namespace lobirex::setup {

// The fatal line of a log that may not act on the folder it names (CP932, no CR LF).
Text badUninstallFolderLine();

// For an UninstallPages result of `input`: turns it into the fatal screen with
// badUninstallFolderLine() when the log's folder binding fails, else disables (and unticks)
// the third and fourth box when their captions are no one-name patterns. Any other result
// is left as it is.
void checkUninstallStartup(SetupMachine& machine, const StartupInput& input, StartupResult& result);

}  // namespace lobirex::setup
