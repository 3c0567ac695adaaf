// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_reboot.h"

#include <charconv>
#include <string>

#include "platform/fs/entry_below.h"
#include "platform/fs/files.h"
#include "setup/machine/boot_operations.h"

namespace lobirex::setup {
namespace {

constexpr const char* kRestartFile = "restarts";

// The record as it stands below the root, never read through a link.
std::string readRecord(const SetupRoot& root) {
  return fs::readFileBelow(root.folder(), std::filesystem::path("state") / kRestartFile).bytes;
}

}  // namespace

// Both arguments are ignored and the call always reports success, so this step never stops a
// restart.
bool TWinReboot::SetTokenPrivilege(std::string_view /*name*/, bool /*enable*/) {
  return true;
}

bool TWinReboot::RebootWindows(int flags) {
  const auto path = m_root.stateFolder() / kRestartFile;
  // The whole earlier record plus one decimal line for these flags; the file is replaced whole
  // rather than appended in place.
  std::string log = readRecord(m_root);
  log += std::to_string(flags) + "\n";
  // Flushed before any boot operation runs, so the request is on disk first; when this write
  // fails, no boot operation runs.
  if (m_root.replaceFile(path, log, {.durability = fs::Durability::Flushed}) != 0) return false;
  runBootOperations(m_root, m_mapper);
  return true;
}

std::vector<int> restartRequests(const SetupRoot& root) {
  const std::string log = readRecord(root);
  std::vector<int> flags;
  std::size_t start = 0;
  // One number per line: a line without leading digits, such as an empty one, is skipped, and text
  // after the digits is ignored, so "3\n\nx\n7z" gives {3, 7}.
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
