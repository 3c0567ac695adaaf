// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_reboot.h"

#include <charconv>
#include <string>

#include "platform/fs/files.h"
#include "setup/machine/boot_operations.h"

namespace lobirex::setup {
namespace {

constexpr const char* kRestartFile = "restarts";

}  // namespace

bool TWinReboot::SetTokenPrivilege(std::string_view /*name*/, bool /*enable*/) {
  return true;
}

bool TWinReboot::RebootWindows(int flags) {
  const auto path = m_root.stateFolder() / kRestartFile;
  std::string log = fs::readFile(path).bytes;
  log += std::to_string(flags) + "\n";
  if (m_root.replaceFile(path, log, {.durability = fs::Durability::Flushed}) != 0) return false;
  runBootOperations(m_root, m_mapper);
  return true;
}

std::vector<int> restartRequests(const SetupRoot& root) {
  const std::string log = fs::readFile(root.stateFolder() / kRestartFile).bytes;
  std::vector<int> flags;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    int value = 0;
    if (std::from_chars(log.data() + start, log.data() + end, value).ec == std::errc()) {
      flags.push_back(value);
    }
    start = end + 1;
  }
  return flags;
}

}  // namespace lobirex::setup
