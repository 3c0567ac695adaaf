// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch folder of a fuzz target that works on files: in RAM where the machine has it
// (/dev/shm), since the programs flush what they save and a disk would make that cost more
// than the input itself; else the temporary folder. One name per process.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace lobirex::fuzz {

inline std::filesystem::path scratchFolder(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
          ? shm
          : std::filesystem::temp_directory_path();
  return base / (prefix + std::to_string(::getpid()));
}

}  // namespace lobirex::fuzz
