// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser of the wizard: the machine's drives and the folders below them, and the
// browse component that hands the chosen folder back as a Windows path. The window that
// shows the tree is a service, so tests answer it from a script.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_root.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

class FolderTree {
 public:
  FolderTree(const SetupRoot& root, const PathMapper& mapper) : m_root(root), m_mapper(mapper) {}

  // The machine's drives as "C:", "D:", ... in letter order.
  std::vector<Text> drives() const;
  // The names of the folders in a folder ("C:\" or "C:\A"), ignoring case in their order.
  // Links are not folders here, and names CP932 cannot spell are left out. A folder whose
  // reading fails partway gives the folders read before the failure.
  std::vector<Text> subfolders(std::string_view windowsFolder) const;

 private:
  const SetupRoot& m_root;
  const PathMapper& m_mapper;
};

// The browse flags of the options.
enum TFolderDlgOption : int {
  bifReturnOnlyFSDirs = 0x0001,
  bifDontGoBelowDomain = 0x0002,
  bifStatusText = 0x0004,
  bifReturnFSAncestors = 0x0008,
  bifBrowseForComputer = 0x1000,
  bifBrowseForPrinter = 0x2000,
};

// Shows the tree titled `title`; the chosen folder ("C:\" for a drive, else without a
// trailing backslash), or nullopt when the user cancelled.
class FolderBrowserService {
 public:
  virtual ~FolderBrowserService() = default;
  virtual std::optional<Text> browse(const Text& title, int flags) = 0;
};

class TFolderDialog {
 public:
  explicit TFolderDialog(FolderBrowserService& browser) : m_browser(browser) {}

  Text Title;
  int Option = bifReturnOnlyFSDirs;
  // The chosen folder after a successful Execute; a cancelled one leaves it as it was.
  Text SelectedFolder;

  bool Execute();

 private:
  FolderBrowserService& m_browser;
};

}  // namespace lobirex::setup
