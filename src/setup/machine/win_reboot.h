// SPDX-License-Identifier: GPL-3.0-or-later
// The restart of the emulated machine: the request is kept in the machine's state folder
// and the work left for the next boot is carried out at once, as a restart would.
#pragma once

#include <string_view>
#include <vector>

#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_root.h"

namespace lobirex::setup {

class TWinReboot {
 public:
  TWinReboot(const SetupRoot& root, const PathMapper& mapper) : m_root(root), m_mapper(mapper) {}

  // The process may always shut its machine down here.
  bool SetTokenPrivilege(std::string_view name, bool enable);
  // Records the restart with its exit flags, runs the pending boot operations; false only
  // when the request cannot be recorded.
  bool RebootWindows(int flags);

 private:
  const SetupRoot& m_root;
  const PathMapper& m_mapper;
};

// The exit flags of every restart requested on the machine, oldest first.
std::vector<int> restartRequests(const SetupRoot& root);

}  // namespace lobirex::setup
