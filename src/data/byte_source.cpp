// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/byte_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/fs/files.h"

namespace lobirex::data {

// Takes bytes from the front of the view, so successive reads walk forward. Once the view is
// empty, every call returns 0, the end mark.
std::ptrdiff_t MemoryByteSource::read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, m_bytes.size());
  if (n > 0) std::memcpy(buffer, m_bytes.data(), n);
  m_bytes.remove_prefix(n);
  return static_cast<std::ptrdiff_t>(n);
}

FileByteSource::FileByteSource(const std::filesystem::path& path) {
  const fs::OpenedFile opened = fs::openRegularFile(path);
  m_fd = opened.fd;
  m_error = opened.error;
}

FileByteSource::~FileByteSource() {
  if (m_fd >= 0) ::close(m_fd);
}

// A file that failed to open gives -1 on every call. A read interrupted by a signal (EINTR) is
// retried rather than reported.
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
  // A failed stat, such as for a missing file, gives false, as a folder does.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace lobirex::data
