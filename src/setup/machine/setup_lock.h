// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard "QORSETUP": one installer or uninstaller at a time on a
// machine. The lock lives in the root's state folder and goes with the process.
#pragma once

#include <optional>
#include <string>

#include "setup/machine/setup_root.h"

namespace lobirex::setup {

class SetupLock {
 public:
  static constexpr const char* kName = "QORSETUP";

  struct Acquired;
  // The lock; else no lock and no error when another program holds it (this one then ends
  // silently), or the error that kept it from being taken.
  static Acquired tryAcquire(const SetupRoot& root);

  SetupLock(SetupLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
  SetupLock& operator=(SetupLock&&) = delete;
  SetupLock(const SetupLock&) = delete;
  SetupLock& operator=(const SetupLock&) = delete;
  ~SetupLock();

 private:
  explicit SetupLock(int fd) : m_fd(fd) {}
  int m_fd;
};

struct SetupLock::Acquired {
  std::optional<SetupLock> lock;
  // Why the lock cannot be taken (UTF-8: the lock's folder and the cause); empty when
  // another program holds it.
  std::string error;
  explicit operator bool() const { return lock.has_value(); }
};

class PathMapper;

// The start of `setup` on a machine: the lock first (SetupLock::tryAcquire), then the work
// left for the next boot, since a new start of the installer is the machine's next boot.
SetupLock::Acquired startSetupOnRoot(const SetupRoot& root, const PathMapper& mapper);

}  // namespace lobirex::setup
