// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's start-up before the user's first click: the folder table, the mode, the
// private work folder with the copies of the program and of the script or log, the
// presentation values, the wizard's texts and states, the proposed folder, and the checks
// that may refuse an install.
#pragma once

#include <filesystem>
#include <optional>

#include "setup/runs/setup_machine.h"
#include "setup/runs/startup_values.h"

namespace lobirex::setup {

struct StartupInput {
  std::optional<Text> argument;      // the first command-line argument, a Windows path (CP932)
  std::filesystem::path executable;  // the running program on the host
};

struct StartupResult {
  StartupOutcome outcome = StartupOutcome::FatalError;
  StartupScreen screen;
  Text startupErrors;  // the fatal lines, each ending in CR LF
};

// Everything up to the hand-over to the wizard: fills machine.values() and returns the
// screen. The outcome is FatalError, UninstallPages or InstallPages; message boxes go through
// machine.messages().
StartupResult startUp(SetupMachine& machine, const StartupInput& input);

// The checks the wizard runs once its title page shows (install mode): the refused Windows
// version and the previous-install checks against the proposed folder, with their messages.
// False when the install is refused (the wizard then disables its action button and focuses
// the end button).
bool checkBeforeInstall(SetupMachine& machine, std::string_view proposedFolder);

// Both, as a headless start: a refused install turns the outcome into Refused, with the
// action button disabled and the end button focused in the screen.
StartupResult runStartup(SetupMachine& machine, const StartupInput& input);

// What closing the wizard leaves behind: every (Tmp)QRTMP<n>\ removed with its contents,
// the work folders of earlier starts included.
void removeWorkFolders(SetupMachine& machine);

}  // namespace lobirex::setup
