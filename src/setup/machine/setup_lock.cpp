// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/setup_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "setup/machine/boot_operations.h"

namespace lobirex::setup {

SetupLock::Acquired SetupLock::tryAcquire(const SetupRoot& root) {
  const std::string name = std::string(kName) + ".lock";
  const std::string path = (root.stateFolder() / name).string();
  const auto failed = [&](const char* step, int err) {
    Acquired result;
    result.error = "cannot " + std::string(step) + " " + name + " in " +
                   root.stateFolder().string() + ": " + std::generic_category().message(err);
    return result;
  };
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return failed("open", errno);
  // An open file description of its own: a second open in this very process conflicts too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    // Only another program holding the lock is the silent end; any other failure is told.
    if (err == EWOULDBLOCK) return {};
    return failed("lock", err);
  }
  Acquired result;
  result.lock.emplace(SetupLock(fd));
  return result;
}

SetupLock::~SetupLock() {
  if (m_fd >= 0) ::close(m_fd);
}

SetupLock::Acquired startSetupOnRoot(const SetupRoot& root, const PathMapper& mapper) {
  SetupLock::Acquired acquired = SetupLock::tryAcquire(root);
  if (acquired) runBootOperations(root, mapper);
  return acquired;
}

}  // namespace lobirex::setup
