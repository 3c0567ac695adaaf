// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lobirex::data {

std::ptrdiff_t MemoryByteSource::read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, m_bytes.size());
  if (n > 0) std::memcpy(buffer, m_bytes.data(), n);
  m_bytes.remove_prefix(n);
  return static_cast<std::ptrdiff_t>(n);
}

FileByteSource::FileByteSource(const std::filesystem::path& path) {
  // O_NONBLOCK: opening a pipe without a writer must not wait; it is refused below anyway.
  m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (m_fd < 0) {
    m_error = errno;
    return;
  }
  struct stat st {};
  if (::fstat(m_fd, &st) != 0) {
    m_error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    m_error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    m_error = ENXIO;
  }
  if (m_error != 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

FileByteSource::~FileByteSource() {
  if (m_fd >= 0) ::close(m_fd);
}

std::ptrdiff_t FileByteSource::read(char* buffer, std::size_t size) {
  if (m_fd < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(m_fd, buffer, size);
    if (n >= 0) return n;
    if (errno != EINTR) return -1;
  }
}

bool dataFileExists(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace lobirex::data
