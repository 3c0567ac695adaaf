// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data-file reader takes its bytes from: a file on disk or bytes in memory (the
// tests, the fuzz target). The reader reads forward only, in blocks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace lobirex::data {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to `size` bytes into `buffer`: the count copied, 0 at the end, -1 on a read
  // error.
  virtual std::ptrdiff_t read(char* buffer, std::size_t size) = 0;
};

class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : m_bytes(bytes) {}
  std::ptrdiff_t read(char* buffer, std::size_t size) override;

 private:
  std::string_view m_bytes;
};

// A regular file opened for reading only, closed with the object. Folders, pipes and devices
// are refused at opening (a pipe would block the program, a device never end).
class FileByteSource final : public ByteSource {
 public:
  explicit FileByteSource(const std::filesystem::path& path);
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  // errno of the opening, 0 when the file is open.
  int error() const { return m_error; }
  std::ptrdiff_t read(char* buffer, std::size_t size) override;

 private:
  int m_fd = -1;
  int m_error = 0;
};

// The file-existence test of the data commands: true only for an existing regular file
// (after following links); folders, pipes and devices do not count as data files.
bool dataFileExists(const std::filesystem::path& path);

}  // namespace lobirex::data
