// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a document or folder with the desktop's default application, as a user's double
// click would. The program does not wait for it.
#pragma once

#include <filesystem>

namespace lobirex::ui {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // False when the desktop has nothing to open it with.
  virtual bool open(const std::filesystem::path& document) = 0;
};

}  // namespace lobirex::ui
