// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/setup_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "setup/machine/boot_operations.h"

namespace lobirex::setup {

std::optional<SetupLock> SetupLock::tryAcquire(const SetupRoot& root) {
  const std::string path = (root.stateFolder() / (std::string(kName) + ".lock")).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  // An open file description of its own: a second open in this very process conflicts too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  return SetupLock(fd);
}

SetupLock::~SetupLock() {
  if (m_fd >= 0) ::close(m_fd);
}

std::optional<SetupLock> startSetupOnRoot(const SetupRoot& root, const PathMapper& mapper) {
  auto lock = SetupLock::tryAcquire(root);
  if (lock) runBootOperations(root, mapper);
  return lock;
}

}  // namespace lobirex::setup
