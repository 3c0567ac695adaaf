// SPDX-License-Identifier: GPL-3.0-or-later
// A folder whose reading fails partway, as a share that goes away or a failing disk gives it,
// for the code that lists folders: no privilege and no special file system is needed.
#pragma once

#include <filesystem>
#include <functional>

namespace lobirex::setup::testing {

// Runs `body` on a thread of its own on which each listing of `folder` fails with EIO after
// its first batch of names (the first getdents64 call on the folder's descriptor; a small
// folder gives all its names in it, and the failure comes where the end would be). Other
// folders read as usual. Rethrows what `body` throws. False, without running `body`, where
// the system does not let a program do that (it needs seccomp's user notification).
bool runWithFolderReadFailingPartway(const std::filesystem::path& folder,
                                     const std::function<void()>& body);

}  // namespace lobirex::setup::testing
