// SPDX-License-Identifier: GPL-3.0-or-later
// The install run: the script's install sections carried out in their fixed order into the
// install folder, reported in the progress window, recorded for the uninstaller, and ended
// with the closing page.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "setup/machine/ini_files.h"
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

// The most bytes the uninstall log of an install into choices.Folder can take, counted
// before anything is done: every entry the script can add to it, the entries of the log an
// earlier install left there, and the fixed lines. The run's log never exceeds it. Counting
// stops once the count passes `stopAbove`; the result is then above it, if not the most.
std::uint64_t uninstallLogBound(
    SetupMachine& machine, const RunChoices& choices,
    std::uint64_t stopAbove = std::numeric_limits<std::uint64_t>::max());

// The install run into choices.Folder; returns when the wizard is about to close. A script
// whose log could exceed `logLimit` bytes (the most an INI file read may take) is refused
// before anything is done, as is an earlier log there that cannot be read.
RunState RunSetup(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices,
                  std::uint64_t logLimit = kMaxIniFileBytes);

}  // namespace lobirex::setup
