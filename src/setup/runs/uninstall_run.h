// SPDX-License-Identifier: GPL-3.0-or-later
// The uninstall run: the log's entries undone in their fixed order (machine-wide record,
// before-uninstall program, files, shortcuts, folders, registry keys, associations, the
// uninstall entry, the install folder), reported in the progress window, the failures
// offered in detail, and the closing page with the restart it may need. Every entry passes
// the ownership rules of uninstall_guards.h first; a refused one is reported and left.
#pragma once

#include <string_view>

#include "setup/runs/run_state.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/setup_run_ui.h"
#include "setup/runs/startup_values.h"

namespace lobirex::setup {

// The removal page's pattern boxes as the start-up leaves them for the log: the single box
// for everything below the install folder ("DeleteAll"), or up to four file patterns, the
// third and fourth being the log's captions.
struct RemovalBoxes {
  bool DeleteAllForm = false;
  Text Caption3;  // [UnSetupOption] CheckBox3
  Text Caption4;  // [UnSetupOption] CheckBox4
};
RemovalBoxes readRemovalBoxes(SetupMachine& machine);

// The "|"-separated patterns of the ticked boxes, each followed by "|"; a third or fourth
// box whose caption is no one-name pattern adds nothing.
Text extraPatternsOf(const RemovalBoxes& boxes, const RunChoices& choices);

// The uninstall run on machine.values().WorkIniFile for the folder in choices.Folder, which
// must be the folder of `logPath`, the log named on the command line (a Windows path).
// Returns when the wizard is about to close; RunEnd::Stopped when the folder is unknown.
RunState RunUnSetup(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices,
                    std::string_view logPath);

}  // namespace lobirex::setup
