// SPDX-License-Identifier: GPL-3.0-or-later
// The install run: the script's install sections carried out in their fixed order into the
// install folder, reported in the progress window, recorded for the uninstaller, and ended
// with the closing page.
#pragma once

#include <string_view>

#include "setup/runs/run_state.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/setup_run_ui.h"
#include "setup/runs/startup_values.h"

namespace lobirex::setup {

// The check the wizard makes before it starts a run: "" when `folder` may be the install
// folder, else the message that refuses it. Refused: a "," (it splits every log line), a
// "|" or a folder macro name (expanded again when read back), no drive or share, or a
// folder the system needs (isProtectedFolder).
Text checkInstallFolder(const FolderValues& folders, std::string_view folder);

// The install run into choices.Folder; returns when the wizard is about to close.
RunState RunSetup(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices);

}  // namespace lobirex::setup
