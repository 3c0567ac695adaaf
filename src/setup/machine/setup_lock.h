// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard "QORSETUP": one installer or uninstaller at a time on a
// machine. The lock lives in the root's state folder and goes with the process.
#pragma once

#include <optional>

#include "setup/machine/setup_root.h"

namespace lobirex::setup {

class SetupLock {
 public:
  static constexpr const char* kName = "QORSETUP";

  // The lock, or nullopt when another program holds it (that program then ends silently).
  static std::optional<SetupLock> tryAcquire(const SetupRoot& root);

  SetupLock(SetupLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
  SetupLock& operator=(SetupLock&&) = delete;
  SetupLock(const SetupLock&) = delete;
  SetupLock& operator=(const SetupLock&) = delete;
  ~SetupLock();

 private:
  explicit SetupLock(int fd) : m_fd(fd) {}
  int m_fd;
};

class PathMapper;

// The start of `setup` on a machine: the lock first (nullopt: another program runs, and this
// one ends silently), then the work left for the next boot, since a new start of the
// installer is the machine's next boot.
std::optional<SetupLock> startSetupOnRoot(const SetupRoot& root, const PathMapper& mapper);

}  // namespace lobirex::setup
