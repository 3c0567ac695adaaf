// SPDX-License-Identifier: GPL-3.0-or-later
// An owned POSIX file descriptor and whole reads and writes on it, for the code that must
// open files itself (no link followed, created exclusively, kept open across steps).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lobirex::fs {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : m_fd(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  void reset(int fd);
  int get() const { return m_fd; }
  bool valid() const { return m_fd >= 0; }
  // Gives the descriptor up without closing it.
  int release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
  }
  // Closes now and reports the error of close itself (a delayed write error shows here).
  int close();

 private:
  int m_fd;
};

// Writes every byte, retrying after interruptions. Returns 0 or the errno.
int writeAll(int fd, std::string_view bytes);
// The same at `offset` in the file, whatever the descriptor's position.
int writeAllAt(int fd, std::string_view bytes, std::uint64_t offset);

// Reads up to `size` bytes, fewer only at the end of the file. Returns the count, or -1 with
// errno set.
long readFully(int fd, char* buf, std::size_t size);

}  // namespace lobirex::fs
