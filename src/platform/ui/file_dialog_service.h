// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save file choosers, behind an interface so tests answer them. A request
// carries what the classic common dialog took: title, filter, default extension, start
// name and the checks the chooser itself makes.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace lobirex::ui {

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::Open;
  std::string title;
  // Pairs of description and patterns, each ended by "|": "Graphs(*.lxc)|*.lxc|". The
  // patterns of one pair are separated by ";". The first pair is selected.
  std::string filter;
  std::string defaultExtension;   // without the dot, added to a name typed without one
  std::string fileName;           // the name (or whole path) the chooser starts with
  std::string directory;          // the folder it starts in, when fileName names none
  bool mustExist = false;         // open: only an existing file can be chosen
  bool confirmOverwrite = false;  // save: an existing file is replaced only after a question
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, or nullopt when the user cancelled.
  virtual std::optional<std::string> choose(const FileDialogRequest& request) = 0;
};

}  // namespace lobirex::ui
