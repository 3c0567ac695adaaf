// SPDX-License-Identifier: GPL-3.0-or-later
// What the install and the uninstall run give back: how the run ended and its state.
#pragma once

#include "setup/script/setup_text.h"

namespace lobirex::setup {

// How a run ended.
enum class RunEnd {
  Finished,       // through the closing page
  Stopped,        // the user declined to go on (disk space, folder, disk change)
  Aborted,        // the user aborted in the progress window
  PlatformError,  // a registry or link failure ended it; the records were written first
};

// The run state, given back for the caller's inspection.
struct RunState {
  Text StatusLog;
  Text StepResult;
  Text FailureLog;
  int FailureCount = 0;
  bool RebootFlag = false;
  bool LockedFileSeen = false;
  RunEnd End = RunEnd::Finished;
};

}  // namespace lobirex::setup
