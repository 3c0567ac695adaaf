// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace lobirex::fs {

// Closes only a held descriptor; an Fd that was released, moved from or closed holds -1 and closes
// nothing.
Fd::~Fd() {
  if (m_fd >= 0) ::close(m_fd);
}

void Fd::reset(int fd) {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
}

int Fd::close() {
  const int fd = m_fd;
  m_fd = -1;
  // m_fd is cleared before the close, so the destructor never closes the number again, even when
  // close failed.
  return ::close(fd) == 0 ? 0 : errno;
}

// write may take fewer bytes than asked; the loop drops what was written and writes the rest,
// retrying only on EINTR.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// pwrite leaves the descriptor's position alone, so offset moves by hand: 10 bytes at 100, written
// as 6 then 4, land at 100 and 106.
int writeAllAt(int fd, std::string_view bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
  return 0;
}

long readFully(int fd, char* buf, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buf + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // A read of 0 is the end of the file, so a short count means the file ended.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<long>(got);
}

}  // namespace lobirex::fs
